/*
 * Checks the rules that turn mouse input on the room canvas into room objects, without any window.
 * Pixels become a cell through get_grid_coords; press_outcome then either ignores the cell, places
 * an object at once or starts a drag, and release_object builds the dragged object from the start
 * and end cells. The preview functions give the shapes shown during a drag. Most tests are tables
 * of cases run in a loop, with the column before the row and both counted from 0. No state is
 * shared between tests, so each can run alone.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "model/constants.hpp"
#include "rules/canvas_tools.hpp"

namespace brakmoor {
namespace {

// At 20 x 24 pixels a cell, the room of 40 x 25 cells covers 800 x 600 pixels, so the last pixel
// inside it is (799, 599).
constexpr int kTileWidth = 20;
constexpr int kTileHeight = 24;

// ---- Pixels to cells and the status bar -------------------------------------

struct GridCase {
  // The order matters, as the cases are filled in by position: pixel first, then tile size. An
  // expected nullopt means that no cell can be given, which happens for a tile size of zero or
  // less and not for a pixel outside the room.
  int px, py, tile_width, tile_height;
  std::optional<Cell> expected;
};

TEST(GridCoords, FloorsAndClampsToTheRoom) {
  // Division comes first, then clamping: 130 / 24 gives row 5, while 800 / 20 gives 40 and is held
  // at column 39. The INT_MIN and INT_MAX cases require that extreme pixels and tile sizes still
  // end in a cell of the room.
  const std::vector<GridCase> cases = {
      {0, 0, 20, 24, Cell{0, 0}},
      {19, 23, 20, 24, Cell{0, 0}},
      {20, 24, 20, 24, Cell{1, 1}},
      {799, 599, 20, 24, Cell{39, 24}},
      {800, 600, 20, 24, Cell{39, 24}},  // right of and below the room
      {-1, -1, 20, 24, Cell{0, 0}},      // a drag leaving the canvas
      {-45, 130, 20, 24, Cell{0, 5}},
      {INT_MAX, INT_MIN, 1, 1, Cell{39, 0}},
      {INT_MIN, INT_MAX, 7, 3, Cell{0, 24}},
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX, Cell{0, 0}},
      {100, 100, 0, 24, std::nullopt},
      {100, 100, 20, 0, std::nullopt},
      {100, 100, -20, 24, std::nullopt},
      {100, 100, INT_MIN, INT_MIN, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "pixel (" << c.px << ", " << c.py << ") tile "
                                    << c.tile_width << "x" << c.tile_height);
    EXPECT_EQ(get_grid_coords(c.px, c.py, c.tile_width, c.tile_height), c.expected);
  }
}

TEST(CoordsText, CountsFromOneAndShowsTheRoomEdgeBeyondIt) {
  EXPECT_EQ(coords_text(Cell{0, 0}), "Coords: (1, 1)");
  EXPECT_EQ(coords_text(Cell{12, 7}), "Coords: (13, 8)");
  EXPECT_EQ(coords_text(std::nullopt), "Coords: (-, -)");
  // Hovering right of the room shows column 40, below it row 25.
  EXPECT_EQ(coords_text(get_grid_coords(40 * kTileWidth + 30, 5, kTileWidth, kTileHeight)),
            "Coords: (40, 1)");
  EXPECT_EQ(coords_text(get_grid_coords(5, 25 * kTileHeight + 30, kTileWidth, kTileHeight)),
            "Coords: (1, 25)");
  EXPECT_EQ(coords_text(get_grid_coords(5, 5, 0, 0)), "Coords: (-, -)");
}

// ---- Tool classes and enemy snapping ----------------------------------------

TEST(ToolClasses, ClickToolsPlaceAndAllOthersDrag) {
  // The two predicates must disagree for each of these tools, since a press has to lead to either
  // a placement or a drag. Tools are given by their type name and mapped to a Kind first.
  for (const char* tool : {"item", "enemy", "door", "chain", "point"}) {
    EXPECT_TRUE(is_click_tool(kind_of_type(tool))) << tool;
    EXPECT_FALSE(is_drag_tool(kind_of_type(tool))) << tool;
  }
  for (const char* tool : {"rect", "triangle", "line", "hline", "vline", "ladder"}) {
    EXPECT_FALSE(is_click_tool(kind_of_type(tool))) << tool;
    EXPECT_TRUE(is_drag_tool(kind_of_type(tool))) << tool;
  }
}

TEST(SnapToClosest, EnemyColumnsWithTiesToTheSmallerColumn) {
  // Pairs of pressed column and snapped column. Column 14 is two away from both 12 and 16 and goes
  // to 12, while 15 goes to 16. At INT_MIN the distance to a column does not fit in an int, so a
  // plain int subtraction would overflow.
  const std::vector<std::pair<int, int>> cases = {
      {0, 2},   {1, 2},   {2, 2},   {3, 2},     {5, 4},       {7, 6},        {9, 8},   {11, 10},
      {13, 12}, {14, 12}, {15, 16}, {16, 16},   {17, 17},     {18, 17},      {19, 20}, {21, 20},
      {24, 22}, {25, 26}, {27, 26}, {29, 28},   {31, 30},     {33, 32},      {35, 34}, {36, 36},
      {37, 36}, {38, 36}, {-5, 2},  {1000, 36}, {INT_MIN, 2}, {INT_MAX, 36},
  };
  for (const auto& [column, snapped] : cases)
    EXPECT_EQ(snap_to_closest(column, ENEMY_X_POS), snapped) << "column " << column;
}

TEST(SnapToClosest, FirstInListOrderWinsATie) {
  const std::vector<int> descending = {6, 4};
  // The tie rule is about list order, not size: 6 and 4 are both one away from 5, and 6 stands
  // first. Ties go to the smaller column in the test above because ENEMY_X_POS lists it earlier.
  // With an empty list the column comes back unchanged.
  EXPECT_EQ(snap_to_closest(5, descending), 6);
  EXPECT_EQ(snap_to_closest(5, {}), 5);
}

// ---- Press --------------------------------------------------------------------

struct PressCase {
  const char* tool;
  const char* subtype;
  Cell pressed;
  PressOutcome::Kind kind;
  Cell cell;  // the accepted cell, after snapping
};

TEST(PressOutcome, AcceptanceTableOfEachTool) {
  using K = PressOutcome::Kind;
  // The limits apply to the pressed cell, before snapping: column 38 is accepted and moves to 36,
  // but 39 is refused although 36 would be its nearest column too. A door at row 21 fills rows 21
  // to 24, the last of the room; at row 22 it would need row 25.
  const std::vector<PressCase> cases = {
      // Enemies snap to their column; rows 7 to 22 only (the game holds no enemy in row 23).
      {"enemy", "enemy_skull", {14, 10}, K::place, {12, 10}},
      {"enemy", "enemy_skull", {15, 10}, K::place, {16, 10}},
      {"enemy", "enemy_spider", {38, 10}, K::place, {36, 10}},
      {"enemy", "enemy_spider", {0, 7}, K::place, {2, 7}},
      {"enemy", "enemy_snake", {20, 22}, K::place, {20, 22}},
      {"enemy", "enemy_skull", {39, 10}, K::ignore, {}},
      {"enemy", "enemy_skull", {20, 6}, K::ignore, {}},
      {"enemy", "enemy_skull", {20, 23}, K::ignore, {}},
      {"enemy", "enemy_skull", {20, 24}, K::ignore, {}},
      // Items keep their 2 x 2 sprite inside the room.
      {"item", "item_key_blue", {38, 23}, K::place, {38, 23}},
      {"item", "item_key_blue", {0, 0}, K::place, {0, 0}},
      {"item", "item_amulet", {39, 5}, K::ignore, {}},
      {"item", "item_amulet", {5, 24}, K::ignore, {}},
      // Doors and chains are four cells high; a door needs a cell above it for its wall.
      {"door", "door_red", {39, 21}, K::place, {39, 21}},
      {"door", "door_red", {5, 1}, K::place, {5, 1}},
      {"door", "door_red", {5, 22}, K::ignore, {}},
      {"door", "door_white", {5, 0}, K::ignore, {}},
      {"chain", "chain", {39, 21}, K::place, {39, 21}},
      {"chain", "chain", {5, 0}, K::place, {5, 0}},
      {"chain", "chain", {5, 22}, K::ignore, {}},
      {"point", "frame_h", {39, 24}, K::place, {39, 24}},
      // Drag tools only store their start cell; a ladder needs a second column.
      {"ladder", "ladder", {38, 24}, K::start_drag, {38, 24}},
      {"ladder", "ladder", {39, 3}, K::ignore, {}},
      {"rect", "wall", {39, 24}, K::start_drag, {39, 24}},
      {"triangle", "empty", {0, 0}, K::start_drag, {0, 0}},
      {"line", "bricks", {39, 0}, K::start_drag, {39, 0}},
      {"hline", "treadmill_left", {0, 24}, K::start_drag, {0, 24}},
      {"vline", "rope", {20, 24}, K::start_drag, {20, 24}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.tool << " at (" << c.pressed.column << ", " << c.pressed.row << ")");
    const PressOutcome outcome = press_outcome({kind_of_type(c.tool), c.subtype}, c.pressed);
    ASSERT_EQ(outcome.kind, c.kind);
    if (c.kind == K::ignore) {
      EXPECT_FALSE(outcome.object.has_value());
      continue;
    }
    EXPECT_EQ(outcome.cell, c.cell);
    if (c.kind == K::place) {
      // The placed object must carry the snapped cell, not the pressed one: an enemy pressed at
      // column 14 is stored at 12.
      EXPECT_EQ(outcome.object, RoomObject::placed(c.tool, c.subtype, c.cell.column, c.cell.row));
    } else {
      // A drag has only its start cell so far; its object is built by release_object.
      EXPECT_FALSE(outcome.object.has_value());
    }
  }
}

TEST(PressOutcome, NoCellIgnores) {
  // No cell is what get_grid_coords gives for an unusable tile size, so a drag tool and a click
  // tool must both accept it without acting.
  EXPECT_EQ(press_outcome({Kind::rect, "wall"}, std::nullopt).kind, PressOutcome::ignore);
  EXPECT_EQ(press_outcome({Kind::item, "item_torch"}, std::nullopt).kind, PressOutcome::ignore);
}

// ---- Release ------------------------------------------------------------------

struct ReleaseCase {
  const char* tool;
  const char* subtype;
  Cell start, end;
  RoomObject expected;
};

TEST(ReleaseObject, DraggedRectanglesSpanBothCells) {
  // The smaller column and row become the corner, and both end cells count: from (10, 8) to (4, 2)
  // the corner is (4, 2) and the size 10 - 4 + 1 = 7 each way. Line tools keep the whole box as
  // well, so a vline dragged from column 5 to 9 is five wide.
  const std::vector<ReleaseCase> cases = {
      {"rect", "wall", {5, 6}, {5, 6}, RoomObject::dragged("rect", "wall", 5, 6, 1, 1)},
      {"rect", "wall", {10, 8}, {4, 2}, RoomObject::dragged("rect", "wall", 4, 2, 7, 7)},
      {"rect", "wall", {30, 20}, {10, 5}, RoomObject::dragged("rect", "wall", 10, 5, 21, 16)},
      {"rect", "fire", {0, 24}, {39, 0}, RoomObject::dragged("rect", "fire", 0, 0, 40, 25)},
      {"vline", "rope", {5, 3}, {9, 10}, RoomObject::dragged("vline", "rope", 5, 3, 5, 8)},
      {"ladder", "ladder", {38, 3}, {39, 9}, RoomObject::dragged("ladder", "ladder", 38, 3, 2, 7)},
      {"line", "bricks", {3, 9}, {12, 4}, RoomObject::dragged("line", "bricks", 3, 4, 10, 6)},
      {"hline", "platform", {7, 2}, {7, 2}, RoomObject::dragged("hline", "platform", 7, 2, 1, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tool << " (" << c.start.column << ", " << c.start.row
                                    << ") -> (" << c.end.column << ", " << c.end.row << ")");
    EXPECT_EQ(release_object({kind_of_type(c.tool), c.subtype}, c.start, c.end), c.expected);
  }
}

TEST(ReleaseObject, TrianglesAnchorAtThePressCellInEachDirection) {
  // The size comes from the rows alone: from row 5 to 12 it is 12 - 5 + 1 = 8, however far the
  // pointer moved sideways. The columns decide only between "l" and "r". Without movement on an
  // axis the letter is "d" or "r", as the case that ends in its start cell shows.
  const std::vector<ReleaseCase> cases = {
      {"triangle", "wall", {10, 5}, {14, 12}, RoomObject::triangle("wall", 10, 5, "dr", 8)},
      {"triangle", "wall", {10, 12}, {6, 5}, RoomObject::triangle("wall", 10, 12, "ul", 8)},
      {"triangle", "empty", {20, 10}, {5, 6}, RoomObject::triangle("empty", 20, 10, "ul", 5)},
      {"triangle", "empty", {20, 10}, {25, 4}, RoomObject::triangle("empty", 20, 10, "ur", 7)},
      {"triangle", "wall", {20, 10}, {0, 24}, RoomObject::triangle("wall", 20, 10, "dl", 15)},
      // Same row, left of the start: the letter only, size 1.
      {"triangle", "wall", {10, 5}, {4, 5}, RoomObject::triangle("wall", 10, 5, "dl", 1)},
      {"triangle", "wall", {10, 5}, {10, 5}, RoomObject::triangle("wall", 10, 5, "dr", 1)},
      {"triangle", "wall", {10, 5}, {10, 2}, RoomObject::triangle("wall", 10, 5, "ur", 4)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.start.column << ", " << c.start.row << ") -> ("
                                    << c.end.column << ", " << c.end.row << ")");
    EXPECT_EQ(release_object({kind_of_type(c.tool), c.subtype}, c.start, c.end), c.expected);
  }
}

TEST(ReleaseObject, DragPastTheRoomClampsToTheEdgeCells) {
  const auto start = get_grid_coords(5, 5, kTileWidth, kTileHeight);
  // 5000 / 20 = 250 and 5000 / 24 = 208 are clamped to column 39 and row 24, so the rectangle
  // fills the room.
  const auto end = get_grid_coords(5000, 5000, kTileWidth, kTileHeight);
  ASSERT_TRUE(start && end);
  EXPECT_EQ(release_object({Kind::rect, "empty"}, *start, *end),
            RoomObject::dragged("rect", "empty", 0, 0, 40, 25));
}

// ---- Previews -----------------------------------------------------------------

TEST(TrianglePreview, CornersAtCellCentresWithEqualLegs) {
  const auto lines = triangle_preview({10, 5}, {14, 12}, kTileWidth, kTileHeight);
  // p1 is the centre of the start cell: 10 * 20 + 10 = 210 and 5 * 24 + 12 = 132. The pointer is
  // seven rows down, so p3 lies seven columns across, at 210 + 7 * 20 = 350, and not at the
  // pointer's column 14. The legs are equal in cells, not in pixels.
  const PreviewPoint p1{210, 132}, p2{210, 300}, p3{350, 300};
  EXPECT_EQ(lines[0], (PreviewLine{p1, p2, "white"}));
  EXPECT_EQ(lines[1], (PreviewLine{p2, p3, "white"}));
  EXPECT_EQ(lines[2], (PreviewLine{p3, p1, "yellow"}));
}

TEST(TrianglePreview, FractionalCentresAndTheFarCornerMayLeaveTheRoom) {
  // Up and to the left, the horizontal leg reaching past column 0.
  const auto lines = triangle_preview({2, 20}, {0, 0}, 15, 18);
  // Half of a 15-pixel tile is 7.5, so the points need fractions. The 20 rows up become 20 columns
  // to the left: 37.5 - 20 * 15 = -262.5, which is not clamped.
  const PreviewPoint p1{37.5, 369}, p2{37.5, 9}, p3{-262.5, 9};
  EXPECT_EQ(lines[0], (PreviewLine{p1, p2, "white"}));
  EXPECT_EQ(lines[1], (PreviewLine{p2, p3, "white"}));
  EXPECT_EQ(lines[2], (PreviewLine{p3, p1, "yellow"}));
  // The pointer in the start cell collapses the triangle to one point.
  const auto dot = triangle_preview({7, 7}, {7, 7}, 15, 18);
  // The first line starts at p1 and the second ends at p3, so their equality means that both legs
  // have no length.
  EXPECT_EQ(dot[0].from, dot[1].to);
}

TEST(RectPreview, FromTheStartCellCornerToTheRawPointer) {
  // The start is the cell's upper left corner, 3 * 20 = 60 and 4 * 24 = 96. The second point is
  // the pointer as given, neither clamped nor sorted, so it may lie left of the first or outside
  // the room; only the released object is held to the room's cells.
  EXPECT_EQ(rect_preview({3, 4}, -7, 1000, kTileWidth, kTileHeight),
            (PreviewRect{{60, 96}, {-7, 1000}, "white"}));
  EXPECT_EQ(rect_preview({39, 24}, 805, 610, kTileWidth, kTileHeight),
            (PreviewRect{{780, 576}, {805, 610}, "white"}));
}

}  // namespace
}  // namespace brakmoor
