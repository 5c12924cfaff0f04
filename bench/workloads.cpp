/*
 * Draws room objects from a seeded shift-and-xor generator and assembles them into pyramids. One
 * generator is passed by reference through the helpers that make a single object, so adding or
 * removing a draw changes the objects that follow. Most builders take their rooms from
 * mixed_objects and thread copy and level specials among them. The legal worst case instead draws
 * small objects and prices each with the export's own check until the room data is full. A builder
 * starts from a fresh pyramid and hands it finished lists through set_room.
 */
#include "bench/workloads.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "export/room_check.hpp"
#include "model/constants.hpp"

namespace brakmoor::bench {
namespace {

// A small fixed generator, so that the workloads do not depend on how a
// standard library shapes its distributions.
class Dice {
 public:
  // The product wraps as an unsigned value before it is widened. Adding 1 gives seed 0 the state
  // 1; the shifts in between could never leave state 0.
  explicit Dice(unsigned seed) : state_(seed * 2654435761u + 1u) {}
  // A whole number from low to high inclusive (high >= low).
  int between(int low, int high) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    // The remainder lies in 0 to high - low. For between(5, 24), a shifted state of 47 gives 5 +
    // 47 % 20 = 12.
    return low + static_cast<int>(state_ % static_cast<std::uint64_t>(high - low + 1));
  }
  template <typename T, std::size_t N>
  const T& pick(const std::array<T, N>& choices) {
    return choices[static_cast<std::size_t>(between(0, static_cast<int>(N) - 1))];
  }

 private:
  std::uint64_t state_;
};

constexpr std::array<const char*, 7> ITEMS = {"item_amulet",   "item_shield",  "item_sword",
                                              "item_torch",    "item_key_red", "item_key_blue",
                                              "item_key_white"};
constexpr std::array<const char*, 7> ENEMIES = {
    "enemy_skull",  "enemy_skull_f",  "enemy_b_skull", "enemy_b_skull_f",
    "enemy_spider", "enemy_spider_f", "enemy_snake"};
constexpr std::array<const char*, 3> DOORS = {"door_red", "door_blue", "door_white"};
constexpr std::array<const char*, 3> HLINES = {"platform", "treadmill_left", "treadmill_right"};
constexpr std::array<const char*, 2> VLINES = {"rope", "tube"};
constexpr std::array<const char*, 4> DIRS = {"ul", "ur", "dl", "dr"};

// What the generator draws, in the order it cycles through them; wall,
// space and fire apart, where the object table has one rectangle kind.
enum class Drawing {
  wall,
  space,
  fire,
  wall_t,
  space_t,
  bricks,
  hline,
  vline,
  chain,
  ladder,
  item,
  enemy,
  door
};
// Door must stay the last enumerator: its value 12 gives 13 kinds, and mixed_objects casts i % 13
// to the enum. A kind added after it would never be drawn.
constexpr int DRAWING_COUNT = static_cast<int>(Drawing::door) + 1;

// A block from (x, y): large ones may run to the room's edges.
RoomObject block(Dice& dice, const char* subtype, bool large) {
  const int x = dice.between(0, GRID_WIDTH - 1);
  const int y = dice.between(0, GRID_HEIGHT - 1);
  // x is at most 39, so the upper bound is at least 1, as between requires. At x = 37 a small
  // block gets a width of 1 to 3, not 8.
  const int w = dice.between(1, large ? GRID_WIDTH - x : std::min(8, GRID_WIDTH - x));
  const int h = dice.between(1, large ? GRID_HEIGHT - y : std::min(6, GRID_HEIGHT - y));
  return RoomObject::dragged("rect", subtype, x, y, w, h);
}

// A triangle whose vertical leg stays within the rows.
RoomObject triangle(Dice& dice, const char* subtype, bool large) {
  const std::string dir = dice.pick(DIRS);
  const int x = dice.between(0, GRID_WIDTH - 1);
  const int y = dice.between(0, GRID_HEIGHT - 1);
  // Counts the rows from y to the edge the triangle points at, y included. At y = 4 that is 5 rows
  // for "ul" and 21 for "dl". The columns are not limited here.
  const int room_left = dir[0] == 'u' ? y + 1 : GRID_HEIGHT - y;
  const int size = dice.between(1, large ? room_left : std::min(15, room_left));
  return RoomObject::triangle(subtype, x, y, dir, size);
}

RoomObject drawn(Dice& dice, Drawing drawing, bool large) {
  switch (drawing) {
    case Drawing::wall:
      return block(dice, "wall", large);
    case Drawing::space:
      return block(dice, "empty", large);
    case Drawing::fire:
      return block(dice, "fire", large);
    case Drawing::wall_t:
      return triangle(dice, "wall", large);
    case Drawing::space_t:
      return triangle(dice, "empty", large);
    case Drawing::bricks:
    case Drawing::hline: {
      const int x = dice.between(0, GRID_WIDTH - 1);
      const int y = dice.between(0, GRID_HEIGHT - 1);
      const int w = dice.between(1, GRID_WIDTH - x);
      const int h = dice.between(1, GRID_HEIGHT - y);
      return drawing == Drawing::bricks
                 ? RoomObject::dragged("line", "bricks", x, y, w, h)
                 : RoomObject::dragged("hline", dice.pick(HLINES), x, y, w, h);
    }
    case Drawing::vline: {
      const int x = dice.between(0, GRID_WIDTH - 1);
      const int y = dice.between(0, GRID_HEIGHT - 1);
      return RoomObject::dragged("vline", dice.pick(VLINES), x, y, dice.between(1, 5),
                                 dice.between(1, GRID_HEIGHT - y));
    }
    case Drawing::chain:
      return RoomObject::placed("chain", "chain", dice.between(0, GRID_WIDTH - 1),
                                dice.between(0, GRID_HEIGHT - 4));
    case Drawing::ladder: {
      const int x = dice.between(0, GRID_WIDTH - 2);
      const int y = dice.between(0, GRID_HEIGHT - 1);
      return RoomObject::dragged("ladder", "ladder", x, y, dice.between(1, 2),
                                 dice.between(1, GRID_HEIGHT - y));
    }
    case Drawing::item:
      return RoomObject::placed("item", dice.pick(ITEMS), dice.between(0, GRID_WIDTH - 2),
                                dice.between(0, GRID_HEIGHT - 2));
    case Drawing::enemy:
      // Row 23 is placeable but not encodable; the workloads stay exportable.
      return RoomObject::placed("enemy", dice.pick(ENEMIES), dice.pick(ENEMY_X_POS),
                                dice.between(7, GRID_HEIGHT - 3));
    case Drawing::door:
      // A door in row 0 cannot be encoded either.
      return RoomObject::placed("door", dice.pick(DOORS), dice.between(0, GRID_WIDTH - 1),
                                dice.between(1, GRID_HEIGHT - 4));
  }
  return {};
}

}  // namespace

// The kind follows from the index alone, so objects 0, 13 and 26 are walls. With the same seed and
// size flag, a shorter list is the beginning of a longer one, which objects_in_rooms relies on.
// The count must not be negative.
ObjectList mixed_objects(int count, unsigned seed, bool large) {
  Dice dice(seed);
  ObjectList objects;
  objects.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    objects.push_back(drawn(dice, static_cast<Drawing>(i % DRAWING_COUNT), large));
  return objects;
}

Pyramid worst_case_pyramid() {
  constexpr int CHAIN_END = WORST_CASE_ROOM + 5;
  constexpr int PER_LEVEL = 50;
  Pyramid pyramid = Pyramid::fresh();
  for (int room = WORST_CASE_ROOM; room <= CHAIN_END; ++room) {
    const ObjectList mix = mixed_objects(4 * PER_LEVEL, static_cast<unsigned>(room), true);
    ObjectList objects;
    if (room < CHAIN_END) {
      objects.push_back(RoomObject::special("copy", room + 1));
      objects.push_back(RoomObject::special("copy_m", room + 1));
    }
    for (int i = 0; i < 4 * PER_LEVEL; ++i) {
      // Markers for levels 2, 3 and 4 go in before objects 50, 100 and 150. Object 0 needs none,
      // so the copies above also stand in level 1.
      if (i > 0 && i % PER_LEVEL == 0)
        objects.push_back(RoomObject::special("level", 1 + i / PER_LEVEL));
      objects.push_back(mix[static_cast<std::size_t>(i)]);
    }
    pyramid.set_room(room, std::move(objects));
  }
  return pyramid;
}

Pyramid fan_out_pyramid() {
  Pyramid pyramid = Pyramid::fresh();
  const ObjectList mix = mixed_objects(100, 77, true);
  ObjectList objects;
  for (int i = 0; i < 100; ++i) {
    objects.push_back(mix[static_cast<std::size_t>(i)]);
    // A special follows objects 4, 9, 14 and so on: a plain copy after 4, 14, 24, a mirrored one
    // after 9, 19, 29, ten of each.
    if (i % 5 == 4)
      objects.push_back(RoomObject::special(i % 10 == 4 ? "copy" : "copy_m", FAN_OUT_ROOM));
  }
  pyramid.set_room(FAN_OUT_ROOM, std::move(objects));
  return pyramid;
}

namespace {

// Skulls and spiders: a snake may not share a room with a spider.
constexpr std::array<const char*, 6> ROOM_MATES = {"enemy_skull",   "enemy_skull_f",
                                                   "enemy_b_skull", "enemy_b_skull_f",
                                                   "enemy_spider",  "enemy_spider_f"};

// One small object of the legal worst case: kind by `i`, place by the dice,
// in rows 5 to 24. Every eleventh object is a movable while the game takes
// more: eight items and doors together, and eight enemies.
RoomObject small_object(Dice& dice, int i, int& movables) {
  const int x = dice.between(0, GRID_WIDTH - 2);
  const int y = dice.between(5, GRID_HEIGHT - 1);
  // The cycle of four gives 4 items, 4 doors and 8 enemies in 16 movables, the last at i = 175.
  // Later elevenths fall through to the ordinary kinds. The caller keeps the counter, so it must
  // start at 0 for each room.
  if (i % 11 == 10 && movables < 16) {
    switch (movables++ % 4) {
      case 0:
        return RoomObject::placed("item", dice.pick(ITEMS), x, std::min(y, GRID_HEIGHT - 2));
      case 1:
        return RoomObject::placed("door", dice.pick(DOORS), x, std::min(y, GRID_HEIGHT - 4));
      default:
        return RoomObject::placed("enemy", dice.pick(ROOM_MATES), dice.pick(ENEMY_X_POS),
                                  dice.between(7, GRID_HEIGHT - 3));
    }
  }
  switch (i % 10) {
    case 0:
      return RoomObject::dragged("rect", "wall", x, y, 1, 1);
    case 1:
      return RoomObject::dragged("ladder", "ladder", x, y, 2, 1);
    case 2:
      return RoomObject::dragged("vline", "rope", x, y, 1, 1);
    case 3:
      return RoomObject::dragged("rect", "empty", x, y, 1, 1);
    case 4:
      return RoomObject::dragged("line", "bricks", x, y, 1, 1);
    case 5:
      return RoomObject::dragged("vline", "tube", x, y, 1, 1);
    case 6:
      return RoomObject::dragged("hline", dice.pick(HLINES), x, y, 1, 1);
    case 7:  // its second row stays in the room
      return RoomObject::triangle("wall", x, std::min(y, GRID_HEIGHT - 2),
                                  dice.between(0, 1) == 0 ? "dr" : "dl", 2);
    default:
      return RoomObject::placed("chain", "chain", x, std::min(y, GRID_HEIGHT - 4));
  }
}

// The bytes one object adds to the room data.
int bytes_of(const RoomObject& object) {
  // Checks a list holding just this object. The budget in legal_worst_case_pyramid relies on an
  // object costing the same alone as among others.
  return check_room(LEGAL_WORST_CASE_ROOM, {&object, 1}).bytes;
}

}  // namespace

Pyramid legal_worst_case_pyramid() {
  constexpr std::size_t COPIES = 20;
  constexpr std::size_t LEVEL_TAIL = 90;  // objects after the level markers
  const RoomObject copy = RoomObject::special("copy", LEGAL_WORST_CASE_ROOM);
  const RoomObject mirrored = RoomObject::special("copy_m", LEGAL_WORST_CASE_ROOM);
  ObjectList markers;
  for (int level = 2; level <= 4; ++level) markers.push_back(RoomObject::special("level", level));

  // The ten copies, ten mirrored copies and three markers are paid for first, so that the small
  // objects can take all that is left.
  int budget =
      ROOM_DATA_CAPACITY - static_cast<int>(COPIES / 2) * (bytes_of(copy) + bytes_of(mirrored));
  for (const RoomObject& marker : markers) budget -= bytes_of(marker);
  Dice dice(9001);
  ObjectList small;
  int movables = 0;
  for (int i = 0;; ++i) {
    RoomObject o = small_object(dice, i, movables);
    const int bytes = bytes_of(o);
    // Stops at the first object that does not fit, even if a cheaper kind would, so a few bytes
    // can stay unused.
    if (bytes > budget) break;
    budget -= bytes;
    small.push_back(std::move(o));
  }

  ObjectList objects;
  // With 7,000 small objects the step is 350, and copies follow objects 175, 525 and so on up to
  // 6,825. The list must hold at least 20 objects, or the step is 0 and the remainder below is
  // undefined.
  const std::size_t every = small.size() / COPIES;
  std::size_t copies = 0;
  for (std::size_t i = 0; i < small.size(); ++i) {
    // With 7,000 objects the markers go in before object 6,910. The difference is unsigned, so at
    // least 90 small objects are needed.
    if (i == small.size() - LEVEL_TAIL)
      objects.insert(objects.end(), markers.begin(), markers.end());
    objects.push_back(std::move(small[i]));
    // The cap keeps the specials to the 20 that the budget paid for, whatever the division above
    // leaves over.
    if (i % every == every / 2 && copies < COPIES)
      objects.push_back(copies++ % 2 == 0 ? copy : mirrored);
  }
  Pyramid pyramid = Pyramid::fresh();
  pyramid.set_room(LEGAL_WORST_CASE_ROOM, std::move(objects));
  return pyramid;
}

Pyramid full_pyramid(int per_room) {
  Pyramid pyramid = Pyramid::fresh();
  Dice dice(4242);
  // MAX_ROOMS is itself a room number here, so the bound is inclusive; objects_in_rooms stops one
  // earlier.
  for (int room = 0; room <= MAX_ROOMS; ++room) {
    ObjectList objects = mixed_objects(per_room, static_cast<unsigned>(1000 + room), false);
    // Replaces objects 9, 19, 29 and so on, so the room still holds per_room objects. The specials
    // come from one generator shared by all rooms, while the other objects depend on the room's
    // own seed.
    for (std::size_t i = 9; i < objects.size(); i += 10) {
      objects[i] = dice.between(0, 1) == 0 ? RoomObject::special("copy", dice.between(0, MAX_ROOMS))
                                           : RoomObject::special("level", dice.between(2, 4));
    }
    pyramid.set_room(room, std::move(objects));
  }
  return pyramid;
}

Pyramid ten_thousand_objects() { return objects_in_rooms(100); }

Pyramid objects_in_rooms(int per_room) {
  Pyramid pyramid = Pyramid::fresh();
  for (int room = 0; room < MAX_ROOMS; ++room)
    pyramid.set_room(room, mixed_objects(per_room, static_cast<unsigned>(5000 + room), false));
  return pyramid;
}

std::string one_object_of_many_fields(int fields) {
  std::string text = "{\n  \"0\": [\n    {\n      \"type\": \"unknown\"";
  // Each field brings its own leading comma, so the text stays valid JSON for 0 fields, when only
  // the type remains.
  for (int i = 0; i < fields; ++i)
    text += ",\n      \"f" + std::to_string(i) + "\": " + std::to_string(i);
  return text + "\n    }\n  ]\n}";
}

}  // namespace brakmoor::bench
