#include "ui/rules/view_rules.hpp"

#include <algorithm>

#include "model/constants.hpp"

namespace brakmoor {

namespace {
// 25 rows of tiles 1.2 times as high as wide need 30 tile widths of height.
constexpr int ROWS_IN_TILE_WIDTHS = GRID_HEIGHT * 6 / 5;
}  // namespace

std::optional<int> tile_width_for_canvas(int width, int height) {
  if (width < 0 || height < 0) return std::nullopt;
  const int tile_width = std::min(width / GRID_WIDTH, height / ROWS_IN_TILE_WIDTHS);
  if (tile_width < MIN_TILE_WIDTH) return std::nullopt;
  return tile_width;
}

CanvasSize canvas_size_for_tile_width(int tile_width) {
  return {GRID_WIDTH * tile_width, ROWS_IN_TILE_WIDTHS * tile_width};
}

namespace {

CellBox triangle_box(const RoomObject& o, int x, int y) {
  const std::string_view dir = o.dir ? std::string_view(*o.dir) : std::string_view();
  const int vertical = dir.find('u') != std::string_view::npos ? -1 : 1;
  const int horizontal = dir.find('l') != std::string_view::npos ? -1 : 1;
  const int leg = o.size.value_or(1) - 1;
  // Vertices: the anchor, the right angle below or above it, and the end of
  // the horizontal leg in the right angle's row.
  const int corner_row = y + leg * vertical;
  const int far_column = x + leg * horizontal;
  return {std::min(x, far_column), std::min(y, corner_row), std::max(x, far_column) + 1,
          std::max(y, corner_row) + 1};
}

}  // namespace

std::optional<CellBox> get_bbox(const RoomObject& o) {
  const std::string_view type = o.type_or_empty();
  const std::string_view subtype = o.subtype_or_empty();
  const int x = o.x.value_or(0);
  const int y = o.y.value_or(0);
  const int w = o.w.value_or(1);
  const int h = o.h.value_or(1);

  if (type == "triangle") return triangle_box(o, x, y);
  if (type == "item" || type == "enemy") return CellBox{x, y, x + 2, y + 2};
  // A door's box leaves out the wall piece drawn above it.
  if (type == "door" || type == "chain") return CellBox{x, y, x + 1, y + 4};
  if (type == "ladder") return CellBox{x, y, x + 2, y + h};
  if (subtype == "rope" || subtype == "tube") return CellBox{x, y, x + 1, y + h};
  if (subtype == "bricks" || subtype == "platform" || subtype == "treadmill_left" ||
      subtype == "treadmill_right")
    return CellBox{x, y, x + w, y + 1};
  if (type == "special") return std::nullopt;
  return CellBox{x, y, x + w, y + h};
}

}  // namespace brakmoor
