// The room rasteriser. Each object type has its own rule; copies draw the
// objects of another room, five copies deep at most.
//
// Three things keep the cost bounded whatever a file holds. Every loop runs
// over the part of an object that lies inside the grid, with 64-bit
// arithmetic, so huge sizes cost no more than a full room. A list is drawn
// from its last object to its first, each cell taking only its first write,
// which is the one that a front-to-back drawing would leave last: once every
// cell is taken, the objects and copies further up the list are hidden and are
// not drawn at all. And a copy's effect on the grid depends only on the copied
// room, its mirroring and its depth (inside a copy movables are always left
// out, and the view level is fixed for the call), so it is worked out once per
// call as a "stamp" of the cells it writes and then laid under what the list
// has drawn wherever that copy occurs: rooms that copy themselves ten times do
// not cost ten to the fifth copies.

#include "render/rasteriser.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "model/object_kinds.hpp"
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

// The cells written by one list, each holding the first piece written to it.
// A bit per cell records which are taken; a full row is counted once.
class Layer {
 public:
  Layer() = default;

  // A layer for what lies under `over`: the cells `over` has taken are of no
  // concern to it and count as taken from the start.
  static Layer under(const Layer& over) {
    Layer layer;
    layer.taken_ = over.taken_;
    layer.ignored_ = over.taken_;
    layer.full_rows_ = over.full_rows_;
    return layer;
  }

  bool full() const { return full_rows_ == GRID_HEIGHT; }

  void put(i64 row, i64 column, ChunkId id) {
    if (id == NO_CHUNK || row < 0 || row > LAST_ROW || column < 0 || column > LAST_COLUMN) return;
    const std::uint64_t bit = std::uint64_t{1} << column;
    if (taken_[static_cast<std::size_t>(row)] & bit) return;
    grid_.at(static_cast<int>(row), static_cast<int>(column)) = id;
    take(row, bit);
  }

  // The columns [first, last] as bits of a row; both lie inside the grid.
  static std::uint64_t run(i64 first, i64 last) {
    return first > last ? 0 : ((std::uint64_t{1} << (last - first + 1)) - 1) << first;
  }

  // Writes `id` into the open cells of columns [first, last] of a row.
  void fill(i64 row, i64 first, i64 last, ChunkId id) { fill_columns(row, run(first, last), id); }

  // Writes `id` into the open cells among the columns of a row marked in `columns`.
  void fill_columns(i64 row, std::uint64_t columns, ChunkId id) {
    if (id == NO_CHUNK) return;
    const std::uint64_t open = columns & ~taken_[static_cast<std::size_t>(row)];
    if (open == 0) return;
    ChunkId* cells = &grid_.at(static_cast<int>(row), 0);
    const std::uint64_t from_first = open >> std::countr_zero(open);
    if (open == columns && (from_first & (from_first + 1)) == 0)  // one unbroken run
      std::fill(cells + std::countr_zero(open), cells + (64 - std::countl_zero(open)), id);
    else
      for (std::uint64_t left = open; left != 0; left &= left - 1) cells[std::countr_zero(left)] = id;
    take(row, open);
  }

  // Lays a stamp under what this layer already holds; the cells the stamp
  // left out are taken here already.
  void lay_under(const Layer& stamp) {
    for (std::size_t row = 0; row < taken_.size(); ++row) {
      const std::uint64_t open = stamp.taken_[row] & ~stamp.ignored_[row] & ~taken_[row];
      if (open == 0) continue;
      const ChunkId* from = &stamp.grid_.cells[row * GRID_WIDTH];
      ChunkId* to = &grid_.cells[row * GRID_WIDTH];
      for (std::uint64_t left = open; left != 0; left &= left - 1) {
        const int column = std::countr_zero(left);
        to[column] = from[column];
      }
      take(static_cast<i64>(row), open);
    }
  }

  // Writes the taken cells over `grid`, as drawing the list onto it would.
  void draw_onto(RoomGrid& grid) const {
    for (std::size_t cell = 0; cell < grid.cells.size(); ++cell)
      if (grid_.cells[cell] != NO_CHUNK) grid.cells[cell] = grid_.cells[cell];
  }

 private:
  static constexpr std::uint64_t FULL_ROW = (std::uint64_t{1} << GRID_WIDTH) - 1;

  void take(i64 row, std::uint64_t bits) {
    std::uint64_t& taken = taken_[static_cast<std::size_t>(row)];
    taken |= bits;
    if (taken == FULL_ROW) ++full_rows_;
  }

  RoomGrid grid_;
  std::array<std::uint64_t, GRID_HEIGHT> taken_{};    // written or ignored
  std::array<std::uint64_t, GRID_HEIGHT> ignored_{};  // taken from the start, never written
  int full_rows_ = 0;
};

// The pieces of every tile by piece row and column (two rows, four columns
// at most), looked up once: the loops below write cells by the thousand.
constexpr int PIECE_ROWS = 2;
constexpr int PIECE_COLUMNS = 4;
using PieceTable = std::array<std::array<ChunkId, PIECE_ROWS * PIECE_COLUMNS>, TILE_KEYS.size()>;

const PieceTable& piece_table() {
  static const PieceTable table = [] {
    PieceTable t;
    for (std::size_t tile = 0; tile < t.size(); ++tile)
      for (int row = 0; row < PIECE_ROWS; ++row)
        for (int column = 0; column < PIECE_COLUMNS; ++column)
          t[tile][static_cast<std::size_t>(row * PIECE_COLUMNS + column)] =
              chunk_id(static_cast<int>(tile), row, column);
    return t;
  }();
  return table;
}

// The pieces of one tile.
struct TilePieces {
  const PieceTable::value_type& ids;
  // The piece (row, column); NO_CHUNK when the tile has none, and then the
  // cell is left as it is.
  ChunkId at(i64 row, i64 column) const {
    if (row < 0 || row >= PIECE_ROWS || column < 0 || column >= PIECE_COLUMNS) return NO_CHUNK;
    return ids[static_cast<std::size_t>(row * PIECE_COLUMNS + column)];
  }
};

TilePieces pieces_of(int tile) { return {piece_table()[static_cast<std::size_t>(tile)]}; }

void draw_rect(Layer& layer, const RoomObject& o, const TilePieces& tile, i64 c, i64 r) {
  if (!o.w || !o.h) return;
  const Span rows = clip(r, r + *o.h - 1, LAST_ROW);
  const Span columns = clip(c, c + *o.w - 1, LAST_COLUMN);
  if (rows.empty() || columns.empty()) return;
  if (o.subtype_or_empty() != "fire") {
    for (i64 row = rows.first; row <= rows.last; ++row) layer.fill(row, columns.first, columns.last, tile.at(0, 0));
    return;
  }
  // Fire repeats its four flame pieces on the top row and its four body
  // pieces below, counted from the rectangle's left edge: piece k takes the
  // columns c + k, c + k + 4, and so on.
  constexpr std::uint64_t EVERY_FOURTH = 0x1111111111;  // columns 0, 4, ... 36
  std::array<std::uint64_t, 4> phase{};
  for (i64 k = 0; k < 4; ++k)
    phase[static_cast<std::size_t>(k)] =
        (EVERY_FOURTH << (((c + k) % 4 + 4) % 4)) & Layer::run(columns.first, columns.last);
  for (i64 row = rows.first; row <= rows.last; ++row) {
    const i64 part_row = row == r ? 0 : 1;
    for (i64 k = 0; k < 4; ++k) layer.fill_columns(row, phase[static_cast<std::size_t>(k)], tile.at(part_row, k));
  }
}

void draw_line(Layer& layer, const RoomObject& o, const TilePieces& tile, i64 c, i64 r, bool mirror) {
  if (!o.w || r < 0 || r > LAST_ROW) return;
  const i64 w = *o.w;
  const Span columns = clip(c, c + w - 1, LAST_COLUMN);
  if (!o.subtype_or_empty().starts_with("treadmill")) {
    layer.fill(r, columns.first, columns.last, tile.at(0, 0));
    return;
  }
  for (i64 column = columns.first; column <= columns.last; ++column) {
    // k counts from the start of the line, which is its right end when mirrored;
    // the end pieces stay at the outer ends either way.
    const i64 k = mirror ? c + w - 1 - column : column - c;
    i64 part = 1;
    if (k == 0)
      part = mirror ? 2 : 0;
    else if (k == w - 1)
      part = mirror ? 0 : 2;
    layer.put(r, column, tile.at(0, part));
  }
}

void draw_column(Layer& layer, const RoomObject& o, const TilePieces& tile, i64 c, i64 r) {
  if (c < 0 || c > LAST_COLUMN) return;
  const i64 n = kind_of(o) == Kind::chain ? 4 : o.h.value_or(1);
  const bool rope = o.subtype_or_empty() == "rope";
  const Span rows = clip(r, r + n - 1, LAST_ROW);
  for (i64 row = rows.first; row <= rows.last; ++row)
    layer.put(row, c, tile.at(rope && row != r ? 1 : 0, 0));
}

void draw_ladder(Layer& layer, const RoomObject& o, const TilePieces& tile, i64 c, i64 r) {
  if (!o.h) return;
  const Span rows = clip(r, r + *o.h - 1, LAST_ROW);
  for (i64 row = rows.first; row <= rows.last; ++row) {
    // The top piece only when the ladder starts below the top row.
    const i64 part_row = row == r && r > 0 ? 0 : 1;
    layer.put(row, c, tile.at(part_row, 0));
    layer.put(row, c + 1, tile.at(part_row, 1));
  }
}

void draw_block(Layer& layer, const TilePieces& tile, i64 c, i64 r) {
  for (i64 i = 0; i < 2; ++i)
    for (i64 j = 0; j < 2; ++j) layer.put(r + i, c + j, tile.at(i, j));
}

void draw_door(Layer& layer, const TilePieces& tile, i64 c, i64 r) {
  if (c < 0 || c > LAST_COLUMN) return;
  // The game addresses the door at the wall cell above it.
  static const ChunkId wall = pieces_of(tile_index("wall")).at(0, 0);
  if (r > 0) layer.put(r - 1, c, wall);
  const Span rows = clip(r, r + 3, LAST_ROW);
  for (i64 row = rows.first; row <= rows.last; ++row) layer.put(row, c, tile.at(0, 0));
}

// A right triangle with legs of `size` cells, tested cell by cell with the
// barycentric weights of its three vertices. With p2 at the right angle, the
// weights reduce to w1 = (n - i) / n and w2 = (i - j) / n, where n = size - 1
// and (i, j) are the cell's steps from the anchor along the vertical and the
// horizontal leg. These are the same rational numbers as the weights over the
// vertex determinant, so the same doubles, but their terms stay small.
//
// Within the bounding box 0 <= i <= n and 0 <= j <= n (after turning a
// negative n round, which changes no weight). Every cell with j <= i passes:
// its weights are at least 0, w3 within rounding of j / n. Cells with j > i
// pass only while w2, which falls as j grows, stays within the tolerance:
// that is a few cells at most, and only for legs of a billion cells. So each
// row is one run, from the vertical leg to the last cell that passes.
void draw_triangle(Layer& layer, const RoomObject& o, const TilePieces& tile, bool mirror) {
  if (!o.x || !o.y || !o.dir || !o.size) return;
  i64 n = i64{*o.size} - 1;
  if (n == 0) return;  // three equal vertices: nothing to fill
  i64 down = o.dir->find('u') != std::string::npos ? -1 : 1;
  const i64 right = o.dir->find('l') != std::string::npos ? -1 : 1;
  // Mirroring takes 39 - column of every vertex, which turns the horizontal leg round.
  const i64 x = mirror ? LAST_COLUMN - *o.x : *o.x;
  i64 across = mirror ? -right : right;
  const i64 y = *o.y;
  const i64 far_column = x + across * n;
  const i64 far_row = y + down * n;
  const Span rows = clip(std::min(y, far_row), std::max(y, far_row), LAST_ROW);
  const Span columns = clip(std::min(x, far_column), std::max(x, far_column), LAST_COLUMN);
  if (rows.empty() || columns.empty()) return;
  if (n < 0) n = -n, down = -down, across = -across;
  const ChunkId id = tile.at(0, 0);
  const double dn = static_cast<double>(n);
  constexpr double TOLERANCE = -1e-9;
  for (i64 row = rows.first; row <= rows.last; ++row) {
    const i64 i = down * (row - y);
    const double w1 = static_cast<double>(n - i) / dn;
    i64 last_step = i;
    while (last_step < n) {
      const double w2 = static_cast<double>(i - (last_step + 1)) / dn;
      const double w3 = 1.0 - w1 - w2;
      if (!(w1 >= TOLERANCE && w2 >= TOLERANCE && w3 >= TOLERANCE)) break;
      ++last_step;
    }
    // Steps 0 to last_step from the anchor, as columns, within the grid.
    const i64 end_column = x + across * last_step;
    const i64 first = std::max(std::min(x, end_column), columns.first);
    const i64 last = std::min(std::max(x, end_column), columns.last);
    layer.fill(row, first, last, id);
  }
}

// One object other than a special.
void draw_object(Layer& layer, const RoomObject& o, bool mirror) {
  // A subtype that names no tile has no pieces to draw.
  const int tile_number = tile_index(o.subtype_or_empty());
  if (tile_number < 0) return;
  const TilePieces tile = pieces_of(tile_number);
  const i64 x = o.x.value_or(0);
  const i64 r = o.y.value_or(0);
  const i64 c = mirror ? i64{GRID_WIDTH} - x - o.w.value_or(1) : x;

  switch (kind_of(o)) {
    case Kind::rect: draw_rect(layer, o, tile, c, r); break;
    case Kind::line:
    case Kind::hline: draw_line(layer, o, tile, c, r, mirror); break;
    case Kind::point:
    case Kind::vline:
    case Kind::chain: draw_column(layer, o, tile, c, r); break;
    case Kind::ladder: draw_ladder(layer, o, tile, c, r); break;
    case Kind::item:
    case Kind::enemy: draw_block(layer, tile, c, r); break;
    case Kind::door: draw_door(layer, tile, c, r); break;
    case Kind::triangle: draw_triangle(layer, o, tile, mirror); break;
    case Kind::special:
    case Kind::unknown: break;
  }
}

class Rasteriser {
 public:
  Rasteriser(const Pyramid& rooms, int view_level) : rooms_(rooms), view_level_(view_level) {}

  void draw_list(std::span<const RoomObject> objects, Layer& layer, bool mirror, bool exclude_movables,
                 int depth) {
    if (depth > MAX_COPY_DEPTH) return;
    // Every list, copied ones too, starts at level 1, and each level marker
    // sets the level of the objects after it. The markers are found first,
    // as the objects are drawn from the last one up.
    std::vector<std::pair<std::size_t, i64>> markers;  // position, level
    for (std::size_t i = 0; i < objects.size(); ++i)
      if (objects[i].is_level_marker()) markers.emplace_back(i, objects[i].target_room.value_or(1));
    std::size_t markers_before = markers.size();  // markers before the object at hand
    for (std::size_t i = objects.size(); i-- > 0;) {
      if (layer.full()) return;  // everything further up is hidden
      while (markers_before > 0 && markers[markers_before - 1].first >= i) --markers_before;
      if (markers_before < markers.size() && markers[markers_before].first == i) continue;  // a marker
      const i64 level = markers_before > 0 ? markers[markers_before - 1].second : 1;
      if (level > view_level_) {
        // The whole stretch after that marker is above the view level.
        i = markers_before > 0 ? markers[markers_before - 1].first : 0;
        continue;
      }
      const RoomObject& o = objects[i];
      if (exclude_movables && o.is_movable()) continue;
      if (is_copy(o)) {
        if (o.target_room && rooms_.holds(*o.target_room))
          layer.lay_under(stamp(*o.target_room, is_mirrored_copy(o), depth + 1, layer));
        continue;
      }
      draw_object(layer, o, mirror);
    }
  }

 private:
  // The cells of drawing `room` as a copy at `depth`, worked out once per
  // call and only for the cells still open in `over`, where it is first laid.
  // That serves every later use too: a stamp is laid as soon as it is made, a
  // layer's cells only grow, and every layer made later starts from one that
  // holds them, so the cells a stamp left out are always taken where it is
  // laid again.
  const Layer& stamp(std::int32_t room, bool mirror, int depth, const Layer& over) {
    const StampKey key{room, mirror, depth};
    if (auto it = stamps_.find(key); it != stamps_.end()) return it->second;
    Layer cells = Layer::under(over);
    draw_list(rooms_.objects(room), cells, mirror, true, depth);
    return stamps_.emplace(key, cells).first->second;
  }

  const Pyramid& rooms_;
  const int view_level_;
  // Stamps by room, mirroring and depth; element references stay valid as it grows.
  using StampKey = std::tuple<std::int32_t, bool, int>;
  std::map<StampKey, Layer> stamps_;
};

}  // namespace

void render_object_list(const Pyramid& rooms, std::span<const RoomObject> objects, RoomGrid& grid,
                        bool mirror, bool exclude_movables, int recursion_depth, int view_level) {
  Layer layer;
  Rasteriser(rooms, view_level).draw_list(objects, layer, mirror, exclude_movables, recursion_depth);
  layer.draw_onto(grid);
}

}  // namespace brakmoor
