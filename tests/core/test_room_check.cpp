// The pyramid report: bytes per room, total, export errors and game warnings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/game_file.hpp"
#include "export/room_check.hpp"
#include "export/room_script.hpp"
#include "tests/support/example_room.hpp"

using namespace brakmoor;
using test::example_room;

namespace {

ObjectList repeated(const RoomObject& object, int count) { return ObjectList(static_cast<std::size_t>(count), object); }

}  // namespace

TEST(RoomCheck, ExampleRoomIsTwentyBytesWithoutRemarks) {
  const RoomCheck check = check_room(4, example_room());
  EXPECT_EQ(check.room, 4);
  EXPECT_EQ(check.bytes, 20);
  EXPECT_FALSE(check.error);
  EXPECT_TRUE(check.warnings.empty());
}

TEST(RoomCheck, WarnsAboutTheGamesLimitsOnARoom) {
  const RoomObject key = RoomObject::placed("item", "item_key_red", 1, 1);
  const RoomObject door = RoomObject::placed("door", "door_red", 1, 5);
  const RoomObject skull = RoomObject::placed("enemy", "enemy_skull", 2, 10);

  ObjectList eight = repeated(key, 4);
  for (const auto& d : repeated(door, 4)) eight.push_back(d);
  EXPECT_TRUE(check_room(0, eight).warnings.empty());
  eight.push_back(RoomObject::placed("item", "item_torch", 5, 5));
  EXPECT_EQ(check_room(0, eight).warnings,
            std::vector<std::string>{"9 items and doors, more than the 8 a room can hold"});

  EXPECT_TRUE(check_room(0, repeated(skull, 8)).warnings.empty());
  EXPECT_EQ(check_room(0, repeated(skull, 9)).warnings,
            std::vector<std::string>{"9 enemies, more than the 8 a room can hold"});

  const RoomObject snake = RoomObject::placed("enemy", "enemy_snake", 2, 10);
  EXPECT_TRUE(check_room(0, ObjectList{snake, skull}).warnings.empty());
  for (const char* spider : {"enemy_spider", "enemy_spider_f"})
    EXPECT_EQ(check_room(0, ObjectList{snake, RoomObject::placed("enemy", spider, 4, 10)}).warnings,
              std::vector<std::string>{"a snake and a spider in the same room, which the game does not allow"});
}

TEST(RoomCheck, ReportsTheFirstFailingLineAndCountsTheRest) {
  ObjectList room = example_room();
  room.insert(room.begin() + 1, RoomObject::placed("door", "door_white", 3, 0));  // script row 1
  room.push_back(RoomObject::placed("enemy", "enemy_skull", 16, 23));
  const RoomCheck check = check_room(6, room);
  ASSERT_TRUE(check.error);
  EXPECT_EQ(check.error->message(), "room 6: \"door_w 4 1\": door row 1 is outside rows 2 to 25");
  EXPECT_EQ(check.bytes, 20);
}

TEST(RoomCheck, LineContainingRoomIsAnError) {
  const RoomCheck check = check_room(3, ObjectList{RoomObject::triangle("wall", 1, 1, "broom", 3)});
  ASSERT_TRUE(check.error);
  EXPECT_EQ(check.error->line, "wall_t 2 2 broom 3");
  EXPECT_EQ(check.bytes, 0);
}

TEST(RoomCheck, PyramidReportListsEveryRoomsErrorAndTheCapacity) {
  Pyramid pyramid = Pyramid::fresh();
  pyramid.set_room(4, example_room());
  pyramid.set_room(9, {RoomObject::placed("enemy", "enemy_skull", 16, 23)});
  pyramid.set_room(30, {RoomObject::special("copy", 300)});
  pyramid.set_room(200, {RoomObject::special("copy", 300)});  // never exported: not checked
  const PyramidCheck report = check_pyramid(pyramid);
  ASSERT_EQ(report.rooms.size(), 101u);
  EXPECT_EQ(report.rooms[4].bytes, 20);
  EXPECT_EQ(report.total_bytes, 20);
  ASSERT_EQ(report.errors.size(), 2u);
  EXPECT_EQ(report.errors[0].room, 9);
  EXPECT_EQ(report.errors[1].message(),
            "room 30: \"copy 300\": room number 300 is outside the rooms 0 to 100");
  EXPECT_FALSE(report.exportable());

  Pyramid full = Pyramid::fresh();
  for (int room = 0; room <= 100; ++room)
    full.set_room(room, repeated(RoomObject::dragged("rect", "fire", 0, 0, 1, 1), 51));  // 204 bytes
  const PyramidCheck over = check_pyramid(full);
  EXPECT_EQ(over.total_bytes, 101 * 204);
  ASSERT_EQ(over.errors.size(), 1u);
  EXPECT_EQ(over.errors[0].message(), "the room data takes 20604 bytes, more than the 20256 bytes available");
}

TEST(RoomCheck, CountsAgreeWithTheExport) {
  Pyramid pyramid = Pyramid::fresh();
  pyramid.set_room(0, example_room());
  pyramid.set_room(7, {RoomObject::triangle("empty", 30, 2, "dl", 22), RoomObject::special("copy_m", 0),
                       RoomObject::placed("point", "frame_h", 1, 1)});
  pyramid.set_room(100, {RoomObject::triangle("wall", 39, 24, "ul", 25)});
  Decoder decoder(build_room_script(pyramid), {});
  ASSERT_TRUE(decoder.Export().ok());
  const PyramidCheck report = check_pyramid(pyramid);
  EXPECT_EQ(report.total_bytes, static_cast<int>(decoder.room_data.size()));
  EXPECT_EQ(room_data_size(pyramid), report.total_bytes);
  for (int room = 0; room <= 100; ++room)
    EXPECT_EQ(report.rooms[static_cast<std::size_t>(room)].bytes, decoder.n_bytes[static_cast<std::size_t>(room) + 1]);
}
