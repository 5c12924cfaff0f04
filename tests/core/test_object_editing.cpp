// Changing placed objects without a screen: hit testing under the view
// level and cycling, rubber bands, moves, nudges and resizes by each kind's
// rules, the field editor's ranges, and the commands over several objects.

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "export/object_compile.hpp"
#include "model/constants.hpp"
#include "model/document.hpp"
#include "model/translation.hpp"
#include "rules/field_rules.hpp"
#include "rules/hit_test.hpp"
#include "rules/object_moves.hpp"
#include "rules/room_edits.hpp"
#include "tests/support/object_printer.hpp"

namespace brakmoor {
namespace {

using Indices = std::vector<std::size_t>;

// ---- Hit testing --------------------------------------------------------------

TEST(HitTest, TopmostFirstAmongTheObjectsTheViewLevelShows) {
  // The expected hits below are indices into this list. A later marker replaces the level before
  // it, so the triangle after "level 2" shows from level 2 on, while the rope before it needs
  // level 3.
  const ObjectList room = {
      RoomObject::dragged("rect", "wall", 0, 5, 40, 10),  // 0: under everything
      RoomObject::placed("item", "item_sword", 10, 8),    // 1: cells (10..11, 8..9)
      RoomObject::special("copy", 3),                     // 2: no box
      RoomObject::special("level", 3),                    // 3: the rest from level 3 on
      RoomObject::dragged("vline", "rope", 10, 6, 5, 6),  // 4: column 10, rows 6..11
      RoomObject::special("level", 2),                    // 5
      RoomObject::triangle("empty", 11, 9, "ul", 3),      // 6: rows 7..9, columns 9..11
  };
  // The level is the view level at which the cell is clicked; hits run from the object drawn last
  // down to the one drawn first.
  struct Case {
    Cell cell;
    int level;
    Indices hits;
  };
  // At (10, 8) level 1 finds the sword over the wall, level 2 adds triangle 6 and level 3 slips
  // rope 4 between them. At (11, 9) the rope is missing even at level 4 because it fills column 10
  // alone, and at (9, 9) the sword is missing because it starts at column 10. The wall covers rows
  // 5 to 14, so row 20 hits nothing.
  const Case cases[] = {
      {{10, 8}, 1, {1, 0}},    {{10, 8}, 2, {6, 1, 0}}, {{10, 8}, 3, {6, 4, 1, 0}},
      {{11, 9}, 4, {6, 1, 0}}, {{9, 9}, 4, {6, 0}},     {{20, 20}, 4, {}},  // below the wall
      {{0, 5}, 1, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "(" << c.cell.column << ", " << c.cell.row << ") level " << c.level);
    EXPECT_EQ(objects_at(room, c.cell, c.level), c.hits);
  }
}

// A marker counts for the places after it and not for its own: index 1 holds "level 3" and still
// gives 1, index 2 gives 3. An index past the end gives the level in force at the end of the list,
// here 2, and an empty list gives 1.
TEST(HitTest, TheLevelAtAPlaceOfTheList) {
  const ObjectList room = {
      RoomObject::dragged("rect", "wall", 0, 0, 1, 1), RoomObject::special("level", 3),
      RoomObject::dragged("rect", "wall", 0, 0, 1, 1), RoomObject::special("level", 2)};
  const std::vector<std::pair<std::size_t, long long>> cases = {{0, 1}, {1, 1}, {2, 3},
                                                                {3, 3}, {4, 2}, {99, 2}};
  for (const auto& [index, level] : cases) EXPECT_EQ(level_at(room, index), level) << index;
  EXPECT_EQ(level_at({}, 0), 1);
}

// Compares the levels worked out once for a whole list with those asked row by row. The two ways
// must agree, or the same object would count as shown in one place and hidden in another.
TEST(HitTest, RowLevelsAgreeWithTheLevelAtEveryRow) {
  // Lists of walls and markers (some without a level) in every mix.
  for (unsigned pattern = 0; pattern < 729; ++pattern) {
    // The six base-3 digits of the pattern choose the six rows, and 3 to the 6th is 729, so each
    // mix comes up once. When the digits run out p is 0, which goes on adding walls until the list
    // has six rows.
    ObjectList room;
    for (unsigned p = pattern; room.size() < 6; p /= 3) {
      if (p % 3 == 0) room.push_back(RoomObject::dragged("rect", "wall", 0, 0, 1, 1));
      // The level comes from the row's own place, 2 for row 0 up to 7 for row 5, so a level taken
      // from the wrong marker shows as a wrong number.
      if (p % 3 == 1)
        room.push_back(RoomObject::special("level", static_cast<int>(room.size()) + 2));
      if (p % 3 == 2) {
        room.push_back(RoomObject::special("level", 0));
        room.back().target_room.reset();  // a marker without a level counts as level 1
      }
    }
    // Built once for the finished list and then asked for each row, whereas level_at gets the list
    // again with each call.
    const RowLevels levels(room);
    // The loop runs one past the last row, because that is also a place where an object can go in,
    // and the level there follows from the last marker.
    for (std::size_t index = 0; index <= room.size(); ++index)
      ASSERT_EQ(levels.level_at(index), level_at(room, index))
          << "pattern " << pattern << " row " << index;
  }
}

// The next object is the one after the selected object in the hits, which run from the top down.
// After the lowest one it starts again at the top, and a selected object that is not among the
// hits counts as no selection.
TEST(HitTest, ClicksAtOneCellCycleThroughTheStack) {
  const Indices hits = {6, 4, 1};
  EXPECT_EQ(object_to_select(hits, ObjectSelection()), 6u);
  EXPECT_EQ(object_to_select(hits, ObjectSelection(std::size_t{6})), 4u);
  EXPECT_EQ(object_to_select(hits, ObjectSelection(std::size_t{4})), 1u);
  EXPECT_EQ(object_to_select(hits, ObjectSelection(std::size_t{1})), 6u);  // round again
  EXPECT_EQ(object_to_select(hits, ObjectSelection(std::size_t{9})), 6u);  // not in the stack
  // With nothing under the cell there is no object to select, whatever was selected before.
  EXPECT_EQ(object_to_select({}, ObjectSelection(std::size_t{1})), std::nullopt);
  // With several selected, the lead decides.
  EXPECT_EQ(object_to_select(hits, ObjectSelection(Indices{1, 4}, 4)), 1u);
}

// An object counts when its whole box lies in the band and the view level shows it. The result is
// in list order, unlike the hits of a click, which start at the top.
TEST(HitTest, BandTakesTheShownObjectsWhollyInside) {
  const ObjectList room = {
      RoomObject::dragged("rect", "wall", 0, 0, 40,
                          25),  // 0: the whole room, never inside a smaller band
      RoomObject::placed("item", "item_sword", 10, 8),    // 1
      RoomObject::placed("enemy", "enemy_skull", 12, 9),  // 2: (12..13, 9..10)
      RoomObject::triangle("wall", 1, 2, "ul", 5),        // 3: clipped to (0..1, 0..2)
      RoomObject::special("level", 2),
      RoomObject::placed("item", "item_torch", 11, 9),  // 5: hidden below level 2
  };
  // Both corner cells belong to the band: columns 10 to 13 and rows 8 to 10 just hold the sword
  // (10..11, 8..9) and the skull (12..13, 9..10).
  EXPECT_EQ(objects_inside(room, band_between({10, 8}, {13, 10}), 1), (Indices{1, 2}));
  // The same band drawn from the opposite corner gives the same cells; level 2 adds the torch at
  // (11..12, 9..10).
  EXPECT_EQ(objects_inside(room, band_between({13, 10}, {10, 8}), 2), (Indices{1, 2, 5}));
  // One column less leaves the skull's column 13 outside, and being partly inside is not enough.
  EXPECT_EQ(objects_inside(room, band_between({10, 8}, {12, 10}), 1), (Indices{1}));
  // The triangle's box is cut to the room before the test, so a band that starts at the room's
  // corner can still take it.
  EXPECT_EQ(objects_inside(room, band_between({0, 0}, {2, 2}), 1), (Indices{3}));
  // Even a band over the whole room leaves out the marker at index 4, which has no box, and the
  // torch, which level 1 hides.
  EXPECT_EQ(objects_inside(room, band_between({0, 0}, {39, 24}), 1), (Indices{0, 1, 2, 3}));
}

// ---- Moves ---------------------------------------------------------------------

struct MoveCase {
  const char* what;
  RoomObject object;
  // The distance asked for, before any limit or snapping; the expected object shows what is left
  // of it.
  CellDelta wanted;
  RoomObject expected;
};

// Moves one object of a kind at a time far enough to meet its limit. The limit depends on the
// cells the game draws, which for some kinds are not the stored width and height.
TEST(ObjectMoves, EachKindStaysWhereTheGameCanHoldIt) {
  // The room has 40 columns and 25 rows, counted from 0. A wall 6 wide therefore stops at column
  // 40 - 6 = 34 and a rope 8 high at row 25 - 8 = 17. The skull asked to go from column 12 to 15
  // lands on 16, which is nearer than 12; asked to go to 14, halfway between, it stays at 12. An
  // "ul" triangle of size 5 needs four rows above its own, so it stops at row 4.
  const MoveCase cases[] = {
      {"wall moves freely",
       RoomObject::dragged("rect", "wall", 5, 5, 4, 3),
       {3, -2},
       RoomObject::dragged("rect", "wall", 8, 3, 4, 3)},
      {"wall stops at the right edge",
       RoomObject::dragged("rect", "wall", 30, 5, 6, 3),
       {20, 0},
       RoomObject::dragged("rect", "wall", 34, 5, 6, 3)},
      {"wall stops at the bottom",
       RoomObject::dragged("rect", "wall", 0, 20, 2, 3),
       {0, 9},
       RoomObject::dragged("rect", "wall", 0, 22, 2, 3)},
      {"bricks: only the width counts",
       RoomObject::dragged("line", "bricks", 3, 4, 10, 6),
       {0, 30},
       RoomObject::dragged("line", "bricks", 3, 24, 10, 6)},
      {"rope: only the height counts",
       RoomObject::dragged("vline", "rope", 5, 3, 5, 8),
       {40, 40},
       RoomObject::dragged("vline", "rope", 39, 17, 5, 8)},
      {"ladder keeps its second column",
       RoomObject::dragged("ladder", "ladder", 30, 3, 1, 7),
       {20, 0},
       RoomObject::dragged("ladder", "ladder", 38, 3, 1, 7)},
      {"item keeps its 2 x 2 inside",
       RoomObject::placed("item", "item_sword", 30, 20),
       {20, 20},
       RoomObject::placed("item", "item_sword", 38, 23)},
      {"door keeps the row above it",
       RoomObject::placed("door", "door_red", 5, 5),
       {0, -20},
       RoomObject::placed("door", "door_red", 5, 1)},
      {"door keeps its four rows",
       RoomObject::placed("door", "door_red", 5, 5),
       {0, 20},
       RoomObject::placed("door", "door_red", 5, 21)},
      {"chain reaches the top row",
       RoomObject::placed("chain", "chain", 5, 5),
       {0, -20},
       RoomObject::placed("chain", "chain", 5, 0)},
      {"enemy snaps to its column",
       RoomObject::placed("enemy", "enemy_skull", 12, 10),
       {3, 0},
       RoomObject::placed("enemy", "enemy_skull", 16, 10)},
      {"enemy ties go to the smaller column",
       RoomObject::placed("enemy", "enemy_skull", 12, 10),
       {2, 0},
       RoomObject::placed("enemy", "enemy_skull", 12, 10)},
      {"enemy rows 7 to 22 only",
       RoomObject::placed("enemy", "enemy_spider", 20, 10),
       {0, 20},
       RoomObject::placed("enemy", "enemy_spider", 20, 22)},
      {"enemy not above row 7",
       RoomObject::placed("enemy", "enemy_spider", 20, 10),
       {-30, -9},
       RoomObject::placed("enemy", "enemy_spider", 2, 7)},
      {"triangle's vertical leg stays in the room",
       RoomObject::triangle("wall", 10, 10, "ul", 5),
       {0, -9},
       RoomObject::triangle("wall", 10, 4, "ul", 5)},
      {"triangle's horizontal leg may leave it",
       RoomObject::triangle("wall", 10, 10, "dl", 5),
       {-10, 0},
       RoomObject::triangle("wall", 0, 10, "dl", 5)},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.what);
    const ObjectList room = {c.object};
    // The result pairs an index of the list with the changed object; the list itself stays as it
    // was.
    const auto moves = drag_moves(room, Indices{0}, c.wanted);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].second, c.expected);
  }
}

// The group keeps its shape because one distance is worked out for all of it.
TEST(ObjectMoves, SeveralObjectsMoveTogetherAndTheNearestEdgeStopsThemAll) {
  const ObjectList room = {RoomObject::dragged("rect", "wall", 30, 5, 5, 2),
                           RoomObject::special("copy", 4),
                           RoomObject::placed("item", "item_sword", 10, 5)};
  // The wall, 5 wide at column 30, has 5 columns left, so 10 to the right becomes 5 for the sword
  // as well. Rows are limited apart from columns, so the one row down remains.
  const auto moves = drag_moves(room, Indices{0, 1, 2}, {10, 1});
  ASSERT_EQ(moves.size(), 2u);  // the copy has no place to move
  EXPECT_EQ(moves[0].second, RoomObject::dragged("rect", "wall", 35, 6, 5, 2));
  EXPECT_EQ(moves[1].second, RoomObject::placed("item", "item_sword", 15, 6));
}

// Limits are ranges of distance around where an object stands, and a place already out of range
// must not turn into a forced move or hold back moves in other directions.
TEST(ObjectMoves, AnObjectOutsideItsRangesOnlyComesCloser) {
  // An enemy in row 23 (from a file) may go up, not further down, and does not stop the others.
  const ObjectList room = {RoomObject::placed("enemy", "enemy_skull", 20, 23),
                           RoomObject::dragged("rect", "wall", 5, 5, 1, 1)};
  EXPECT_EQ(limit_move(room, Indices{0, 1}, {0, 3}), (CellDelta{0, 0}));
  EXPECT_EQ(limit_move(room, Indices{0, 1}, {2, -3}), (CellDelta{2, -3}));
  // The wall at column 5 is the nearest to the left edge, so it decides: the skull at column 20
  // could have gone further.
  EXPECT_EQ(limit_move(room, Indices{0, 1}, {-30, 0}), (CellDelta{-5, 0}));
}

TEST(ObjectMoves, PastedObjectsAreLaidInsideTheRoomAndObjectsInsideStay) {
  // Any object of any kind, anywhere and of any size: laid inside, it draws
  // nothing outside the room and stands where its kind may stand; laid
  // inside again, it stays where it is.
  std::mt19937 random(7);
  // Gives a number from low to high, both ends included; high must not be below low, or the
  // remainder would have a wrong or zero divisor. With the fixed seed a build draws the same
  // objects in each run, so a failure can be repeated.
  const auto any = [&random](int low, int high) {
    return low + static_cast<int>(random() % (high - low + 1));
  };
  const char* directions[] = {"ul", "ur", "dl", "dr"};
  for (int i = 0; i < 3000; ++i) {
    RoomObject object;
    switch (any(0, 5)) {
      case 0:
        // Starts and sizes go past the room on all sides, so both steps are needed: cutting the
        // size and then moving the object in.
        object =
            RoomObject::dragged("rect", "wall", any(-10, 60), any(-10, 40), any(1, 60), any(1, 40));
        break;
      case 1:
        object = RoomObject::triangle("wall", any(-5, 45), any(-5, 30), directions[any(0, 3)],
                                      any(1, 40));
        break;
      case 2:
        object = RoomObject::dragged("vline", "rope", any(-5, 45), any(-5, 30), 1, any(1, 40));
        break;
      case 3:
        object = RoomObject::dragged("hline", "platform", any(-5, 45), any(-5, 30), any(1, 50), 1);
        break;
      case 4:
        object = RoomObject::placed("enemy", "enemy_skull", any(-5, 45), any(-5, 30));
        break;
      default:
        object = RoomObject::placed("door", "door_red", any(-5, 45), any(-5, 30));
        break;
    }
    SCOPED_TRACE(::testing::PrintToString(object));
    const RoomObject inside = inside_room(object);
    // The ranges are asked of the object after it was laid inside, since they depend on its size,
    // which may have been cut.
    const std::optional<AnchorRanges> ranges = anchor_ranges(inside);
    // Has to stop the test here, because the next line reads the ranges.
    ASSERT_TRUE(ranges);
    EXPECT_TRUE(ranges->x.contains(*inside.x) && ranges->y.contains(*inside.y));
    // The message after the << is built only when the check fails, and then there is a text to
    // read.
    EXPECT_FALSE(outside_room(inside)) << *outside_room(inside);
    // Laying inside a second time must change nothing, otherwise an object that already fits would
    // jump when pasted.
    EXPECT_EQ(inside_room(inside), inside);
  }
  // The cases a designer meets: the nearest place inside, the size cut to the room's.
  EXPECT_EQ(inside_room(RoomObject::dragged("rect", "wall", 10, 0, 40, 30)),
            RoomObject::dragged("rect", "wall", 0, 0, 40, 25));
  // A "dr" triangle of size 15 reaches 14 rows below its own, so row 20 goes up to 25 - 15 = 10;
  // the size stays because 15 rows fit in the room.
  EXPECT_EQ(inside_room(RoomObject::triangle("wall", 10, 20, "dr", 15)),
            RoomObject::triangle("wall", 10, 10, "dr", 15));
  // A copy has no place in the room, so it comes back as it was, even with a room number outside 0
  // to 100.
  EXPECT_EQ(inside_room(RoomObject::special("copy", 300)), RoomObject::special("copy", 300));
}

// Columns and rows are decided apart: one cell right or down if the whole group fits there, else
// one cell left or up, else no shift on that axis.
TEST(ObjectMoves, CopiesLieOneCellOffWhereTheyFit) {
  struct Case {
    ObjectList objects;
    CellDelta offset;
  };
  // Four columns from 36 end at 39, the last one, so the copy goes left instead. The pair at
  // columns 0 and 38 touches both sides and can only go down. A lone copy command has no edge to
  // meet and gets the plain (1, 1).
  const std::vector<Case> cases = {
      {{RoomObject::dragged("rect", "wall", 5, 5, 4, 3)}, {1, 1}},
      {{RoomObject::dragged("rect", "wall", 36, 5, 4, 3)}, {-1, 1}},  // at the right edge
      {{RoomObject::dragged("rect", "wall", 36, 22, 4, 3)},
       {-1, -1}},                                                     // in the bottom right corner
      {{RoomObject::dragged("rect", "wall", 0, 0, 40, 3)}, {0, 1}},   // as wide as the room
      {{RoomObject::dragged("rect", "wall", 0, 0, 40, 25)}, {0, 0}},  // the whole room
      {{RoomObject::dragged("rect", "wall", 0, 3, 2, 2),
        RoomObject::dragged("rect", "wall", 38, 3, 2, 2)},
       {0, 1}},
      {{RoomObject::special("copy", 4)}, {1, 1}},  // nothing to move
  };
  for (const Case& c : cases)
    EXPECT_EQ(copy_offset(c.objects), c.offset) << ::testing::PrintToString(c.objects);
}

// Where a drag is cut to what fits, a nudge is all or nothing: if one selected object cannot take
// the step, there is no result at all.
TEST(ObjectMoves, NudgesStepOneCellOrOneEnemyColumnAndRefuseAtTheEdge) {
  const ObjectList room = {RoomObject::placed("enemy", "enemy_skull", 12, 10),
                           RoomObject::dragged("rect", "wall", 38, 0, 2, 1),
                           RoomObject::placed("enemy", "enemy_snake", 36, 22)};
  const auto right = nudge_moves(room, Indices{0}, {1, 0});
  ASSERT_TRUE(right);
  // The gaps between enemy columns are uneven: from 12 the next to the right is 16, the next to
  // the left 10.
  EXPECT_EQ((*right)[0].second, RoomObject::placed("enemy", "enemy_skull", 16, 10));
  const auto left = nudge_moves(room, Indices{0}, {-1, 0});
  ASSERT_TRUE(left);
  EXPECT_EQ((*left)[0].second, RoomObject::placed("enemy", "enemy_skull", 10, 10));
  // Down by one row is free for both, so the selection that cannot go right below can still go
  // down.
  const auto down = nudge_moves(room, Indices{0, 1}, {0, 1});
  ASSERT_TRUE(down);
  EXPECT_EQ((*down)[1].second, RoomObject::dragged("rect", "wall", 38, 1, 2, 1));
  // The wall at the right edge holds the whole selection back.
  EXPECT_FALSE(nudge_moves(room, Indices{0, 1}, {1, 0}));
  // The wall is already in row 0, and there is nothing above it.
  EXPECT_FALSE(nudge_moves(room, Indices{1}, {0, -1}));
  EXPECT_FALSE(nudge_moves(room, Indices{2}, {1, 0}));  // no enemy column past 36
  EXPECT_FALSE(nudge_moves(room, Indices{2}, {0, 1}));  // row 23 holds no enemy
  // An empty selection gives no result, so no empty step reaches the undo list.
  EXPECT_FALSE(nudge_moves(room, Indices{}, {1, 0}));
}

// ---- Resizing ------------------------------------------------------------------

TEST(ObjectResize, HandlesByKind) {
  // The number of handles follows the sizes the game draws: eight for a rectangle with two free
  // sizes, two ends where one size counts, one corner for a triangle, whose legs are equally long.
  const auto count = [](const RoomObject& o) { return resize_handles(o).size(); };
  EXPECT_EQ(count(RoomObject::dragged("rect", "fire", 1, 1, 4, 3)), 8u);
  EXPECT_EQ(count(RoomObject::dragged("line", "bricks", 1, 1, 4, 3)), 2u);
  EXPECT_EQ(count(RoomObject::dragged("hline", "treadmill_left", 1, 1, 4, 3)), 2u);
  EXPECT_EQ(count(RoomObject::dragged("vline", "tube", 1, 1, 4, 3)), 2u);
  EXPECT_EQ(count(RoomObject::dragged("ladder", "ladder", 1, 1, 1, 3)), 2u);
  EXPECT_EQ(count(RoomObject::triangle("wall", 1, 1, "dr", 3)), 1u);
  // These kinds have a fixed size or no box at all, so there is nothing to pull.
  for (const RoomObject& fixed :
       {RoomObject::placed("item", "item_sword", 1, 1),
        RoomObject::placed("enemy", "enemy_skull", 2, 8),
        RoomObject::placed("door", "door_red", 1, 1), RoomObject::placed("chain", "chain", 1, 1),
        RoomObject::special("copy", 1)})
    EXPECT_EQ(count(fixed), 0u) << *fixed.type;
  // A triangle's handle sits on the outer edge of its right angle's cell.
  const auto corner = resize_handles(RoomObject::triangle("wall", 10, 5, "dr", 3));
  // Handle points are measured in cells with fractions: 10.5 is the middle of column 10.
  EXPECT_DOUBLE_EQ(corner[0].column, 10.5);
  // Size 3 from row 5 fills rows 5 to 7, and 8.0 is the lower edge of row 7.
  EXPECT_DOUBLE_EQ(corner[0].row, 8.0);
}

TEST(ObjectResize, EachHandlesOwnCellLeavesTheObjectAsItIs) {
  // For every handle of objects of every resizable kind, in every corner of
  // the room: a drag that stays in the handle's cell changes nothing.
  std::vector<RoomObject> objects;
  // Column 37 with width 3 ends at column 39 and row 22 with height 3 at row 24, so the far edges
  // are touched exactly. An upward triangle at row 0 reaches above the room, and even there its
  // own cell must change nothing.
  for (int x : {0, 5, 37})
    for (int y : {0, 6, 22}) {
      objects.push_back(RoomObject::dragged("rect", "wall", x, y, 3, 2));
      objects.push_back(RoomObject::dragged("line", "bricks", x, y, 3, 5));
      objects.push_back(RoomObject::dragged("hline", "platform", x, y, 2, 1));
      objects.push_back(RoomObject::dragged("vline", "rope", x, y, 4, 3));
      objects.push_back(RoomObject::dragged("ladder", "ladder", x, y, 1, 3));
      for (const char* dir : {"dr", "dl", "ur", "ul"})
        objects.push_back(RoomObject::triangle("wall", x, y, dir, 3));
    }
  for (const RoomObject& object : objects)
    for (const HandlePoint& point : resize_handles(object))
      EXPECT_EQ(resized(object, point.handle, handle_cell(object, point.handle)), object)
          << *object.type << " at " << *object.x << ", " << *object.y << " handle "
          << static_cast<int>(point.handle);
}

TEST(ObjectResize, HandlesDragEdgesAsTheToolWould) {
  struct Case {
    const char* what;
    RoomObject object;
    Handle handle;
    // The cell the handle is dragged to, as a place in the room and not as a distance from the
    // start.
    Cell cell;
    RoomObject expected;
  };
  // The side opposite the handle stays put and both end cells count. From column 5 to 12 is 8
  // wide. Pulled past the fixed corner at (8, 7) to (10, 9), the wall becomes 3 x 3 from (8, 7).
  // The ladder's last row is 17, so pulling its top to row 0 makes it 18 high. The "dl" triangle
  // at row 12 pulled up to row 8 becomes "ul" with size 5.
  const Case cases[] = {
      {"rect corner",
       RoomObject::dragged("rect", "wall", 5, 5, 4, 3),
       Handle::bottom_right,
       {12, 10},
       RoomObject::dragged("rect", "wall", 5, 5, 8, 6)},
      {"rect corner past the opposite one",
       RoomObject::dragged("rect", "wall", 5, 5, 4, 3),
       Handle::top_left,
       {10, 9},
       RoomObject::dragged("rect", "wall", 8, 7, 3, 3)},
      {"rect edge changes one size",
       RoomObject::dragged("rect", "fire", 5, 5, 4, 3),
       Handle::left,
       {0, 20},
       RoomObject::dragged("rect", "fire", 0, 5, 9, 3)},
      {"rect top edge",
       RoomObject::dragged("rect", "empty", 5, 5, 4, 3),
       Handle::top,
       {30, 0},
       RoomObject::dragged("rect", "empty", 5, 0, 4, 8)},
      {"bricks keep their stored height",
       RoomObject::dragged("line", "bricks", 3, 4, 10, 6),
       Handle::right,
       {39, 20},
       RoomObject::dragged("line", "bricks", 3, 4, 37, 6)},
      {"rope keeps its drag width",
       RoomObject::dragged("vline", "rope", 5, 3, 5, 8),
       Handle::bottom,
       {30, 24},
       RoomObject::dragged("vline", "rope", 5, 3, 5, 22)},
      {"ladder's top",
       RoomObject::dragged("ladder", "ladder", 19, 8, 1, 10),
       Handle::top,
       {0, 0},
       RoomObject::dragged("ladder", "ladder", 19, 0, 1, 18)},
      {"triangle grows",
       RoomObject::triangle("wall", 10, 5, "dr", 3),
       Handle::corner,
       {2, 12},
       RoomObject::triangle("wall", 10, 5, "dr", 8)},
      {"triangle turns over",
       RoomObject::triangle("empty", 10, 12, "dl", 3),
       Handle::corner,
       {10, 8},
       RoomObject::triangle("empty", 10, 12, "ul", 5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(resized(c.object, c.handle, c.cell), c.expected);
  }
}

// ---- Field editor rules ----------------------------------------------------------

TEST(FieldRules, FieldsAndRangesByKind) {
  // Columns and rows are shown from 1 but stored from 0, so their ranges lie one above those of
  // the moves. Sizes and room numbers are shown as they are stored.
  struct Case {
    const char* what;
    RoomObject object;
    std::vector<std::pair<Field, Range>> fields;  // shown ranges
  };
  // Each range follows from the object's other values. The wall 5 wide starts at stored column 35
  // at most, shown as 36, and from column 30 it can be 40 - 30 = 10 wide. The bricks' height is
  // not drawn, so their row may be any of the 25. The upward triangle at stored row 6 has rows 0
  // to 6 for its leg, which makes 7 the largest size.
  const Case cases[] = {
      {"wall",
       RoomObject::dragged("rect", "wall", 30, 20, 5, 3),
       {{Field::x, {1, 36}}, {Field::y, {1, 23}}, {Field::w, {1, 10}}, {Field::h, {1, 5}}}},
      {"bricks",
       RoomObject::dragged("line", "bricks", 3, 4, 10, 6),
       {{Field::x, {1, 31}}, {Field::y, {1, 25}}, {Field::w, {1, 37}}, {Field::h, {1, 25}}}},
      {"ladder",
       RoomObject::dragged("ladder", "ladder", 19, 8, 1, 10),
       {{Field::x, {1, 39}}, {Field::y, {1, 16}}, {Field::w, {1, 40}}, {Field::h, {1, 17}}}},
      {"triangle up",
       RoomObject::triangle("wall", 10, 6, "ul", 3),
       {{Field::x, {1, 40}}, {Field::y, {3, 25}}, {Field::size, {1, 7}}}},
      {"enemy",
       RoomObject::placed("enemy", "enemy_skull", 12, 10),
       {{Field::x, {3, 37}}, {Field::y, {8, 23}}}},
      {"door",
       RoomObject::placed("door", "door_blue", 5, 10),
       {{Field::x, {1, 40}}, {Field::y, {2, 22}}}},
      {"copy", RoomObject::special("copy", 12), {{Field::target_room, {0, 100}}}},
      {"level", RoomObject::special("level", 3), {{Field::target_room, {2, 4}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<ShownField> shown_fields = editable_fields(c.object);
    // Must stop this case when the counts differ, as the loop below uses one index for both lists.
    ASSERT_EQ(shown_fields.size(), c.fields.size());
    for (std::size_t i = 0; i < shown_fields.size(); ++i) {
      EXPECT_EQ(shown_fields[i].field, c.fields[i].first);
      EXPECT_EQ(shown_fields[i].range, c.fields[i].second) << field_name(shown_fields[i].field);
    }
  }
  // An enemy's column has a list of allowed values besides its range, since most numbers between 3
  // and 37 may not be taken.
  EXPECT_EQ(editable_fields(RoomObject::placed("enemy", "enemy_skull", 12, 10))[0].steps.size(),
            16u);
}

// with_field takes the value as shown, holds it to what the object allows now and returns a
// changed copy.
TEST(FieldRules, ChangesAreHeldToTheirRange) {
  const RoomObject wall = RoomObject::dragged("rect", "wall", 30, 20, 5, 3);
  // From stored column 30 there are 10 columns left, so 99 becomes 10.
  EXPECT_EQ(with_field(wall, Field::w, 99), RoomObject::dragged("rect", "wall", 30, 20, 10, 3));
  // Shown column 1 is stored as 0.
  EXPECT_EQ(with_field(wall, Field::x, 1), RoomObject::dragged("rect", "wall", 0, 20, 5, 3));
  const RoomObject skull = RoomObject::placed("enemy", "enemy_skull", 12, 10);
  EXPECT_EQ(with_field(skull, Field::x, 20),
            RoomObject::placed("enemy", "enemy_skull", 20, 10));  // shown 20: column 19 snaps to 20
  // The lowest enemy row is shown as 23, so 25 is held there and stored as 22.
  EXPECT_EQ(with_field(skull, Field::y, 25), RoomObject::placed("enemy", "enemy_skull", 12, 22));
  // A triangle's row stops where its vertical leg reaches the top row.
  EXPECT_EQ(with_field(RoomObject::triangle("wall", 10, 10, "ul", 8), Field::y, 4),
            RoomObject::triangle("wall", 10, 7, "ul", 8));
  // Turning keeps the place and cuts the size: downwards from row 20 there are rows 20 to 24,
  // which leaves 5 of the 8.
  EXPECT_EQ(with_direction(RoomObject::triangle("wall", 10, 20, "ul", 8), "dl"),
            RoomObject::triangle("wall", 10, 20, "dl", 5));
  // An unknown direction leaves the object as it was.
  EXPECT_EQ(with_direction(RoomObject::triangle("wall", 10, 20, "ul", 8), "xx"),
            RoomObject::triangle("wall", 10, 20, "ul", 8));
  // A copy of room 40 made a level marker becomes level 4.
  EXPECT_EQ(with_subtype(RoomObject::special("copy", 40), "level"),
            RoomObject::special("level", 4));
  // Wall and fire are both drawn as rectangles, so the sizes carry over.
  EXPECT_EQ(with_subtype(RoomObject::dragged("rect", "wall", 1, 1, 2, 2), "fire"),
            RoomObject::dragged("rect", "fire", 1, 1, 2, 2));
  // A rope is a "vline" and not a "rect", so this change of subtype is refused and the wall comes
  // back unchanged.
  EXPECT_EQ(with_subtype(RoomObject::dragged("rect", "wall", 1, 1, 2, 2), "rope"),
            RoomObject::dragged("rect", "wall", 1, 1, 2, 2));
  EXPECT_EQ(hex_bytes(std::vector<std::uint8_t>{0x02, 0xC8, 0x28}), "$02 $C8 $28");
}

// A field has two ranges: the one shown, widened to hold the value the object has, and the one
// allowed, to which a new value is held.
TEST(FieldRules, AnObjectFromAFileThatReachesOutsideIsShownButNotKeptOutside) {
  // A wall 40 wide at column 11: its width shows, but a change keeps it inside.
  const RoomObject wide = RoomObject::dragged("rect", "wall", 10, 0, 40, 30);
  const std::vector<ShownField> fields = editable_fields(wide);
  // The checks below read index 2, so they depend on the order column, row, width, height.
  ASSERT_EQ(fields[2].field, Field::w);
  EXPECT_EQ(fields[2].range, (Range{1, 40}));  // holds the value it has
  // Column 10 leaves 40 - 10 = 30 columns.
  EXPECT_EQ(fields[2].allowed, (Range{1, 30}));
  // A change touches its own field alone: the width is cut to 30 while the height of 30, also too
  // large for the room, stays until it is edited itself.
  EXPECT_EQ(with_field(wide, Field::w, 35), RoomObject::dragged("rect", "wall", 10, 0, 30, 30));
  EXPECT_EQ(with_field(wide, Field::h, 28), RoomObject::dragged("rect", "wall", 10, 0, 40, 25));
  // From row 5 there are 25 - 5 = 20 rows down to the bottom, which limits a "dr" triangle's size.
  EXPECT_EQ(with_field(RoomObject::triangle("wall", 10, 5, "dr", 30), Field::size, 29),
            RoomObject::triangle("wall", 10, 5, "dr", 20));

  struct Case {
    ShownField field;
    // The value typed and the value kept after holding; the text compares the two and does not
    // work out the second one itself.
    int asked, taken;
    const char* text;
  };
  const ShownField width = fields[2];
  const ShownField column = editable_fields(RoomObject::placed("enemy", "enemy_skull", 12, 10))[0];
  // A wall as wide as the room can stand in one column only, which gives a range with a single
  // value.
  const ShownField room_column =
      editable_fields(RoomObject::dragged("rect", "wall", 0, 0, 40, 2))[0];
  // Equal values need no message. Shown column 15 lies within 3 to 37 but between the enemy
  // columns 13 and 17, so its text speaks of the columns and not of the range. A range of one
  // value is written "1" and not "1 to 1".
  const Case cases[] = {
      {width, 12, 12, ""},
      {width, 45, 30, "Width 45 does not fit: it may be 1 to 30 here, so it is 30"},
      {width, 0, 1, "Width 0 does not fit: it may be 1 to 30 here, so it is 1"},
      {column, 15, 13, "Column 15 is no enemy column, so it is 13"},
      {column, 40, 37, "Column 40 does not fit: it may be 3 to 37 here, so it is 37"},
      {room_column, 5, 1, "Column 5 does not fit: it may be 1 here, so it is 1"},
  };
  for (const Case& c : cases) EXPECT_EQ(held_value_text(c.field, c.asked, c.taken), c.text);

  // The sizes the game does not read are marked so, with why they are kept.
  const std::vector<ShownField> rope =
      editable_fields(RoomObject::dragged("vline", "rope", 5, 3, 4, 8));
  ASSERT_EQ(rope.size(), 4u);
  // A rope is one column wide whatever its width says. The field is still offered, under a label
  // of its own, and marked as not drawn.
  EXPECT_FALSE(rope[2].drawn);
  EXPECT_EQ(rope[2].label, "Drag width");
  EXPECT_NE(rope[2].kept_for.find("mirrored copy"), std::string_view::npos);
  EXPECT_TRUE(rope[3].drawn);
  // The height is drawn, so it needs no reason for being kept.
  EXPECT_TRUE(rope[3].kept_for.empty());
}

// ---- Commands over several objects ---------------------------------------------

class SeveralObjects : public ::testing::Test {
 protected:
  // Puts six walls in room 0 with columns 0 to 5 equal to their rows, so the columns read back
  // later tell which wall went where.
  SeveralObjects() {
    for (int i = 0; i < 6; ++i) {
      document.apply(Edit{InsertObjects{0, static_cast<std::size_t>(i),
                                        RoomObject::dragged("rect", "wall", i, 1, 1, 1)}},
                     "Add", std::nullopt);
    }
  }
  // Reads the column of every object in room 0, so all of them must have one; a copy or a level
  // marker in the room would have no value to read.
  std::vector<int> columns() const {
    std::vector<int> result;
    for (const RoomObject& o : document.pyramid().objects(0)) result.push_back(*o.x);
    return result;
  }
  // Carries out a planned edit with its label and the selection it asks for. A missing plan fails
  // the test and leaves this helper before the plan is read, but the calling test goes on.
  void apply(std::optional<PlannedEdit> planned) {
    ASSERT_TRUE(planned);
    document.apply(std::move(planned->edit), planned->label, planned->selection);
  }
  Document document;
};

// However many rows are involved, one undo takes the whole command back, and the selection with
// it.
TEST_F(SeveralObjects, DeleteAndMoveActOnAllAndUndoAsOneStep) {
  document.select(ObjectSelection(Indices{1, 3, 4}, 3));
  apply(delete_edit(document));
  EXPECT_EQ(columns(), (std::vector<int>{0, 2, 5}));
  EXPECT_EQ(document.undo_label(), "Delete 3 objects");
  document.undo();
  EXPECT_EQ(columns(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  // Undo brings back the three selected rows and also the lead, row 3.
  EXPECT_EQ(document.selected(), ObjectSelection(Indices{1, 3, 4}, 3));

  apply(move_edit(document, -1));
  // Row 1 changes places with row 0, while rows 3 and 4 pass row 2 together and keep their order.
  EXPECT_EQ(columns(), (std::vector<int>{1, 0, 3, 4, 2, 5}));
  EXPECT_EQ(document.selected(), ObjectSelection(Indices{0, 2, 3}, 2));
  // Rows 2 and 3 would still have room above them, but the group moves as a whole or not at all.
  EXPECT_FALSE(move_edit(document, -1));  // the first row cannot go up
  apply(move_edit(document, 1));
  EXPECT_EQ(columns(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  // Two undos take back the move down and the move up; the redo then repeats the move up alone.
  document.undo();
  document.undo();
  document.redo();
  EXPECT_EQ(columns(), (std::vector<int>{1, 0, 3, 4, 2, 5}));
}

// The drop row is counted in the list as it stands before the rows are taken out. The moved rows
// keep their order and end up side by side.
TEST_F(SeveralObjects, ReorderPutsTheRowsTogetherBeforeTheDropRow) {
  struct Case {
    Indices rows;
    std::size_t before;
    std::vector<int> order;
    Indices selected;
  };
  // Rows 0 and 2 dropped before row 4 land at 2 and 3, because both were above the drop row and 4
  // - 2 = 2. A drop row of 99 means the end of the list. Row 2 before row 3 is where it already
  // stands.
  const Case cases[] = {
      {{0, 2}, 4, {1, 3, 0, 2, 4, 5}, {2, 3}}, {{4}, 1, {0, 4, 1, 2, 3, 5}, {1}},
      {{1, 5}, 0, {1, 5, 0, 2, 3, 4}, {0, 1}}, {{0, 1}, 99, {2, 3, 4, 5, 0, 1}, {4, 5}},
      {{2}, 3, {0, 1, 2, 3, 4, 5}, {}},  // no change
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "before " << c.before);
    std::optional<PlannedEdit> planned = reorder_edit(document, c.rows, c.before);
    // An empty selection in the table marks the case where no edit is expected.
    if (c.selected.empty()) {
      EXPECT_FALSE(planned);
      continue;
    }
    apply(std::move(planned));
    EXPECT_EQ(columns(), c.order);
    EXPECT_EQ(document.selected().indices(), c.selected);
    // Taken back so that the next case starts from the order 0 to 5 again.
    document.undo();
    EXPECT_EQ(columns(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  }
}

// New objects go in behind the selected row: with row 1 selected they become rows 2 and 3, and the
// last of them leads.
TEST_F(SeveralObjects, PasteGoesInByTheInsertionRuleAndIsSelected) {
  document.select(std::size_t{1});
  apply(insert_objects_edit(
      document, {RoomObject::placed("item", "item_sword", 9, 9), RoomObject::special("copy", 2)},
      StepAction::paste));
  EXPECT_EQ(document.pyramid().objects(0).size(), 8u);
  EXPECT_EQ(document.pyramid().objects(0)[2], RoomObject::placed("item", "item_sword", 9, 9));
  EXPECT_EQ(document.pyramid().objects(0)[3], RoomObject::special("copy", 2));
  EXPECT_EQ(document.selected(), ObjectSelection(Indices{2, 3}, 3));
  EXPECT_EQ(document.undo_label(), "Paste 2 objects");
  // Nothing to paste means no edit, and so no empty step to undo.
  EXPECT_FALSE(insert_objects_edit(document, {}, StepAction::paste));
}

TEST_F(SeveralObjects, ReplacementsKeepTheSelectionAndSkipWhatDidNotChange) {
  document.select(ObjectSelection(Indices{0, 1}, 0));
  const auto objects = document.pyramid().objects(0);
  // Putting back an equal object is no change, so there is no edit.
  EXPECT_FALSE(replace_edit(document, {{0, objects[0]}}, StepAction::move));
  // The pairs from drag_moves are the replacements that replace_edit takes, so a drag passes
  // straight from one to the other. Two rows down takes the walls from row 1 to row 3.
  apply(replace_edit(document, drag_moves(objects, Indices{0, 1}, {0, 2}), StepAction::move));
  EXPECT_EQ(*document.pyramid().objects(0)[1].y, 3);
  EXPECT_EQ(document.undo_label(), "Move 2 objects");
  EXPECT_EQ(document.selected(), ObjectSelection(Indices{0, 1}, 0));
}

// Each action names its step in words of its own, for one object by its line
// and for several by their number; Cut and Delete differ only in the word.
TEST_F(SeveralObjects, EachActionNamesItsStepForOneObjectAndForSeveral) {
  struct Case {
    StepAction action;
    std::string one, several;
  };
  // The object's line counts columns and rows from 1: a wall stored at column 0, row 1 with size 1
  // x 1 reads "wall 1 2 1 1".
  const Case cases[] = {
      {StepAction::add, "Add wall 1 2 1 1", "Add 2 objects"},
      {StepAction::paste, "Paste wall 1 2 1 1", "Paste 2 objects"},
      {StepAction::duplicate, "Duplicate wall 1 2 1 1", "Duplicate 2 objects"},
      {StepAction::delete_objects, "Delete wall 1 2 1 1", "Delete 2 objects"},
      {StepAction::cut, "Cut wall 1 2 1 1", "Cut 2 objects"},
      {StepAction::move_up, "Move Up wall 1 2 1 1", "Move Up 2 objects"},
      {StepAction::move_down, "Move Down wall 1 2 1 1", "Move Down 2 objects"},
      {StepAction::reorder, "Reorder wall 1 2 1 1", "Reorder 2 objects"},
      {StepAction::change, "Change wall 1 2 1 1", "Change 2 objects"},
      {StepAction::move, "Move wall 1 2 1 1", "Move 2 objects"},
      {StepAction::resize, "Resize wall 1 2 1 1", "Resize 2 objects"},
      {StepAction::nudge, "Nudge wall 1 2 1 1", "Nudge 2 objects"},
  };
  // Differs from the wall in row 1, which stands at column 1, since an equal one would give no
  // edit. The label names the new object and not the one it replaces.
  const RoomObject changed = RoomObject::dragged("rect", "wall", 0, 1, 1, 1);
  const RoomObject other = RoomObject::dragged("rect", "wall", 9, 9, 1, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.one);
    // The plans are read but not applied, so the document is the same for each action.
    EXPECT_EQ(replace_edit(document, {{1, changed}}, c.action)->label, c.one);
    EXPECT_EQ(replace_edit(document, {{1, changed}, {2, other}}, c.action)->label, c.several);
  }
  // The wall in row 0 has the same line as the replacement above, so the same words are expected.
  document.select(ObjectSelection(Indices{0}, 0));
  EXPECT_EQ(delete_edit(document, StepAction::cut)->label, "Cut wall 1 2 1 1");
  EXPECT_EQ(delete_edit(document)->label, "Delete wall 1 2 1 1");
  // The number is the room's, and the plan comes without an optional around it.
  EXPECT_EQ(clear_room_edit(document).label, "Clear Room 0");
}

// A stand-in catalogue that puts the first place of every step's name in
// front, as a language with another order would: "%1: Delete".
std::string places_first(const char* group, const char* english) {
  // "Delete %1 objects" loses its place and becomes "Delete  objects", then one of the two spaces
  // goes, and the result is "%1: Delete objects".
  std::string text(english);
  const std::size_t at = text.find("%1");
  // Texts of other groups, and names without a place, pass through unchanged.
  if (std::strcmp(group, "Undo") != 0 || at == std::string::npos) return text;
  text.erase(at, 2);
  // A place in the middle leaves two spaces behind; one at either end leaves a single space, which
  // the loops below remove.
  if (const std::size_t twice = text.find("  "); twice != std::string::npos) text.erase(twice, 1);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  while (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return "%1: " + text;
}

// The step's name is the catalogue's pattern with the object's line or the
// number put in: the line of the room script itself is never translated.
TEST_F(SeveralObjects, StepNamesFollowTheCataloguesOrder) {
  // The translator is shared by the whole program. The destructor takes it out again even when the
  // test ends early, so the tests that follow get English names.
  struct Restore {
    ~Restore() { set_translator(nullptr); }
  } restore;
  set_translator(places_first);
  document.select(ObjectSelection(Indices{1, 3}, 3));
  EXPECT_EQ(delete_edit(document)->label, "2: Delete objects");
  EXPECT_EQ(move_edit(document, 1)->label, "2: Move Down objects");
  // One row is named by its line: row 4 holds the wall stored at column 4, row 1, shown as 5 and
  // 2.
  EXPECT_EQ(reorder_edit(document, {4}, 0)->label, "wall 5 2 1 1: Reorder");
  // The line of an item has its name without the "item_" in front, and its place counted from 1.
  EXPECT_EQ(insert_edit(document, RoomObject::placed("item", "item_sword", 9, 9)).label,
            "sword 10 10: Add");
  EXPECT_EQ(clear_room_edit(document).label, "0: Clear Room");
  set_translator(nullptr);
  // The name is made when the edit is planned, so the same command gives English again as soon as
  // the translator is gone.
  EXPECT_EQ(delete_edit(document)->label, "Delete 2 objects");
}

// The indices are sorted and free of duplicates, and the lead is one of them whenever there are
// any.
TEST(ObjectSelectionSet, SortedWithALeadAndCutToTheRoom) {
  const ObjectSelection selection(Indices{5, 1, 3, 1}, 3);
  EXPECT_EQ(selection.indices(), (Indices{1, 3, 5}));
  EXPECT_EQ(selection.lead(), 3u);
  EXPECT_EQ(ObjectSelection(Indices{5, 1}, 7).lead(), 5u);  // a lead outside takes the last
  // Keeps the indices below the given number of objects, so 4 drops index 5 and leaves the lead 3
  // in place.
  EXPECT_EQ(selection.within(4), ObjectSelection(Indices{1, 3}, 3));
  // With three objects left the lead 3 is dropped too, and the last index that remains, 1, takes
  // over.
  EXPECT_EQ(selection.within(3).lead(), 1u);
  EXPECT_TRUE(selection.within(0).empty());
  // No index at all gives an empty selection, just as cutting to an empty room does.
  EXPECT_TRUE(ObjectSelection(std::nullopt).empty());
}

}  // namespace
}  // namespace brakmoor
