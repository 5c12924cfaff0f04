// Start-up of the editor to its settled first frame (the room canvas painted
// with its tiles fitted to the window's real size, the resize debounce
// running as in the editor), and the editor's peak memory with the full
// pyramid loaded. Every iteration starts this program
// anew (fork and exec) in a child role, so each pays for loading the
// libraries, a new QApplication, fonts and all, and the memory figure is that
// fresh process's own peak.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/settled_frame.hpp"
#include "bench/child_process.hpp"
#include "bench/editor/editor_harness.hpp"
#include "bench/workloads.hpp"
#include "model/pyramid_file.hpp"

namespace brakmoor::bench {
namespace {

namespace fs = std::filesystem;

constexpr const char* SETTLED_FRAME_ROLE = "--child-settled-frame";
constexpr const char* PEAK_MEMORY_ROLE = "--child-peak-memory";

// What a child reports: when it reached its goal on the steady clock (shared
// by all processes), the seconds it measured itself, and its peak memory.
struct ChildReport {
  std::int64_t done_at_ns = 0;
  double seconds = -1;
  double peak_rss_mib = -1;
};

// Starts this program in a child role and returns its report; seconds < 0
// when the child failed.
ChildReport run_child(std::vector<std::string> arguments) {
  return bench::run_child<ChildReport>(std::move(arguments)).value_or(ChildReport{});
}

// In a child: sends the report with the peak memory so far.
[[noreturn]] void report_and_exit(ChildReport report) {
  report.peak_rss_mib = peak_rss_mib();
  bench::report_and_exit<ChildReport>(report);
}

// The child's start-up: the application, the editor's whole construction
// (window, menus, tile images, room 0, view options) and the event loop until
// the settled first frame has been painted.
[[noreturn]] void settled_frame_child(int argc, char** argv) {
  // A screen of the size bench/x_server.sh starts the editor on: the window
  // is maximised on it, as a user's is.
  prepare_offscreen_platform(QSize(1600, 1000));
  QApplication app(argc, argv);
  EditorHarness harness(EditorHarness::Debounce::running);
  bool settled = false;
  SettledFrameWatch watch(harness.editor(), [&settled] { settled = true; });
  QElapsedTimer waited;
  waited.start();
  while (!settled) {
    if (waited.elapsed() > 5000) ::_exit(1);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  report_and_exit({steady_now_ns(), 0, 0});
}

// The editor at tiles of 30 x 36 (a 1600 x 900 canvas), then, given a file,
// the pyramid loaded through the core's load and the editor's load path (new
// pyramid, new tile images, current room reloaded), the worst-case room
// drawn and the canvas painted. It measures the load and the paint.
[[noreturn]] void peak_memory_child(int argc, char** argv, const char* file) {
  // A screen just large enough for the window around a 1600 x 900 canvas.
  prepare_offscreen_platform(QSize(2200, 1100));
  QApplication app(argc, argv);
  EditorHarness harness;
  harness.fit_canvas(BENCH_CANVAS_SIZE);
  const auto start = std::chrono::steady_clock::now();
  if (file != nullptr) {
    harness.editor().replace_rooms(load_pyramid_file(file));
    harness.editor().load_room(WORST_CASE_ROOM);
  }
  QImage image(BENCH_CANVAS_SIZE, QImage::Format_RGB32);
  harness.paint_canvas(image);
  QCoreApplication::processEvents();
  report_and_exit({steady_now_ns(),
                   std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                   0});
}

// From the start of a new process of this program to the settled first
// frame of the room canvas.
void BM_EditorStartupToSettledFrame(benchmark::State& state) {
  double peak = 0;
  for (auto _ : state) {
    const std::int64_t started = steady_now_ns();
    const ChildReport report = run_child({SETTLED_FRAME_ROLE});
    if (report.seconds < 0) return state.SkipWithError("the editor did not settle its first frame");
    state.SetIterationTime(static_cast<double>(report.done_at_ns - started) * 1e-9);
    peak = report.peak_rss_mib;
  }
  state.counters["peak_rss_MiB"] = peak;
}
BENCHMARK(BM_EditorStartupToSettledFrame)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

// The editor's peak memory, without (arg 0) and with (arg 1) the full
// pyramid loaded; the time is that of the load and the paint.
void BM_EditorPeakMemory(benchmark::State& state) {
  const bool load = state.range(0) != 0;
  const fs::path file =
      fs::temp_directory_path() / ("brakmoor-bench-full-" + std::to_string(::getpid()) + ".json");
  if (load) save_pyramid_file(file, full_pyramid());
  double peak = 0;
  for (auto _ : state) {
    std::vector<std::string> arguments = {PEAK_MEMORY_ROLE};
    if (load) arguments.push_back(file.string());
    const ChildReport report = run_child(arguments);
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
BENCHMARK(BM_EditorPeakMemory)
    ->ArgName("full_pyramid")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brakmoor::bench

int main(int argc, char** argv) {
  using namespace brakmoor::bench;
  if (argc >= 2 && std::strcmp(argv[1], SETTLED_FRAME_ROLE) == 0) settled_frame_child(argc, argv);
  if (argc >= 2 && std::strcmp(argv[1], PEAK_MEMORY_ROLE) == 0)
    peak_memory_child(argc, argv, argc >= 3 ? argv[2] : nullptr);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
