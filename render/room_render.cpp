// The default screen and the render pass's grid.

#include "render/room_render.hpp"

#include <algorithm>
#include <charconv>
#include <limits>

namespace brakmoor {
namespace {

ObjectList build_default_screen() {
  ObjectList objects;
  auto point = [&](const char* subtype, int x, int y) {
    objects.push_back(RoomObject::placed("point", subtype, x, y));
  };
  // The frame around the two side panels of the status area, rows 0 to 3.
  for (int x = 1; x <= 10; ++x) point("frame_bottom", x, 3);
  for (int x = 26; x <= 38; ++x) point("frame_bottom", x, 3);
  for (int x : {0, 11, 25, 39})
    for (int y = 3; y >= 0; --y) point("frame_v", x, y);
  for (int x = 1; x <= 10; ++x) point("frame_h", x, 0);
  for (int x = 26; x <= 38; ++x) point("frame_h", x, 0);
  // The wall block between the panels, and the floor of wall and bricks on row 4.
  objects.push_back(RoomObject::dragged("rect", "wall", 12, 0, 13, 4));
  for (int x = 0; x < GRID_WIDTH; x += 2)
    objects.push_back(RoomObject::dragged("rect", "wall", x, 4, 1, 1));
  for (int x = 1; x < GRID_WIDTH; x += 2)
    objects.push_back(RoomObject::dragged("line", "bricks", x, 4, 1, 1));
  return objects;
}

// Room 100 keeps only the frame pieces.
ObjectList frame_only(const ObjectList& objects) {
  ObjectList frame;
  for (const RoomObject& o : objects)
    if (o.subtype_or_empty().starts_with("frame_")) frame.push_back(o);
  return frame;
}

constexpr std::int32_t FRAME_ONLY_ROOM = 100;

}  // namespace

const ObjectList& create_hardcoded_default_screen() {
  static const ObjectList objects = build_default_screen();
  return objects;
}

int view_level_from_text(std::string_view text) {
  const std::size_t space = text.find(' ');
  if (space == std::string_view::npos) return 1;
  std::string_view piece = text.substr(space + 1);
  piece = piece.substr(0, piece.find(' '));
  // Like a whole-number reading of the piece: surrounding white space and a sign may stand.
  constexpr std::string_view blanks = " \t\n\r\f\v";
  const std::size_t first = piece.find_first_not_of(blanks);
  if (first == std::string_view::npos) return 1;
  piece = piece.substr(first, piece.find_last_not_of(blanks) - first + 1);
  if (piece.starts_with('+')) {
    piece.remove_prefix(1);
    if (piece.starts_with('-')) return 1;
  }
  long long value = 0;
  const char* end = piece.data() + piece.size();
  auto [ptr, ec] = std::from_chars(piece.data(), end, value);
  if (ec == std::errc::result_out_of_range)
    return piece.starts_with('-') ? std::numeric_limits<int>::min()
                                  : std::numeric_limits<int>::max();
  if (piece.empty() || ec != std::errc() || ptr != end) return 1;
  return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

RoomGrid render_room_grid(const Pyramid& rooms, int room, int view_level) {
  return render_room_grid(rooms, room, rooms.objects(room), view_level);
}

RoomGrid render_room_grid(const Pyramid& rooms, int room, std::span<const RoomObject> objects,
                          int view_level) {
  static const ObjectList frame = frame_only(create_hardcoded_default_screen());
  const ObjectList& defaults = room == FRAME_ONLY_ROOM ? frame : create_hardcoded_default_screen();
  // The default screen copies no room and marks no level: from level 1 up it
  // is the same drawing on every pass, made once.
  auto drawn = [](const ObjectList& list) {
    RoomGrid grid;
    render_object_list(Pyramid(), list, grid, false, false, 0, 1);
    return grid;
  };
  static const RoomGrid whole_screen = drawn(create_hardcoded_default_screen());
  static const RoomGrid frame_screen = drawn(frame);
  RoomGrid grid;
  if (view_level >= 1)
    grid = room == FRAME_ONLY_ROOM ? frame_screen : whole_screen;
  else
    render_object_list(rooms, defaults, grid, false, false, 0, view_level);
  render_object_list(rooms, objects, grid, false, false, 0, view_level);
  return grid;
}

std::vector<HiddenCell> hidden_cells(const RoomGrid& at_view_level,
                                     const RoomGrid& at_every_level) {
  std::vector<HiddenCell> cells;
  for (int row = 0; row < GRID_HEIGHT; ++row)
    for (int column = 0; column < GRID_WIDTH; ++column)
      if (at_view_level.at(row, column) != at_every_level.at(row, column))
        cells.push_back({row, column, at_every_level.at(row, column)});
  return cells;
}

}  // namespace brakmoor
