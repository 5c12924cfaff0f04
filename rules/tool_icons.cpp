#include "rules/tool_icons.hpp"

#include <algorithm>

#include "render/room_picture.hpp"
#include "render/rasteriser.hpp"

namespace brakmoor {

namespace {

// Far enough from the room's edges for every kind's press rule.
constexpr Cell SAMPLE_CORNER{4, 9};
// Two cells each way: every tool's button fits a strip across a small screen.
constexpr int SAMPLE_CELLS = 2;

}  // namespace

std::vector<RoomObject> tool_sample(ToolPair tool) {
  std::vector<RoomObject> objects;
  if (tool.subtype == "empty")
    objects.push_back(RoomObject::dragged("rect", "wall", SAMPLE_CORNER.column, SAMPLE_CORNER.row,
                                          SAMPLE_CELLS, SAMPLE_CELLS));
  if (is_click_tool(tool.kind)) {
    PressOutcome press = press_outcome(tool, SAMPLE_CORNER);
    if (press.object) objects.push_back(std::move(*press.object));
    return objects;
  }
  // A space rectangle is the block's lower right cell, so that wall frames it.
  if (tool.kind == Kind::rect && tool.subtype == "empty") {
    const Cell corner{SAMPLE_CORNER.column + 1, SAMPLE_CORNER.row + 1};
    objects.push_back(release_object(tool, corner, corner));
    return objects;
  }
  const Cell end{SAMPLE_CORNER.column + SAMPLE_CELLS - 1, SAMPLE_CORNER.row + SAMPLE_CELLS - 1};
  objects.push_back(release_object(tool, SAMPLE_CORNER, end));
  return objects;
}

PixelImage tool_picture(ToolPair tool, const ScaledTiles& tiles) {
  if (tiles.empty()) return {};
  const std::vector<RoomObject> objects = tool_sample(tool);
  RoomGrid grid;
  render_object_list(Pyramid(), objects, grid, false, false, 0, 4);
  int left = GRID_WIDTH, top = GRID_HEIGHT, right = -1, bottom = -1;
  for (int row = 0; row < GRID_HEIGHT; ++row)
    for (int column = 0; column < GRID_WIDTH; ++column)
      if (grid.at(row, column) != NO_CHUNK) {
        left = std::min(left, column);
        right = std::max(right, column);
        top = std::min(top, row);
        bottom = std::max(bottom, row);
      }
  if (right < 0) return {};
  // A tall object (a chain, a door under its wall) shows its top.
  bottom = std::min(bottom, top + SAMPLE_CELLS - 1);
  const int width = tiles.tile_width();
  const int height = tiles.tile_height();
  return room_picture(grid, tiles)
      .copy(left * width, top * height, (right - left + 1) * width, (bottom - top + 1) * height);
}

}  // namespace brakmoor
