// Start-up of the editor to its first painted frame, and the editor's peak
// memory with the full pyramid loaded. Each iteration runs in a fresh child
// process, so every one pays for a new QApplication, fonts and all, and the
// memory figure is that process's own peak.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <array>
#include <chrono>
#include <filesystem>
#include <string>

#include "bench/editor/editor_harness.hpp"
#include "bench/workloads.hpp"
#include "model/pyramid_file.hpp"
#include "ui/canvas_widget.hpp"

namespace brakmoor::bench {
namespace {

namespace fs = std::filesystem;

// What a child reports back: seconds measured and its peak resident memory.
struct ChildReport {
  double seconds = -1;
  double peak_rss_mib = -1;
};

// Runs `work` in a child process and returns its report; seconds < 0 when the
// child failed.
template <typename Work>
ChildReport in_child_process(Work work) {
  std::array<int, 2> pipe_ends{};
  if (::pipe(pipe_ends.data()) != 0) return {};
  const pid_t child = ::fork();
  if (child < 0) return {};
  if (child == 0) {
    ::close(pipe_ends[0]);
    ChildReport report;
    report.seconds = work();
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    report.peak_rss_mib = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    const bool sent = ::write(pipe_ends[1], &report, sizeof report) == static_cast<ssize_t>(sizeof report);
    ::_exit(sent ? 0 : 1);  // no teardown: it is not part of what is measured
  }
  ::close(pipe_ends[1]);
  ChildReport report;
  if (::read(pipe_ends[0], &report, sizeof report) != static_cast<ssize_t>(sizeof report)) report = {};
  ::close(pipe_ends[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report = {};
  return report;
}

// Counts the paint events of the room canvas, whichever widget that is.
class CanvasPaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->objectName() == QLatin1String("canvas")) ++paints;
    return false;
  }
};

// Runs the event loop until the room canvas has been painted once; false
// when that does not happen within five seconds.
bool wait_for_first_paint(const CanvasPaintCounter& counter) {
  QElapsedTimer waited;
  waited.start();
  while (counter.paints == 0) {
    if (waited.elapsed() > 5000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

int child_argc = 1;
char child_name[] = "brakmoor_bench_startup";
char* child_argv[] = {child_name, nullptr};

// From a process without a QApplication to the first painted frame of the
// room canvas: the application, the editor's whole construction (window,
// menus, tile images, room 0, view options) and the first paint.
void BM_EditorStartupToFirstPaint(benchmark::State& state) {
  double peak = 0;
  for (auto _ : state) {
    const ChildReport report = in_child_process([] {
      const auto start = std::chrono::steady_clock::now();
      prepare_offscreen_platform();
      QApplication app(child_argc, child_argv);
      CanvasPaintCounter counter;
      app.installEventFilter(&counter);
      EditorHarness harness;
      if (!wait_for_first_paint(counter)) return -1.0;
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    });
    if (report.seconds < 0) return state.SkipWithError("the editor did not paint its canvas");
    state.SetIterationTime(report.seconds);
    peak = report.peak_rss_mib;
  }
  state.counters["peak_rss_MiB"] = peak;
}
BENCHMARK(BM_EditorStartupToFirstPaint)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// The editor at tiles of 30 x 36 (a 1600 x 900 canvas), then, with arg 1, the
// full pyramid loaded through the core's load and the editor's load path
// (new pyramid, new tile images, current room reloaded), the worst room
// drawn and the canvas painted. The time is that of the load and the paint;
// the counter is the child's peak memory.
void BM_EditorPeakMemory(benchmark::State& state) {
  const bool load = state.range(0) != 0;
  const fs::path file = fs::temp_directory_path() / ("brakmoor-bench-full-" + std::to_string(::getpid()) + ".json");
  // The file is written by a child of its own, so that the workload never
  // lives in the parent whose memory every measuring child starts from.
  if (load && in_child_process([&] {
                save_pyramid_file(file, full_pyramid());
                return 0.0;
              }).seconds < 0)
    return state.SkipWithError("could not write the full pyramid");
  double peak = 0;
  for (auto _ : state) {
    const ChildReport report = in_child_process([&] {
      prepare_offscreen_platform();
      QApplication app(child_argc, child_argv);
      EditorHarness harness;
      harness.fit_canvas(BENCH_CANVAS_SIZE);
      const auto start = std::chrono::steady_clock::now();
      if (load) {
        harness.editor().replace_rooms(load_pyramid_file(file));
        harness.editor().load_room(WORST_CASE_ROOM);
      }
      QImage image(BENCH_CANVAS_SIZE, QImage::Format_RGB32);
      harness.paint_canvas(image);
      QCoreApplication::processEvents();
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    });
    if (report.seconds < 0) {
      state.SkipWithError("the measuring process failed");
      break;
    }
    state.SetIterationTime(report.seconds);
    peak = report.peak_rss_mib;
  }
  std::error_code ignored;
  fs::remove(file, ignored);
  state.counters["peak_rss_MiB"] = peak;
}
BENCHMARK(BM_EditorPeakMemory)->ArgName("full_pyramid")->Arg(0)->Arg(1)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brakmoor::bench
