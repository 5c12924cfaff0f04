// The live check of the pyramid after one edit: what the window's status
// bar, Problems panel and room selector wait for on every change.

#include <benchmark/benchmark.h>

#include "bench/workloads.hpp"
#include "export/live_check.hpp"

namespace brakmoor::bench {
namespace {

// A document whose changes the live check follows, as the editor wires them.
struct CheckedDocument {
  Document document;
  LiveCheck check{document};

  explicit CheckedDocument(Pyramid pyramid) {
    document.replace_pyramid(std::move(pyramid), std::nullopt);
  }
};

// One object changed in place in a room of the full pyramid, and undone:
// two edits per iteration, each with its recheck.
void BM_LiveCheckEditInFullPyramid(benchmark::State& state) {
  CheckedDocument checked(full_pyramid(60));
  checked.document.set_current_room(50);
  const RoomObject key = RoomObject::placed("item", "item_key_red", 4, 6);
  for (auto _ : state) {
    checked.document.apply(Edit{ReplaceObject{50, 30, key}}, "Key", 30);
    checked.document.undo();
  }
  if (checked.check.report() != check_pyramid(checked.document.pyramid()))
    state.SkipWithError("the check fell behind");
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_LiveCheckEditInFullPyramid)->Unit(benchmark::kMicrosecond);

// The same edits without the check: the document's own share of the figure above.
void BM_DocumentEditInFullPyramid(benchmark::State& state) {
  Document document;
  document.replace_pyramid(full_pyramid(60), std::nullopt);
  document.set_current_room(50);
  const RoomObject key = RoomObject::placed("item", "item_key_red", 4, 6);
  for (auto _ : state) {
    document.apply(Edit{ReplaceObject{50, 30, key}}, "Key", 30);
    document.undo();
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_DocumentEditInFullPyramid)->Unit(benchmark::kMicrosecond);

// An insert in the middle of a room of `objects` one-cell walls, and its
// undo: the cost of summing the room again, which grows with the room, and
// of compiling one object, which does not.
void BM_LiveCheckInsertInLargeRoom(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Pyramid pyramid = Pyramid::fresh();
  ObjectList& room = pyramid.enter(0);
  for (int i = 0; i < count; ++i)
    room.push_back(RoomObject::dragged("rect", "wall", i % 40, 5 + (i / 40) % 20, 1, 1));
  CheckedDocument checked(std::move(pyramid));
  const std::size_t middle = static_cast<std::size_t>(count / 2);
  for (auto _ : state) {
    checked.document.apply(
        Edit{InsertObjects{0, middle, RoomObject::placed("item", "item_sword", 4, 4)}}, "Add",
        middle);
    checked.document.undo();
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_LiveCheckInsertInLargeRoom)
    ->ArgName("objects")
    ->Arg(7200)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brakmoor::bench
