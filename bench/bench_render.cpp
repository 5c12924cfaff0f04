// Rasterising rooms and making tile images.

#include <benchmark/benchmark.h>

#include "render/room_picture.hpp"
#include "render/room_render.hpp"
#include "render/scaled_tiles.hpp"

namespace brakmoor {
namespace {

// Times three stages of drawing a room with Google Benchmark: working out its grid, making the
// tile images, and painting the grid with those tiles. Rooms are built before each timing loop, so
// their construction is not measured. The paint benchmark joins the stages, since it needs both a
// finished grid and generated tiles before its loop starts.
ObjectList busy_room() {
  return {RoomObject::dragged("rect", "wall", 0, 5, 40, 20),
          RoomObject::dragged("rect", "empty", 2, 6, 36, 17),
          RoomObject::triangle("wall", 2, 6, "dr", 6),
          RoomObject::triangle("wall", 37, 6, "dl", 6),
          RoomObject::dragged("hline", "treadmill_left", 4, 18, 6, 1),
          RoomObject::dragged("vline", "rope", 19, 6, 1, 8),
          RoomObject::dragged("ladder", "ladder", 16, 13, 2, 10),
          RoomObject::dragged("rect", "fire", 2, 21, 8, 2),
          RoomObject::placed("enemy", "enemy_skull", 10, 16),
          RoomObject::placed("door", "door_red", 36, 19)};
}

void BM_RenderPassBusyRoom(benchmark::State& state) {
  Pyramid rooms = Pyramid::fresh();
  rooms.set_room(0, busy_room());
  for (auto _ : state) benchmark::DoNotOptimize(render_room_grid(rooms, 0, 1));
}
BENCHMARK(BM_RenderPassBusyRoom);

// A room holding ten copies of itself, plain and mirrored: drawn literally,
// that is 20^5 nested copies per redraw.
void BM_RenderPassTenSelfCopies(benchmark::State& state) {
  Pyramid rooms = Pyramid::fresh();
  ObjectList objects = busy_room();
  // Each turn adds one plain and one mirrored copy, so the ten objects of the busy room are
  // followed by 20 copies, the base of the power above.
  for (int i = 0; i < 10; ++i) {
    objects.push_back(RoomObject::special("copy", 0));
    objects.push_back(RoomObject::special("copy_m", 0));
  }
  rooms.set_room(0, objects);
  for (auto _ : state) benchmark::DoNotOptimize(render_room_grid(rooms, 0, 4));
}
BENCHMARK(BM_RenderPassTenSelfCopies);

void BM_RenderPassHugeSizes(benchmark::State& state) {
  Pyramid rooms = Pyramid::fresh();
  // The wall's start plus its size is -2000000000 + 2100000000 = 100000000, which fits a 32-bit
  // int, but 20 + 2147483647 does not.
  rooms.set_room(
      0,
      {RoomObject::dragged("rect", "wall", -2000000000, -2000000000, 2100000000, 2100000000),
       RoomObject::dragged("hline", "treadmill_right", -2000000000, 7, 2100000000, 1),
       RoomObject::triangle("empty", 20, 12, "ul", 2147483647), RoomObject::special("copy_m", 0)});
  for (auto _ : state) benchmark::DoNotOptimize(render_room_grid(rooms, 0, 1));
}
BENCHMARK(BM_RenderPassHugeSizes);

void BM_GenerateTileImages(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  ScaledTiles tiles;
  for (auto _ : state) {
    // Multiplying before dividing keeps the 6:5 ratio in whole numbers: 20 gives 24, 30 gives 36
    // and 60 gives 72, whereas 6 / 5 alone would truncate to 1.
    tiles.generate(width, width * 6 / 5);
    benchmark::DoNotOptimize(tiles.image(0));
  }
}
BENCHMARK(BM_GenerateTileImages)->Arg(20)->Arg(30)->Arg(60)->Unit(benchmark::kMicrosecond);

void BM_PaintRoomPicture(benchmark::State& state) {
  Pyramid rooms = Pyramid::fresh();
  rooms.set_room(0, busy_room());
  ScaledTiles tiles;
  tiles.generate(30, 36);
  // Rendered once, outside the loop, so that only painting is timed.
  const RoomGrid grid = render_room_grid(rooms, 0, 1);
  PixelImage canvas(1600, 900, opaque(0x222222));
  for (auto _ : state) {
    // Every iteration paints over the same canvas, so its allocation and first fill stay out of
    // the figure.
    paint_room_grid(canvas, grid, tiles);
    benchmark::DoNotOptimize(canvas.data());
  }
}
BENCHMARK(BM_PaintRoomPicture)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brakmoor
