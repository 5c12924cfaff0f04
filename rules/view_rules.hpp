#pragma once
// Rules of the room view that need no toolkit: the tile size that fits a
// canvas, the room the window always keeps, the side panel's arrangement,
// and the box of cells that the selection highlight outlines.

#include <optional>

#include "model/object_kinds.hpp"
#include "model/room_object.hpp"

namespace brakmoor {

// Tiles narrower than this are refused: the canvas keeps its tile size.
inline constexpr int MIN_TILE_WIDTH = 4;

// How long the canvas waits after its last size change before it fits the tiles.
inline constexpr int RESIZE_DEBOUNCE_MS = 200;

// The tile width that fits the whole 40 x 25 room into a canvas of the given
// pixel size: floor(min(width / 40, height / 30)). Nothing when that is below
// MIN_TILE_WIDTH.
std::optional<int> tile_width_for_canvas(int width, int height);
// The same for the room with `margin` cells more on each side (the
// neighbours' edges): each row 1.2 tile widths high.
std::optional<int> tile_width_for_canvas(int width, int height, int margin);

// Whether the neighbours' edges are shown from the start on a screen of
// this size (its part windows may use): on screens of at least 1280 x 900,
// where the maximised window holds the room, the edges and the side panel
// at comfortable tiles; not on smaller ones, where each pixel of the room counts.
constexpr bool neighbour_edges_by_default(int screen_width, int screen_height) {
  return screen_width >= 1280 && screen_height >= 900;
}

// The widest tiles a zoom goes to.
inline constexpr int MAX_ZOOM_TILE_WIDTH = 240;

// The tile width `steps` zoom steps from `tile_width` (in for positive
// steps, out for negative): a quarter wider or narrower a step, at least a
// pixel, within MIN_TILE_WIDTH and MAX_ZOOM_TILE_WIDTH.
int zoomed_tile_width(int tile_width, int steps);

// The smallest tiles the window keeps room for: the window is never made so
// small that the room's tiles would come out narrower than this.
inline constexpr int MIN_USABLE_TILE_WIDTH = 8;

// The canvas size that holds the room at tiles `tile_width` wide: the
// smallest canvas for which tile_width_for_canvas gives that width.
struct CanvasSize {
  int width = 0, height = 0;
  bool operator==(const CanvasSize&) const = default;
};
CanvasSize canvas_size_for_tile_width(int tile_width);

// Below this window width the side panel stacks the object list and its
// buttons under the room selector, so that it is no wider than the selector
// and the canvas gets the rest.
inline constexpr int COMPACT_PANEL_BELOW_WIDTH = 1280;
constexpr bool side_panel_compact(int window_width) {
  return window_width < COMPACT_PANEL_BELOW_WIDTH;
}

// A box of cells, right and bottom edges exclusive. It may reach outside the
// room (a triangle pointing off the grid).
struct CellBox {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const CellBox&) const = default;
};

// The cells the highlight of a selected object outlines, from its stored
// fields (x and y 0 when absent, w and h 1 when absent). Special objects have
// no box.
std::optional<CellBox> get_bbox(const RoomObject& object);
// The same for an object whose kind is known already.
std::optional<CellBox> get_bbox(const RoomObject& object, Kind kind);

}  // namespace brakmoor
