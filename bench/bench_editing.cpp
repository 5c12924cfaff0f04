// Changing placed objects without a screen: what a click of the Select
// pointer costs in a room at the game's capacity.

#include <benchmark/benchmark.h>

#include "bench/workloads.hpp"
#include "rules/hit_test.hpp"

namespace brakmoor::bench {
namespace {

// A click in a room of 7,000 objects of every kind, all shown (view level
// 4), with the room's boxes in hand as the editor keeps them: the objects
// whose box holds the cell, topmost first, and the one the click selects.
// The cell moves over the room from one click to the next.
void BM_HitTestLargeRoom(benchmark::State& state) {
  const ObjectList room = mixed_objects(static_cast<int>(state.range(0)), 31, false);
  const HitIndex index(room, 4);
  const ObjectSelection selection(std::size_t{17});
  int click = 0;
  std::size_t hits = 0;
  for (auto _ : state) {
    const Cell cell{(click * 7) % 40, (click * 3) % 25};
    ++click;
    const std::vector<std::size_t> stack = index.objects_at(cell);
    benchmark::DoNotOptimize(object_to_select(stack, selection));
    hits += stack.size();
  }
  state.counters["hits_per_click"] =
      benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HitTestLargeRoom)->ArgName("objects")->Arg(7000)->Unit(benchmark::kMicrosecond);

// Making those boxes, once for each change of the room or the view level:
// the first click or pointer motion after a change pays it.
void BM_HitIndexLargeRoom(benchmark::State& state) {
  const ObjectList room = mixed_objects(static_cast<int>(state.range(0)), 31, false);
  for (auto _ : state) benchmark::DoNotOptimize(HitIndex(room, 4));
}
BENCHMARK(BM_HitIndexLargeRoom)->ArgName("objects")->Arg(7000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brakmoor::bench
