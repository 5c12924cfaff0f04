#pragma once
// The room rasteriser: an ordered object list becomes chunk ids in a 40 x 25
// room grid. Later objects cover earlier ones; copies draw other rooms.

#include <array>
#include <span>

#include "model/constants.hpp"
#include "model/pyramid.hpp"
#include "render/tile_catalogue.hpp"

namespace brakmoor {

struct RoomGrid {
  std::array<ChunkId, GRID_WIDTH * GRID_HEIGHT> cells;
  RoomGrid() { cells.fill(NO_CHUNK); }
  ChunkId at(int row, int column) const { return cells[row * GRID_WIDTH + column]; }
  ChunkId& at(int row, int column) { return cells[row * GRID_WIDTH + column]; }
  bool operator==(const RoomGrid&) const = default;
};

// Draws `objects` into `grid` exactly as the game's preview rules say: levels,
// copies and mirrored copies (movables left out, five copies deep at most),
// every per-type rule, clipping. The cost does not grow with the sizes a file
// may hold nor with the number of nested copies.
void render_object_list(const Pyramid& rooms, std::span<const RoomObject> objects, RoomGrid& grid,
                        bool mirror, bool exclude_movables, int recursion_depth, int view_level);

}  // namespace brakmoor
