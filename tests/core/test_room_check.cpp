// The pyramid report: bytes per room, total, export errors and game warnings.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "export/game_file.hpp"
#include "export/room_check.hpp"
#include "export/room_script.hpp"
#include "tests/support/example_room.hpp"

using namespace brakmoor;
using test::example_room;

namespace {

// Round brackets pick the constructor that takes a count and a value, so repeated(skull, 9) gives
// nine equal skulls at indexes 0 to 8. The count must not be negative, since the cast would turn
// it into a huge size.
ObjectList repeated(const RoomObject& object, int count) { return ObjectList(static_cast<std::size_t>(count), object); }

}  // namespace

TEST(RoomCheck, ExampleRoomIsTwentyBytesWithoutRemarks) {
  const RoomCheck check = check_room(4, example_room());
  EXPECT_EQ(check.room, 4);
  EXPECT_EQ(check.bytes, 20);
  EXPECT_TRUE(check.errors.empty());
  EXPECT_TRUE(check.warnings.empty());
}

// Each count limit is tried at exactly 8 and then above it, so a comparison that is off by one
// fails on one side. The warning carries the zero-based index of the first object past the limit,
// while its text gives the final count.
TEST(RoomCheck, WarnsAboutTheGamesLimitsAtTheObjectThatGoesOver) {
  const RoomObject key = RoomObject::placed("item", "item_key_red", 1, 1);
  const RoomObject door = RoomObject::placed("door", "door_red", 1, 5);
  const RoomObject skull = RoomObject::placed("enemy", "enemy_skull", 2, 10);
  const RoomObject wall = RoomObject::dragged("rect", "wall", 0, 0, 2, 2);

  ObjectList eight = repeated(key, 4);
  for (const auto& d : repeated(door, 4)) eight.push_back(d);
  // The wall takes index 0 without counting as an item or door, so the keys sit at 1 to 4 and the
  // doors at 5 to 8. The torch added next is the ninth counted object but has index 9, which tells
  // the two numbers apart.
  eight.insert(eight.begin(), wall);
  EXPECT_TRUE(check_room(0, eight).warnings.empty());
  eight.push_back(RoomObject::placed("item", "item_torch", 5, 5));
  eight.push_back(key);
  EXPECT_EQ(check_room(0, eight).warnings,
            (std::vector<RoomProblem>{{9, "torch 6 6", "10 items and doors, more than the 8 a room can hold"}}));

  EXPECT_TRUE(check_room(0, repeated(skull, 8)).warnings.empty());
  EXPECT_EQ(check_room(0, repeated(skull, 9)).warnings,
            (std::vector<RoomProblem>{{8, "skull 3 12", "9 enemies, more than the 8 a room can hold"}}));

  const RoomObject snake = RoomObject::placed("enemy", "enemy_snake", 2, 10);
  EXPECT_TRUE(check_room(0, ObjectList{snake, skull}).warnings.empty());
  // Both spider kinds must clash with a snake. The snake comes last here, so the warning lands on
  // index 2, the object that completes the pair.
  for (const char* spider : {"enemy_spider", "enemy_spider_f"}) {
    const auto warnings = check_room(0, ObjectList{RoomObject::placed("enemy", spider, 4, 10), skull, snake}).warnings;
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].object, 2u);
    EXPECT_EQ(warnings[0].reason, "a snake and a spider in the same room, which the game does not allow");
  }
}

TEST(RoomCheck, ReportsEveryFailingLineAtItsObjectAndCountsTheRest) {
  ObjectList room = example_room();
  room.insert(room.begin() + 1, RoomObject::placed("door", "door_white", 3, 0));  // script row 1
  // The example room has 8 objects and the door inserted at index 1 makes 9, so this skull gets
  // index 9 and the triangle after it 10.
  room.push_back(RoomObject::placed("enemy", "enemy_skull", 16, 23));
  room.push_back(RoomObject::triangle("wall", 1, 1, "broom", 3));
  const RoomCheck check = check_room(6, room);
  // Script positions count from 1, and enemy rows are one further down: door row 0 becomes 1,
  // while the skull at column 16, row 23 becomes 17 and 25.
  EXPECT_EQ(check.errors,
            (std::vector<RoomProblem>{
                {1, "door_w 4 1", "door row 1 is outside rows 2 to 25"},
                {9, "skull 17 25", "enemy row 25 is outside rows 9 to 24"},
                {10, "wall_t 2 2 broom 3", "the line contains \"room\" and would be taken for a room header"}}));
  // Lines with an error add no bytes, so the size is still the example room's 20.
  EXPECT_EQ(check.bytes, 20);
  EXPECT_EQ(problem_text(6, check.errors[0]), "room 6, object 2: \"door_w 4 1\": door row 1 is outside rows 2 to 25");
}

TEST(RoomCheck, PyramidReportListsEveryRoomsErrorsAndTheCapacity) {
  Pyramid pyramid = Pyramid::fresh();
  pyramid.set_room(4, example_room());
  pyramid.set_room(9, {RoomObject::placed("enemy", "enemy_skull", 16, 23), RoomObject::placed("door", "door_red", 1, 0)});
  pyramid.set_room(30, {RoomObject::special("copy", 300)});
  pyramid.set_room(200, {RoomObject::special("copy", 300)});  // never exported: not checked
  const PyramidCheck report = check_pyramid(pyramid);
  ASSERT_EQ(report.rooms.size(), 101u);
  EXPECT_EQ(report.rooms[4].bytes, 20);
  EXPECT_EQ(report.total_bytes, 20);
  EXPECT_EQ(report.rooms[9].errors.size(), 2u);
  // Both objects of room 9 fail and room 30 adds the third error; the first error is the one in
  // the lowest room number.
  EXPECT_EQ(report.error_count(), 3u);
  EXPECT_EQ(report.first_error()->room, 9);
  EXPECT_EQ(report.rooms[30].errors.at(0).reason, "room number 300 is outside the rooms 0 to 100");
  EXPECT_FALSE(report.capacity_error);
  EXPECT_FALSE(report.exportable());

  Pyramid full = Pyramid::fresh();
  for (int room = 0; room <= 100; ++room)
    full.set_room(room, repeated(RoomObject::dragged("rect", "fire", 0, 0, 1, 1), 51));  // 204 bytes
  PyramidCheck over = check_pyramid(full);
  // 101 rooms of 204 bytes give 20604, which is 348 over the limit. The error count of 1 is the
  // capacity error itself, as the rooms have none.
  EXPECT_EQ(over.total_bytes, 101 * 204);
  EXPECT_EQ(over.error_count(), 1u);
  ASSERT_TRUE(over.capacity_error);
  EXPECT_EQ(over.capacity_error->message(), "the room data takes 20604 bytes, more than the 20256 bytes available");

  // Rechecking one room after a change keeps the total and the capacity in step.
  full.set_room(7, {});
  // Both rooms are emptied before either is rechecked, so after the first call the report still
  // holds room 8's old 204 bytes: 20604 - 204 = 20400, still too many. The second call brings it
  // to 20196, which fits, and the capacity error must go.
  full.set_room(8, {});
  recheck_room(over, full, 7);
  EXPECT_TRUE(over.capacity_error);
  recheck_room(over, full, 8);
  EXPECT_EQ(over, check_pyramid(full));
  EXPECT_TRUE(over.exportable());
}

TEST(RoomCheck, JsonReportHoldsEveryRoomAndProblem) {
  Pyramid pyramid = Pyramid::fresh();
  pyramid.set_room(4, example_room());
  pyramid.set_room(9, {RoomObject::placed("item", "item_sword", 1, 1), RoomObject::placed("enemy", "enemy_skull", 16, 23)});
  const nlohmann::json report = nlohmann::json::parse(check_report_json(check_pyramid(pyramid)));
  ASSERT_EQ(report["rooms"].size(), 101u);
  EXPECT_EQ(report["rooms"][4], nlohmann::json::parse(R"({"room": 4, "bytes": 20, "errors": [], "warnings": []})"));
  // The skull has index 1 in the room, but the JSON counts objects from 1. It adds no bytes, so
  // the total below is 20 plus 2 for the sword.
  EXPECT_EQ(report["rooms"][9]["errors"],
            nlohmann::json::parse(R"([{"object": 2, "line": "skull 17 25", "reason": "enemy row 25 is outside rows 9 to 24"}])"));
  EXPECT_EQ(report["total_bytes"], 22);
  EXPECT_EQ(report["capacity"], 20256);
  EXPECT_TRUE(report["capacity_error"].is_null());
  EXPECT_EQ(report["error_count"], 1);
  EXPECT_EQ(report["exportable"], false);
  // Keys in a fixed order, for scripts that read it as text.
  const std::string text = check_report_json(check_pyramid(Pyramid()));
  // A parsed json object sorts its keys, so their order can only be tested on the text itself.
  EXPECT_TRUE(text.starts_with("{\n  \"rooms\": [\n    {\n      \"room\": 0,\n      \"bytes\": 0,")) << text.substr(0, 80);
  EXPECT_TRUE(text.ends_with("\"total_bytes\": 0,\n  \"capacity\": 20256,\n  \"capacity_error\": null,\n"
                             "  \"error_count\": 0,\n  \"exportable\": true\n}")) << text;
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
  // Comparing room by room catches wrong sizes that cancel out in the total. n_bytes is shifted by
  // one: room 0 is at index 1 and room 100 at index 101.
  for (int room = 0; room <= 100; ++room)
    EXPECT_EQ(report.rooms[static_cast<std::size_t>(room)].bytes, decoder.n_bytes[static_cast<std::size_t>(room) + 1]);
}
