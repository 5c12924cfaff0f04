#pragma once
// The rules of the canvas drawing tools, free of any toolkit: pixels to
// cells, where each tool may place its object, what a press and a release
// create, the geometry of the dashed drag previews and the status-bar text.
// The canvas widget feeds its inputs through these and draws the results.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/object_kinds.hpp"
#include "model/room_object.hpp"

namespace brakmoor {

// A cell of the room grid, 0-based: columns 0 to 39, rows 0 to 24.
struct Cell {
  int column = 0;
  int row = 0;
  bool operator==(const Cell&) const = default;
};

// The cell under pixel (px, py) of the canvas, clamped to the room, so that a
// pointer beyond the room maps to the nearest edge cell. Nothing when the tile
// size is not positive.
std::optional<Cell> get_grid_coords(int px, int py, int tile_width, int tile_height);

// What a drawing tool makes: objects of its kind with its subtype, a tile
// key of the kind (or a treadmill's direction). The subtype is the kind
// table's own text, so a pair lives as long as the program.
struct ToolPair {
  Kind kind = Kind::rect;
  std::string_view subtype;
  bool operator==(const ToolPair&) const = default;
};

// Click tools place their object on the press: item, enemy, door, chain and
// point. Every other kind's tool is a drag tool.
bool is_click_tool(Kind kind);
bool is_drag_tool(Kind kind);

// The target nearest to the value; among equally near targets the first in
// list order. An empty list leaves the value as it is.
int snap_to_closest(int value, std::span<const int> targets);

// What a left-button press on the canvas does.
struct PressOutcome {
  enum Kind {
    ignore,      // no cell, or a cell where the tool may not place its object
    place,       // click tool: insert `object`, placed at `cell`
    start_drag,  // drag tool: `cell` becomes the pending drag's start cell
  };
  Kind kind = ignore;
  std::optional<RoomObject> object;
  Cell cell;  // the accepted cell; for an enemy, after snapping to its column
  // Why a cell was refused, for the status bar, e.g. "A door needs a row
  // above it: the top row cannot hold one"; empty otherwise.
  std::string_view refusal;
};

// The press of a drawing tool at the cell under the pointer (nothing when
// there is none).
PressOutcome press_outcome(ToolPair tool, std::optional<Cell> cell);

// The object a drag tool creates when released at `end` after a press at
// `start`: a triangle anchored at the start cell, or for every other drag
// tool the rectangle of cells the two corners span.
RoomObject release_object(ToolPair tool, Cell start, Cell end);

// Drag previews, in canvas pixels. The widget draws every line and outline
// with a dash pattern of PREVIEW_DASH_ON pixels drawn, PREVIEW_DASH_OFF left out.
inline constexpr int PREVIEW_DASH_ON = 4;
inline constexpr int PREVIEW_DASH_OFF = 4;

struct PreviewPoint {
  double x = 0;
  double y = 0;
  bool operator==(const PreviewPoint&) const = default;
};

struct PreviewLine {
  PreviewPoint from;
  PreviewPoint to;
  std::string_view colour;
  bool operator==(const PreviewLine&) const = default;
};

// The triangle being dragged from `start` with the pointer over `pointer`:
// the sides P1-P2 and P2-P3 in white and P3-P1 in yellow, between cell
// centres. The horizontal leg is as long as the vertical one, and P3 may lie
// outside the room.
std::array<PreviewLine, 3> triangle_preview(Cell start, Cell pointer, int tile_width,
                                            int tile_height);

// An unfilled rectangle between two pixel corners.
struct PreviewRect {
  PreviewPoint corner;   // top-left pixel corner of the start cell
  PreviewPoint pointer;  // raw pointer position, neither clamped nor snapped
  std::string_view outline;
  bool operator==(const PreviewRect&) const = default;
};

// The rectangle being dragged by every other drag tool.
PreviewRect rect_preview(Cell start, int px, int py, int tile_width, int tile_height);

// The size of an object's box in cells, as the status bar shows a shape being
// drawn or resized: "12 × 4"; empty for an object with no box.
std::string size_text(const RoomObject& object);

// The status-bar text for the cell under the pointer, counted from 1:
// "Coords: (column, row)", or "Coords: (-, -)" when there is no cell.
std::string coords_text(std::optional<Cell> cell);

}  // namespace brakmoor
