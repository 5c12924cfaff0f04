#include "rules/canvas_tools.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "model/constants.hpp"
#include "model/object_kinds.hpp"
#include "model/translation.hpp"
#include "rules/view_rules.hpp"

namespace brakmoor {

namespace {

// Integer division rounding towards minus infinity; divisor is positive, so
// neither the quotient nor the step down can overflow.
int floor_div(int value, int divisor) {
  int quotient = value / divisor;
  if (value % divisor != 0 && value < 0) --quotient;
  return quotient;
}

// Why the kind's tool refuses a press at the cell, or nothing when it accepts
// it. The game's room bytes cannot hold an enemy in the lowest row it could
// reach (model row 23), nor a door in the top row, where its wall piece
// would have no cell above it; the table refuses those presses too, so every
// placed object can be exported.
std::optional<std::string_view> refusal(const PressRule& rule, Cell cell) {
  if (cell.column > rule.columns.max) return rule.too_far_right;
  if (cell.row < rule.rows.min) return rule.too_high;
  if (cell.row > rule.rows.max) return rule.too_low;
  return std::nullopt;
}

PreviewPoint cell_centre(std::int64_t column, std::int64_t row, int tile_width, int tile_height) {
  return {static_cast<double>(column) * tile_width + tile_width / 2.0,
          static_cast<double>(row) * tile_height + tile_height / 2.0};
}

}  // namespace

std::optional<Cell> get_grid_coords(int px, int py, int tile_width, int tile_height) {
  if (tile_width <= 0 || tile_height <= 0) return std::nullopt;
  return Cell{std::clamp(floor_div(px, tile_width), 0, GRID_WIDTH - 1),
              std::clamp(floor_div(py, tile_height), 0, GRID_HEIGHT - 1)};
}

bool is_click_tool(Kind kind) {
  return kind != Kind::unknown && kind_row(kind).tool == ToolAction::click;
}

bool is_drag_tool(Kind kind) { return !is_click_tool(kind); }

int snap_to_closest(int value, std::span<const int> targets) {
  if (targets.empty()) return value;
  int best = targets.front();
  std::int64_t best_distance = std::abs(std::int64_t{value} - best);
  for (int target : targets) {
    const std::int64_t distance = std::abs(std::int64_t{value} - target);
    if (distance < best_distance) {
      best = target;
      best_distance = distance;
    }
  }
  return best;
}

PressOutcome press_outcome(ToolPair tool, std::optional<Cell> cell) {
  if (!cell || tool.kind == Kind::unknown) return {PressOutcome::ignore, std::nullopt, {}, {}};
  const KindRow& row = kind_row(tool.kind);
  if (const auto why = refusal(row.press, *cell))
    return {PressOutcome::ignore, std::nullopt, {}, *why};

  Cell at = *cell;
  if (row.snaps_to_enemy_columns) at.column = snap_to_closest(at.column, ENEMY_X_POS);
  if (is_drag_tool(tool.kind)) return {PressOutcome::start_drag, std::nullopt, at, {}};
  return {PressOutcome::place,
          RoomObject::placed(std::string(row.type), std::string(tool.subtype), at.column, at.row),
          at,
          {}};
}

RoomObject release_object(ToolPair tool, Cell start, Cell end) {
  const std::string subtype(tool.subtype);
  if (tool.kind == Kind::triangle) {
    // The vertical leg sets the size; the end column only picks the side.
    std::string dir;
    dir += end.row >= start.row ? 'd' : 'u';
    dir += end.column >= start.column ? 'r' : 'l';
    return RoomObject::triangle(subtype, start.column, start.row, std::move(dir),
                                std::abs(end.row - start.row) + 1);
  }
  return RoomObject::dragged(std::string(kind_row(tool.kind).type), subtype,
                             std::min(start.column, end.column), std::min(start.row, end.row),
                             std::abs(end.column - start.column) + 1,
                             std::abs(end.row - start.row) + 1);
}

std::array<PreviewLine, 3> triangle_preview(Cell start, Cell pointer, int tile_width,
                                            int tile_height) {
  const std::int64_t leg = std::abs(std::int64_t{pointer.row} - start.row);
  const std::int64_t down = pointer.row >= start.row ? 1 : -1;
  const std::int64_t right = pointer.column >= start.column ? 1 : -1;
  const std::int64_t corner_row = start.row + leg * down;
  const PreviewPoint p1 = cell_centre(start.column, start.row, tile_width, tile_height);
  const PreviewPoint p2 = cell_centre(start.column, corner_row, tile_width, tile_height);
  const PreviewPoint p3 =
      cell_centre(start.column + leg * right, corner_row, tile_width, tile_height);
  return {{{p1, p2, "white"}, {p2, p3, "white"}, {p3, p1, "yellow"}}};
}

PreviewRect rect_preview(Cell start, int px, int py, int tile_width, int tile_height) {
  return {{static_cast<double>(start.column) * tile_width,
           static_cast<double>(start.row) * tile_height},
          {static_cast<double>(px), static_cast<double>(py)},
          "white"};
}

std::string size_text(const RoomObject& object) {
  const std::optional<CellBox> box = get_bbox(object);
  if (!box) return {};
  return std::to_string(std::int64_t{box->x2} - box->x1) + " \u00d7 " +
         std::to_string(std::int64_t{box->y2} - box->y1);
}

std::string coords_text(std::optional<Cell> cell) {
  if (!cell) return fill_in(translated("StatusBar", "Coords: (%1, %2)"), {"-", "-"});
  return fill_in(translated("StatusBar", "Coords: (%1, %2)"),
                 {std::to_string(std::int64_t{cell->column} + 1),
                  std::to_string(std::int64_t{cell->row} + 1)});
}

}  // namespace brakmoor
