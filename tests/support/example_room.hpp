/*
 * Holds one room in three forms, as objects, as JSON text and as bytes, so that a test can turn
 * one form into another and compare. The list and the JSON give the objects in the same order. A
 * change to one form needs the matching change in the others.
 */
#pragma once
// Room 4 of the worked example: eight objects, nine script lines, 20 bytes.

#include <cstdint>
#include <vector>

#include "model/pyramid.hpp"

namespace brakmoor::test {

// Each call builds a new list. The numbers given to dragged are x, y, w and h: the first wall
// covers rows 5 and 6 across columns 0 to 39.
inline ObjectList example_room() {
  return {RoomObject::dragged("rect", "wall", 0, 5, 40, 2),
          RoomObject::dragged("rect", "empty", 10, 5, 6, 2),
          RoomObject::triangle("wall", 3, 12, "dr", 4),
          RoomObject::dragged("ladder", "ladder", 19, 8, 1, 10),
          RoomObject::placed("door", "door_blue", 5, 10),
          RoomObject::placed("enemy", "enemy_skull", 16, 15),
          RoomObject::special("level", 3),
          RoomObject::placed("item", "item_key_red", 30, 14)};
}

// The same room as it stands in a pyramid file.
inline const char* const kExampleRoomJson = R"([
  {"type": "rect", "subtype": "wall", "x": 0, "y": 5, "w": 40, "h": 2},
  {"type": "rect", "subtype": "empty", "x": 10, "y": 5, "w": 6, "h": 2},
  {"type": "triangle", "subtype": "wall", "x": 3, "y": 12, "dir": "dr", "size": 4},
  {"type": "ladder", "subtype": "ladder", "x": 19, "y": 8, "w": 1, "h": 10},
  {"type": "door", "subtype": "door_blue", "x": 5, "y": 10},
  {"type": "enemy", "subtype": "enemy_skull", "x": 16, "y": 15},
  {"type": "special", "subtype": "level", "target_room": 3},
  {"type": "item", "subtype": "item_key_red", "x": 30, "y": 14}
])";

inline const std::vector<std::uint8_t> kExampleRoomBytes = {
    0x02, 0xC8, 0x28, 0x02, 0x01, 0xD2, 0x62, 0x57, 0xE3, 0x24,
    0x55, 0x53, 0x0A, 0x4D, 0x6D, 0x20, 0x86, 0x32, 0x89, 0x4E};

}  // namespace brakmoor::test
