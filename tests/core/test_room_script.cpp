// Command lines of objects and the whole-pyramid room script.

#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>
#include <vector>

#include "export/room_script.hpp"
#include "tests/support/example_room.hpp"

using namespace brakmoor;
using test::example_room;

namespace {

// Splits a script into lines without losing a final empty one, so that line counts and indexes in
// the tests match the text exactly.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) lines.push_back(line);
  // getline reports no empty line after a closing newline. Adding it here makes "a\n" give "a" and
  // "", which differs from plain "a".
  if (!text.empty() && text.back() == '\n') lines.push_back("");
  return lines;
}

// An object and the exact command line it must become.
struct LineCase {
  RoomObject object;
  std::string line;
};

}  // namespace

// Objects count columns and rows from 0 and command lines from 1, so a rectangle at 10, 5 is
// written as 11 6. Sizes, directions and the numbers of copy and level objects pass through
// unchanged.
TEST(RoomScript, EveryToolKindWritesItsCommandLine) {
  const std::vector<LineCase> cases = {
      {RoomObject::dragged("rect", "empty", 10, 5, 6, 2), "space 11 6 6 2"},
      {RoomObject::dragged("rect", "wall", 0, 5, 40, 2), "wall 1 6 40 2"},
      {RoomObject::dragged("rect", "fire", 12, 22, 8, 3), "fire 13 23 8 3"},
      {RoomObject::triangle("empty", 20, 10, "ul", 5), "space_t 21 11 ul 5"},
      {RoomObject::triangle("wall", 3, 12, "dr", 4), "wall_t 4 13 dr 4"},
      // Only the size that belongs to the instruction is written.
      {RoomObject::dragged("line", "bricks", 2, 20, 5, 3), "bricks 3 21 5"},
      {RoomObject::dragged("hline", "platform", 0, 0, 7, 2), "plat 1 1 7"},
      {RoomObject::dragged("hline", "treadmill_left", 4, 9, 3, 1), "tread_l 5 10 3"},
      {RoomObject::dragged("hline", "treadmill_right", 39, 24, 1, 1), "tread_r 40 25 1"},
      {RoomObject::dragged("vline", "rope", 5, 3, 5, 8), "rope 6 4 8"},
      {RoomObject::dragged("vline", "tube", 1, 1, 1, 4), "tube 2 2 4"},
      {RoomObject::dragged("ladder", "ladder", 19, 8, 3, 10), "ladder 20 9 10"},
      {RoomObject::placed("chain", "chain", 7, 2), "chain 8 3"},
      {RoomObject::placed("item", "item_amulet", 1, 1), "amulet 2 2"},
      {RoomObject::placed("item", "item_shield", 1, 1), "shield 2 2"},
      {RoomObject::placed("item", "item_sword", 1, 1), "sword 2 2"},
      {RoomObject::placed("item", "item_torch", 1, 1), "torch 2 2"},
      {RoomObject::placed("item", "item_key_red", 30, 14), "key_r 31 15"},
      {RoomObject::placed("item", "item_key_blue", 0, 0), "key_b 1 1"},
      {RoomObject::placed("item", "item_key_white", 0, 0), "key_w 1 1"},
      {RoomObject::placed("door", "door_red", 0, 1), "door_r 1 2"},
      {RoomObject::placed("door", "door_blue", 5, 10), "door_b 6 11"},
      {RoomObject::placed("door", "door_white", 5, 10), "door_w 6 11"},
      // An enemy's row is the 1-based row of its lower half.
      {RoomObject::placed("enemy", "enemy_skull", 16, 15), "skull 17 17"},
      {RoomObject::placed("enemy", "enemy_skull_f", 2, 7), "skull_f 3 9"},
      {RoomObject::placed("enemy", "enemy_b_skull", 2, 7), "b_skull 3 9"},
      {RoomObject::placed("enemy", "enemy_b_skull_f", 2, 7), "b_skull_f 3 9"},
      {RoomObject::placed("enemy", "enemy_spider", 22, 22), "spider 23 24"},
      {RoomObject::placed("enemy", "enemy_spider_f", 22, 22), "spider_f 23 24"},
      {RoomObject::placed("enemy", "enemy_snake", 36, 23), "snake 37 25"},
      {RoomObject::special("copy", 0), "copy 0"},
      {RoomObject::special("copy_m", 12), "copy_m 12"},
      {RoomObject::special("level", 3), "level 3"},
      // The default screen's points, only possible from a hand-made file.
      {RoomObject::placed("point", "frame_h", 4, 0), "frame_h 5 1"},
  };
  for (const auto& c : cases) EXPECT_EQ(format_object_as_string(c.object), c.line) << c.line;
}

TEST(RoomScript, KeywordFallbackAndTriangleKeyword) {
  // Subtypes outside the keyword map lose every "item_", then every "enemy_".
  EXPECT_EQ(format_object_as_string(RoomObject::placed("item", "item_item_x", 0, 0)), "x 1 1");
  // Shows that the two removals run once each and in that order. "item_" is not in "iteenemy_m_z"
  // at first, and taking out "enemy_" joins "ite" and "m_z" into "item_z", which is not searched
  // again.
  EXPECT_EQ(format_object_as_string(RoomObject::placed("item", "iteenemy_m_z", 0, 0)),
            "item_z 1 1");
  // A special object with an unknown subtype still writes its number and no coordinates.
  EXPECT_EQ(format_object_as_string(RoomObject::special("weird", 5)), "weird 5");
  // A triangle is space_t for "empty" and wall_t for every other subtype.
  EXPECT_EQ(format_object_as_string(RoomObject::triangle("fire", 0, 0, "ur", 2)),
            "wall_t 1 1 ur 2");
  // The enemy row shift follows the subtype, whatever the type.
  EXPECT_EQ(format_object_as_string(RoomObject::placed("item", "enemy_skull", 16, 15)),
            "skull 17 17");
}

TEST(RoomScript, LinesOfOtherSubtypesWriteOnlySizesAboveOne) {
  // The height of 1 is left out. In the next case the width is, so a single number after the row
  // can be either size.
  EXPECT_EQ(format_object_as_string(RoomObject::dragged("hline", "frame_h", 0, 0, 3, 1)),
            "frame_h 1 1 3");
  EXPECT_EQ(format_object_as_string(RoomObject::dragged("vline", "frame_v", 0, 0, 1, 4)),
            "frame_v 1 1 4");
  // When both sizes are above one, the width comes first.
  EXPECT_EQ(format_object_as_string(RoomObject::dragged("line", "frame_v", 0, 0, 2, 2)),
            "frame_v 1 1 2 2");
  EXPECT_EQ(format_object_as_string(RoomObject::dragged("line", "frame_v", 0, 0, 1, 1)),
            "frame_v 1 1");
  // Other types write nothing after the row.
  EXPECT_EQ(format_object_as_string(RoomObject::dragged("rect", "frame_v", 0, 0, 2, 2)),
            "frame_v 1 1");
}

// A missing column or row counts as -1, which the usual shift by one turns into 0. Missing sizes
// count as 0 and are still written for a rectangle.
TEST(RoomScript, MissingFieldsCountAsTheirFallbacks) {
  RoomObject rect;  // no x, y, w or h
  rect.set_text(Field::type, "rect");
  rect.set_text(Field::subtype, "wall");
  EXPECT_EQ(format_object_as_string(rect), "wall 0 0 0 0");

  RoomObject enemy;
  enemy.set_text(Field::type, "enemy");
  enemy.set_text(Field::subtype, "enemy_skull");
  // The enemy shift of two gives -1 + 2 = 1 for the row, while the column gets the usual shift and
  // becomes 0.
  EXPECT_EQ(format_object_as_string(enemy), "skull 0 1");

  RoomObject copy;
  copy.set_text(Field::type, "special");
  copy.set_text(Field::subtype, "copy");
  EXPECT_EQ(format_object_as_string(copy), "copy 0");
}

// The shift to 1-based numbers has to be done in a type wider than int: INT_MAX + 1 is written as
// 2147483648, and INT_MIN + 1 as -2147483647.
TEST(RoomScript, ExtremeCoordinatesDoNotOverflow) {
  EXPECT_EQ(format_object_as_string(RoomObject::placed("item", "item_sword", INT_MAX, INT_MIN)),
            "sword 2147483648 -2147483647");
}

TEST(RoomScript, EmptyPyramidGivesHeadersAndEmptyLines) {
  const std::string script = build_room_script(Pyramid::fresh());
  const auto lines = lines_of(script);
  // Rooms 0 to 100 give a header and an empty line each, 2 * 101 = 202, and the closing "room 101"
  // header is the last one. This has to stop the test on failure, because the loop below indexes
  // the lines without a check.
  ASSERT_EQ(lines.size(), 203u);
  for (int room = 0; room <= 100; ++room) {
    EXPECT_EQ(lines[static_cast<std::size_t>(2 * room)], "room " + std::to_string(room));
    EXPECT_EQ(lines[static_cast<std::size_t>(2 * room + 1)], "");
  }
  EXPECT_EQ(lines.back(), "room 101");
  // The script ends right after the closing header. A newline there would make lines_of return 204
  // lines.
  EXPECT_NE(script.back(), '\n');
}

TEST(RoomScript, ExampleRoomSitsBetweenItsHeaders) {
  Pyramid pyramid;  // only room 4 present: every other room is absent
  pyramid.set_room(4, example_room());
  pyramid.set_room(150, example_room());  // never written
  const auto lines = lines_of(build_room_script(pyramid));
  const std::vector<std::string> expected = {
      "room 4",      "wall 1 6 40 2", "space 11 6 6 2", "wall_t 4 13 dr 4", "ladder 20 9 10",
      "door_b 6 11", "skull 17 17",   "level 3",        "key_r 31 15",      "",
      "room 5"};
  // Absent rooms still take their two lines, so the total is that of an empty pyramid plus one
  // line for each of the 8 objects in room 4.
  ASSERT_EQ(lines.size(), 203u + 8u);
  // Four rooms of two lines come first, which puts the header of room 4 at index 8. The 11 lines
  // from there are that header, the 8 objects, the empty line and the next header.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 8, lines.begin() + 19), expected);
}

// The search looks at the finished command lines and matches "room" anywhere in them, even inside
// a longer word such as "mushroom".
TEST(RoomScript, ObjectLinesContainingRoomAreFound) {
  Pyramid pyramid = Pyramid::fresh();
  pyramid.enter(150).push_back(RoomObject::placed("item", "item_broom", 1, 1));  // never exported
  EXPECT_FALSE(find_header_like_object_line(pyramid));

  pyramid.enter(7).push_back(RoomObject::placed("item", "item_sword", 1, 1));
  // Here the word comes from the direction field, which is written as it stands. The sword before
  // it is harmless, so the search must go on past the first object of a room.
  pyramid.enter(7).push_back(RoomObject::triangle("wall", 2, 3, "room", 4));
  pyramid.enter(9).push_back(RoomObject::placed("item", "item_mushroom", 3, 4));
  // Room 9 has a matching line too, but the search reports the first match in room order, which is
  // in room 7.
  auto error = find_header_like_object_line(pyramid);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->room, 7);
  EXPECT_EQ(error->line, "wall_t 3 4 room 4");
  EXPECT_EQ(error->message(),
            "room 7: \"wall_t 3 4 room 4\": the line contains \"room\" and would be taken for a "
            "room header");
}
