#include "bench/editor/editor_harness.hpp"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include "ui/canvas_widget.hpp"

namespace brakmoor::bench {
namespace {

void quiet_platform_warnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  // Hints the offscreen platform cannot pass on, and the headless session's
  // missing runtime folder: neither bears on what is measured.
  if (text.contains(QLatin1String("propagateSizeHints")) || text.contains(QLatin1String("XDG_RUNTIME_DIR")))
    return;
  qt_message_output(type, context, text);
}

// The debounce's timer, held still: the benchmarks run the tile size rule
// themselves, so no resize lands in the middle of a measurement.
class StillTimer : public OneShotTimer {
 public:
  void set_action(std::function<void()> /*action*/) override {}
  void start(int /*milliseconds*/) override {}
  void cancel() override {}
  bool pending() const override { return false; }
};

// Settings and recovery files of the benchmark runs stay out of the user's folders.
EditorServices still_services(EditorHarness::Debounce debounce) {
  static QTemporaryDir state;
  EditorServices services;
  if (debounce == EditorHarness::Debounce::held) services.resize_timer = std::make_unique<StillTimer>();
  services.recovery_timer = std::make_unique<StillTimer>();
  services.settings_file = state.filePath(QStringLiteral("settings.ini"));
  services.recovery_folder = state.filePath(QStringLiteral("recovery"));
  return services;
}

}  // namespace

void prepare_offscreen_platform() {
  const QByteArray chosen = qgetenv("BRAKMOOR_BENCH_PLATFORM");
  qputenv("QT_QPA_PLATFORM", chosen.isEmpty() ? QByteArray("offscreen") : chosen);
  qInstallMessageHandler(quiet_platform_warnings);
}

EditorHarness::EditorHarness(Debounce debounce)
    : editor_(std::make_unique<TileMapEditor>(root_, still_services(debounce))) {}

void EditorHarness::fit_canvas(QSize size) {
  editor_->canvas()->setFixedSize(size);
  QApplication::processEvents();
  editor_->perform_resize();
}

QAction* EditorHarness::menu_action(const QString& menu, const QString& entry) {
  for (QAction* top : root_.menuBar()->actions()) {
    if (top->menu() == nullptr || top->menu()->title() != menu) continue;
    for (QAction* action : top->menu()->actions())
      if (action->text() == entry) return action;
  }
  return nullptr;
}

void EditorHarness::paint_canvas(QImage& image) { editor_->canvas()->render(&image); }

}  // namespace brakmoor::bench
