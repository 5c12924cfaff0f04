// The live check of the pyramid: after any edit, undo, redo, room change or
// load it reports exactly what a fresh check of the whole pyramid reports.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "export/live_check.hpp"

using namespace brakmoor;

namespace {

// Objects that compile, fail, fill the slots, pair a snake with a spider,
// reach outside the room, or copy rooms that may copy them back.
RoomObject random_object(std::mt19937& random) {
  const int x = static_cast<int>(random() % 40);
  const int copied[] = {0, 1, 2, 50, 100, 300};
  switch (random() % 11) {
    case 0:
      return RoomObject::dragged("rect", "wall", x, 5, 2, 3);
    case 1:
      return RoomObject::placed("item", "item_key_red", x % 38, 6);
    case 2:
      return RoomObject::placed("door", "door_blue", x % 39, 7);
    case 3:
      return RoomObject::placed("enemy", "enemy_skull", 2, 12);
    case 4:
      return RoomObject::placed("enemy", random() % 2 ? "enemy_snake" : "enemy_spider", 4, 10);
    case 5:
      return RoomObject::placed("enemy", "enemy_skull", 16, 23);  // row out of range: an error
    case 6:
      return RoomObject::special("level", 2);
    case 7:
      return RoomObject::special("copy", static_cast<int>(random() % 101));
    case 8:
      return RoomObject::special(random() % 2 ? "copy" : "copy_m",
                                 copied[random() % std::size(copied)]);
    case 9:
      return RoomObject::dragged("rect", "wall", x, 20, 5, 4 + static_cast<int>(random() % 5));
    default:
      return RoomObject::triangle("wall", x, 8, "broom", 3);  // taken for a room header: an error
  }
}

// A few rooms, plus one the export never sees.
std::int32_t random_room(std::mt19937& random) {
  const std::int32_t rooms[] = {0, 1, 2, 50, 100, 101, -3};
  return rooms[random() % std::size(rooms)];
}

Edit random_edit(const Pyramid& pyramid, std::mt19937& random) {
  const std::int32_t room = random_room(random);
  const std::size_t size = pyramid.objects(room).size();
  const auto any = [&random](std::size_t below) {
    return static_cast<std::size_t>(random() % below);
  };
  switch (random() % 7) {
    case 0:
      return Edit{
          InsertObjects{room, pyramid.holds(room) ? any(size + 1) : 0, random_object(random)}};
    case 1: {
      // A run, as a paste or a duplicate puts in.
      ObjectList run;
      for (std::size_t i = 1 + any(5); i > 0; --i) run.push_back(random_object(random));
      return Edit{InsertObjects{room, pyramid.holds(room) ? any(size + 1) : 0, std::move(run)}};
    }
    case 2:
      if (size > 0) {
        const std::size_t index = any(size);
        return Edit{RemoveObjects{room, index, random() % 2 ? 1 : 1 + any(size - index)}};
      }
      break;
    case 3:
      if (size > 0) return Edit{MoveObject{room, any(size), any(size)}};
      break;
    case 4:
      if (size > 0) return Edit{ReplaceObject{room, any(size), random_object(random)}};
      break;
    case 5: {
      std::optional<ObjectList> list;
      if (random() % 3 != 0) {
        list.emplace();
        for (std::size_t i = any(12); i > 0; --i) list->push_back(random_object(random));
      }
      return Edit{ReplaceRoom{room, std::move(list)}};
    }
    default:
      break;
  }
  // Two rooms in one step.
  EditGroup group;
  group.edits.push_back(
      Edit{InsertObjects{room, pyramid.holds(room) ? size : 0, random_object(random)}});
  group.edits.push_back(Edit{InsertObjects{0, pyramid.objects(0).size(), random_object(random)}});
  return Edit{std::move(group)};
}

}  // namespace

TEST(LiveCheck, EqualsAFreshCheckOfThePyramidAfterAnySequenceOfChanges) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    Document document;
    LiveCheck live(document);
    // What changed besides the rooms the live check names: only a new pyramid may change every room.
    PyramidCheck before = live.report();
    bool replaced = false;
    const Subscription watch = document.subscribe(
        [&](const DocumentChange& change) { replaced = replaced || change.pyramid_replaced; });
    for (int step = 0; step < 150; ++step) {
      replaced = false;
      switch (random() % 10) {
        case 0:
          document.undo();
          break;
        case 1:
          document.redo();
          break;
        case 2:
          document.set_current_room(random_room(random));
          break;
        case 3:
          if (random() % 8 == 0) {
            Pyramid pyramid = Pyramid::fresh();
            pyramid.set_room(2, {random_object(random), random_object(random)});
            document.replace_pyramid(std::move(pyramid), std::nullopt);
          }
          break;
        default:
          document.apply(random_edit(document.pyramid(), random), "step", std::nullopt);
          break;
      }
      ASSERT_EQ(live.report(), check_pyramid(document.pyramid())) << "after step " << step;
      const std::vector<std::int32_t>& changed = live.rooms_changed();
      for (int room = 0; room <= MAX_ROOMS && !replaced; ++room)
        if (std::find(changed.begin(), changed.end(), room) == changed.end()) {
          ASSERT_EQ(live.room(room), before.rooms[static_cast<std::size_t>(room)])
              << "room " << room << " left out";
        }
      before = live.report();
    }
  }
}

TEST(LiveCheck, KeepsTheTotalAndTheCapacityErrorInStepWithOneRoomsGrowth) {
  // A room filled to the game's room data, then one object more: the
  // pyramid no longer fits, and undoing that object makes it fit again.
  const RoomObject wall = RoomObject::dragged("rect", "wall", 1, 5, 2, 2);
  const int per_wall = check_room(0, {&wall, 1}).bytes;
  ASSERT_GT(per_wall, 0);
  Document document;
  LiveCheck live(document);
  document.apply(Edit{ReplaceRoom{0, ObjectList(ROOM_DATA_CAPACITY / per_wall, wall)}}, "Fill",
                 std::nullopt);
  EXPECT_FALSE(live.report().capacity_error);
  document.apply(Edit{InsertObjects{0, 0, wall}}, "Add", std::nullopt);
  EXPECT_TRUE(live.report().capacity_error);
  EXPECT_EQ(live.report(), check_pyramid(document.pyramid()));
  document.undo();
  EXPECT_FALSE(live.report().capacity_error);
  EXPECT_EQ(live.report(), check_pyramid(document.pyramid()));
}

TEST(LiveCheck, NamesTheRoomsThatDrawARoomThroughTheirCopies) {
  Document document;
  LiveCheck live(document);
  const auto put = [&](int room, std::vector<RoomObject> objects) {
    document.apply(Edit{ReplaceRoom{room, ObjectList(objects.begin(), objects.end())}}, "Put",
                   std::nullopt);
  };
  put(7, {RoomObject::special("copy", 3)});
  put(0, {RoomObject::special("copy_m", 7), RoomObject::special("copy", 9)});
  put(3, {RoomObject::special("copy", 3)});   // itself: not among the others
  put(50, {RoomObject::special("copy", 2)});  // another room
  EXPECT_EQ(live.rooms_copying(3), (std::vector<int>{0, 7}));
  EXPECT_EQ(live.rooms_copying(7), (std::vector<int>{0}));
  EXPECT_TRUE(live.rooms_copying(0).empty());
  put(7, {});
  EXPECT_TRUE(live.rooms_copying(3).empty());
}
