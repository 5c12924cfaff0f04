/*
 * Checks how the pyramid selector lays out its squares, which square a press chooses, how squares
 * are coloured and which rooms are neighbours. Tables with worked numbers pin the single cases,
 * and loops over the rooms check that the rules hold across the whole pyramid. The layout given by
 * room_square is the common ground: the press points are chosen around its squares, and the last
 * test derives every neighbour from them. That test ties neighbour_room to the drawing, so a
 * change to the layout or to the numbering has to be made in both.
 */
#include <gtest/gtest.h>

#include "rules/selector_rules.hpp"

namespace brakmoor {
namespace {

constexpr double kWidth = PYRAMID_CANVAS_WIDTH;

TEST(RoomSquare, WorkedSquaresOnTheFullCanvas) {
  struct Case {
    int room;
    SquareBox square;
  };
  // Squares are 20 wide and 22 apart, which leaves gaps of 2. Row 9 starts at room 81, nine steps
  // left of the middle: 198 - 9 * 22 = 0. Room 100 has a row to itself, straight below room 90.
  const Case cases[] = {
      {0, {198, 0, 218, 20}},      {1, {176, 22, 196, 42}},    {3, {220, 22, 240, 42}},
      {81, {0, 198, 20, 218}},     {90, {198, 198, 218, 218}}, {99, {396, 198, 416, 218}},
      {100, {198, 220, 218, 240}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    EXPECT_EQ(room_square(c.room, kWidth), c.square);
  }
  EXPECT_EQ(room_square(0, kWidth).centre_x(), 208);
  EXPECT_EQ(room_square(0, kWidth).centre_y(), 10);
  EXPECT_EQ(PYRAMID_CANVAS_HEIGHT, 242);
}

TEST(RoomSquare, RowsHoldOddNumbersOfRoomsSideBySide) {
  // Starts at 1 because each square is compared with the one before it.
  for (int room = 1; room < MAX_ROOMS; ++room) {
    const SquareBox s = room_square(room, kWidth);
    const SquareBox before = room_square(room - 1, kWidth);
    // The distance is checked within a row only, since the first room of a row lies far to the
    // left of the last room above it.
    if (s.y1 == before.y1) {
      EXPECT_EQ(s.x1 - before.x1, PYRAMID_PITCH) << room;
    }
    EXPECT_GE(s.x1, 0) << room;
    EXPECT_LE(s.x2, kWidth) << room;
  }
}

// A press that hits no square goes to the nearest one, and a tie goes to the higher room number.
// At x 197 rooms 1 and 2 are both 1 away, so 2 wins, while x 196 still touches room 1. The
// top-right corner is no tie: room 35 is 89 and 110 away along the two axes, room 24 is 111 and
// 88, so 35 is nearer.
TEST(PickRoom, PressPointsChooseTheNearestSquare) {
  struct Case {
    const char* what;
    double x, y;
    int room;
  };
  const Case cases[] = {
      {"inside room 0", 205, 5, 0},
      {"on room 0's number", 208, 10, 0},
      {"gap between rooms 1 and 2 goes to the higher", 197, 30, 2},
      {"gap between rooms 0 and 2 goes to the higher", 208, 21, 2},
      {"left pixel of the gap between 1 and 2", 196, 30, 1},
      {"bottom-left corner below room 81", 0, 241, 81},
      {"top-left corner, equally near rooms 16 and 25", 0, 0, 25},
      {"top-right corner", 417, 0, 35},
      {"bottom-right corner", 417, 241, 99},
      {"room 100", 208, 230, 100},
      {"beside room 100", 150, 235, 87},
      {"room 99", 406, 208, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(pick_room(c.x, c.y, kWidth), c.room);
  }
}

TEST(PickRoom, NothingBeforeTheCanvasIsLaidOut) {
  // A width of 1 stands for a canvas without its real size yet, for which no room may be picked.
  EXPECT_EQ(pick_room(5, 5, 1), std::nullopt);
  EXPECT_FALSE(selector_drawable(1));
  EXPECT_TRUE(selector_drawable(kWidth));
}

TEST(SquareColour, CurrentGoldThenNonEmptyThenEmpty) {
  Pyramid rooms = Pyramid::fresh();
  // A level object draws nothing itself, yet it is enough to make the room count as non-empty.
  rooms.enter(7).push_back(RoomObject::special("level", 2));
  EXPECT_EQ(square_colour(rooms, 7, 7), PYRAMID_COLOR_CURRENT);
  EXPECT_EQ(square_colour(rooms, 7, 0), PYRAMID_COLOR_NON_EMPTY);
  EXPECT_EQ(square_colour(rooms, 8, 0), PYRAMID_COLOR_EMPTY);
  EXPECT_EQ(square_colour(Pyramid(), 8, 0), PYRAMID_COLOR_EMPTY);  // absent room
}

}  // namespace
}  // namespace brakmoor

namespace brakmoor {
namespace {

TEST(NeighbourRoom, RoomsBesideAboveAndBelow) {
  struct Case {
    int room;
    std::optional<int> left, right, up, down;
  };
  // Row n, counted from 0, has 2n + 1 rooms, so the room below is 2n + 2 further on: 1 + 4 = 5 for
  // room 1. The ends of a row have nothing above them, as the row above is shorter. Numbers
  // outside 0 to 100 have no neighbours at all.
  const Case cases[] = {
      {0, std::nullopt, std::nullopt, std::nullopt, 2},
      {1, std::nullopt, 2, std::nullopt, 5},
      {2, 1, 3, 0, 6},
      {3, 2, std::nullopt, std::nullopt, 7},
      {81, std::nullopt, 82, std::nullopt, std::nullopt},
      {82, 81, 83, 64, std::nullopt},
      {90, 89, 91, 72, 100},
      {99, 98, std::nullopt, std::nullopt, std::nullopt},
      {100, std::nullopt, std::nullopt, 90, std::nullopt},
      {-1, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {101, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    EXPECT_EQ(neighbour_room(c.room, -1, 0), c.left);
    EXPECT_EQ(neighbour_room(c.room, 1, 0), c.right);
    EXPECT_EQ(neighbour_room(c.room, 0, -1), c.up);
    EXPECT_EQ(neighbour_room(c.room, 0, 1), c.down);
  }
}

TEST(NeighbourRoom, IsTheSquareOnePitchAwayOnTheSelector) {
  // For every room and direction: the neighbour is the room whose square
  // stands one pitch that way (room 100 under room 90 too), and there is
  // none where no square stands.
  const double width = PYRAMID_CANVAS_WIDTH;
  const std::pair<int, int> steps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (int room = 0; room <= MAX_ROOMS; ++room) {
    const SquareBox from = room_square(room, width);
    for (const auto& [columns, rows] : steps) {
      std::optional<int> there;
      for (int other = 0; other <= MAX_ROOMS; ++other) {
        const SquareBox box = room_square(other, width);
        // Exact comparison of the coordinates works because they are whole numbers at this canvas
        // width.
        if (box.x1 == from.x1 + columns * PYRAMID_PITCH && box.y1 == from.y1 + rows * PYRAMID_PITCH)
          there = other;
      }
      EXPECT_EQ(neighbour_room(room, columns, rows), there)
          << room << " by " << columns << ", " << rows;
    }
  }
}

}  // namespace
}  // namespace brakmoor
