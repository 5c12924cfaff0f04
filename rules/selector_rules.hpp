#pragma once
// The pyramid room selector without a toolkit: where each room's square
// stands, which colour it gets, and which room a press picks.
//
// Row L (0 to 9) holds the 2L + 1 rooms L^2 to L^2 + 2L, centred on the
// canvas; room 100 stands alone beneath room 90.

#include <optional>
#include <string_view>

#include "export/room_check.hpp"
#include "model/constants.hpp"
#include "model/pyramid.hpp"

namespace brakmoor {

// Distance from one square's left edge to the next one's.
inline constexpr int PYRAMID_PITCH = PYRAMID_SQUARE_SIZE + PYRAMID_SQUARE_PADDING;
// The selector canvas: 19 squares wide, 11 rows high.
inline constexpr int PYRAMID_CANVAS_WIDTH = PYRAMID_PITCH * 19;   // 418
inline constexpr int PYRAMID_CANVAS_HEIGHT = PYRAMID_PITCH * 11;  // 242
// The squares' outline.
inline constexpr std::string_view PYRAMID_OUTLINE_COLOR = "#222";

// A square in canvas pixels, from (x1, y1) to (x2, y2).
struct SquareBox {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double centre_x() const { return (x1 + x2) / 2; }
  double centre_y() const { return (y1 + y2) / 2; }
  bool operator==(const SquareBox&) const = default;
};

// The square of room 0 to MAX_ROOMS on a canvas `canvas_width` pixels wide.
SquareBox room_square(int room, double canvas_width);

// Whether the selector can be drawn: a canvas 1 pixel wide or less has not
// been laid out yet and stays blank.
constexpr bool selector_drawable(double canvas_width) { return canvas_width > 1; }

// The fill of a room's square: gold for the current room, otherwise the
// non-empty or the empty colour (absent rooms are empty).
std::string_view square_colour(const Pyramid& rooms, int room, int current_room);

// The colours of problems: rooms with errors and rooms with only warnings
// get an outline of these inside their square, which keeps its fill.
inline constexpr std::string_view PROBLEM_ERROR_COLOR = "#ff3030";
inline constexpr std::string_view PROBLEM_WARNING_COLOR = "#ff7000";
// A room whose data lies past the game's space is marked as one with errors.
enum class RoomMark { none, warnings, errors };
RoomMark room_mark(const PyramidCheck& report, int room);
// The outline of a marked room: inside its square, clear of the square's own outline.
SquareBox mark_box(const SquareBox& square);

// The room beside, above or below a room as the selector lays them out, one
// step of `columns` (-1 left, +1 right) or `rows` (-1 up, +1 down): the rows
// are centred, so the room above row L's position p is row L-1's position
// p-1, and the one below is row L+1's position p+1; room 100 lies below room
// 90 alone. Nothing where the pyramid has no room there.
std::optional<int> neighbour_room(int room, int columns, int rows);

// The room whose square, with its 1-pixel outline, lies nearest to the press
// point; equally near squares go to the higher room, which is drawn later.
// Nothing when the canvas is not drawable.
std::optional<int> pick_room(double px, double py, double canvas_width);

}  // namespace brakmoor
