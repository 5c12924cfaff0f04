// The toolkit-free hot paths on the stress workloads: the rasteriser's two
// calls of a render pass, the export of the whole pyramid, and loading and
// saving a large pyramid file.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

#include "bench/child_process.hpp"
#include "bench/load_child.hpp"
#include "bench/workloads.hpp"
#include "export/game_file.hpp"
#include "export/room_check.hpp"
#include "export/room_script.hpp"
#include "model/file_io.hpp"
#include "model/pyramid_file.hpp"
#include "render/room_render.hpp"

namespace brakmoor::bench {
namespace {

namespace fs = std::filesystem;

// The rasteriser as the render pass calls it: the default screen, then the room.
void BM_RasteriseWorstCaseRoom(benchmark::State& state) {
  const Pyramid rooms = worst_case_pyramid();
  const int view_level = static_cast<int>(state.range(0));
  for (auto _ : state)
    benchmark::DoNotOptimize(render_room_grid(rooms, WORST_CASE_ROOM, view_level));
}
BENCHMARK(BM_RasteriseWorstCaseRoom)
    ->ArgName("level")
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMicrosecond);

// The legal worst case exports, and its room warns of nothing but its copies
// of itself, which it holds on purpose (each copy that never ends warns).
bool legal_worst_case_is_clean(const Pyramid& rooms, const PyramidCheck& check) {
  if (!check.exportable()) return false;
  const std::vector<CopyLink> copies = copy_links(rooms.objects(LEGAL_WORST_CASE_ROOM));
  return std::ranges::all_of(
      check.rooms[LEGAL_WORST_CASE_ROOM].warnings, [&](const RoomProblem& warning) {
        return std::ranges::any_of(
            copies, [&](const CopyLink& copy) { return copy.object == warning.object; });
      });
}

// The same for the largest room the game can hold, of small objects that
// never cover the whole grid, copying itself. Skipped, as not legal, if the
// workload ever stops exporting cleanly.
void BM_RasteriseLegalWorstCase(benchmark::State& state) {
  const Pyramid rooms = legal_worst_case_pyramid();
  const PyramidCheck check = check_pyramid(rooms);
  if (!legal_worst_case_is_clean(rooms, check)) {
    state.SkipWithError("the legal worst case does not export cleanly");
    return;
  }
  const int view_level = static_cast<int>(state.range(0));
  for (auto _ : state)
    benchmark::DoNotOptimize(render_room_grid(rooms, LEGAL_WORST_CASE_ROOM, view_level));
  state.counters["objects"] = static_cast<double>(rooms.objects(LEGAL_WORST_CASE_ROOM).size());
  state.counters["room_bytes"] = check.total_bytes;
}
BENCHMARK(BM_RasteriseLegalWorstCase)
    ->ArgName("level")
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMicrosecond);

void BM_RasteriseFanOutRoom(benchmark::State& state) {
  const Pyramid rooms = fan_out_pyramid();
  for (auto _ : state) benchmark::DoNotOptimize(render_room_grid(rooms, FAN_OUT_ROOM, 1));
}
BENCHMARK(BM_RasteriseFanOutRoom)->Unit(benchmark::kMicrosecond);

// A stand-in for the user's original game file: a binary load file's
// marker, then bytes that are only copied.
Bytes original_game_file() {
  Bytes bytes(32 * 1024);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
  bytes[0] = bytes[1] = 0xFF;
  return bytes;
}

// The room script of rooms 0 to 100, compiled and appended to the original bytes.
void BM_ExportFullPyramid(benchmark::State& state) {
  const Pyramid rooms = full_pyramid();
  const Bytes original = original_game_file();
  std::size_t size = 0;
  for (auto _ : state) {
    const ExportResult result = export_pyramid(rooms, original);
    if (!result.ok()) {
      state.SkipWithError(result.error->message().c_str());
      break;
    }
    size = result.bytes.size();
    benchmark::DoNotOptimize(result.bytes.data());
  }
  // The address table, the room data and their two segment headers.
  state.counters["appended_bytes"] = static_cast<double>(size - original.size());
}
BENCHMARK(BM_ExportFullPyramid)->Unit(benchmark::kMillisecond);

// The room script alone, the first half of the export.
void BM_BuildRoomScript(benchmark::State& state) {
  const Pyramid rooms = full_pyramid();
  for (auto _ : state) benchmark::DoNotOptimize(build_room_script(rooms));
}
BENCHMARK(BM_BuildRoomScript)->Unit(benchmark::kMicrosecond);

// A file in the system's temporary folder, removed when the benchmark ends.
class TemporaryFile {
 public:
  explicit TemporaryFile(const char* stem)
      : path_(fs::temp_directory_path() /
              (std::string(stem) + "-" + std::to_string(::getpid()) + ".json")) {}
  ~TemporaryFile() {
    std::error_code ignored;
    fs::remove(path_, ignored);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Reading, parsing and checking a pyramid file of 10,000 objects.
void BM_LoadPyramidFile(benchmark::State& state) {
  const TemporaryFile file("brakmoor-bench-load");
  save_pyramid_file(file.path(), ten_thousand_objects());
  for (auto _ : state) benchmark::DoNotOptimize(load_pyramid_file(file.path()));
  state.counters["file_bytes"] = static_cast<double>(fs::file_size(file.path()));
}
BENCHMARK(BM_LoadPyramidFile)->Unit(benchmark::kMillisecond);

// The load as a user's session meets it: the first load of a new process,
// with an empty heap and cold caches (each iteration starts this program
// anew, which then measures its one load).
void BM_LoadPyramidFileInNewProcess(benchmark::State& state) {
  const TemporaryFile file("brakmoor-bench-cold-load");
  save_pyramid_file(file.path(), ten_thousand_objects());
  double cpu_seconds = 0;
  for (auto _ : state) {
    const auto report = run_child<LoadReport>({LOAD_CHILD_ROLE, file.path().string()});
    if (!report) return state.SkipWithError("the loading process failed");
    state.SetIterationTime(report->seconds);
    cpu_seconds += report->cpu_seconds;
  }
  state.counters["cpu_ms"] =
      benchmark::Counter(cpu_seconds * 1e3, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LoadPyramidFileInNewProcess)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// A million objects loaded in a new process: the memory they hold once
// loaded, per object, and the process's peak while loading (the file's text
// and the objects). The time is that of the load.
void BM_LoadMillionObjectsMemory(benchmark::State& state) {
  const TemporaryFile file("brakmoor-bench-million");
  save_pyramid_file(file.path(), objects_in_rooms(10000));
  for (auto _ : state) {
    const auto report = run_child<LoadReport>({LOAD_CHILD_ROLE, file.path().string()});
    if (!report) return state.SkipWithError("the loading process failed");
    state.SetIterationTime(report->seconds);
    state.counters["objects"] = static_cast<double>(report->objects);
    state.counters["bytes_per_object"] =
        static_cast<double>(report->resident_after - report->resident_before) /
        static_cast<double>(report->objects);
    state.counters["peak_rss_MiB"] = report->peak_rss_mib;
  }
  state.counters["file_bytes"] = static_cast<double>(fs::file_size(file.path()));
}
BENCHMARK(BM_LoadMillionObjectsMemory)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// One object of 100,000 fields (1.6 MB): the load stays linear in the
// file's size, whatever the file's shape.
void BM_LoadOneObjectOfManyFields(benchmark::State& state) {
  const TemporaryFile file("brakmoor-bench-fields");
  write_file_safely(file.path(), one_object_of_many_fields(100000));
  for (auto _ : state) benchmark::DoNotOptimize(load_pyramid_file(file.path()));
  state.counters["file_bytes"] = static_cast<double>(fs::file_size(file.path()));
}
BENCHMARK(BM_LoadOneObjectOfManyFields)->Unit(benchmark::kMillisecond);

// The read alone, the first half of the load.
void BM_ReadPyramidFile(benchmark::State& state) {
  const TemporaryFile file("brakmoor-bench-read");
  save_pyramid_file(file.path(), ten_thousand_objects());
  for (auto _ : state) benchmark::DoNotOptimize(read_whole_file(file.path()));
}
BENCHMARK(BM_ReadPyramidFile)->Unit(benchmark::kMillisecond);

// Formatting 10,000 objects and writing them safely (an unnamed file, flush
// to disk, then the name).
void BM_SavePyramidFile(benchmark::State& state) {
  const TemporaryFile file("brakmoor-bench-save");
  const Pyramid rooms = ten_thousand_objects();
  for (auto _ : state) save_pyramid_file(file.path(), rooms);
}
BENCHMARK(BM_SavePyramidFile)->Unit(benchmark::kMillisecond);

// The two halves of the save: the text, then the write.
void BM_FormatPyramid(benchmark::State& state) {
  const Pyramid rooms = ten_thousand_objects();
  for (auto _ : state) benchmark::DoNotOptimize(format_pyramid(rooms));
}
BENCHMARK(BM_FormatPyramid)->Unit(benchmark::kMillisecond);

void BM_ParsePyramid(benchmark::State& state) {
  const std::string text = format_pyramid(ten_thousand_objects());
  for (auto _ : state) benchmark::DoNotOptimize(parse_pyramid(text));
}
BENCHMARK(BM_ParsePyramid)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {
// The bytes the process holds in memory now.
std::int64_t resident_bytes() {
  long pages = 0, resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<std::int64_t>(resident) * ::sysconf(_SC_PAGESIZE);
}

double cpu_now_seconds() {
  timespec now{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
}  // namespace

void load_child(const char* file) {
  LoadReport report;
  report.resident_before = resident_bytes();
  const double cpu_start = cpu_now_seconds();
  const auto start = std::chrono::steady_clock::now();
  const Pyramid pyramid = load_pyramid_file(file);
  report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  report.cpu_seconds = cpu_now_seconds() - cpu_start;
  report.resident_after = resident_bytes();
  report.peak_rss_mib = peak_rss_mib();
  for (const auto& room : pyramid.rooms())
    report.objects += static_cast<std::int64_t>(room.objects.size());
  report_and_exit(report);
}

}  // namespace brakmoor::bench
