#include "rules/view_rules.hpp"

#include <algorithm>

#include "model/constants.hpp"
#include "model/object_kinds.hpp"

namespace brakmoor {

namespace {
// 25 rows of tiles 1.2 times as high as wide need 30 tile widths of height.
constexpr int ROWS_IN_TILE_WIDTHS = GRID_HEIGHT * 6 / 5;
}  // namespace

std::optional<int> tile_width_for_canvas(int width, int height) {
  return tile_width_for_canvas(width, height, 0);
}

std::optional<int> tile_width_for_canvas(int width, int height, int margin) {
  if (width < 0 || height < 0 || margin < 0) return std::nullopt;
  // In fifths of a tile width: a row is six of them.
  const long long fifths = 5LL * ROWS_IN_TILE_WIDTHS + 12LL * margin;
  const int tile_width = static_cast<int>(
      std::min<long long>(width / (GRID_WIDTH + 2LL * margin), 5LL * height / fifths));
  if (tile_width < MIN_TILE_WIDTH) return std::nullopt;
  return tile_width;
}

int zoomed_tile_width(int tile_width, int steps) {
  int width = std::clamp(tile_width, MIN_TILE_WIDTH, MAX_ZOOM_TILE_WIDTH);
  for (; steps > 0 && width < MAX_ZOOM_TILE_WIDTH; --steps)
    width = std::max(width + 1, width * 5 / 4);
  for (; steps < 0 && width > MIN_TILE_WIDTH; ++steps) width = std::min(width - 1, width * 4 / 5);
  return std::clamp(width, MIN_TILE_WIDTH, MAX_ZOOM_TILE_WIDTH);
}

CanvasSize canvas_size_for_tile_width(int tile_width) {
  return {GRID_WIDTH * tile_width, ROWS_IN_TILE_WIDTHS * tile_width};
}

namespace {

// Boxes are worked out in 64 bits and held within a bound far outside the
// room, so that no size a file may hold overflows.
constexpr long long FAR = 1 << 24;

CellBox box(long long x1, long long y1, long long x2, long long y2) {
  const auto held = [](long long v) { return static_cast<int>(std::clamp(v, -FAR, FAR)); };
  return {held(x1), held(y1), held(x2), held(y2)};
}

CellBox triangle_box(const RoomObject& o, long long x, long long y) {
  const std::string_view dir = o.dir ? std::string_view(*o.dir) : std::string_view();
  const int vertical = dir.find('u') != std::string_view::npos ? -1 : 1;
  const int horizontal = dir.find('l') != std::string_view::npos ? -1 : 1;
  const long long leg = o.size.value_or(1) - 1LL;
  // Vertices: the anchor, the right angle below or above it, and the end of
  // the horizontal leg in the right angle's row.
  const long long corner_row = y + leg * vertical;
  const long long far_column = x + leg * horizontal;
  return box(std::min(x, far_column), std::min(y, corner_row), std::max(x, far_column) + 1,
             std::max(y, corner_row) + 1);
}

}  // namespace

std::optional<CellBox> get_bbox(const RoomObject& o) { return get_bbox(o, kind_of(o)); }

std::optional<CellBox> get_bbox(const RoomObject& o, Kind kind) {
  const long long x = o.x.value_or(0);
  const long long y = o.y.value_or(0);
  const long long w = o.w.value_or(1);
  const long long h = o.h.value_or(1);
  // A type the table does not know shows its stored rectangle.
  switch (kind == Kind::unknown ? BoxShape::area : kind_row(kind).box) {
    case BoxShape::area:
      return box(x, y, x + w, y + h);
    case BoxShape::row:
      return box(x, y, x + w, y + 1);
    case BoxShape::column:
      return box(x, y, x + 1, y + h);
    case BoxShape::ladder:
      return box(x, y, x + 2, y + h);
    case BoxShape::block:
      return box(x, y, x + 2, y + 2);
    // A door's box leaves out the wall piece drawn above it.
    case BoxShape::post:
      return box(x, y, x + 1, y + 4);
    case BoxShape::triangle:
      return triangle_box(o, x, y);
    case BoxShape::none:
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace brakmoor
