#pragma once
// Random pyramids of the objects the editor's tools make, within the ranges
// of the tools and of the game's fields, so that the export takes every one:
// every kind and subtype, triangles up to the room's height (the export
// splits those above 15), ladders, ropes and lines dragged wider or higher
// than they draw, copies of any room and level markers.

#include <random>
#include <string>

#include "model/constants.hpp"
#include "model/pyramid.hpp"

namespace brakmoor::test {

inline RoomObject random_tool_object(std::mt19937& rng) {
  const auto in = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng);
  };
  const auto pick = [&](std::initializer_list<const char*> names) {
    return std::string(names.begin()[in(0, static_cast<int>(names.size()) - 1)]);
  };
  const int x = in(0, GRID_WIDTH - 1);
  const int y = in(0, GRID_HEIGHT - 1);
  switch (in(0, 12)) {
    case 0:
    case 1:
      return RoomObject::dragged("rect", pick({"empty", "wall", "fire"}), x, y,
                                 in(1, GRID_WIDTH - x), in(1, GRID_HEIGHT - y));
    case 2: {
      const std::string dir = pick({"ul", "ur", "dl", "dr"});
      const int longest =
          dir[0] == 'd' ? GRID_HEIGHT - y : y + 1;  // the vertical leg stays in the room
      return RoomObject::triangle(pick({"empty", "wall"}), x, y, dir, in(1, longest));
    }
    case 3:
      return RoomObject::dragged("line", "bricks", x, y, in(1, GRID_WIDTH - x), in(1, GRID_HEIGHT));
    case 4:
      return RoomObject::dragged("hline", pick({"platform", "treadmill_left", "treadmill_right"}),
                                 x, y, in(1, GRID_WIDTH - x), in(1, GRID_HEIGHT));
    case 5:
      return RoomObject::dragged("vline", pick({"rope", "tube"}), x, y, in(1, GRID_WIDTH),
                                 in(1, GRID_HEIGHT - y));
    case 6:
      return RoomObject::dragged("ladder", "ladder", in(0, GRID_WIDTH - 2), y, in(1, GRID_WIDTH),
                                 in(1, GRID_HEIGHT - y));
    case 7:
      return RoomObject::placed("chain", "chain", x, in(0, GRID_HEIGHT - 4));
    case 8:
      return RoomObject::placed("item",
                                pick({"item_amulet", "item_shield", "item_sword", "item_torch",
                                      "item_key_red", "item_key_blue", "item_key_white"}),
                                in(0, GRID_WIDTH - 2), in(0, GRID_HEIGHT - 2));
    case 9:
      return RoomObject::placed(
          "enemy",
          pick({"enemy_skull", "enemy_skull_f", "enemy_b_skull", "enemy_b_skull_f", "enemy_spider",
                "enemy_spider_f", "enemy_snake"}),
          ENEMY_X_POS[static_cast<std::size_t>(in(0, 15))], in(7, 22));
    case 10:
      return RoomObject::placed("door", pick({"door_red", "door_blue", "door_white"}), x,
                                in(1, GRID_HEIGHT - 4));
    case 11:
      return RoomObject::special(pick({"copy", "copy_m"}), in(0, MAX_ROOMS));
    default:
      return RoomObject::special("level", in(2, 4));
  }
}

// Rooms 0 to 100, most of them empty, the others with up to `most` objects.
inline Pyramid random_tool_pyramid(std::mt19937& rng, int most = 12) {
  Pyramid pyramid = Pyramid::fresh();
  for (int room = 0; room <= MAX_ROOMS; ++room) {
    if (std::uniform_int_distribution<int>(0, 3)(rng) != 0) continue;
    ObjectList& objects = pyramid.enter(room);
    for (int n = std::uniform_int_distribution<int>(1, most)(rng); n > 0; --n)
      objects.push_back(random_tool_object(rng));
  }
  return pyramid;
}

}  // namespace brakmoor::test
