/*
 * Works out where placed objects may stand and builds changed copies of them; the objects passed
 * in are left untouched, so a caller has to apply the results itself. anchor_ranges turns a kind's
 * ranges and the object's box into limits for the anchor, and limit_move intersects those limits
 * over a group for drag_moves and copy_offset, while nudge_moves tests each object by its own
 * step. The handle functions share one geometry: box edges at the right and bottom are exclusive,
 * so the last cell held is the edge less one.
 */
#include "rules/object_moves.hpp"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "model/constants.hpp"
#include "rules/view_rules.hpp"

namespace brakmoor {

namespace {

// The deltas along one axis that take `at` no further out of `range`.
Range allowed_steps(Range range, int at) {
  // For a range of 0 to 10, an anchor at 4 gets steps from -4 to 6, and one at 12 gets -12 to 0,
  // so it can only come back. Zero is always among the steps, which is why the intersections in
  // limit_move are never empty.
  return {std::min(range.min, at) - at, std::max(range.max, at) - at};
}

Range intersect(Range a, Range b) { return {std::max(a.min, b.min), std::min(a.max, b.max)}; }

int clamp_to(Range range, int value) {
  // std::clamp is undefined when the upper bound is below the lower one, as happens for an object
  // larger than the room. Raising the upper bound makes the lower one win: a range of 3 to 1 gives
  // 3.
  return std::clamp(value, range.min, std::max(range.min, range.max));
}

// The enemy column next to `column` in the direction of `step` (+1 or -1), or none.
std::optional<int> next_enemy_column(int column, int step) {
  // Both loops stop at the first hit, which is the nearest column only while ENEMY_X_POS is in
  // ascending order.
  if (step > 0) {
    for (int c : ENEMY_X_POS)
      if (c > column) return c;
  } else {
    for (auto it = ENEMY_X_POS.rbegin(); it != ENEMY_X_POS.rend(); ++it)
      if (*it < column) return *it;
  }
  return std::nullopt;
}

// The cells spanned by a fixed cell and a dragged one, as a tool's drag spans them.
std::pair<int, int> span_of(int fixed, int dragged) {
  // A fixed cell 5 and a dragged cell 2 give start 2 and length 4. Both ends count, so the length
  // is never below 1, even when the two cells are the same.
  return {std::min(fixed, dragged), std::abs(dragged - fixed) + 1};
}

bool holds_left(Handle h) {
  return h == Handle::top_left || h == Handle::left || h == Handle::bottom_left;
}
bool holds_right(Handle h) {
  return h == Handle::top_right || h == Handle::right || h == Handle::bottom_right;
}
bool holds_top(Handle h) {
  return h == Handle::top_left || h == Handle::top || h == Handle::top_right;
}
bool holds_bottom(Handle h) {
  return h == Handle::bottom_left || h == Handle::bottom || h == Handle::bottom_right;
}

}  // namespace

std::optional<AnchorRanges> anchor_ranges(const RoomObject& object) {
  if (!object.x || !object.y) return std::nullopt;
  const Kind kind = kind_of(object);
  const std::optional<CellBox> box = get_bbox(object, kind);
  if (!box) return std::nullopt;
  // A type the table does not know may go anywhere in the room.
  const bool known = kind != Kind::unknown;
  AnchorRanges ranges{known ? kind_row(kind).x : Range{0, GRID_WIDTH - 1},
                      known ? kind_row(kind).y : Range{0, GRID_HEIGHT - 1}};
  // The box's reach from the anchor; a file's sizes may be far outside the room.
  const auto reach = [](int edge, int anchor) {
    // The subtraction is done in long long because an edge and an anchor far apart could overflow
    // an int; the clamp then keeps the sums below small.
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(edge) - anchor,
                                                  -4 * GRID_WIDTH, 4 * GRID_WIDTH));
  };
  if (!known || kind_row(kind).box != BoxShape::triangle) {
    // Keeps the box's left edge at 0 or more and its exclusive right edge at GRID_WIDTH or less. A
    // box that starts at its anchor and is 4 wide has reaches 0 and 4, so its anchor may run from
    // 0 to GRID_WIDTH - 4 at most. A box wider than the room leaves the maximum below the minimum,
    // which clamp_to copes with.
    ranges.x.min = std::max(ranges.x.min, -reach(box->x1, *object.x));
    ranges.x.max = std::min(ranges.x.max, GRID_WIDTH - reach(box->x2, *object.x));
  }
  ranges.y.min = std::max(ranges.y.min, -reach(box->y1, *object.y));
  ranges.y.max = std::min(ranges.y.max, GRID_HEIGHT - reach(box->y2, *object.y));
  return ranges;
}

CellDelta limit_move(std::span<const RoomObject> objects, std::span<const std::size_t> indices,
                     CellDelta wanted) {
  // Bounds wide enough to stand for no limit; they remain when no index names an object with
  // ranges.
  Range columns{INT_MIN / 2, INT_MAX / 2};
  Range rows = columns;
  for (std::size_t index : indices) {
    if (index >= objects.size()) continue;
    const std::optional<AnchorRanges> ranges = anchor_ranges(objects[index]);
    if (!ranges) continue;
    // Objects a file put far away are held where they are.
    const int x = std::clamp(*objects[index].x, -1000, 1000);
    const int y = std::clamp(*objects[index].y, -1000, 1000);
    // Steps of -4 to 6 for one object and -1 to 20 for another leave -1 to 6 for both, so a wanted
    // -3 becomes -1.
    columns = intersect(columns, allowed_steps(ranges->x, x));
    rows = intersect(rows, allowed_steps(ranges->y, y));
  }
  return {clamp_to(columns, wanted.columns), clamp_to(rows, wanted.rows)};
}

RoomObject moved(const RoomObject& object, CellDelta delta) {
  RoomObject result = object;
  // A zero delta returns before the snap below, so an enemy standing between columns keeps its
  // place. A move along the rows alone does reach the snap.
  if (!object.x || !object.y || (delta.columns == 0 && delta.rows == 0)) return result;
  int x = *object.x + delta.columns;
  if (kind_of(object) != Kind::unknown && kind_row(kind_of(object)).snaps_to_enemy_columns)
    x = snap_to_closest(x, ENEMY_X_POS);
  result.set_int(Field::x, x);
  result.set_int(Field::y, *object.y + delta.rows);
  return result;
}

std::vector<std::pair<std::size_t, RoomObject>> drag_moves(std::span<const RoomObject> objects,
                                                           std::span<const std::size_t> indices,
                                                           CellDelta wanted) {
  // The delta is settled for the whole group before any object is built, so the objects keep their
  // distances; only enemies may shift against the others, as each snaps by itself in moved.
  const CellDelta delta = limit_move(objects, indices, wanted);
  std::vector<std::pair<std::size_t, RoomObject>> result;
  for (std::size_t index : indices)
    if (index < objects.size() && anchor_ranges(objects[index]))
      result.emplace_back(index, moved(objects[index], delta));
  return result;
}

std::optional<std::vector<std::pair<std::size_t, RoomObject>>> nudge_moves(
    std::span<const RoomObject> objects, std::span<const std::size_t> indices, CellDelta step) {
  std::vector<std::pair<std::size_t, RoomObject>> result;
  for (std::size_t index : indices) {
    if (index >= objects.size()) continue;
    const RoomObject& object = objects[index];
    const std::optional<AnchorRanges> ranges = anchor_ranges(object);
    if (!ranges) continue;
    CellDelta own = step;
    const Kind kind = kind_of(object);
    if (step.columns != 0 && kind != Kind::unknown && kind_row(kind).snaps_to_enemy_columns) {
      const std::optional<int> next = next_enemy_column(*object.x, step.columns);
      // One blocked object drops the whole result, so a group never moves in part. Indices past
      // the end and objects without ranges are skipped instead and do not block the rest.
      if (!next) return std::nullopt;
      // An enemy's step becomes the full distance to its next column, and the check below then
      // tests that distance rather than the single cell asked for.
      own.columns = *next - *object.x;
    }
    if (!allowed_steps(ranges->x, *object.x).contains(own.columns) ||
        !allowed_steps(ranges->y, *object.y).contains(own.rows))
      return std::nullopt;
    RoomObject result_object = object;
    result_object.set_int(Field::x, *object.x + own.columns);
    result_object.set_int(Field::y, *object.y + own.rows);
    result.emplace_back(index, std::move(result_object));
  }
  // Reached with nothing when every index was skipped; callers then get the same answer as for a
  // blocked nudge.
  if (result.empty()) return std::nullopt;
  return result;
}

std::vector<HandlePoint> resize_handles(const RoomObject& object) {
  const Kind kind = kind_of(object);
  if (kind == Kind::unknown || !object.x || !object.y) return {};
  const std::optional<CellBox> box = get_bbox(object, kind);
  if (!box) return {};
  const double x1 = box->x1, x2 = box->x2, y1 = box->y1, y2 = box->y2;
  const double middle_x = (x1 + x2) / 2, middle_y = (y1 + y2) / 2;
  switch (kind_row(kind).resize) {
    case Resize::area:
      return {{Handle::top_left, x1, y1},     {Handle::top, middle_x, y1},
              {Handle::top_right, x2, y1},    {Handle::right, x2, middle_y},
              {Handle::bottom_right, x2, y2}, {Handle::bottom, middle_x, y2},
              {Handle::bottom_left, x1, y2},  {Handle::left, x1, middle_y}};
    case Resize::width:
      return {{Handle::left, x1, middle_y}, {Handle::right, x2, middle_y}};
    case Resize::height:
      return {{Handle::top, middle_x, y1}, {Handle::bottom, middle_x, y2}};
    case Resize::triangle_size: {
      if (!object.dir || !object.size) return {};
      // On the outer edge of the right angle's cell.
      const bool up = object.dir->find('u') != std::string::npos;
      // An upward triangle anchored at row 10 with size 4 has its corner in row 7 and the handle
      // on that cell's top edge, 7. A downward one has it in row 13, with the handle on the bottom
      // edge, 14. The half added to the column centres the handle in the anchor's column.
      const double corner_row = *object.y + (up ? -1.0 : 1.0) * (*object.size - 1);
      return {{Handle::corner, *object.x + 0.5, up ? corner_row : corner_row + 1}};
    }
    case Resize::none:
      return {};
  }
  return {};
}

RoomObject resized(const RoomObject& object, Handle handle, Cell cell) {
  RoomObject result = object;
  const Kind kind = kind_of(object);
  if (kind == Kind::unknown || !object.x || !object.y) return result;
  const Resize rule = kind_row(kind).resize;
  if (rule == Resize::triangle_size) {
    if (handle != Handle::corner || !object.dir) return result;
    const char across = object.dir->find('l') != std::string::npos ? 'l' : 'r';
    std::string dir;
    // The anchor's own row counts as down and gives size 1. With the anchor at row 10, a cell in
    // row 7 gives 'u' and size 4, while the letter for the side is kept.
    dir += cell.row >= *object.y ? 'd' : 'u';
    dir += across;
    result.set_text(Field::dir, std::move(dir));
    result.set_int(Field::size, std::abs(cell.row - *object.y) + 1);
    return result;
  }
  const std::optional<CellBox> box = get_bbox(object, kind);
  if (!box) return result;
  const bool across = rule == Resize::area || rule == Resize::width;
  const bool down = rule == Resize::area || rule == Resize::height;
  if (across && (holds_left(handle) || holds_right(handle))) {
    // The far cell stays fixed, so dragging past it turns the object over: for columns 5 to 8, the
    // left handle at column 11 gives x 8 and w 4.
    const int fixed = holds_left(handle) ? box->x2 - 1 : box->x1;
    const auto [x, w] = span_of(fixed, cell.column);
    result.set_int(Field::x, x);
    result.set_int(Field::w, w);
  }
  if (down && (holds_top(handle) || holds_bottom(handle))) {
    const int fixed = holds_top(handle) ? box->y2 - 1 : box->y1;
    const auto [y, h] = span_of(fixed, cell.row);
    result.set_int(Field::y, y);
    result.set_int(Field::h, h);
  }
  return result;
}

Cell handle_cell(const RoomObject& object, Handle handle) {
  const Kind kind = kind_of(object);
  if (kind == Kind::unknown || !object.x || !object.y) return {};
  if (kind_row(kind).resize == Resize::triangle_size) {
    const bool up = object.dir && object.dir->find('u') != std::string::npos;
    const int legs = object.size ? *object.size - 1 : 0;
    // The inverse of the triangle branch in resized: anchor row 10, size 4 and 'u' give row 7,
    // from which resized finds size 4 again.
    return {*object.x, *object.y + (up ? -legs : legs)};
  }
  const std::optional<CellBox> box = get_bbox(object, kind);
  if (!box) return {*object.x, *object.y};
  // A handle in the middle of an edge gets the box's first cell along the other axis; resized
  // ignores that coordinate for such a handle.
  return {holds_right(handle) ? box->x2 - 1 : box->x1,
          holds_bottom(handle) ? box->y2 - 1 : box->y1};
}

RoomObject inside_room(const RoomObject& object) {
  const Kind kind = kind_of(object);
  if (kind == Kind::unknown || !object.x || !object.y) return object;
  const KindRow& row = kind_row(kind);
  RoomObject result = object;
  // No size larger than the game's: the room's width or height at most.
  const auto cut = [&result](Field field, const std::optional<std::int32_t>& value, Range range) {
    if (value && !range.empty() && !range.contains(*value))
      result.set_int(field, std::clamp(*value, range.min, range.max));
  };
  cut(Field::w, object.w, row.w);
  cut(Field::h, object.h, row.h);
  cut(Field::size, object.size, row.size);
  // Has to follow the cuts, since the limits depend on the box and must be those of the size the
  // object ends up with.
  const std::optional<AnchorRanges> ranges = anchor_ranges(result);
  if (!ranges) return result;
  int x = clamp_to(ranges->x, *result.x);
  if (row.snaps_to_enemy_columns) x = snap_to_closest(x, ENEMY_X_POS);
  // Fields are written only when they differ, so an object already in place comes back unchanged.
  if (x != *result.x) result.set_int(Field::x, x);
  if (const int y = clamp_to(ranges->y, *result.y); y != *result.y) result.set_int(Field::y, y);
  return result;
}

CellDelta copy_offset(std::span<const RoomObject> objects) {
  std::vector<std::size_t> all(objects.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
  // A delta fits when limit_move returns it uncut. For objects touching only the bottom edge, (1,
  // 1) and (-1, 1) both lose their row step, and (1, -1) is the first to pass.
  for (const CellDelta wanted :
       {CellDelta{1, 1}, CellDelta{-1, 1}, CellDelta{1, -1}, CellDelta{-1, -1}, CellDelta{0, 1},
        CellDelta{0, -1}, CellDelta{1, 0}, CellDelta{-1, 0}})
    if (limit_move(objects, all, wanted) == wanted) return wanted;
  return {};
}

}  // namespace brakmoor
