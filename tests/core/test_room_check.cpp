// The pyramid report: bytes per room, total, export errors and game warnings.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "export/game_file.hpp"
#include "export/room_check.hpp"
#include "export/room_script.hpp"
#include "model/object_kinds.hpp"
#include "tests/support/example_room.hpp"

using namespace brakmoor;
using test::example_room;

namespace {

// Builds a room list of equal objects, which is how the tests below push a room past an object
// limit or the pyramid past its byte capacity. The count must not be negative, because the cast to
// an unsigned size would turn it into a huge one.
ObjectList repeated(const RoomObject& object, int count) {
  return ObjectList(static_cast<std::size_t>(count), object);
}

}  // namespace

TEST(RoomCheck, ExampleRoomIsTwentyBytesWithoutRemarks) {
  const RoomCheck check = check_room(4, example_room());
  EXPECT_EQ(check.room, 4);
  EXPECT_EQ(check.bytes, 20);
  EXPECT_TRUE(check.errors.empty());
  EXPECT_TRUE(check.warnings.empty());
}

// The warning stands at the first object over the limit, while its text gives the room's full
// count, so a room yields one warning however far it goes over.
TEST(RoomCheck, WarnsAboutTheGamesLimitsAtTheObjectThatGoesOver) {
  const RoomObject key = RoomObject::placed("item", "item_key_red", 1, 1);
  const RoomObject door = RoomObject::placed("door", "door_red", 1, 5);
  const RoomObject skull = RoomObject::placed("enemy", "enemy_skull", 2, 10);
  const RoomObject wall = RoomObject::dragged("rect", "wall", 0, 0, 2, 2);

  // The wall goes in front, so the keys are objects 1 to 4 and the doors 5 to 8. That shows both
  // that walls are not counted and that the reported index is the position in the room, not among
  // the counted objects.
  ObjectList eight = repeated(key, 4);
  for (const auto& d : repeated(door, 4)) eight.push_back(d);
  eight.insert(eight.begin(), wall);
  EXPECT_TRUE(check_room(0, eight).warnings.empty());
  // The torch at index 9 is the ninth counted object and the key after it the tenth, hence a
  // warning at object 9 that speaks of 10. The torch placed at 5, 5 reads "torch 6 6" because
  // command lines count from 1.
  eight.push_back(RoomObject::placed("item", "item_torch", 5, 5));
  eight.push_back(key);
  EXPECT_EQ(check_room(0, eight).warnings,
            (std::vector<RoomProblem>{
                {9, "torch 6 6", "10 items and doors, more than the 8 a room can hold"}}));

  EXPECT_TRUE(check_room(0, repeated(skull, 8)).warnings.empty());
  EXPECT_EQ(
      check_room(0, repeated(skull, 9)).warnings,
      (std::vector<RoomProblem>{{8, "skull 3 12", "9 enemies, more than the 8 a room can hold"}}));

  const RoomObject snake = RoomObject::placed("enemy", "enemy_snake", 2, 10);
  EXPECT_TRUE(check_room(0, ObjectList{snake, skull}).warnings.empty());
  for (const char* spider : {"enemy_spider", "enemy_spider_f"}) {
    // The spider comes first and the skull sits between, so the expected index 2 is the snake, the
    // object that completes the forbidden pair.
    const auto warnings =
        check_room(0, ObjectList{RoomObject::placed("enemy", spider, 4, 10), skull, snake})
            .warnings;
    // Stops the test here on a wrong count, since indexing an empty vector below would be
    // undefined.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].object, 2u);
    EXPECT_EQ(warnings[0].reason,
              "a snake and a spider in the same room, which the game does not allow");
  }
}

// A line that fails adds an error but no bytes, and checking goes on with the objects after it.
TEST(RoomCheck, ReportsEveryFailingLineAtItsObjectAndCountsTheRest) {
  ObjectList room = example_room();
  room.insert(room.begin() + 1, RoomObject::placed("door", "door_white", 3, 0));  // script row 1
  // The example room holds 8 objects; the inserted door makes 9, so this skull has index 9 and the
  // triangle index 10. Enemy rows are shifted by 2 in the command line, so row 23 becomes 25, one
  // past the last allowed row.
  room.push_back(RoomObject::placed("enemy", "enemy_skull", 16, 23));
  // The direction "broom" is there only because it contains the letters "room".
  room.push_back(RoomObject::triangle("wall", 1, 1, "broom", 3));
  const RoomCheck check = check_room(6, room);
  EXPECT_EQ(check.errors,
            (std::vector<RoomProblem>{
                {1, "door_w 4 1", "door row 1 in the command line is outside rows 2 to 25"},
                {9, "skull 17 25", "enemy row 25 in the command line is outside rows 9 to 24"},
                {10, "wall_t 2 2 broom 3",
                 "the line contains \"room\" and would be taken for a room header"}}));
  // Still the 20 bytes of the example room alone: none of the three failing objects counts.
  EXPECT_EQ(check.bytes, 20);
  // The stored index starts at 0 but the printed object number at 1, so index 1 reads "object 2".
  EXPECT_EQ(problem_line(Severity::error, 6, check.errors[0]),
            "error: room 6, object 2: \"door_w 4 1\": door row 1 in the command line is outside "
            "rows 2 to 25");
}

TEST(RoomCheck, PyramidReportListsEveryRoomsErrorsAndTheCapacity) {
  Pyramid pyramid = Pyramid::fresh();
  pyramid.set_room(4, example_room());
  pyramid.set_room(9, {RoomObject::placed("enemy", "enemy_skull", 16, 23),
                       RoomObject::placed("door", "door_red", 1, 0)});
  pyramid.set_room(30, {RoomObject::special("copy", 300)});
  pyramid.set_room(200, {RoomObject::special("copy", 300)});  // never exported: not checked
  const PyramidCheck report = check_pyramid(pyramid);
  // Rooms 0 to 100 each get an entry, empty ones included, so a room number can be used directly
  // as an index into the list.
  ASSERT_EQ(report.rooms.size(), 101u);
  EXPECT_EQ(report.rooms[4].bytes, 20);
  EXPECT_EQ(report.total_bytes, 20);
  EXPECT_EQ(report.rooms[9].errors.size(), 2u);
  // Two errors from room 9 and one from room 30; the same bad copy in room 200 adds nothing.
  EXPECT_EQ(report.error_count(), 3u);
  EXPECT_EQ(report.first_error()->room, 9);
  EXPECT_EQ(report.rooms[30].errors.at(0).reason,
            "room number 300 in the command line is outside the rooms 0 to 100");
  EXPECT_FALSE(report.capacity_error);
  EXPECT_FALSE(report.exportable());

  Pyramid full = Pyramid::fresh();
  // Each fire rectangle takes 4 bytes, so 51 of them make 204 per room and 101 rooms make 20604,
  // over the 20256 available.
  for (int room = 0; room <= 100; ++room)
    full.set_room(room,
                  repeated(RoomObject::dragged("rect", "fire", 0, 0, 1, 1), 51));  // 204 bytes
  PyramidCheck over = check_pyramid(full);
  EXPECT_EQ(over.total_bytes, 101 * 204);
  // The capacity error counts as one error of the pyramid, although no single room has an error of
  // its own.
  EXPECT_EQ(over.error_count(), 1u);
  ASSERT_TRUE(over.capacity_error);
  // Rooms 0 to 98 take 20196 bytes; room 99 would end at 20400.
  EXPECT_EQ(over.capacity_error->message(),
            "the room data takes 20604 bytes, more than the 20256 bytes available; from room 99 on "
            "the data does not "
            "fit");
  EXPECT_EQ(over.first_room_past_capacity, 99);
  EXPECT_FALSE(over.past_capacity(98));
  EXPECT_TRUE(over.past_capacity(99) && over.past_capacity(100));

  // Rechecking one room after a change keeps the total and the capacity in step.
  full.set_room(7, {});
  // Both rooms are emptied before either is rechecked. The report therefore still holds 204 bytes
  // for room 8 after the first recheck: 20400 in total, too much. The second brings it to 20196,
  // which fits.
  full.set_room(8, {});
  recheck_room(over, full, 7);
  EXPECT_TRUE(over.capacity_error);
  recheck_room(over, full, 8);
  // Comparing with a full check proves that rechecking single rooms leaves no stale total, error
  // or first room past the capacity behind.
  EXPECT_EQ(over, check_pyramid(full));
  EXPECT_TRUE(over.exportable());
}

TEST(RoomCheck, JsonReportHoldsEveryRoomAndProblem) {
  Pyramid pyramid = Pyramid::fresh();
  pyramid.set_room(4, example_room());
  pyramid.set_room(9, {RoomObject::placed("item", "item_sword", 1, 1),
                       RoomObject::placed("enemy", "enemy_skull", 16, 23)});
  // Parsing makes these comparisons independent of key order and spacing; the text itself is
  // checked at the end of the test.
  const nlohmann::json report = nlohmann::json::parse(check_report_json(check_pyramid(pyramid)));
  ASSERT_EQ(report["rooms"].size(), 101u);
  EXPECT_EQ(report["rooms"][4],
            nlohmann::json::parse(R"({"room": 4, "bytes": 20, "errors": [], "warnings": []})"));
  EXPECT_EQ(
      report["rooms"][9]["errors"],
      nlohmann::json::parse(
          R"([{"object": 2, "line": "skull 17 25", "reason": "enemy row 25 in the command line is outside rows 9 to 24"}])"));
  // The example room's 20 bytes plus 2 for the sword; the failing skull adds none.
  EXPECT_EQ(report["total_bytes"], 22);
  EXPECT_EQ(report["capacity"], 20256);
  EXPECT_TRUE(report["capacity_error"].is_null());
  EXPECT_EQ(report["error_count"], 1);
  EXPECT_EQ(report["exportable"], false);
  // Keys in a fixed order, for scripts that read it as text.
  const std::string text = check_report_json(check_pyramid(Pyramid()));
  EXPECT_TRUE(text.starts_with("{\n  \"rooms\": [\n    {\n      \"room\": 0,\n      \"bytes\": 0,"))
      << text.substr(0, 80);
  EXPECT_TRUE(text.ends_with(
      "\"total_bytes\": 0,\n  \"capacity\": 20256,\n  \"capacity_error\": null,\n"
      "  \"first_room_past_capacity\": null,\n  \"error_count\": 0,\n  \"exportable\": true\n}"))
      << text;
}

// Holds the checker's own byte counts against what the decoder really produces from the script, so
// the two cannot drift apart unnoticed. The rooms include the first and the last, with triangles,
// a mirrored copy and a point among their objects.
TEST(RoomCheck, CountsAgreeWithTheExport) {
  Pyramid pyramid = Pyramid::fresh();
  pyramid.set_room(0, example_room());
  pyramid.set_room(
      7, {RoomObject::triangle("empty", 30, 2, "dl", 22), RoomObject::special("copy_m", 0),
          RoomObject::placed("point", "frame_h", 1, 1)});
  pyramid.set_room(100, {RoomObject::triangle("wall", 39, 24, "ul", 25)});
  Decoder decoder(build_room_script(pyramid), {});
  // The export has to run before its room data and byte counts are read below, and a failed one
  // ends the test.
  ASSERT_TRUE(decoder.Export().ok());
  const PyramidCheck report = check_pyramid(pyramid);
  EXPECT_EQ(report.total_bytes, static_cast<int>(decoder.room_data.size()));
  EXPECT_EQ(room_data_size(pyramid), report.total_bytes);
  // The decoder's counts are shifted by one: room 0 is at index 1 and room 100 at index 101.
  for (int room = 0; room <= 100; ++room)
    EXPECT_EQ(report.rooms[static_cast<std::size_t>(room)].bytes,
              decoder.n_bytes[static_cast<std::size_t>(room) + 1]);
}

// A chain is followed from each copy until a room turns up a second time. Room 5 in the fourth
// case is warned about although it is not part of the circle, because its chain leads into one.
// Reaching the same room through two separate copies is no circle.
TEST(RoomCheck, WarnsAtEveryCopyWhoseChainOfCopiesNeverEnds) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, RoomObject>> copies;     // room, copy
    // Must be listed by ascending room, the order in which the report is walked below.
    std::vector<std::pair<int, std::string>> warnings;  // room, reason up to the colon
  };
  const auto copy = [](int room) { return RoomObject::special("copy", room); };
  const auto mirrored = [](int room) { return RoomObject::special("copy_m", room); };
  const std::vector<Case> cases = {
      {"a room that copies itself", {{10, copy(10)}}, {{10, "room 10 copies itself"}}},
      {"mirrored", {{10, mirrored(10)}}, {{10, "room 10 copies itself mirrored"}}},
      {"two rooms that copy each other",
       {{11, copy(12)}, {12, copy(11)}},
       {{11, "room 11 copies room 12, which copies room 11"},
        {12, "room 12 copies room 11, which copies room 12"}}},
      {"a room that copies into a circle",
       {{5, copy(11)}, {11, mirrored(12)}, {12, copy(11)}},
       {{5, "room 5 copies room 11, which copies room 12 mirrored, which copies room 11"},
        {11, "room 11 copies room 12 mirrored, which copies room 11"},
        {12, "room 12 copies room 11, which copies room 12 mirrored"}}},
      {"a chain that ends", {{1, copy(2)}, {2, copy(3)}, {3, mirrored(4)}}, {}},
      {"the same room copied twice, which ends", {{1, copy(2)}, {1, mirrored(2)}}, {}},
      {"a copy of a room the game has not", {{1, copy(300)}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Pyramid pyramid = Pyramid::fresh();
    for (const auto& [room, object] : c.copies) {
      // The wall keeps the copy from being object 0, so a warning that merely defaulted to the
      // first object would be noticed.
      pyramid.enter(room).push_back(RoomObject::dragged("rect", "wall", 0, 0, 2, 2));
      pyramid.enter(room).push_back(object);
    }
    const PyramidCheck report = check_pyramid(pyramid);
    std::vector<std::pair<int, std::string>> found;
    for (const RoomCheck& room : report.rooms)
      for (const RoomProblem& warning : room.warnings) {
        // Each warning stands at its copy, which follows the room's wall.
        EXPECT_TRUE(is_copy(pyramid.objects(room.room)[warning.object]));
        EXPECT_EQ(warning.line,
                  format_object_as_string(pyramid.objects(room.room)[warning.object]));
        // Only the chain before the colon is compared; a reason without a colon would be kept
        // whole.
        found.emplace_back(room.room, warning.reason.substr(0, warning.reason.find(':')));
      }
    EXPECT_EQ(found, c.warnings);
    // Warnings do not stop the export; a copy of no room does, as an error alone.
    EXPECT_EQ(report.exportable(), std::string(c.what) != "a copy of a room the game has not");
  }
}

// The room is 40 columns by 25 rows, and the reasons count both from 1. A wall at column 10, 40
// wide, covers columns 11 to 50, of which 41 to 50 are outside. An upward triangle from row 3 with
// length 10 covers rows 4 down to -5, so -5 to 0 are outside. A ladder at column 39 reaches column
// 41 despite its width of 1, as it takes two columns.
TEST(RoomCheck, WarnsAtObjectsThatReachOutsideTheRoom) {
  struct Case {
    RoomObject object;
    const char* reason;  // "" for none
  };
  const std::vector<Case> cases = {
      {RoomObject::dragged("rect", "wall", 10, 0, 40, 30),
       "reaches columns 41 to 50 and rows 26 to 30"},
      {RoomObject::dragged("rect", "wall", 0, 0, 40, 25), ""},
      {RoomObject::dragged("rect", "fire", 39, 3, 2, 1), "reaches column 41"},
      {RoomObject::triangle("wall", 10, 20, "dr", 15), "reaches rows 26 to 35"},
      {RoomObject::triangle("wall", 10, 3, "ul", 10), "reaches rows -5 to 0"},
      {RoomObject::triangle("wall", 38, 10, "dr", 8), ""},  // the horizontal leg may pass the side
      {RoomObject::dragged("vline", "rope", 4, 10, 1, 20), "reaches rows 26 to 30"},
      {RoomObject::dragged("ladder", "ladder", 39, 2, 1, 4), "reaches column 41"},
      {RoomObject::dragged("hline", "platform", 30, 24, 11, 5),
       "reaches column 41"},                                     // its height is not drawn
      {RoomObject::placed("enemy", "enemy_skull", 16, 23), ""},  // an error already
      {RoomObject::special("copy", 3), ""},
  };
  for (const Case& c : cases) {
    const std::string line = format_object_as_string(c.object);
    SCOPED_TRACE(line);
    // The sword in front is harmless and puts the tested object at index 1.
    const RoomCheck check =
        check_room(0, ObjectList{RoomObject::placed("item", "item_sword", 1, 1), c.object});
    if (*c.reason == '\0') {
      // The streamed message is evaluated only when the expectation fails, so front() is not
      // called on an empty list.
      EXPECT_TRUE(check.warnings.empty()) << check.warnings.front().reason;
      continue;
    }
    ASSERT_EQ(check.warnings.size(), 1u);
    EXPECT_EQ(check.warnings[0].object, 1u);
    EXPECT_EQ(check.warnings[0].line, line);
    EXPECT_EQ(check.warnings[0].reason,
              std::string(c.reason) + ", outside the room; the game may draw past its edge");
  }
}
