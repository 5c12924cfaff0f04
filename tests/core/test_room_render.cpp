// The default screen and the render pass's grid.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "render/room_render.hpp"

namespace brakmoor {
namespace {

// A row of the grid as letters: V frame_v, H frame_h, U frame_bottom, W wall,
// K bricks, E empty, . unset, ? anything else.
std::string row_letters(const RoomGrid& grid, int row) {
  // One letter is added per column, so the result has GRID_WIDTH characters and an index into it
  // is a column of the grid.
  std::string text;
  for (int column = 0; column < GRID_WIDTH; ++column) {
    const ChunkId id = grid.at(row, column);
    // An unset cell has no chunk to look up, so it gets the empty key and becomes a dot without a
    // call to chunk_key.
    const std::string key = id == NO_CHUNK ? "" : chunk_key(id);
    // Only the chunk with offsets 0_0 of each tile has a letter. Another part of the same tile
    // would show as a question mark and fail the comparison.
    if (key.empty())
      text += '.';
    else if (key == "frame_v_0_0")
      text += 'V';
    else if (key == "frame_h_0_0")
      text += 'H';
    else if (key == "frame_bottom_0_0")
      text += 'U';
    else if (key == "wall_0_0")
      text += 'W';
    else if (key == "bricks_0_0")
      text += 'K';
    else if (key == "empty_0_0")
      text += 'E';
    else
      text += '?';
  }
  return text;
}

// Rows 0 to 4 of the default screen. The dots inside the two frames are cells that nothing draws,
// which is different from E, a cell drawn with the empty tile.
const std::vector<std::string> kDefaultRows = {
    "VHHHHHHHHHHVWWWWWWWWWWWWWVHHHHHHHHHHHHHV", "V..........VWWWWWWWWWWWWWV.............V",
    "V..........VWWWWWWWWWWWWWV.............V", "VUUUUUUUUUUVWWWWWWWWWWWWWVUUUUUUUUUUUUUV",
    "WKWKWKWKWKWKWKWKWKWKWKWKWKWKWKWKWKWKWKWK",
};
const std::string kUnsetRow(GRID_WIDTH, '.');

// The order matters because later objects draw over earlier ones, and the other tests here draw
// this list from front to back.
TEST(DefaultScreen, HoldsItsObjectsInOrder) {
  const ObjectList& objects = create_hardcoded_default_screen();
  // The 103 objects are 62 frame points, one 13 by 4 wall, 20 single walls on the even columns of
  // row 4 and 20 single bricks on its odd columns. The indexes below pick the ends of these runs:
  // walls from 63 to 82, bricks from 83 to 102.
  ASSERT_EQ(objects.size(), 103u);
  EXPECT_EQ(objects[0], RoomObject::placed("point", "frame_bottom", 1, 3));
  EXPECT_EQ(objects[10], RoomObject::placed("point", "frame_bottom", 26, 3));
  EXPECT_EQ(objects[23], RoomObject::placed("point", "frame_v", 0, 3));
  EXPECT_EQ(objects[26], RoomObject::placed("point", "frame_v", 0, 0));
  EXPECT_EQ(objects[27], RoomObject::placed("point", "frame_v", 11, 3));
  EXPECT_EQ(objects[39], RoomObject::placed("point", "frame_h", 1, 0));
  EXPECT_EQ(objects[62], RoomObject::dragged("rect", "wall", 12, 0, 13, 4));
  EXPECT_EQ(objects[63], RoomObject::dragged("rect", "wall", 0, 4, 1, 1));
  EXPECT_EQ(objects[82], RoomObject::dragged("rect", "wall", 38, 4, 1, 1));
  EXPECT_EQ(objects[83], RoomObject::dragged("line", "bricks", 1, 4, 1, 1));
  EXPECT_EQ(objects[102], RoomObject::dragged("line", "bricks", 39, 4, 1, 1));
  int points = 0, frame = 0;
  for (const RoomObject& o : objects) {
    // A comparison adds 1 when it holds and 0 when it does not. Both counts reaching 62 fits the
    // points being the frame pieces and the walls and bricks being neither.
    points += o.type_or_empty() == "point";
    frame += o.subtype_or_empty().starts_with("frame_");
  }
  EXPECT_EQ(points, 62);
  EXPECT_EQ(frame, 62);
}

TEST(RenderPass, AnEmptyRoomShowsTheFiveDefaultRows) {
  Pyramid rooms = Pyramid::fresh();
  for (int room : {0, 57, 99, 250}) {  // 250: absent, drawn as an empty room
    const RoomGrid grid = render_room_grid(rooms, room, 1);
    for (int row = 0; row < 5; ++row) EXPECT_EQ(row_letters(grid, row), kDefaultRows[row]) << room;
    for (int row = 5; row < GRID_HEIGHT; ++row)
      EXPECT_EQ(row_letters(grid, row), kUnsetRow) << room;
  }
}

// Room 100 gets the default screen without its walls and bricks, so row 4 is wholly unset and the
// block between the two frames disappears.
TEST(RenderPass, Room100KeepsOnlyTheFrame) {
  const RoomGrid grid = render_room_grid(Pyramid::fresh(), 100, 1);
  for (int row = 0; row < 4; ++row) {
    std::string expected = kDefaultRows[row];
    // The wall block starts at column 12 and is 13 wide, so its last column is 12 + 13 - 1 = 24.
    for (int column = 12; column <= 24; ++column) expected[column] = '.';
    EXPECT_EQ(row_letters(grid, row), expected);
  }
  EXPECT_EQ(row_letters(grid, 4), kUnsetRow);
}

TEST(RenderPass, TheRoomCoversTheDefaultScreenAtTheViewLevel) {
  Pyramid rooms = Pyramid::fresh();
  // The level object applies to what follows it in the list. The first rectangle belongs to level
  // 1, the one in column 39 to level 2.
  rooms.set_room(3,
                 {RoomObject::dragged("rect", "empty", 0, 0, 2, 5), RoomObject::special("level", 2),
                  RoomObject::dragged("rect", "empty", 39, 0, 1, 5)});
  const RoomGrid level1 = render_room_grid(rooms, 3, 1);
  // Columns 0 and 1 turn from V and H to E, while column 39 keeps its V because the level 2
  // rectangle is not drawn yet.
  EXPECT_EQ(row_letters(level1, 0), "EEHHHHHHHHHVWWWWWWWWWWWWWVHHHHHHHHHHHHHV");
  EXPECT_EQ(row_letters(level1, 4), "EEWKWKWKWKWKWKWKWKWKWKWKWKWKWKWKWKWKWKWK");
  const RoomGrid level2 = render_room_grid(rooms, 3, 2);
  EXPECT_EQ(row_letters(level2, 4), "EEWKWKWKWKWKWKWKWKWKWKWKWKWKWKWKWKWKWKWE");
}

// The render pass keeps the default screen's drawing from one pass to the
// next: it must stay what drawing the default screen and then the room gives,
// at every view level, whatever the rooms hold.
TEST(RenderPass, DrawsTheDefaultScreenThenTheRoomAtEveryViewLevel) {
  // The references are nested on purpose: room 100 copies room 3, which itself refers to room 5.
  // The kept default drawing is thus also tested against rooms that draw other rooms.
  Pyramid rooms = Pyramid::fresh();
  rooms.set_room(
      3, {RoomObject::dragged("rect", "empty", 0, 0, 3, 5), RoomObject::special("level", 2),
          RoomObject::special("copy_m", 5), RoomObject::dragged("rect", "empty", 39, 0, 1, 5)});
  rooms.set_room(5, {RoomObject::dragged("rect", "fire", 4, 1, 6, 2)});
  rooms.set_room(100,
                 {RoomObject::dragged("rect", "wall", 0, 0, 1, 1), RoomObject::special("copy", 3)});
  // One pyramid serves all the passes, and room 100, which uses a different default screen, comes
  // between two rooms that use the full one. A kept drawing that leaked from one room or level
  // into the next would show up as a difference.
  for (int room : {3, 5, 100, 250})
    for (int level : {std::numeric_limits<int>::min(), -1, 0, 1, 2, 3, EVERY_LEVEL}) {
      // Starts unset for each pair of room and level, so the expected grid owes nothing to an
      // earlier pass.
      RoomGrid expected;
      const ObjectList& defaults = create_hardcoded_default_screen();
      ObjectList frame;
      // Room 100 is drawn over the frame objects alone, so they are picked out here by their
      // subtype prefix.
      for (const RoomObject& o : defaults)
        if (o.subtype_or_empty().starts_with("frame_")) frame.push_back(o);
      // The default screen must be drawn first. With the two calls swapped it would cover the
      // room's own tiles.
      render_object_list(rooms, room == 100 ? frame : defaults, expected, false, false, 0, level);
      render_object_list(rooms, rooms.objects(room), expected, false, false, 0, level);
      EXPECT_EQ(render_room_grid(rooms, room, level), expected)
          << "room " << room << " level " << level;
    }
}

TEST(RenderPass, HiddenCellsAreWhatEveryLevelDrawsWhereTheViewLevelDiffers) {
  Pyramid rooms = Pyramid::fresh();
  // Level 3 carves a space out of a level-1 wall and puts a wall on an empty cell.
  rooms.set_room(3,
                 {RoomObject::dragged("rect", "wall", 0, 10, 4, 1), RoomObject::special("level", 3),
                  RoomObject::dragged("rect", "empty", 1, 10, 2, 1),
                  RoomObject::dragged("rect", "wall", 30, 20, 1, 1)});
  // This grid stands for the finished room and is the reference that each view level is compared
  // with.
  const RoomGrid every = render_room_grid(rooms, 3, EVERY_LEVEL);
  const ChunkId wall = chunk_id("wall", 0, 0);
  const ChunkId space = chunk_id("empty", 0, 0);
  // Each entry is a row, a column and the chunk that the every-level grid has there. The wall
  // covers columns 0 to 3 of row 10 and the space columns 1 and 2, so just those two cells differ,
  // followed by the new wall at row 20, column 30.
  EXPECT_EQ(hidden_cells(render_room_grid(rooms, 3, 1), every),
            (std::vector<HiddenCell>{{10, 1, space}, {10, 2, space}, {20, 30, wall}}));
  EXPECT_TRUE(hidden_cells(render_room_grid(rooms, 3, 3), every).empty());
  // No object here has a level above 3, so a view level of 4 already draws everything.
  EXPECT_EQ(every, render_room_grid(rooms, 3, 4));
}

// The level is the second piece when the text is split at single spaces, and that piece must be a
// whole number from end to end. Anything else falls back to 1, so "3.5" gives 1 and not 3. A sign
// is accepted, and a number too large for an int stops at 2147483647.
TEST(ViewLevel, ReadsTheChoosersSecondWord) {
  struct Case {
    const char* text;
    int level;
  };
  for (const Case& c : std::vector<Case>{{"Level 1", 1},
                                         {"Level 3", 3},
                                         {"Level 4", 4},
                                         {"Level", 1},
                                         {"", 1},
                                         {"Level x", 1},
                                         {"Level  3", 1},  // the second piece is empty
                                         {"Level 2 extra", 2},
                                         {"Level +2", 2},
                                         {"Level -1", -1},
                                         {"Level 3.5", 1},
                                         {"Level 99999999999", 2147483647}}) {
    EXPECT_EQ(view_level_from_text(c.text), c.level) << c.text;
  }
}

}  // namespace
}  // namespace brakmoor
