// The room rasteriser. Each object type has its own rule; copies draw the
// objects of another room, five copies deep at most.
//
// What keeps the cost bounded whatever a file holds:
//
// - Every loop runs over the part of an object that lies inside the grid,
//   with 64-bit arithmetic, so huge sizes cost no more than a full room.
//
// - A list is drawn from its last object to its first, each cell taking only
//   its first write, which is the one that a front-to-back drawing would
//   leave last. Once every cell is taken, the objects and copies further up
//   the list are hidden and are not looked at; an object whose cells are all
//   taken already is passed over before its tile is even looked up.
//
// - Each list is read once per call, however often it is copied. A first
//   quick pass finds its level markers and copies; then one pass, from the
//   last object up, "compiles" it: the pieces its own objects leave in each
//   cell, unmirrored and mirrored as its copies need, and for each stretch
//   between two copies (or movables) the cells that stretch decides. Drawing
//   the list, or a copy of it at any depth, then only lays those stretches
//   and the copies between them under one another, row by row; stretches
//   with nothing drawn between them (a copy laid already, movables left
//   out) are laid as one.
//
// - A copy's effect depends only on the copied room, its mirroring and its
//   depth (inside a copy movables are always left out, and the view level is
//   fixed for the call), so it is worked out once per call and laid wherever
//   that copy occurs; laid twice in one list, the second adds nothing. Rooms
//   that copy themselves ten times do not cost ten to the fifth copies.

#include "render/rasteriser.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "model/known_texts.hpp"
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
[[gnu::always_inline]] inline Span clip(i64 first, i64 last, i64 limit) {
  return {std::max<i64>(first, 0), std::min(last, limit)};
}

// A set of cells: one bit per column, one word per row.
using Cells = std::array<std::uint64_t, GRID_HEIGHT>;
constexpr std::uint64_t FULL_ROW = (std::uint64_t{1} << GRID_WIDTH) - 1;
constexpr std::uint32_t ALL_ROWS = (std::uint32_t{1} << GRID_HEIGHT) - 1;  // one bit per row

// The columns [first, last] as bits of a row, none when first > last; both
// lie inside the grid. Made without a branch: the compile pass asks for one
// for nearly every object.
std::uint64_t run(i64 first, i64 last) {
  return ((std::uint64_t{2} << last) - 1) & (~std::uint64_t{0} << first);
}

// Cells written front to back, kept back to front: each cell holds the first
// piece written to it. A layer made under another starts with that one's
// cells taken ("ignored"): they are of no concern to it and are never
// written here. While `fresh` is set, the cells written are also marked
// there, so that a compiled list knows which stretch decided each cell.
class Layer {
 public:
  Layer() = default;
  static Layer under(const Layer& over) {
    Layer layer;
    layer.taken_ = over.taken_;
    layer.ignored_ = over.taken_;
    layer.full_rows_ = over.full_rows_;
    return layer;
  }

  bool full() const { return full_rows_ == GRID_HEIGHT; }
  // Written or ignored.
  const Cells& taken() const { return taken_; }

  // Whether the cells of rows `rows` and columns `columns` are all taken.
  bool covers(Span rows, Span columns) const {
    const std::uint64_t bits = run(columns.first, columns.last);
    for (i64 row = rows.first; row <= rows.last; ++row)
      if (bits & ~taken_[static_cast<std::size_t>(row)]) return false;
    return true;
  }
  void mark_fresh_in(Cells* fresh) { fresh_ = fresh; }

  void put(i64 row, i64 column, ChunkId id) {
    if (id == NO_CHUNK || row < 0 || row > LAST_ROW || column < 0 || column > LAST_COLUMN) return;
    const std::uint64_t bit = std::uint64_t{1} << column;
    if (taken_[static_cast<std::size_t>(row)] & bit) return;
    grid_.at(static_cast<int>(row), static_cast<int>(column)) = id;
    take(static_cast<std::size_t>(row), bit);
  }

  // Writes `id` into the open cells of columns [first, last] of a row.
  void fill(i64 row, i64 first, i64 last, ChunkId id) { fill_columns(row, run(first, last), id); }

  // Writes `id` into the open cells among the columns of a row marked in `columns`.
  void fill_columns(i64 row, std::uint64_t columns, ChunkId id) {
    if (id == NO_CHUNK) return;
    const auto r = static_cast<std::size_t>(row);
    const std::uint64_t open = columns & ~taken_[r];
    if (open == 0) return;
    ChunkId* cells = &grid_.cells[r * GRID_WIDTH];
    const std::uint64_t from_first = open >> std::countr_zero(open);
    if (open == columns && (from_first & (from_first + 1)) == 0)  // one unbroken run
      std::fill(cells + std::countr_zero(open), cells + (64 - std::countl_zero(open)), id);
    else
      for (std::uint64_t left = open; left != 0; left &= left - 1)
        cells[std::countr_zero(left)] = id;
    take(r, open);
  }

  // Lays the cells of `from` marked in `cells`, which `from` wrote, under
  // what this layer holds, looking only at the rows marked in `rows`.
  void lay_under(const Layer& from, const Cells& cells, std::uint32_t rows = ALL_ROWS) {
    for (; rows != 0; rows &= rows - 1) {
      const auto row = static_cast<std::size_t>(std::countr_zero(rows));
      const std::uint64_t open = cells[row] & ~taken_[row];
      if (open == 0) continue;
      const ChunkId* source = &from.grid_.cells[row * GRID_WIDTH];
      ChunkId* target = &grid_.cells[row * GRID_WIDTH];
      for (std::uint64_t left = open; left != 0; left &= left - 1) {
        const int column = std::countr_zero(left);
        target[column] = source[column];
      }
      take(row, open);
    }
  }

  // Lays everything `from` wrote under what this layer holds.
  void lay_under(const Layer& from) {
    Cells written;
    for (std::size_t row = 0; row < GRID_HEIGHT; ++row)
      written[row] = from.taken_[row] & ~from.ignored_[row];
    lay_under(from, written);
  }

  // Writes the written cells over `grid`, as drawing the list onto it would.
  void draw_onto(RoomGrid& grid) const {
    for (std::size_t row = 0; row < GRID_HEIGHT; ++row)
      for (std::uint64_t left = taken_[row] & ~ignored_[row]; left != 0; left &= left - 1) {
        const std::size_t cell =
            row * GRID_WIDTH + static_cast<std::size_t>(std::countr_zero(left));
        grid.cells[cell] = grid_.cells[cell];
      }
  }

 private:
  void take(std::size_t row, std::uint64_t bits) {
    std::uint64_t& taken = taken_[row];
    taken |= bits;
    if (taken == FULL_ROW) ++full_rows_;
    if (fresh_ != nullptr) (*fresh_)[row] |= bits;
  }

  RoomGrid grid_;
  Cells taken_{};
  Cells ignored_{};
  int full_rows_ = 0;
  Cells* fresh_ = nullptr;
};

// A row's columns turned round: column c becomes column 39 - c.
std::uint64_t turned_round(std::uint64_t bits) {
  bits = ((bits >> 1) & 0x5555555555555555) | ((bits & 0x5555555555555555) << 1);
  bits = ((bits >> 2) & 0x3333333333333333) | ((bits & 0x3333333333333333) << 2);
  bits = ((bits >> 4) & 0x0F0F0F0F0F0F0F0F) | ((bits & 0x0F0F0F0F0F0F0F0F) << 4);
  return __builtin_bswap64(bits) >> (64 - GRID_WIDTH);
}

// The pieces of every tile by piece row and column (two rows, four columns
// at most), looked up once: the loops below write cells by the thousand.
constexpr int PIECE_ROWS = 2;
constexpr int PIECE_COLUMNS = 4;
using PieceTable = std::array<std::array<ChunkId, PIECE_ROWS * PIECE_COLUMNS>, TILE_KEYS.size()>;

// Filled by the first rasteriser made (see make_piece_table), not before
// main: a program that draws nothing, such as brakmoor-cli --version, does
// not pay for it at start-up. Every drawing comes after that, so the loops
// below read it with no guard.
PieceTable PIECES{};

void make_piece_table() {
  static const bool made = [] {
    for (std::size_t tile = 0; tile < PIECES.size(); ++tile)
      for (int row = 0; row < PIECE_ROWS; ++row)
        for (int column = 0; column < PIECE_COLUMNS; ++column)
          PIECES[tile][static_cast<std::size_t>(row * PIECE_COLUMNS + column)] =
              chunk_id(static_cast<int>(tile), row, column);
    return true;
  }();
  (void)made;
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

TilePieces pieces_of(int tile) { return {PIECES[static_cast<std::size_t>(tile)]}; }

// The drawing rule an object's type selects.
enum class Rule : std::uint8_t {
  none,
  rect,
  line,
  column,
  chain,
  ladder,
  block,
  door,
  triangle,
  special
};

// The drawing rule of each kind, in Kind order, the last for a type the table does not know.
constexpr std::array<Rule, KIND_COUNT + 1> RULE_OF_KIND = {
    Rule::rect,  Rule::triangle, Rule::line, Rule::line,    Rule::column, Rule::chain, Rule::ladder,
    Rule::block, Rule::block,    Rule::door, Rule::special, Rule::column, Rule::none};
static_assert(RULE_OF_KIND[static_cast<std::size_t>(Kind::point)] == Rule::column &&
              RULE_OF_KIND[static_cast<std::size_t>(Kind::unknown)] == Rule::none);

// The same by the number of an object's type text, which kind_of reads, so
// that the look at every object costs one comparison less; the last for
// every other text.
constexpr auto RULE_OF_TYPE = [] {
  std::array<Rule, FIRST_KIND_TEXT_ID + KIND_COUNT + 1> rules{};
  rules.fill(Rule::none);
  for (std::size_t kind = 0; kind < KIND_COUNT; ++kind)
    rules[FIRST_KIND_TEXT_ID + kind] = RULE_OF_KIND[kind];
  return rules;
}();

[[gnu::always_inline]] inline Rule rule_of(const RoomObject& o) {
  return RULE_OF_TYPE[std::min<std::size_t>(o.type.id(), RULE_OF_TYPE.size() - 1)];
}

// Items, enemies and doors: the tiles of the objects a copy leaves out. (A
// movable subtype that names no tile draws nothing anyway.)
constexpr int FIRST_MOVABLE_TILE = tile_index("door_red");
constexpr int LAST_MOVABLE_TILE = tile_index("enemy_snake");
bool is_movable_tile(int tile) { return tile >= FIRST_MOVABLE_TILE && tile <= LAST_MOVABLE_TILE; }
static_assert(tile_index("door_red") == 3 && tile_index("item_amulet") == 6 &&
              tile_index("enemy_skull") == 13 && tile_index("enemy_snake") == 19 &&
              tile_index("rope") == 20);

// A right triangle with legs of `size` cells from the anchor (x, y), its
// vertical leg going `down` (+1 or -1) and its horizontal leg `across`,
// mirrored already where it must be.
struct Triangle {
  i64 x, y, n, down, across;
  Span rows, columns;  // the bounding box within the grid
};

constexpr bool has_letter(std::string_view text, char letter) {
  for (char c : text)
    if (c == letter) return true;
  return false;
}

// Which way a triangle's legs go, from its dir: up with a 'u', left with an 'l'.
struct Legs {
  bool up, left;
};
// The legs of the known texts, so that the usual dirs are not read letter by letter.
constexpr auto LEGS_OF_KNOWN_TEXT = [] {
  std::array<Legs, KNOWN_TEXT_COUNT> legs{};
  for (std::size_t i = 0; i < KNOWN_TEXT_COUNT; ++i)
    legs[i] = {has_letter(KNOWN_TEXTS[i], 'u'), has_letter(KNOWN_TEXTS[i], 'l')};
  return legs;
}();
[[gnu::noinline]] Legs legs_of_text(std::string_view dir) {
  return {has_letter(dir, 'u'), has_letter(dir, 'l')};
}
// Made in place: every triangle of a room is looked at on every redraw.
[[gnu::always_inline]] inline Legs legs_of(const InternedText& dir) {
  if (dir.id() < KNOWN_TEXT_COUNT) return LEGS_OF_KNOWN_TEXT[dir.id()];
  return legs_of_text(*dir);
}

// The triangle of an object; nothing when a field is missing or it has no area.
[[gnu::always_inline]] inline std::optional<Triangle> triangle_of(const RoomObject& o,
                                                                  bool mirror) {
  if (!o.x || !o.y || !o.dir || !o.size) return std::nullopt;
  const i64 n = i64{*o.size} - 1;
  if (n == 0) return std::nullopt;  // three equal vertices: nothing to fill
  const Legs legs = legs_of(o.dir);
  const i64 down = legs.up ? -1 : 1;
  const i64 right = legs.left ? -1 : 1;
  // Mirroring takes 39 - column of every vertex, which turns the horizontal leg round.
  const i64 x = mirror ? LAST_COLUMN - *o.x : *o.x;
  const i64 across = mirror ? -right : right;
  const i64 y = *o.y;
  const i64 far_column = x + across * n;
  const i64 far_row = y + down * n;
  return Triangle{x,
                  y,
                  n,
                  down,
                  across,
                  clip(std::min(y, far_row), std::max(y, far_row), LAST_ROW),
                  clip(std::min(x, far_column), std::max(x, far_column), LAST_COLUMN)};
}

// The cells an object may write, as a box within the grid: every cell it
// writes lies inside (a triangle fills only part of it). Empty when it
// writes nothing.
struct Box {
  Span rows, columns;
  bool empty() const { return rows.empty() || columns.empty(); }
};
constexpr Box NO_BOX{{0, -1}, {0, -1}};

// The anchor column: mirrored, the object's columns are counted from the
// right edge, by its stored width.
[[gnu::always_inline]] inline i64 anchor_column(const RoomObject& o, bool mirror) {
  const i64 x = o.x.value_or(0);
  return mirror ? i64{GRID_WIDTH} - x - o.w.value_or(1) : x;
}

[[gnu::always_inline]] inline Box clipped_box(i64 top, i64 bottom, i64 left, i64 right) {
  return Box{clip(top, bottom, LAST_ROW), clip(left, right, LAST_COLUMN)};
}

// The rows an object covers, and how many columns wide it is counted from
// its anchor. Not for triangles; empty when a field it needs is missing.
struct Extent {
  i64 top, bottom, width;
  bool empty() const { return top > bottom; }
};
constexpr Extent NO_EXTENT{0, -1, 0};

[[gnu::always_inline]] inline Extent extent_of(const RoomObject& o, Rule rule) {
  const i64 r = o.y.value_or(0);
  switch (rule) {
    case Rule::rect:
      return o.w && o.h ? Extent{r, r + *o.h - 1, *o.w} : NO_EXTENT;
    case Rule::line:
      return o.w ? Extent{r, r, *o.w} : NO_EXTENT;
    case Rule::column:
      return {r, r + o.h.value_or(1) - 1, 1};
    case Rule::chain:
      return {r, r + 3, 1};
    case Rule::ladder:
      return o.h ? Extent{r, r + *o.h - 1, 2} : NO_EXTENT;
    case Rule::block:
      return {r, r + 1, 2};
    case Rule::door:
      return {r - 1, r + 3, 1};  // the wall piece above it too
    case Rule::triangle:
    case Rule::none:
    case Rule::special:
      break;
  }
  return NO_EXTENT;
}

// The box of an extent whose columns start at `c`.
[[gnu::always_inline]] inline Box box_at(const Extent& e, i64 c) {
  return e.empty() ? NO_BOX : clipped_box(e.top, e.bottom, c, c + e.width - 1);
}

Box box_of(const RoomObject& o, Rule rule, bool mirror) {
  if (rule == Rule::triangle) {
    const auto t = triangle_of(o, mirror);
    return t ? Box{t->rows, t->columns} : NO_BOX;
  }
  return box_at(extent_of(o, rule), anchor_column(o, mirror));
}

void draw_rect(Layer& layer, const TilePieces& tile, bool fire, const Box& box, i64 c, i64 r) {
  if (!fire) {
    for (i64 row = box.rows.first; row <= box.rows.last; ++row)
      layer.fill(row, box.columns.first, box.columns.last, tile.at(0, 0));
    return;
  }
  // Fire repeats its four flame pieces on the top row and its four body
  // pieces below, counted from the rectangle's left edge: piece k takes the
  // columns c + k, c + k + 4, and so on.
  constexpr std::uint64_t EVERY_FOURTH = 0x1111111111;  // columns 0, 4, ... 36
  std::array<std::uint64_t, 4> phase{};
  for (i64 k = 0; k < 4; ++k)
    phase[static_cast<std::size_t>(k)] =
        (EVERY_FOURTH << (((c + k) % 4 + 4) % 4)) & run(box.columns.first, box.columns.last);
  for (i64 row = box.rows.first; row <= box.rows.last; ++row) {
    const i64 part_row = row == r ? 0 : 1;
    for (i64 k = 0; k < 4; ++k)
      layer.fill_columns(row, phase[static_cast<std::size_t>(k)], tile.at(part_row, k));
  }
}

void draw_line(Layer& layer, const RoomObject& o, const TilePieces& tile, bool treadmill,
               const Box& box, i64 c, i64 r, bool mirror) {
  if (!treadmill) {
    layer.fill(r, box.columns.first, box.columns.last, tile.at(0, 0));
    return;
  }
  const i64 w = *o.w;
  for (i64 column = box.columns.first; column <= box.columns.last; ++column) {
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

void draw_column(Layer& layer, const TilePieces& tile, bool rope, const Box& box, i64 c, i64 r) {
  for (i64 row = box.rows.first; row <= box.rows.last; ++row)
    layer.put(row, c, tile.at(rope && row != r ? 1 : 0, 0));
}

void draw_ladder(Layer& layer, const TilePieces& tile, const Box& box, i64 c, i64 r) {
  for (i64 row = box.rows.first; row <= box.rows.last; ++row) {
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

void draw_door(Layer& layer, const TilePieces& tile, const Box& box, i64 r) {
  const i64 c = box.columns.first;
  // The game addresses the door at the wall cell above it.
  static const ChunkId wall = pieces_of(tile_index("wall")).at(0, 0);
  if (r > 0) layer.put(r - 1, c, wall);
  const Span rows = clip(r, r + 3, LAST_ROW);
  for (i64 row = rows.first; row <= rows.last; ++row) layer.put(row, c, tile.at(0, 0));
}

// A right triangle tested cell by cell with the barycentric weights of its
// three vertices. With p2 at the right angle, the weights reduce to
// w1 = (n - i) / n and w2 = (i - j) / n, where n = size - 1 and (i, j) are
// the cell's steps from the anchor along the vertical and the horizontal leg.
// These are the same rational numbers as the weights over the vertex
// determinant, so the same doubles, but their terms stay small.
//
// Within the bounding box 0 <= i <= n and 0 <= j <= n (after turning a
// negative n round, which changes no weight). Every cell with j <= i passes:
// its weights are at least 0, w3 within rounding of j / n. Cells with j > i
// pass only while w2, which falls as j grows, stays within the tolerance:
// that is a few cells at most, and only for legs of a billion cells. So each
// row is one run, from the vertical leg to the last cell that passes.
void draw_triangle(Layer& layer, Triangle t, const TilePieces& tile) {
  if (t.n < 0) t.n = -t.n, t.down = -t.down, t.across = -t.across;
  const ChunkId id = tile.at(0, 0);
  const double dn = static_cast<double>(t.n);
  constexpr double TOLERANCE = -1e-9;
  for (i64 row = t.rows.first; row <= t.rows.last; ++row) {
    const i64 i = t.down * (row - t.y);
    const double w1 = static_cast<double>(t.n - i) / dn;
    i64 last_step = i;
    while (last_step < t.n) {
      const double w2 = static_cast<double>(i - (last_step + 1)) / dn;
      const double w3 = 1.0 - w1 - w2;
      if (!(w1 >= TOLERANCE && w2 >= TOLERANCE && w3 >= TOLERANCE)) break;
      ++last_step;
    }
    // Steps 0 to last_step from the anchor, as columns, within the grid.
    const i64 end_column = t.x + t.across * last_step;
    const i64 first = std::max(std::min(t.x, end_column), t.columns.first);
    const i64 last = std::min(std::max(t.x, end_column), t.columns.last);
    if (first <= last) layer.fill(row, first, last, id);
  }
}

constexpr int FIRE = tile_index("fire");
constexpr int ROPE = tile_index("rope");
constexpr int TREADMILL_LEFT = tile_index("treadmill_left");
constexpr int TREADMILL_RIGHT = tile_index("treadmill_right");

// One object other than a special, of a tile, within its box (not empty).
void draw_object(Layer& layer, const RoomObject& o, Rule rule, int tile_number, const Box& box,
                 bool mirror) {
  const TilePieces tile = pieces_of(tile_number);
  const i64 c = anchor_column(o, mirror);
  const i64 r = o.y.value_or(0);
  switch (rule) {
    case Rule::rect:
      draw_rect(layer, tile, tile_number == FIRE, box, c, r);
      break;
    case Rule::line:
      draw_line(layer, o, tile, tile_number == TREADMILL_LEFT || tile_number == TREADMILL_RIGHT,
                box, c, r, mirror);
      break;
    case Rule::column:
    case Rule::chain:
      draw_column(layer, tile, tile_number == ROPE, box, c, r);
      break;
    case Rule::ladder:
      draw_ladder(layer, tile, box, c, r);
      break;
    case Rule::block:
      draw_block(layer, tile, c, r);
      break;
    case Rule::door:
      draw_door(layer, tile, box, r);
      break;
    case Rule::triangle:
      draw_triangle(layer, *triangle_of(o, mirror), tile);
      break;
    case Rule::none:
    case Rule::special:
      break;
  }
}

// An object drawn on its own, as a movable is when movables are drawn.
void draw_alone(Layer& layer, const RoomObject& o, bool mirror) {
  const Rule rule = rule_of(o);
  const Box box = box_of(o, rule, mirror);
  const int tile = tile_of(o.subtype);
  if (!box.empty() && tile >= 0) draw_object(layer, o, rule, tile, box, mirror);
}

// What the first pass finds in a list: its level markers and its copies.
struct Special {
  std::size_t index;
  enum Kind : std::uint8_t { marker, copy, other } kind;
  bool mirror;  // a copy_m
  i64 value;    // a marker's level, a copy's room
};

// In the compiled list, what stands between two stretches of its own objects.
struct Entry {
  bool copy;           // a copy, or else a movable
  bool mirror;         // a mirrored copy
  std::int32_t room;   // a copy's room
  std::size_t object;  // a movable's place in the list
};

// The cells that one stretch of a list's own objects decided: the objects
// between entry `after` - 1 and entry `after`, counting from the end of the
// list. Stretches that decided nothing are not kept.
struct Stretch {
  std::size_t after;
  Cells cells{};
  std::uint32_t rows = 0;  // the rows of `cells` that hold any, once compiled
};

// One way of laying a compiled list: the cells of the stretches up to an
// entry that draws something, then that entry; the last step has none.
// Stretches with nothing drawn between them are laid as one, as their
// cells are apart.
struct Step {
  Cells cells{};
  std::uint32_t rows = 0;  // the rows of `cells` that hold any
  std::optional<std::size_t> entry;
};

// A list's own objects drawn with one mirroring, last object first, under
// the layer that first needed them. Entries from `entries_seen` on lie
// under a full grid and are hidden.
struct Compiled {
  Layer own;
  std::vector<Stretch> stretches;
  std::size_t entries_seen = 0;
  // The steps of laying it, by whether movables are drawn and whether
  // copies are, made when first needed.
  std::array<std::optional<std::vector<Step>>, 4> ways;

  explicit Compiled(const Layer& over) : own(Layer::under(over)) { begin_stretch(0); }

  // Starts the stretch after entry `after` - 1, reusing the last one if it
  // decided nothing.
  void begin_stretch(std::size_t after) {
    if (stretches.empty() || stretches.back().cells != Cells{})
      stretches.push_back({after});
    else
      stretches.back().after = after;
    own.mark_fresh_in(&stretches.back().cells);
  }
};

// One list, its specials and its compiled forms.
struct Plan {
  std::span<const RoomObject> objects;
  std::vector<Special> specials;  // in list order
  std::array<bool, 2> wanted{};   // mirrorings to compile, unmirrored first
  bool scanned = false;
  std::vector<Entry> entries;
  std::array<std::unique_ptr<Compiled>, 2> forms;  // unmirrored and mirrored, once compiled
};

// One pass from the last object of a list up, compiling one or both forms.
class Compilation {
 public:
  Compilation(Plan& plan, Compiled* plain, Compiled* mirrored, int view_level)
      : plan_(plan), plain_(plain), mirrored_(mirrored), view_level_(view_level) {
    note_open_rows(0, LAST_ROW);
  }

  void compile() {
    if (plain_ != nullptr && mirrored_ != nullptr) return run_forms<true, true>();
    if (plain_ != nullptr) return run_forms<true, false>();
    run_forms<false, true>();
  }

 private:
  template <bool PLAIN, bool MIRRORED>
  void run_forms() {
    const std::vector<Special>& specials = plan_.specials;
    // The level in force after each special.
    std::vector<i64> level_after(specials.size());
    i64 level = 1;
    for (std::size_t k = 0; k < specials.size(); ++k) {
      if (specials[k].kind == Special::marker) level = specials[k].value;
      level_after[k] = level;
    }
    // Stretches of plain objects between specials, from the last up.
    std::size_t end = plan_.objects.size();
    for (std::size_t k = specials.size();; --k) {
      const std::size_t begin = k == 0 ? 0 : specials[k - 1].index + 1;
      const i64 stretch_level = k == 0 ? 1 : level_after[k - 1];
      if (stretch_level <= view_level_ && !draw_objects<PLAIN, MIRRORED>(begin, end)) break;
      if (k == 0) break;
      const Special& special = specials[k - 1];
      if (special.kind == Special::copy && level_after[k - 1] <= view_level_)
        add_entry({true, special.mirror, static_cast<std::int32_t>(special.value), special.index});
      end = special.index;
    }
    for (Compiled* form : {plain_, mirrored_}) {
      if (form == nullptr) continue;
      if (!form->own.full()) form->entries_seen = entry_count_;
      form->own.mark_fresh_in(nullptr);
      // A copy lays each stretch again at every depth: only its rows are looked at.
      for (Stretch& stretch : form->stretches)
        for (std::size_t row = 0; row < GRID_HEIGHT; ++row)
          if (stretch.cells[row] != 0) stretch.rows |= std::uint32_t{1} << row;
    }
  }

  // Draws objects end - 1 down to begin; false once every form is full.
  template <bool PLAIN, bool MIRRORED>
  bool draw_objects(std::size_t begin, std::size_t end) {
    const RoomObject* const objects =
        plan_.objects.data();  // held in a register, not read again per object
    for (std::size_t i = end; i-- > begin;) {
      const RoomObject& o = objects[i];
      const Rule rule = rule_of(o);
      if (rule == Rule::none) continue;
      // Nothing of it shows, whatever its tile, when every cell it may write
      // is taken in every form.
      Extent extent = NO_EXTENT;
      if (!may_show<PLAIN, MIRRORED>(o, rule, extent)) continue;
      const int tile = tile_of(o.subtype);
      if (tile < 0) continue;
      if (is_movable_tile(tile)) {
        add_entry({false, false, 0, i});
        continue;
      }
      // The rows drawn in either form, noted once for both.
      Span drawn{LAST_ROW + 1, -1};
      auto note = [&](Span rows) {
        drawn = {std::min(drawn.first, rows.first), std::max(drawn.last, rows.last)};
      };
      if constexpr (PLAIN) note(draw_in(*plain_, o, rule, extent, tile, false));
      if constexpr (MIRRORED) note(draw_in(*mirrored_, o, rule, extent, tile, true));
      if (!drawn.empty()) note_open_rows(drawn.first, drawn.last);
      if ((!PLAIN || plain_->own.full()) && (!MIRRORED || mirrored_->own.full())) return false;
    }
    return true;
  }

  // Whether a cell the object may write is open in a form being compiled.
  // Both forms are tested at once: the mirrored form's columns are turned
  // round (39 - c) in `open_`, and turned round, a mirrored rectangle, line
  // or triangle lies where the unmirrored one does, while an object narrower
  // than its stored width lies at the other end of that width. The extent
  // of an object that is no triangle is left in `extent` for drawing it.
  template <bool PLAIN, bool MIRRORED>
  [[gnu::always_inline]] bool may_show(const RoomObject& o, Rule rule, Extent& extent) const {
    if (rule == Rule::triangle) {
      // One of two cells a side or less, its anchor inside the grid, lies
      // within x - 1 .. x + 1 from row y - 1 down.
      const i64 x = o.x.value_or(0);
      if (static_cast<std::uint64_t>(x) <= LAST_COLUMN &&
          static_cast<std::uint64_t>(o.size.value_or(0)) <= 2) {
        const i64 top = std::max<i64>(i64{o.y.value_or(0)} - 1, 0);
        if (top > LAST_ROW || (near_open_from_[static_cast<std::size_t>(top)] >> x & 1) == 0)
          return false;
      }
      const auto t = triangle_of(o, false);  // turned round, the mirrored one lies there too
      if (!t || t->rows.empty() || t->columns.empty()) return false;
      const Box box{t->rows, t->columns};
      return (run(box.columns.first, box.columns.last) &
              open_from_[static_cast<std::size_t>(box.rows.first)]) != 0 &&
             !hidden(box);
    }
    if (hidden_below(o, rule)) return false;
    const Extent e = extent = extent_of(o, rule);
    if (e.empty()) return false;
    const i64 top = std::max<i64>(e.top, 0), bottom = std::min(e.bottom, LAST_ROW), width = e.width;
    if (top > bottom) return false;
    const i64 x = o.x.value_or(0);
    i64 left, right;
    if constexpr (!MIRRORED) {
      left = x, right = x + width - 1;
    } else {
      const i64 stored = o.w.value_or(1);
      left = x + stored - width, right = x + stored - 1;
      if constexpr (PLAIN) left = std::min(left, x), right = std::max(right, x + width - 1);
    }
    left = std::max<i64>(left, 0), right = std::min(right, LAST_COLUMN);
    if (left > right) return false;
    const std::uint64_t bits = run(left, right);
    for (i64 row = top; row <= bottom; ++row)
      if (bits & open_[static_cast<std::size_t>(row)]) return true;
    return false;
  }

  // A quick look at an object that is no triangle, before its extent is
  // worked out: whether every cell it could write in either form is taken.
  // It writes from row y down (y - 1 for a door's wall piece), and, in the
  // columns of open_, within x + min(0, w - 2) and x + max(w, 2) - 1,
  // whatever its width (1, 2 or w) and mirroring. In a crowded room nearly
  // every object is passed over here, most of them on a single bit.
  bool hidden_below(const RoomObject& o, Rule rule) const {
    const i64 x = o.x.value_or(0), stored = o.w.value_or(1);
    const i64 top =
        std::max<i64>(i64{o.y.value_or(0)} - ROWS_ABOVE[static_cast<std::size_t>(rule)], 0);
    if (top > LAST_ROW) return true;
    // Most objects are one or two columns wide, inside the grid: their
    // columns lie among x - 1, x and x + 1.
    if (static_cast<std::uint64_t>(x) <= LAST_COLUMN && static_cast<std::uint64_t>(stored - 1) <= 1)
      return (near_open_from_[static_cast<std::size_t>(top)] >> x & 1) == 0;
    const i64 left = std::max<i64>(x + std::min<i64>(0, stored - 2), 0);
    const i64 right = std::min<i64>(x + std::max<i64>(stored, 2) - 1, LAST_COLUMN);
    return left > right || (run(left, right) & open_from_[static_cast<std::size_t>(top)]) == 0;
  }

  // The rows an object of a rule writes above its own: a door's wall piece.
  static constexpr auto ROWS_ABOVE = [] {
    std::array<i64, static_cast<std::size_t>(Rule::special) + 1> rows{};
    rows[static_cast<std::size_t>(Rule::door)] = 1;
    return rows;
  }();

  // Whether every cell of `box` is taken in every form being compiled.
  bool hidden(const Box& box) const {
    const std::uint64_t bits = run(box.columns.first, box.columns.last);
    for (i64 row = box.rows.first; row <= box.rows.last; ++row)
      if (bits & open_[static_cast<std::size_t>(row)]) return false;
    return true;
  }

  // Draws an object into one form, unless all its cells there are taken;
  // the rows it drew, empty when it drew none. `extent` is the object's
  // when it is no triangle.
  [[gnu::always_inline]] Span draw_in(Compiled& form, const RoomObject& o, Rule rule,
                                      const Extent& extent, int tile, bool mirror) {
    constexpr Span NONE{0, -1};
    if (rule == Rule::triangle) {  // its vertices worked out once
      const auto t = triangle_of(o, mirror);
      if (!t || t->rows.empty() || t->columns.empty() || form.own.covers(t->rows, t->columns))
        return NONE;
      draw_triangle(form.own, *t, pieces_of(tile));
      return t->rows;
    }
    const Box box = box_at(extent, anchor_column(o, mirror));
    if (box.empty() || form.own.covers(box.rows, box.columns)) return NONE;
    draw_object(form.own, o, rule, tile, box, mirror);
    return box.rows;
  }

  // Notes the cells of rows [first, last] still open in some form, the
  // mirrored form's columns turned round.
  void note_open_rows(i64 first, i64 last) {
    for (i64 row = first; row <= last; ++row) {
      const auto r = static_cast<std::size_t>(row);
      std::uint64_t taken = FULL_ROW;
      if (plain_ != nullptr) taken &= plain_->own.taken()[r];
      if (mirrored_ != nullptr) taken &= turned_round(mirrored_->own.taken()[r]);
      open_[r] = FULL_ROW & ~taken;
    }
    // Rows above the changed ones change only while their union does.
    for (i64 row = last; row >= 0; --row) {
      const auto r = static_cast<std::size_t>(row);
      const std::uint64_t from = open_[r] | (r == LAST_ROW ? 0 : open_from_[r + 1]);
      if (row < first && from == open_from_[r]) break;
      open_from_[r] = from;
      near_open_from_[r] = from | from << 1 | from >> 1;
    }
  }

  // A stretch ends at an entry: a new one begins for every form still open.
  // A second pass over the list meets the same entries again.
  void add_entry(Entry entry) {
    if (entry_count_ == plan_.entries.size()) plan_.entries.push_back(entry);
    ++entry_count_;
    for (Compiled* form : {plain_, mirrored_}) {
      if (form == nullptr || form->own.full()) continue;
      form->entries_seen = entry_count_;
      form->begin_stretch(entry_count_);
    }
  }

  Plan& plan_;
  Compiled* plain_;
  Compiled* mirrored_;
  const int view_level_;
  Cells open_{};            // cells open in some form, the mirrored form's columns turned round
  Cells open_from_{};       // the columns of open_ open in a row or any row below it
  Cells near_open_from_{};  // the columns next to or in those of open_from_
  std::size_t entry_count_ = 0;
};

class Rasteriser {
 public:
  Rasteriser(const Pyramid& rooms, int view_level) : rooms_(rooms), view_level_(view_level) {
    make_piece_table();
  }

  void draw_list(std::span<const RoomObject> objects, Layer& out, bool mirror,
                 bool exclude_movables, int depth) {
    Plan& plan = plan_of(objects);
    plan.wanted[mirror] = true;
    scan(plan, depth);
    lay(plan, mirror, exclude_movables, depth, out);
  }

 private:
  Plan& plan_of(std::span<const RoomObject> objects) {
    auto [it, added] = plans_.try_emplace({objects.data(), objects.size()});
    if (added) it->second.objects = objects;
    return it->second;
  }

  // Finds the list's markers and copies, and those of the lists it copies as
  // deep as copies are drawn, so that every list is compiled once with every
  // mirroring it is copied with. Breadth first, so that each list is read
  // once, at the least depth it is copied at.
  void scan(Plan& top, int depth) {
    if (top.scanned) return;
    top.scanned = true;
    std::vector<std::pair<Plan*, int>> lists{{&top, depth}};
    for (std::size_t next = 0; next < lists.size(); ++next) {
      auto [plan, at] = lists[next];
      find_specials(*plan);
      if (at >= MAX_COPY_DEPTH) continue;
      for (const Special& s : plan->specials) {
        if (s.kind != Special::copy) continue;
        Plan& copied = plan_of(rooms_.objects(static_cast<std::int32_t>(s.value)));
        copied.wanted[s.mirror] = true;
        if (copied.scanned) continue;
        copied.scanned = true;
        lists.emplace_back(&copied, at + 1);
      }
    }
  }

  static constexpr std::uint32_t LEVEL = known_text_id("level");
  static constexpr std::uint32_t COPY = known_text_id("copy");
  static constexpr std::uint32_t MIRRORED_COPY = known_text_id("copy_m");

  // The type number of the specials, which kind_of reads: the loop below
  // passes over every other object on one comparison.
  static constexpr std::uint32_t SPECIAL_TYPE =
      FIRST_KIND_TEXT_ID + static_cast<std::uint32_t>(Kind::special);

  void find_specials(Plan& plan) {
    const RoomObject* const objects = plan.objects.data();
    const std::size_t count = plan.objects.size();
    for (std::size_t i = 0;; ++i) {
      // Four objects a round while none is a special.
      while (i + 4 <= count && objects[i].type.id() != SPECIAL_TYPE &&
             objects[i + 1].type.id() != SPECIAL_TYPE && objects[i + 2].type.id() != SPECIAL_TYPE &&
             objects[i + 3].type.id() != SPECIAL_TYPE)
        i += 4;
      while (i < count && objects[i].type.id() != SPECIAL_TYPE) ++i;
      if (i == count) return;
      const RoomObject& o = objects[i];
      const std::uint32_t subtype = o.subtype.id();
      if (subtype == LEVEL) {
        plan.specials.push_back({i, Special::marker, false, o.target_room.value_or(1)});
      } else if ((subtype == COPY || subtype == MIRRORED_COPY) && o.target_room &&
                 rooms_.holds(*o.target_room)) {
        plan.specials.push_back({i, Special::copy, subtype == MIRRORED_COPY, *o.target_room});
      } else {
        plan.specials.push_back({i, Special::other, false, 0});
      }
    }
  }

  // Compiles every wanted form of the list not compiled yet, in one pass,
  // under the layer that needs one of them first: the cells it holds are
  // held by every layer that lays the list later, as layers only grow and
  // every later one starts from a layer that holds them.
  void compile(Plan& plan, const Layer& over) {
    std::array<Compiled*, 2> forms{};
    for (std::size_t m = 0; m < 2; ++m) {
      if (!plan.wanted[m] || plan.forms[m]) continue;
      plan.forms[m] = std::make_unique<Compiled>(over);
      forms[m] = plan.forms[m].get();
    }
    Compilation(plan, forms[0], forms[1], view_level_).compile();
  }

  // Lays the list's drawing under what `out` holds.
  void lay(Plan& plan, bool mirror, bool exclude_movables, int depth, Layer& out) {
    if (!plan.scanned) scan(plan, depth);  // scanned already, unless a copy was missed
    if (!plan.forms[mirror]) {
      plan.wanted[mirror] = true;  // wanted already, unless the scan missed a copy
      compile(plan, out);
    }
    Compiled& form = *plan.forms[mirror];
    for (const Step& step : steps(plan, form, !exclude_movables, depth < MAX_COPY_DEPTH)) {
      out.lay_under(form.own, step.cells, step.rows);
      if (!step.entry || out.full()) return;
      const Entry& entry = plan.entries[*step.entry];
      if (entry.copy)
        out.lay_under(stamp({entry.room, entry.mirror, depth + 1}, out));
      else
        draw_alone(out, plan.objects[entry.object], mirror);
    }
  }

  // The steps of laying a compiled form, drawing its movables or not and
  // its copies or not.
  static const std::vector<Step>& steps(const Plan& plan, Compiled& form, bool movables,
                                        bool copies) {
    std::optional<std::vector<Step>>& way =
        form.ways[std::size_t{movables} * 2 + std::size_t{copies}];
    if (way) return *way;
    std::vector<Step>& steps = way.emplace(1);
    std::vector<std::pair<std::int32_t, bool>> laid;  // copies laid in this list, sorted
    std::size_t next = 0;
    for (std::size_t j = 0;; ++j) {
      if (next < form.stretches.size() && form.stretches[next].after == j) {
        const Stretch& stretch = form.stretches[next++];
        Step& step = steps.back();
        for (std::uint32_t rows = stretch.rows; rows != 0; rows &= rows - 1) {
          const auto row = static_cast<std::size_t>(std::countr_zero(rows));
          step.cells[row] |= stretch.cells[row];
        }
        step.rows |= stretch.rows;
      }
      if (j == form.entries_seen) return steps;
      const Entry& entry = plan.entries[j];
      if (entry.copy) {
        if (!copies) continue;
        // A copy laid once already in this list has taken all its cells.
        const std::pair<std::int32_t, bool> copy{entry.room, entry.mirror};
        const auto place = std::lower_bound(laid.begin(), laid.end(), copy);
        if (place != laid.end() && *place == copy) continue;
        laid.insert(place, copy);
      } else if (!movables) {
        continue;
      }
      steps.back().entry = j;
      steps.emplace_back();
    }
  }

  // The cells of drawing `room` as a copy at `depth`, worked out once per
  // call, and only for the cells still open in `over`, where it is first
  // laid. That serves every later use too: a stamp is laid as soon as it is
  // made, and every layer that lays it later holds the cells it left out.
  using StampKey = std::tuple<std::int32_t, bool, int>;
  const Layer& stamp(const StampKey& key, const Layer& over) {
    if (auto it = stamps_.find(key); it != stamps_.end()) return it->second;
    const auto [room, mirror, depth] = key;
    Layer cells = Layer::under(over);
    lay(plan_of(rooms_.objects(room)), mirror, true, depth, cells);
    return stamps_.emplace(key, cells).first->second;
  }

  const Pyramid& rooms_;
  const int view_level_;
  // Plans by list (first object and length); stamps by room, mirroring and
  // depth. Element references stay valid as the maps grow.
  std::map<std::pair<const RoomObject*, std::size_t>, Plan> plans_;
  std::map<StampKey, Layer> stamps_;
};

}  // namespace

void render_object_list(const Pyramid& rooms, std::span<const RoomObject> objects, RoomGrid& grid,
                        bool mirror, bool exclude_movables, int recursion_depth, int view_level) {
  if (recursion_depth > MAX_COPY_DEPTH) return;
  Layer layer;
  Rasteriser(rooms, view_level)
      .draw_list(objects, layer, mirror, exclude_movables, recursion_depth);
  layer.draw_onto(grid);
}

}  // namespace brakmoor
