#pragma once
// The default screen under every room, and the grid of one render pass:
// the default screen, then the room, at a view level.

#include <limits>
#include <span>
#include <vector>
#include <string_view>

#include "model/pyramid.hpp"
#include "render/rasteriser.hpp"

namespace brakmoor {

// The 103 fixed objects drawn under every room (frame, wall block, row 4).
const ObjectList& create_hardcoded_default_screen();

// The view level of the level-view chooser's text ("Level 3" gives 3); 1 when
// the text has no second piece or it is not a number.
int view_level_from_text(std::string_view text);

// The render pass's grid: the default screen (only its frame pieces for room
// 100), then the room's objects (none when the room is absent).
RoomGrid render_room_grid(const Pyramid& rooms, int room, int view_level);
// The same with `objects` drawn in place of the room's own (a preview of a change).
RoomGrid render_room_grid(const Pyramid& rooms, int room, std::span<const RoomObject> objects,
                          int view_level);

// A view level above every level marker's: the room with all its objects.
inline constexpr int EVERY_LEVEL = std::numeric_limits<int>::max();

// A cell the view level hides something in, and the piece drawn there when
// every level is shown.
struct HiddenCell {
  int row = 0, column = 0;
  ChunkId chunk = NO_CHUNK;
  bool operator==(const HiddenCell&) const = default;
};
// The cells where the room at every level differs from the room at the view
// level, row by row: what the objects the view level hides draw.
std::vector<HiddenCell> hidden_cells(const RoomGrid& at_view_level, const RoomGrid& at_every_level);

}  // namespace brakmoor
