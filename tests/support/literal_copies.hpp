#pragma once
// The copy rules followed literally, as a reference for the rasteriser:
// every copy drawn again where it occurs, every other object drawn on its own
// by the rasteriser. Its cost grows with the number of nested copies, so it
// serves tests and fuzzing only.

#include <span>

#include "render/rasteriser.hpp"

namespace brakmoor::test {

inline void draw_copies_literally(const Pyramid& rooms, std::span<const RoomObject> objects,
                                  RoomGrid& grid, bool mirror, bool exclude_movables, int depth,
                                  int view_level) {
  if (depth > 5) return;
  long long level = 1;
  for (const RoomObject& o : objects) {
    if (o.is_level_marker()) {
      level = o.target_room.value_or(1);
      continue;
    }
    if (level > view_level || (exclude_movables && o.is_movable())) continue;
    const std::string_view subtype = o.subtype_or_empty();
    if (o.type_or_empty() == "special" && (subtype == "copy" || subtype == "copy_m")) {
      if (o.target_room && rooms.holds(*o.target_room))
        draw_copies_literally(rooms, rooms.objects(*o.target_room), grid, subtype == "copy_m", true,
                              depth + 1, view_level);
      continue;
    }
    render_object_list(rooms, std::span(&o, 1), grid, mirror, false, 0, view_level);
  }
}

}  // namespace brakmoor::test
