// The editing document: the cost of one undoable step in a room at the
// game's capacity, and the memory a long history holds.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "model/document.hpp"

namespace brakmoor::bench {
namespace {

// A room of `count` one-cell walls, as many as the largest exportable room holds.
ObjectList room_of(int count) {
  ObjectList objects;
  objects.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    objects.push_back(RoomObject::dragged("rect", "wall", i % 40, (i / 40) % 25, 1, 1));
  return objects;
}

Document document_with_room(int count) {
  Document document;
  Pyramid pyramid = Pyramid::fresh();
  pyramid.set_room(0, room_of(count));
  document.replace_pyramid(std::move(pyramid), std::nullopt);
  return document;
}

// One insert in the middle of the room and its undo: two steps per iteration.
void BM_DocumentInsertAndUndo(benchmark::State& state) {
  Document document = document_with_room(static_cast<int>(state.range(0)));
  const std::size_t middle = static_cast<std::size_t>(state.range(0) / 2);
  for (auto _ : state) {
    document.apply(Edit{InsertObjects{0, middle, RoomObject::placed("item", "item_sword", 4, 4)}},
                   "Add sword 5 5", middle);
    document.undo();
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_DocumentInsertAndUndo)
    ->ArgName("objects")
    ->Arg(7200)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

// A move from the first row to the last and back: the largest shift a move makes.
void BM_DocumentMoveAcrossTheRoom(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Document document = document_with_room(count);
  const std::size_t last = static_cast<std::size_t>(count - 1);
  for (auto _ : state) {
    document.apply(Edit{MoveObject{0, 0, last}}, "Move", last);
    document.apply(Edit{MoveObject{0, last, 0}}, "Move", 0);
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_DocumentMoveAcrossTheRoom)
    ->ArgName("objects")
    ->Arg(7200)
    ->Unit(benchmark::kMicrosecond);

// Ten thousand steps in a room of two hundred objects: the heap the history
// holds, against 20 MB.
void BM_HistoryOfTenThousandSteps(benchmark::State& state) {
  double held_mib = 0;
  for (auto _ : state) {
    Document document = document_with_room(200);
    const std::size_t before = mallinfo2().uordblks;
    for (int i = 0; i < 10000; ++i) {
      if (i % 3 == 2) {
        document.apply(Edit{RemoveObjects{0, 50}}, "Delete wall 1 1 1 1", std::nullopt);
      } else {
        document.apply(
            Edit{InsertObjects{0, 100, RoomObject::dragged("rect", "wall", i % 40, 3, 2, 2)}},
            "Add wall 1 4 2 2", 100);
      }
    }
    held_mib = static_cast<double>(mallinfo2().uordblks - before) / (1024.0 * 1024.0);
    benchmark::DoNotOptimize(document.history_size());
  }
  state.counters["held_MiB"] = held_mib;
}
BENCHMARK(BM_HistoryOfTenThousandSteps)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace brakmoor::bench
