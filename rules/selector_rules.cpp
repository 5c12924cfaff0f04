/*
 * Lays out the pyramid's rooms on the selector's canvas, chooses their fills and problem marks,
 * and turns a press or a step back into a room. room_square holds the layout, and pick_room
 * measures its distances to those same squares, so a press is judged by the layout at whatever
 * width is given. neighbour_room works on rows and positions alone and needs no canvas.
 */
#include "rules/selector_rules.hpp"

#include <algorithm>
#include <cmath>

namespace brakmoor {

SquareBox room_square(int room, double canvas_width) {
  constexpr double pitch = PYRAMID_PITCH;
  double x1 = 0;
  double y1 = 0;
  if (room == MAX_ROOMS) {
    // Beneath the middle of the bottom row, room 90.
    x1 = canvas_width / 2 - pitch / 2;
    y1 = 10 * pitch;
  } else {
    // Row L begins at L^2, so the root cut to a whole number is the row. Room 50 gives row 7,
    // position 1 of 15; on the 418-pixel canvas x1 = 209 - 165 + 22 = 66.
    const int row = static_cast<int>(std::sqrt(static_cast<double>(room)));
    const int position = room - row * row;
    const int rooms_in_row = 2 * row + 1;
    x1 = canvas_width / 2 - (rooms_in_row / 2.0) * pitch + position * pitch;
    y1 = row * pitch;
  }
  return {x1, y1, x1 + PYRAMID_SQUARE_SIZE, y1 + PYRAMID_SQUARE_SIZE};
}

std::string_view square_colour(const Pyramid& rooms, int room, int current_room) {
  if (room == current_room) return PYRAMID_COLOR_CURRENT;
  return rooms.is_non_empty(room) ? PYRAMID_COLOR_NON_EMPTY : PYRAMID_COLOR_EMPTY;
}

RoomMark room_mark(const PyramidCheck& report, int room) {
  if (room < 0 || static_cast<std::size_t>(room) >= report.rooms.size()) return RoomMark::none;
  const RoomCheck& check = report.rooms[static_cast<std::size_t>(room)];
  if (!check.errors.empty() || report.past_capacity(room)) return RoomMark::errors;
  return check.warnings.empty() ? RoomMark::none : RoomMark::warnings;
}

SquareBox mark_box(const SquareBox& square) {
  // A 2-pixel pen centred 1.5 pixels in covers the square's inner two pixels.
  constexpr double inset = 1.5;
  return {square.x1 + inset, square.y1 + inset, square.x2 - inset, square.y2 - inset};
}

namespace {

// Squared distance from a point to a square grown by half the outline's
// width; 0 inside. Squared, so that equal distances compare equal exactly.
double squared_distance_to(const SquareBox& s, double px, double py) {
  constexpr double half_outline = 0.5;
  // At most one of the two differences is positive; between the edges neither is, and 0.0 wins.
  const double dx = std::max({s.x1 - half_outline - px, 0.0, px - (s.x2 + half_outline)});
  const double dy = std::max({s.y1 - half_outline - py, 0.0, py - (s.y2 + half_outline)});
  return dx * dx + dy * dy;
}

}  // namespace

std::optional<int> pick_room(double px, double py, double canvas_width) {
  if (!selector_drawable(canvas_width)) return std::nullopt;
  int best = 0;
  double best_distance = squared_distance_to(room_square(0, canvas_width), px, py);
  for (int room = 1; room <= MAX_ROOMS; ++room) {
    const double d = squared_distance_to(room_square(room, canvas_width), px, py);
    // Rooms are tried in ascending order, so <= lets the higher room win a tie.
    if (d <= best_distance) {
      best = room;
      best_distance = d;
    }
  }
  return best;
}

std::optional<int> neighbour_room(int room, int columns, int rows) {
  constexpr int LAST_ROW = 9;  // rooms 81 to 99; room 100 lies below its middle, room 90
  if (room == MAX_ROOMS) {
    if (columns == 0 && rows == -1) return LAST_ROW * LAST_ROW + LAST_ROW;
    return std::nullopt;
  }
  if (room < 0 || room > MAX_ROOMS) return std::nullopt;
  int row = 0;
  while ((row + 1) * (row + 1) <= room) ++row;
  const int position = room - row * row;
  const int to_row = row + rows;
  // Room 5 (row 2, position 1) goes up to row 1, position 0, which is room 1, and down to row 3,
  // position 2, which is room 11.
  const int to_position = position + columns + rows;
  if (to_row == LAST_ROW + 1 && to_position == LAST_ROW + 1) return MAX_ROOMS;
  if (to_row < 0 || to_row > LAST_ROW || to_position < 0 || to_position > 2 * to_row)
    return std::nullopt;
  return to_row * to_row + to_position;
}

}  // namespace brakmoor
