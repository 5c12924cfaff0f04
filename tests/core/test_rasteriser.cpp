// The room rasteriser: per-type rules, mirroring, levels, copies and the
// limits that keep it safe and quick on any file content.

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "render/rasteriser.hpp"
#include "tests/support/literal_copies.hpp"

namespace brakmoor {
namespace {

using Cell = std::pair<int, int>;  // (column, row)
using Cells = std::set<Cell>;

RoomObject dragged(const char* type, const char* subtype, int x, int y, int w, int h) {
  return RoomObject::dragged(type, subtype, x, y, w, h);
}
RoomObject placed(const char* type, const char* subtype, int x, int y) {
  return RoomObject::placed(type, subtype, x, y);
}
RoomObject copy_of(int room) { return RoomObject::special("copy", room); }
RoomObject mirrored_copy_of(int room) { return RoomObject::special("copy_m", room); }
RoomObject level(int n) { return RoomObject::special("level", n); }
RoomObject wall(int x, int y) { return dragged("rect", "wall", x, y, 1, 1); }

RoomGrid draw(const ObjectList& objects, const Pyramid& rooms = {}, int view_level = 1,
              bool mirror = false) {
  RoomGrid grid;
  render_object_list(rooms, objects, grid, mirror, false, 0, view_level);
  return grid;
}

// Draws the objects as a room seen through a mirrored copy.
RoomGrid draw_mirrored(const ObjectList& objects) {
  Pyramid rooms;
  rooms.set_room(1, objects);
  return draw({mirrored_copy_of(1)}, rooms);
}

// The cells holding the given chunk key.
Cells cells_of(const RoomGrid& grid, std::string_view key) {
  Cells cells;
  for (int row = 0; row < GRID_HEIGHT; ++row)
    for (int column = 0; column < GRID_WIDTH; ++column)
      if (grid.at(row, column) != NO_CHUNK && chunk_key(grid.at(row, column)) == key)
        cells.insert({column, row});
  return cells;
}

// The cells that hold anything.
Cells set_cells(const RoomGrid& grid) {
  Cells cells;
  for (int row = 0; row < GRID_HEIGHT; ++row)
    for (int column = 0; column < GRID_WIDTH; ++column)
      if (grid.at(row, column) != NO_CHUNK) cells.insert({column, row});
  return cells;
}

// The chunk keys of `count` cells of one row, from `column` on ("." for unset).
std::vector<std::string> row_keys(const RoomGrid& grid, int row, int column, int count) {
  std::vector<std::string> keys;
  for (int c = column; c < column + count; ++c)
    keys.push_back(grid.at(row, c) == NO_CHUNK ? "." : chunk_key(grid.at(row, c)));
  return keys;
}
using Keys = std::vector<std::string>;

TEST(Levels, ObjectsAfterAMarkerShowFromItsLevelOn) {
  const ObjectList objects = {wall(1, 1), level(3), wall(2, 2), level(2), wall(3, 3)};
  EXPECT_EQ(set_cells(draw(objects, {}, 1)), (Cells{{1, 1}}));
  EXPECT_EQ(set_cells(draw(objects, {}, 2)), (Cells{{1, 1}, {3, 3}}));
  EXPECT_EQ(set_cells(draw(objects, {}, 3)), (Cells{{1, 1}, {2, 2}, {3, 3}}));
  // A marker without a level number stands for level 1.
  RoomObject bare;
  bare.set_text(Field::type, "special");
  bare.set_text(Field::subtype, "level");
  EXPECT_EQ(set_cells(draw({level(4), wall(1, 1), bare, wall(2, 2)}, {}, 1)), (Cells{{2, 2}}));
}

TEST(Copies, LevelsInsideACopyStayInsideIt) {
  Pyramid rooms;
  rooms.set_room(1, {level(3), wall(5, 5)});
  // The copied room's marker does not hold back the wall after the copy.
  EXPECT_EQ(set_cells(draw({copy_of(1), wall(6, 6)}, rooms, 1)), (Cells{{6, 6}}));
  EXPECT_EQ(set_cells(draw({copy_of(1), wall(6, 6)}, rooms, 3)), (Cells{{5, 5}, {6, 6}}));
  // A copy after a marker above the view level is not drawn.
  rooms.set_room(2, {wall(7, 7)});
  EXPECT_EQ(set_cells(draw({level(2), copy_of(2)}, rooms, 1)), Cells{});
  EXPECT_EQ(set_cells(draw({level(2), copy_of(2)}, rooms, 2)), (Cells{{7, 7}}));
}

TEST(Copies, AbsentRoomsAndMissingTargetsDrawNothing) {
  Pyramid rooms;
  rooms.set_room(1, {wall(1, 1)});
  RoomObject no_target;
  no_target.set_text(Field::type, "special");
  no_target.set_text(Field::subtype, "copy");
  EXPECT_EQ(set_cells(draw({copy_of(2), no_target, mirrored_copy_of(-5)}, rooms)), Cells{});
}

TEST(Copies, LeaveOutItemsEnemiesAndDoorsEvenMirrored) {
  Pyramid rooms;
  rooms.set_room(3, {placed("item", "item_sword", 4, 10), placed("enemy", "enemy_skull", 8, 10),
                     placed("door", "door_blue", 12, 10), wall(20, 10)});
  for (const RoomObject& copy : {copy_of(3), mirrored_copy_of(3)}) {
    const RoomGrid grid = draw({copy}, rooms);
    EXPECT_EQ(set_cells(grid).size(), 1u) << *copy.subtype;
  }
  // Drawn directly, they are all there, the door with its wall piece above.
  EXPECT_EQ(set_cells(draw(*rooms.find(3))).size(), 4u + 4u + 5u + 1u);
}

TEST(Copies, OnlyTheCopysOwnMirrorCounts) {
  Pyramid rooms;
  rooms.set_room(1, {wall(2, 2)});
  rooms.set_room(2, {copy_of(1)});           // plain copy inside a mirrored copy
  rooms.set_room(3, {mirrored_copy_of(1)});  // mirrored copy inside a mirrored copy
  EXPECT_EQ(set_cells(draw({mirrored_copy_of(2)}, rooms)), (Cells{{2, 2}}));
  EXPECT_EQ(set_cells(draw({mirrored_copy_of(3)}, rooms)), (Cells{{37, 2}}));
}

TEST(Copies, StopFiveCopiesDeep) {
  // Room n copies room n + 1 and puts a wall at column n.
  Pyramid rooms;
  for (int n = 1; n <= 8; ++n) rooms.set_room(n, {copy_of(n + 1), wall(n, 0)});
  EXPECT_EQ(set_cells(draw({copy_of(1)}, rooms)), (Cells{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));
  // A room that copies itself ends as well.
  rooms.set_room(7, {copy_of(7), dragged("rect", "wall", 0, 0, 3, 3)});
  EXPECT_EQ(set_cells(draw(*rooms.find(7), rooms)).size(), 9u);
  // Called deeper than the limit, nothing is drawn.
  RoomGrid grid;
  render_object_list(rooms, std::vector{wall(0, 0)}, grid, false, false, 6, 1);
  EXPECT_EQ(set_cells(grid), Cells{});
  // A file may chain far more rooms than that: only five are looked at.
  Pyramid chain;
  for (int n = 0; n < 100000; ++n) chain.set_room(n, {copy_of(n + 1), level(2), wall(n % 40, 1)});
  EXPECT_EQ(set_cells(draw({copy_of(0)}, chain, 1)), Cells{});
  EXPECT_EQ(set_cells(draw({copy_of(0)}, chain, 2)),
            (Cells{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}));
}

TEST(Rules, RectanglesFillAndCoverWhatLayBefore) {
  const RoomGrid grid =
      draw({dragged("rect", "wall", 2, 3, 3, 2), dragged("rect", "empty", 3, 3, 1, 1)});
  EXPECT_EQ(cells_of(grid, "wall_0_0"), (Cells{{2, 3}, {4, 3}, {2, 4}, {3, 4}, {4, 4}}));
  EXPECT_EQ(cells_of(grid, "empty_0_0"), (Cells{{3, 3}}));
}

TEST(Rules, FireRepeatsFlamesOnTopAndBodyBelow) {
  const RoomGrid grid = draw({dragged("rect", "fire", 10, 5, 6, 3)});
  const Keys flames = {"fire_0_0", "fire_0_1", "fire_0_2", "fire_0_3", "fire_0_0", "fire_0_1"};
  const Keys body = {"fire_1_0", "fire_1_1", "fire_1_2", "fire_1_3", "fire_1_0", "fire_1_1"};
  EXPECT_EQ(row_keys(grid, 5, 10, 6), flames);
  EXPECT_EQ(row_keys(grid, 6, 10, 6), body);
  EXPECT_EQ(row_keys(grid, 7, 10, 6), body);
  // Mirrored, the order still runs from the rectangle's left edge (40 - 10 - 6 = 24).
  const RoomGrid mirrored = draw_mirrored({dragged("rect", "fire", 10, 5, 6, 3)});
  EXPECT_EQ(row_keys(mirrored, 5, 24, 6), flames);
  EXPECT_EQ(row_keys(mirrored, 7, 24, 6), body);
  // Above the grid, the flame row is cut off and the body shows.
  EXPECT_EQ(row_keys(draw({dragged("rect", "fire", 0, -1, 2, 2)}), 0, 0, 2),
            (Keys{"fire_1_0", "fire_1_1"}));
}

TEST(Rules, TreadmillsKeepTheirEndsAtTheOuterEnds) {
  const RoomObject three = dragged("hline", "treadmill_left", 5, 10, 3, 1);
  const Keys pieces = {"treadmill_left_0_0", "treadmill_left_0_1", "treadmill_left_0_2"};
  EXPECT_EQ(row_keys(draw({three}), 10, 5, 3), pieces);
  EXPECT_EQ(row_keys(draw_mirrored({three}), 10, 32, 3), pieces);
  const RoomObject one = dragged("hline", "treadmill_left", 5, 10, 1, 1);
  EXPECT_EQ(set_cells(draw({one})), (Cells{{5, 10}}));
  EXPECT_EQ(row_keys(draw({one}), 10, 5, 1), (Keys{"treadmill_left_0_0"}));
  EXPECT_EQ(row_keys(draw_mirrored({one}), 10, 34, 1), (Keys{"treadmill_left_0_2"}));
  EXPECT_EQ(row_keys(draw({dragged("hline", "treadmill_right", 0, 0, 5, 1)}), 0, 0, 5),
            (Keys{"treadmill_right_0_0", "treadmill_right_0_1", "treadmill_right_0_1",
                  "treadmill_right_0_1", "treadmill_right_0_2"}));
  // Other lines write their base piece; the stored height is not read.
  EXPECT_EQ(set_cells(draw({dragged("line", "bricks", 3, 4, 3, 9)})),
            (Cells{{3, 4}, {4, 4}, {5, 4}}));
}

TEST(Rules, RopesHangFromTheirTopPiece) {
  const RoomGrid grid =
      draw({dragged("vline", "rope", 3, 2, 1, 4), dragged("vline", "rope", 8, 2, 5, 1),
            dragged("vline", "tube", 12, 2, 1, 2)});
  EXPECT_EQ(cells_of(grid, "rope_0_0"), (Cells{{3, 2}, {8, 2}}));
  EXPECT_EQ(cells_of(grid, "rope_1_0"), (Cells{{3, 3}, {3, 4}, {3, 5}}));
  EXPECT_EQ(cells_of(grid, "tube_0_0"), (Cells{{12, 2}, {12, 3}}));
  // A missing height counts as 1; a chain is always four long.
  RoomObject rope = placed("vline", "rope", 1, 1);
  EXPECT_EQ(set_cells(draw({rope})), (Cells{{1, 1}}));
  EXPECT_EQ(cells_of(draw({placed("chain", "chain", 6, 20)}), "chain_0_0"),
            (Cells{{6, 20}, {6, 21}, {6, 22}, {6, 23}}));
}

TEST(Rules, LaddersShowTheirTopOnlyBelowTheTopRow) {
  const RoomGrid at_top = draw({dragged("ladder", "ladder", 4, 0, 2, 3)});
  EXPECT_EQ(cells_of(at_top, "ladder_1_0"), (Cells{{4, 0}, {4, 1}, {4, 2}}));
  EXPECT_EQ(cells_of(at_top, "ladder_1_1"), (Cells{{5, 0}, {5, 1}, {5, 2}}));
  const RoomGrid lower = draw({dragged("ladder", "ladder", 4, 3, 1, 3)});
  EXPECT_EQ(row_keys(lower, 3, 4, 2), (Keys{"ladder_0_0", "ladder_0_1"}));
  EXPECT_EQ(row_keys(lower, 5, 4, 2), (Keys{"ladder_1_0", "ladder_1_1"}));
}

TEST(Rules, DoorsPutAWallPieceAboveThemInsideTheGrid) {
  const RoomGrid grid = draw({placed("door", "door_red", 7, 5)});
  EXPECT_EQ(cells_of(grid, "wall_0_0"), (Cells{{7, 4}}));
  EXPECT_EQ(cells_of(grid, "door_red_0_0"), (Cells{{7, 5}, {7, 6}, {7, 7}, {7, 8}}));
  EXPECT_EQ(set_cells(draw({placed("door", "door_white", 7, 0)})),
            (Cells{{7, 0}, {7, 1}, {7, 2}, {7, 3}}));
  EXPECT_EQ(set_cells(draw({placed("door", "door_blue", 2, 23)})),
            (Cells{{2, 22}, {2, 23}, {2, 24}}));
}

TEST(Rules, ItemsAndEnemiesTakeTheirFourPieces) {
  const RoomGrid grid =
      draw({placed("enemy", "enemy_spider", 38, 23), placed("item", "item_torch", 0, 0)});
  EXPECT_EQ(row_keys(grid, 23, 38, 2), (Keys{"enemy_spider_0_0", "enemy_spider_0_1"}));
  EXPECT_EQ(row_keys(grid, 24, 38, 2), (Keys{"enemy_spider_1_0", "enemy_spider_1_1"}));
  EXPECT_EQ(row_keys(grid, 1, 0, 2), (Keys{"item_torch_1_0", "item_torch_1_1"}));
  // Clipped at the edge: only the part inside is drawn.
  EXPECT_EQ(set_cells(draw({placed("item", "item_sword", 39, 24)})), (Cells{{39, 24}}));
}

TEST(Mirroring, EachKindLandsWhereItsStoredWidthPutsIt) {
  struct Case {
    const char* what;
    RoomObject object;
    Cells expected;
  };
  const std::vector<Case> cases = {
      {"rect", dragged("rect", "wall", 0, 0, 3, 1), {{37, 0}, {38, 0}, {39, 0}}},
      {"line", dragged("line", "bricks", 5, 2, 2, 1), {{33, 2}, {34, 2}}},
      {"rope w 1", dragged("vline", "rope", 5, 2, 1, 1), {{34, 2}}},
      {"rope w 3", dragged("vline", "rope", 5, 2, 3, 1), {{32, 2}}},
      {"ladder w 2", dragged("ladder", "ladder", 5, 2, 2, 1), {{33, 2}, {34, 2}}},
      {"ladder w 1", dragged("ladder", "ladder", 5, 2, 1, 1), {{34, 2}, {35, 2}}},
      {"ladder w 1 at column 0", dragged("ladder", "ladder", 0, 2, 1, 1), {{39, 2}}},
      {"chain", placed("chain", "chain", 5, 2), {{34, 2}, {34, 3}, {34, 4}, {34, 5}}},
      {"point", placed("point", "frame_h", 0, 0), {{39, 0}}},
  };
  for (const Case& c : cases) EXPECT_EQ(set_cells(draw_mirrored({c.object})), c.expected) << c.what;
  // The one-column ladder at column 0 shows its left piece at column 39.
  EXPECT_EQ(row_keys(draw_mirrored({dragged("ladder", "ladder", 0, 2, 1, 1)}), 2, 39, 1),
            (Keys{"ladder_0_0"}));
}

// Cells of a triangle, as given rows of columns.
Cells rows_of(std::map<int, std::vector<int>> rows) {
  Cells cells;
  for (const auto& [row, columns] : rows)
    for (int column : columns) cells.insert({column, row});
  return cells;
}

TEST(Triangles, FourDirectionsAndTheWorkedExample) {
  auto cells = [](const char* dir) {
    return set_cells(draw({RoomObject::triangle("wall", 10, 5, dir, 3)}));
  };
  EXPECT_EQ(cells("dr"), rows_of({{5, {10}}, {6, {10, 11}}, {7, {10, 11, 12}}}));
  EXPECT_EQ(cells("dl"), rows_of({{5, {10}}, {6, {9, 10}}, {7, {8, 9, 10}}}));
  EXPECT_EQ(cells("ur"), rows_of({{3, {10, 11, 12}}, {4, {10, 11}}, {5, {10}}}));
  EXPECT_EQ(cells("ul"), rows_of({{3, {8, 9, 10}}, {4, {9, 10}}, {5, {10}}}));
  EXPECT_EQ(set_cells(draw_mirrored({RoomObject::triangle("wall", 10, 5, "dr", 3)})),
            rows_of({{5, {29}}, {6, {28, 29}}, {7, {27, 28, 29}}}));
  EXPECT_EQ(set_cells(draw_mirrored({RoomObject::triangle("wall", 10, 5, "dr", 3)})),
            set_cells(draw({RoomObject::triangle("wall", 29, 5, "dl", 3)})));
}

TEST(Triangles, SmallAndClippedOnes) {
  EXPECT_EQ(set_cells(draw({RoomObject::triangle("wall", 10, 5, "dr", 1)})), Cells{});
  EXPECT_EQ(set_cells(draw({RoomObject::triangle("wall", 10, 5, "dr", 2)})),
            (Cells{{10, 5}, {10, 6}, {11, 6}}));
  EXPECT_EQ(set_cells(draw({RoomObject::triangle("empty", 1, 1, "ul", 4)})),
            (Cells{{0, 0}, {1, 0}, {1, 1}}));
  EXPECT_EQ(cells_of(draw({RoomObject::triangle("empty", 1, 1, "ul", 4)}), "empty_0_0").size(), 3u);
}

// The cell test exactly as the weights over the vertex determinant give it.
Cells literal_triangle(long long x, long long y, const std::string& dir, long long size,
                       bool mirror) {
  const long long vd = dir.find('u') != std::string::npos ? -1 : 1;
  const long long hd = dir.find('l') != std::string::npos ? -1 : 1;
  long long c1 = x, r1 = y, c2 = x, r2 = y + (size - 1) * vd, c3 = x + (size - 1) * hd, r3 = r2;
  if (mirror) c1 = 39 - c1, c2 = 39 - c2, c3 = 39 - c3;
  const long long d = (r2 - r3) * (c1 - c3) + (c3 - c2) * (r1 - r3);
  Cells cells;
  if (d == 0) return cells;
  for (long long row = std::max(0LL, std::min({r1, r2, r3}));
       row <= std::min(24LL, std::max({r1, r2, r3})); ++row) {
    for (long long col = std::max(0LL, std::min({c1, c2, c3}));
         col <= std::min(39LL, std::max({c1, c2, c3})); ++col) {
      const double w1 = static_cast<double>((r2 - r3) * (col - c3) + (c3 - c2) * (row - r3)) /
                        static_cast<double>(d);
      const double w2 = static_cast<double>((r3 - r1) * (col - c3) + (c1 - c3) * (row - r3)) /
                        static_cast<double>(d);
      const double w3 = 1 - w1 - w2;
      if (w1 >= -1e-9 && w2 >= -1e-9 && w3 >= -1e-9)
        cells.insert({static_cast<int>(col), static_cast<int>(row)});
    }
  }
  return cells;
}

TEST(Triangles, MatchTheBarycentricTestForAnySizeDirectionAndPlace) {
  for (const char* dir : {"dr", "dl", "ur", "ul", "", "lu"}) {
    for (int size = -6; size <= 30; ++size) {
      for (int x : {-8, 0, 3, 20, 39, 45}) {
        for (int y : {-4, 0, 12, 24, 30}) {
          for (bool mirror : {false, true}) {
            const RoomObject t = RoomObject::triangle("wall", x, y, dir, size);
            const RoomGrid grid = mirror ? draw_mirrored({t}) : draw({t});
            ASSERT_EQ(set_cells(grid), literal_triangle(x, y, dir, size, mirror))
                << dir << " size " << size << " at " << x << "," << y
                << (mirror ? " mirrored" : "");
          }
        }
      }
    }
  }
}

TEST(Triangles, HugeSizesLetTheToleranceWidenTheEdges) {
  // With legs two billion cells long, 1e-9 of a leg is two cells: the cells up
  // to two steps beyond the hypotenuse pass the test (the legs are held by the
  // bounding box).
  const RoomGrid grid = draw({RoomObject::triangle("wall", 10, 5, "dr", INT_MAX)});
  for (int row = 0; row < GRID_HEIGHT; ++row) {
    Cells expected;
    if (row >= 5)
      for (int column = 10; column <= std::min(39, 10 + (row - 5) + 2); ++column)
        expected.insert({column, row});
    Cells actual;
    for (const Cell& cell : set_cells(grid))
      if (cell.second == row) actual.insert(cell);
    EXPECT_EQ(actual, expected) << "row " << row;
  }
  for (int size : {INT_MIN, INT_MIN + 1, INT_MAX - 1}) {
    for (int x : {INT_MIN, -1, 20, INT_MAX}) {
      for (bool mirror : {false, true}) {
        const RoomObject t = RoomObject::triangle("wall", x, INT_MAX, "ul", size);
        (void)(mirror ? draw_mirrored({t})
                      : draw({t}));  // no overflow (checked under the sanitizers)
      }
    }
  }
}

TEST(HugeSizes, DrawOnlyTheirPartInsideTheGrid) {
  const RoomGrid full =
      draw({dragged("rect", "wall", -1000000000, -1000000000, 2000000000, 2000000000)});
  EXPECT_EQ(set_cells(full).size(), 1000u);
  const RoomGrid lines = draw({dragged("hline", "treadmill_left", INT_MIN, 3, INT_MAX, 1),
                               dragged("vline", "rope", 2, INT_MIN, 1, INT_MAX),
                               dragged("ladder", "ladder", INT_MAX, 0, 1, INT_MAX)});
  EXPECT_EQ(set_cells(lines), Cells{});  // each ends just before the grid or starts beyond it
  const RoomGrid wide = draw({dragged("hline", "treadmill_left", -5, 3, INT_MAX, 1)});
  EXPECT_EQ(cells_of(wide, "treadmill_left_0_1").size(), 40u);
  // Mirrored anchors 40 - x - w beyond 32 bits.
  const ObjectList extremes = {dragged("rect", "wall", INT_MIN, 0, INT_MAX, 25),
                               dragged("line", "bricks", INT_MAX, 1, INT_MIN, 1),
                               dragged("vline", "tube", INT_MIN, 0, INT_MIN, INT_MAX),
                               dragged("ladder", "ladder", INT_MAX, 0, INT_MAX, 30),
                               dragged("rect", "fire", INT_MIN, INT_MIN, INT_MAX, INT_MAX)};
  for (const RoomObject& o : extremes) {
    (void)draw_mirrored({o});
    (void)draw({o});
  }
  // x = -2^31, w = 2^31 - 1: mirrored anchor 40 + 1 = 41, outside.
  EXPECT_EQ(set_cells(draw_mirrored({extremes[0]})), Cells{});
  // A rectangle reaching far to the right comes back as one reaching far to the left.
  EXPECT_EQ(set_cells(draw_mirrored({dragged("rect", "wall", 38, 0, INT_MAX, 1)})).size(), 2u);
}

TEST(MissingFields, ObjectsThatCannotBeDrawnLeaveTheGridAlone) {
  auto without = [](RoomObject o, std::optional<std::int32_t> RoomObject::*field) {
    o.*field = std::nullopt;
    return o;
  };
  RoomObject no_type = wall(1, 1);
  no_type.type.reset();
  RoomObject no_dir = RoomObject::triangle("wall", 5, 5, "dr", 3);
  no_dir.dir.reset();
  const std::vector<RoomObject> cases = {
      without(dragged("rect", "wall", 1, 1, 2, 2), &RoomObject::w),
      without(dragged("rect", "wall", 1, 1, 2, 2), &RoomObject::h),
      without(dragged("line", "bricks", 1, 1, 2, 1), &RoomObject::w),
      without(dragged("hline", "treadmill_left", 1, 1, 2, 1), &RoomObject::w),
      without(dragged("ladder", "ladder", 1, 1, 2, 2), &RoomObject::h),
      without(RoomObject::triangle("wall", 5, 5, "dr", 3), &RoomObject::x),
      without(RoomObject::triangle("wall", 5, 5, "dr", 3), &RoomObject::y),
      without(RoomObject::triangle("wall", 5, 5, "dr", 3), &RoomObject::size),
      no_dir,
      no_type,
      dragged("rect", "stone", 1, 1, 2, 2),
      dragged("hline", "treadmill", 1, 1, 3, 1),
      placed("item", "item_crown", 1, 1),
      placed("door", "door_green", 1, 5),
      dragged("ladder", "rope_ladder", 1, 1, 2, 2),
      dragged("blob", "wall", 1, 1, 2, 2),
      RoomObject::special("teleport", 3),
      RoomObject{},
  };
  for (const RoomObject& o : cases) {
    EXPECT_EQ(set_cells(draw({o})), Cells{}) << o.type_or_empty() << " " << o.subtype_or_empty();
    EXPECT_EQ(set_cells(draw_mirrored({o})), Cells{})
        << o.type_or_empty() << " " << o.subtype_or_empty();
  }
  // Missing x and y read as 0; a missing w counts as 1 when mirrored.
  RoomObject chain;
  chain.set_text(Field::type, "chain");
  chain.set_text(Field::subtype, "chain");
  EXPECT_EQ(set_cells(draw({chain})), (Cells{{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
  EXPECT_EQ(set_cells(draw_mirrored({chain})), (Cells{{39, 0}, {39, 1}, {39, 2}, {39, 3}}));
  // Pieces that a tile does not have are left out: a "wall" item has only its first.
  EXPECT_EQ(set_cells(draw({placed("item", "wall", 3, 3)})), (Cells{{3, 3}}));
}

RoomObject random_object(std::mt19937& rng, int room_count) {
  auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
  const int x = pick(-3, 41), y = pick(-2, 26);
  switch (pick(0, 12)) {
    case 0:
      return dragged("rect", pick(0, 1) ? "wall" : "fire", x, y, pick(1, 12), pick(1, 6));
    case 1:
      return dragged("rect", "empty", x, y, pick(1, 12), pick(1, 6));
    case 2:
      return dragged("hline", pick(0, 1) ? "treadmill_left" : "platform", x, y, pick(1, 9), 1);
    case 3:
      return dragged("vline", "rope", x, y, pick(1, 4), pick(1, 8));
    case 4:
      return dragged("ladder", "ladder", x, y, pick(1, 2), pick(1, 8));
    case 5:
      return RoomObject::triangle(
          "wall", x, y, std::vector<std::string>{"ul", "ur", "dl", "dr"}[pick(0, 3)], pick(1, 9));
    case 6:
      return placed("item", "item_key_blue", x, y);
    case 7:
      return placed("enemy", "enemy_snake", x, y);
    case 8:
      return placed("door", "door_white", x, y);
    case 9:
      return level(pick(1, 4));
    case 10:
      return mirrored_copy_of(pick(0, room_count));  // room_count itself is absent
    default:
      return copy_of(pick(0, room_count));
  }
}

// Four rooms of up to `max_count` objects each from `make`; at most three
// copies per room keep the literal version quick.
constexpr int kRoomCount = 4;
template <typename Make>
Pyramid random_rooms(std::mt19937& rng, int max_count, Make make) {
  Pyramid rooms;
  for (int room = 0; room < kRoomCount; ++room) {
    ObjectList objects;
    const int count = std::uniform_int_distribution<int>(0, max_count)(rng);
    int copies = 0;
    for (int i = 0; i < count; ++i) {
      RoomObject o = make();
      if (o.type_or_empty() == "special" && o.subtype_or_empty() != "level" && ++copies > 3)
        continue;
      objects.push_back(std::move(o));
    }
    rooms.set_room(room, std::move(objects));
  }
  return rooms;
}

// Every room at every view level, drawn by the rasteriser and literally over
// the same grid, must come out the same.
void expect_same_as_literal(const Pyramid& rooms, int trial, const RoomGrid& underneath) {
  for (int view_level = 1; view_level <= 4; ++view_level) {
    for (int room = 0; room < kRoomCount; ++room) {
      RoomGrid fast = underneath, naive = underneath;
      render_object_list(rooms, rooms.objects(room), fast, false, false, 0, view_level);
      test::draw_copies_literally(rooms, rooms.objects(room), naive, false, false, 0, view_level);
      ASSERT_EQ(fast, naive) << "trial " << trial << " room " << room << " level " << view_level;
    }
  }
}

TEST(Copies, StampedCopiesDrawExactlyWhatNestedCopiesDraw) {
  std::mt19937 rng(20240611);
  RoomGrid underneath;
  underneath.at(0, 0) = chunk_id("frame_v", 0, 0);  // something underneath
  for (int trial = 0; trial < 60; ++trial) {
    const Pyramid rooms = random_rooms(rng, 7, [&] { return random_object(rng, kRoomCount); });
    expect_same_as_literal(rooms, trial, underneath);
  }
}

// Large blocks and triangles fill the grid, so lists stop early and copies
// are first worked out only for the cells their list has left open; the
// result must still be that of drawing every object in turn.
TEST(Copies, FullGridsAndPartlyWorkedOutCopiesDrawWhatNestedCopiesDraw) {
  std::mt19937 rng(1357);
  auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
  auto big_object = [&]() {
    const char* subtypes[] = {"wall", "empty", "fire"};
    if (pick(0, 2) == 0)
      return RoomObject::triangle(pick(0, 1) ? "wall" : "empty", pick(-3, 42), pick(-3, 27),
                                  std::vector<std::string>{"ul", "ur", "dl", "dr"}[pick(0, 3)],
                                  pick(5, 30));
    return dragged("rect", subtypes[pick(0, 2)], pick(-5, 30), pick(-3, 20), pick(5, 45),
                   pick(3, 28));
  };
  for (int trial = 0; trial < 200; ++trial) {
    const Pyramid rooms = random_rooms(
        rng, 10, [&] { return pick(0, 2) == 0 ? big_object() : random_object(rng, kRoomCount); });
    expect_same_as_literal(rooms, trial, RoomGrid());
  }
}

// Many small objects crowded into a few rows, as in the largest rooms: the
// grid there fills while most objects are still to come, so nearly every
// object is passed over at a glance, from its place and stored width alone.
// Every kind, both triangle directions, mirrored copies and level markers,
// and objects reaching just past the crowded rows and the grid's edges.
TEST(Copies, CrowdedRoomsOfSmallObjectsDrawWhatNestedCopiesDraw) {
  std::mt19937 rng(424242);
  auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
  auto small_object = [&]() {
    const int x = pick(-2, 40), y = pick(20, 25);
    switch (pick(0, 13)) {
      case 0:
        return dragged("rect", pick(0, 1) ? "wall" : "fire", x, y, pick(1, 2), 1);
      case 1:
        return dragged("rect", "empty", x, y, 1, pick(1, 2));
      case 2:
        return dragged("ladder", "ladder", x, y, pick(1, 2), 1);
      case 3:
        return dragged("vline", pick(0, 1) ? "rope" : "tube", x, y, pick(1, 3), pick(1, 2));
      case 4:
        return dragged("line", "bricks", x, y, pick(1, 3), 1);
      case 5:
        return dragged("hline", pick(0, 1) ? "treadmill_right" : "platform", x, y, pick(1, 3), 1);
      case 6:
        return RoomObject::triangle(
            "wall", x, y, std::vector<std::string>{"ul", "ur", "dl", "dr", "up"}[pick(0, 4)],
            pick(0, 3));
      case 7:
        return placed("chain", "chain", x, y);
      case 8:
        return placed("door", "door_red", x, y);
      case 9:
        return placed("item", "item_torch", x, y);
      case 10:
        return placed("enemy", "enemy_skull", x, y);
      case 11:
        return level(pick(1, 4));
      case 12:
        return pick(0, 1) ? copy_of(pick(0, kRoomCount)) : mirrored_copy_of(pick(0, kRoomCount));
      default:
        return wall(x, y);
    }
  };
  for (int trial = 0; trial < 25; ++trial) {
    const Pyramid rooms = random_rooms(rng, 200, small_object);
    expect_same_as_literal(rooms, trial, RoomGrid());
  }
}

}  // namespace
}  // namespace brakmoor
