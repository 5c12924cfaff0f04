// The room compiler's per-edit costs: one command line (the object list
// writes every row on each refresh), one room's check (the status bar on
// every change of the room) and the room data size of the whole pyramid.

#include <benchmark/benchmark.h>

#include "bench/workloads.hpp"
#include "export/room_check.hpp"
#include "export/room_script.hpp"

namespace {

using namespace brakmoor;

void BM_FormatObjectAsString(benchmark::State& state) {
  const ObjectList room = bench::mixed_objects(60, 11, true);
  for (auto _ : state)
    for (const RoomObject& object : room) benchmark::DoNotOptimize(format_object_as_string(object));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(room.size()));
}
BENCHMARK(BM_FormatObjectAsString);

void BM_CheckRoom(benchmark::State& state) {
  const ObjectList room = bench::mixed_objects(static_cast<int>(state.range(0)), 12, true);
  for (auto _ : state) benchmark::DoNotOptimize(check_room(4, room));
}
BENCHMARK(BM_CheckRoom)
    ->ArgName("objects")
    ->Arg(20)
    ->Arg(60)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond);

void BM_RoomDataSizeOfFullPyramid(benchmark::State& state) {
  const Pyramid pyramid = bench::full_pyramid(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(room_data_size(pyramid));
}
BENCHMARK(BM_RoomDataSizeOfFullPyramid)
    ->ArgName("per_room")
    ->Arg(20)
    ->Arg(60)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
