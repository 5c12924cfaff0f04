// The room rasteriser. Each object type has its own rule; copies draw the
// objects of another room, five copies deep at most.
//
// Two things keep the cost bounded whatever a file holds. Every loop runs over
// the part of an object that lies inside the grid, with 64-bit arithmetic, so
// huge sizes cost no more than a full room. And a copy's effect on the grid
// depends only on the copied room, its mirroring and its depth (inside a copy
// movables are always left out, and the view level is fixed for the call), so
// it is worked out once per call as a "stamp" of final cell writes and then
// applied wherever that copy occurs: rooms that copy themselves ten times do
// not cost ten to the fifth copies.

#include "render/rasteriser.hpp"

#include <algorithm>
#include <cstdint>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "model/tile_keys.hpp"

namespace brakmoor {
namespace {

using i64 = std::int64_t;

constexpr int MAX_COPY_DEPTH = 5;
constexpr i64 LAST_COLUMN = GRID_WIDTH - 1;
constexpr i64 LAST_ROW = GRID_HEIGHT - 1;

// The span [first, last] clipped to [0, limit]; empty when first > last.
struct Span {
  i64 first, last;
  bool empty() const { return first > last; }
};
Span clip(i64 first, i64 last, i64 limit) { return {std::max<i64>(first, 0), std::min(last, limit)}; }

void put(RoomGrid& grid, i64 row, i64 column, ChunkId id) {
  if (id == NO_CHUNK || row < 0 || row > LAST_ROW || column < 0 || column > LAST_COLUMN) return;
  grid.at(static_cast<int>(row), static_cast<int>(column)) = id;
}

// The piece (row, column) of the object's tile; NO_CHUNK when there is none,
// and then the cell is left as it is.
ChunkId piece(int tile, i64 row, i64 column) {
  return chunk_id(tile, static_cast<int>(row), static_cast<int>(column));
}

void draw_rect(RoomGrid& grid, const RoomObject& o, int tile, i64 c, i64 r) {
  if (!o.w || !o.h) return;
  const bool fire = o.subtype_or_empty() == "fire";
  const ChunkId base = piece(tile, 0, 0);
  const Span rows = clip(r, r + *o.h - 1, LAST_ROW);
  const Span columns = clip(c, c + *o.w - 1, LAST_COLUMN);
  if (rows.empty() || columns.empty()) return;
  for (i64 row = rows.first; row <= rows.last; ++row) {
    for (i64 column = columns.first; column <= columns.last; ++column) {
      // Fire repeats its four flame pieces on the top row and its four body
      // pieces below, counted from the rectangle's left edge.
      put(grid, row, column, fire ? piece(tile, row == r ? 0 : 1, (column - c) % 4) : base);
    }
  }
}

void draw_line(RoomGrid& grid, const RoomObject& o, int tile, i64 c, i64 r, bool mirror) {
  if (!o.w || r < 0 || r > LAST_ROW) return;
  const i64 w = *o.w;
  const bool treadmill = o.subtype_or_empty().starts_with("treadmill");
  const Span columns = clip(c, c + w - 1, LAST_COLUMN);
  for (i64 column = columns.first; column <= columns.last; ++column) {
    if (!treadmill) {
      put(grid, r, column, piece(tile, 0, 0));
      continue;
    }
    // k counts from the start of the line, which is its right end when mirrored;
    // the end pieces stay at the outer ends either way.
    const i64 k = mirror ? c + w - 1 - column : column - c;
    i64 part = 1;
    if (k == 0)
      part = mirror ? 2 : 0;
    else if (k == w - 1)
      part = mirror ? 0 : 2;
    put(grid, r, column, piece(tile, 0, part));
  }
}

void draw_column(RoomGrid& grid, const RoomObject& o, int tile, i64 c, i64 r) {
  if (c < 0 || c > LAST_COLUMN) return;
  const i64 n = o.type_or_empty() == "chain" ? 4 : o.h.value_or(1);
  const bool rope = o.subtype_or_empty() == "rope";
  const Span rows = clip(r, r + n - 1, LAST_ROW);
  for (i64 row = rows.first; row <= rows.last; ++row)
    put(grid, row, c, piece(tile, rope && row != r ? 1 : 0, 0));
}

void draw_ladder(RoomGrid& grid, const RoomObject& o, int tile, i64 c, i64 r) {
  if (!o.h) return;
  const Span rows = clip(r, r + *o.h - 1, LAST_ROW);
  for (i64 row = rows.first; row <= rows.last; ++row) {
    // The top piece only when the ladder starts below the top row.
    const i64 part_row = row == r && r > 0 ? 0 : 1;
    put(grid, row, c, piece(tile, part_row, 0));
    put(grid, row, c + 1, piece(tile, part_row, 1));
  }
}

void draw_block(RoomGrid& grid, int tile, i64 c, i64 r) {
  for (i64 i = 0; i < 2; ++i)
    for (i64 j = 0; j < 2; ++j) put(grid, r + i, c + j, piece(tile, i, j));
}

void draw_door(RoomGrid& grid, int tile, i64 c, i64 r) {
  if (c < 0 || c > LAST_COLUMN) return;
  // The game addresses the door at the wall cell above it.
  if (r > 0) put(grid, r - 1, c, piece(tile_index("wall"), 0, 0));
  const Span rows = clip(r, r + 3, LAST_ROW);
  for (i64 row = rows.first; row <= rows.last; ++row) put(grid, row, c, piece(tile, 0, 0));
}

// A right triangle with legs of `size` cells, tested cell by cell with the
// barycentric weights of its three vertices. With p2 at the right angle, the
// weights reduce to w1 = (n - i) / n and w2 = (i - j) / n, where n = size - 1
// and (i, j) are the cell's steps from the anchor along the vertical and the
// horizontal leg. These are the same rational numbers as the weights over the
// vertex determinant, so the same doubles, but their terms stay small.
void draw_triangle(RoomGrid& grid, const RoomObject& o, int tile, bool mirror) {
  if (!o.x || !o.y || !o.dir || !o.size) return;
  const i64 n = i64{*o.size} - 1;
  if (n == 0) return;  // three equal vertices: nothing to fill
  const i64 down = o.dir->find('u') != std::string::npos ? -1 : 1;
  const i64 right = o.dir->find('l') != std::string::npos ? -1 : 1;
  // Mirroring takes 39 - column of every vertex, which turns the horizontal leg round.
  const i64 x = mirror ? LAST_COLUMN - *o.x : *o.x;
  const i64 across = mirror ? -right : right;
  const i64 y = *o.y;
  const i64 far_column = x + across * n;
  const i64 far_row = y + down * n;
  const Span rows = clip(std::min(y, far_row), std::max(y, far_row), LAST_ROW);
  const Span columns = clip(std::min(x, far_column), std::max(x, far_column), LAST_COLUMN);
  if (rows.empty() || columns.empty()) return;
  const ChunkId id = piece(tile, 0, 0);
  const double dn = static_cast<double>(n);
  constexpr double TOLERANCE = -1e-9;
  for (i64 row = rows.first; row <= rows.last; ++row) {
    const i64 i = down * (row - y);
    const double w1 = static_cast<double>(n - i) / dn;
    for (i64 column = columns.first; column <= columns.last; ++column) {
      const i64 j = across * (column - x);
      const double w2 = static_cast<double>(i - j) / dn;
      const double w3 = 1.0 - w1 - w2;
      if (w1 >= TOLERANCE && w2 >= TOLERANCE && w3 >= TOLERANCE) put(grid, row, column, id);
    }
  }
}

// One object other than a special.
void draw_object(RoomGrid& grid, const RoomObject& o, bool mirror) {
  const std::string_view type = o.type_or_empty();
  // A subtype that names no tile has no pieces to draw.
  const int tile = tile_index(o.subtype_or_empty());
  if (tile < 0) return;
  const i64 x = o.x.value_or(0);
  const i64 r = o.y.value_or(0);
  const i64 c = mirror ? i64{GRID_WIDTH} - x - o.w.value_or(1) : x;

  if (type == "rect") draw_rect(grid, o, tile, c, r);
  else if (type == "line" || type == "hline") draw_line(grid, o, tile, c, r, mirror);
  else if (type == "point" || type == "vline" || type == "chain") draw_column(grid, o, tile, c, r);
  else if (type == "ladder") draw_ladder(grid, o, tile, c, r);
  else if (type == "item" || type == "enemy") draw_block(grid, tile, c, r);
  else if (type == "door") draw_door(grid, tile, c, r);
  else if (type == "triangle") draw_triangle(grid, o, tile, mirror);
}

class Rasteriser {
 public:
  Rasteriser(const Pyramid& rooms, int view_level) : rooms_(rooms), view_level_(view_level) {}

  void draw_list(std::span<const RoomObject> objects, RoomGrid& grid, bool mirror,
                 bool exclude_movables, int depth) {
    if (depth > MAX_COPY_DEPTH) return;
    i64 level = 1;  // every list, copied ones too, starts at level 1
    for (const RoomObject& o : objects) {
      if (o.is_level_marker()) {
        level = o.target_room.value_or(1);
        continue;
      }
      if (level > view_level_) continue;
      if (exclude_movables && o.is_movable()) continue;
      const std::string_view subtype = o.subtype_or_empty();
      if (o.type_or_empty() == "special" && (subtype == "copy" || subtype == "copy_m")) {
        if (o.target_room && rooms_.holds(*o.target_room))
          apply(stamp(*o.target_room, subtype == "copy_m", depth + 1), grid);
        continue;
      }
      draw_object(grid, o, mirror);
    }
  }

 private:
  // The final cell writes of one copy: (cell index, piece).
  using Stamp = std::vector<std::pair<std::uint16_t, ChunkId>>;

  // The writes of drawing `room` as a copy at `depth`, worked out once per call.
  const Stamp& stamp(std::int32_t room, bool mirror, int depth) {
    const StampKey key{room, mirror, depth};
    if (auto it = stamps_.find(key); it != stamps_.end()) return it->second;
    RoomGrid scratch;
    draw_list(rooms_.objects(room), scratch, mirror, true, depth);
    Stamp writes;
    for (std::size_t cell = 0; cell < scratch.cells.size(); ++cell)
      if (scratch.cells[cell] != NO_CHUNK)
        writes.emplace_back(static_cast<std::uint16_t>(cell), scratch.cells[cell]);
    return stamps_.emplace(key, std::move(writes)).first->second;
  }

  static void apply(const Stamp& writes, RoomGrid& grid) {
    for (const auto& [cell, id] : writes) grid.cells[cell] = id;
  }

  const Pyramid& rooms_;
  const int view_level_;
  // Stamps by room, mirroring and depth; element references stay valid as it grows.
  using StampKey = std::tuple<std::int32_t, bool, int>;
  std::map<StampKey, Stamp> stamps_;
};

}  // namespace

void render_object_list(const Pyramid& rooms, std::span<const RoomObject> objects, RoomGrid& grid,
                        bool mirror, bool exclude_movables, int recursion_depth, int view_level) {
  Rasteriser(rooms, view_level).draw_list(objects, grid, mirror, exclude_movables, recursion_depth);
}

}  // namespace brakmoor
