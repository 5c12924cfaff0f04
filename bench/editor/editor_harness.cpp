#include "bench/editor/editor_harness.hpp"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include "app/local_path.hpp"
#include "ui/room_canvas.hpp"

namespace brakmoor::bench {
namespace {

void quiet_platform_warnings(QtMsgType type, const QMessageLogContext& context,
                             const QString& text) {
  // Hints the offscreen platform cannot pass on, and the headless session's
  // missing runtime folder: neither bears on what is measured.
  if (text.contains(QLatin1String("propagateSizeHints")) ||
      text.contains(QLatin1String("XDG_RUNTIME_DIR")))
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
  if (debounce == EditorHarness::Debounce::held)
    services.resize_timer = std::make_unique<StillTimer>();
  services.recovery_timer = std::make_unique<StillTimer>();
  services.settings_file = state.filePath(QStringLiteral("settings.ini"));
  services.recovery_folder = local_path(state.filePath(QStringLiteral("recovery")));
  return services;
}

}  // namespace

void prepare_offscreen_platform(QSize screen) {
  const QByteArray chosen = qgetenv("BRAKMOOR_BENCH_PLATFORM");
  if (!chosen.isEmpty()) {
    qputenv("QT_QPA_PLATFORM", chosen);
  } else {
    // The offscreen platform's own screen is 800 x 600, and a window on it
    // shows only that much of a larger canvas: a screen of the size given,
    // so that every pixel of the window is painted.
    static QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (file.open(QIODevice::WriteOnly))
      file.write(QStringLiteral(
                     R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": %1, "height": %2,
                     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                     .arg(screen.width())
                     .arg(screen.height())
                     .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
  }
  qInstallMessageHandler(quiet_platform_warnings);
}

EditorHarness::EditorHarness(Debounce debounce)
    : editor_(std::make_unique<TileMapEditor>(root_, still_services(debounce))) {}

void EditorHarness::fit_canvas(QSize size) {
  CanvasWidget* canvas = editor_->canvas();
  canvas->setFixedSize(size);
  // The window just holds the canvas, as on a screen of about that size,
  // rather than filling the benchmark's large screen (a list of a hundred
  // rows) or leaving part of the canvas out: its smallest size around the
  // fixed canvas, which the view's own smallest size would not follow.
  canvas->parentWidget()->setMinimumSize(0, 0);
  QWidget* window = canvas->window();
  window->showNormal();
  QApplication::processEvents();
  // The room alone, as the figures before the neighbours' edges measured
  // it: the benchmark's large screen shows them from the start.
  if (QAction* edges = menu_action("View", "Show Neighbour Edges");
      edges != nullptr && edges->isChecked())
    edges->trigger();
  window->resize(window->minimumSizeHint());
  QApplication::processEvents();
  editor_->perform_resize();
}

QAction* EditorHarness::menu_action(const QString& menu, const QString& entry) {
  for (QAction* top : root_.menuBar()->actions()) {
    // Named without their mnemonics' marks.
    const auto plain = [](QString text) { return text.remove(QLatin1Char('&')); };
    if (top->menu() == nullptr || plain(top->menu()->title()) != menu) continue;
    for (QAction* action : top->menu()->actions())
      if (plain(action->text()) == entry) return action;
  }
  return nullptr;
}

void EditorHarness::paint_canvas(QImage& image) { editor_->canvas()->render(&image); }

}  // namespace brakmoor::bench
