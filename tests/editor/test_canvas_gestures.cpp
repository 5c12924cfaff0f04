// Drawing on the room canvas with the mouse: the objects each tool makes,
// the refused cells, the pending drag, the dashed previews and the
// coordinates in the status bar.

#include <QLabel>
#include <QTest>

#include "editor_fixture.hpp"
#include "render/tile_catalogue.hpp"
#include "ui/room_canvas.hpp"

namespace brakmoor::testing {
namespace {

using CanvasGestures = EditorTest;

// The cases all draw into room 0, one after another, so each must leave one object at the end of
// the list and no gesture pending.
TEST_F(CanvasGestures, DragToolsMakeTheirObjects) {
  struct Case {
    const char* what;
    const char* tool;
    const char* subtype;
    QPoint press, release;  // cells
    RoomObject expected;
  };
  // Both end cells count: a drag from (10, 8) to (4, 2) gives the corner (4, 2) and 10 - 4 + 1 = 7
  // columns by 8 - 2 + 1 = 7 rows. A triangle keeps the pressed cell as its corner and takes its
  // size from the rows alone, so rows 5 to 12 give 8. The column only picks left or right; with no
  // change of column or row the triangle points right or down.
  const Case cases[] = {
      {"wall in one cell",
       "rect",
       "wall",
       {5, 6},
       {5, 6},
       RoomObject::dragged("rect", "wall", 5, 6, 1, 1)},
      {"wall dragged up-left",
       "rect",
       "wall",
       {10, 8},
       {4, 2},
       RoomObject::dragged("rect", "wall", 4, 2, 7, 7)},
      {"space dragged down-right",
       "rect",
       "empty",
       {30, 5},
       {35, 20},
       RoomObject::dragged("rect", "empty", 30, 5, 6, 16)},
      {"fire", "rect", "fire", {2, 20}, {9, 21}, RoomObject::dragged("rect", "fire", 2, 20, 8, 2)},
      {"triangle down-right",
       "triangle",
       "wall",
       {10, 5},
       {14, 12},
       RoomObject::triangle("wall", 10, 5, "dr", 8)},
      {"triangle up-left",
       "triangle",
       "wall",
       {10, 12},
       {6, 5},
       RoomObject::triangle("wall", 10, 12, "ul", 8)},
      {"triangle up-right",
       "triangle",
       "empty",
       {10, 12},
       {11, 10},
       RoomObject::triangle("empty", 10, 12, "ur", 3)},
      {"triangle down-left, same row",
       "triangle",
       "empty",
       {10, 5},
       {6, 5},
       RoomObject::triangle("empty", 10, 5, "dl", 1)},
      {"triangle in one cell",
       "triangle",
       "wall",
       {3, 3},
       {3, 3},
       RoomObject::triangle("wall", 3, 3, "dr", 1)},
      {"bricks drawn in the upper row",
       "line",
       "bricks",
       {3, 9},
       {12, 4},
       RoomObject::dragged("line", "bricks", 3, 4, 10, 6)},
      {"platform",
       "hline",
       "platform",
       {20, 15},
       {25, 15},
       RoomObject::dragged("hline", "platform", 20, 15, 6, 1)},
      {"treadmill",
       "hline",
       "treadmill_left",
       {30, 18},
       {22, 18},
       RoomObject::dragged("hline", "treadmill_left", 22, 18, 9, 1)},
      {"rope keeps the drag's width",
       "vline",
       "rope",
       {5, 3},
       {9, 10},
       RoomObject::dragged("vline", "rope", 5, 3, 5, 8)},
      {"ladder from column 38 to 39",
       "ladder",
       "ladder",
       {38, 3},
       {39, 9},
       RoomObject::dragged("ladder", "ladder", 38, 3, 2, 7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ed().set_tool({kind_of_type(c.tool), c.subtype});
    // A new object goes in after the selected row, or at the end when none is selected;
    // objects.back() below relies on the latter.
    ed().deselect_object();
    drag_cells(c.press, c.release);
    const auto objects = ed().rooms().objects(0);
    ASSERT_FALSE(objects.empty());
    EXPECT_EQ(objects.back(), c.expected);
    EXPECT_FALSE(ed().tool().gesture_pending());
  }
  EXPECT_EQ(ed().rooms().objects(0).size(), std::size(cases));
}

TEST_F(CanvasGestures, ClickToolsPlaceOrRefuse) {
  struct Case {
    const char* tool;
    const char* subtype;
    QPoint cell;
    std::optional<QPoint> placed;  // nothing: the press is refused
  };
  // Column 14 is two away from both 12 and 16 and goes to 12, while column 15 goes to 16. The last
  // accepted cell depends on the kind: in a room of 40 by 25 cells a sword may start at (38, 23)
  // but not in column 39 or row 24, and the door and the chain may start in row 21 but not in row
  // 22.
  const Case cases[] = {
      // Enemies snap to the nearest allowed column; a tie goes to the smaller one.
      {"enemy", "enemy_skull", {14, 10}, QPoint(12, 10)},
      {"enemy", "enemy_skull", {15, 10}, QPoint(16, 10)},
      {"enemy", "enemy_spider", {38, 10}, QPoint(36, 10)},
      {"enemy", "enemy_snake", {0, 7}, QPoint(2, 7)},
      {"enemy", "enemy_skull", {24, 22}, QPoint(22, 22)},
      {"enemy", "enemy_skull", {39, 10}, std::nullopt},
      {"enemy", "enemy_skull", {20, 6}, std::nullopt},
      {"enemy", "enemy_skull", {20, 24}, std::nullopt},
      // The game cannot hold an enemy in the lowest row it could reach.
      {"enemy", "enemy_skull", {20, 23}, std::nullopt},
      {"item", "item_sword", {38, 23}, QPoint(38, 23)},
      {"item", "item_sword", {39, 5}, std::nullopt},
      {"item", "item_sword", {5, 24}, std::nullopt},
      {"door", "door_red", {7, 21}, QPoint(7, 21)},
      {"door", "door_red", {7, 22}, std::nullopt},
      {"door", "door_blue", {39, 1}, QPoint(39, 1)},
      // A door's wall piece needs a row above the door.
      {"door", "door_blue", {7, 0}, std::nullopt},
      {"chain", "chain", {39, 0}, QPoint(39, 0)},
      {"chain", "chain", {8, 21}, QPoint(8, 21)},
      {"chain", "chain", {8, 22}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(
        QString("%1 at (%2, %3)").arg(c.subtype).arg(c.cell.x()).arg(c.cell.y()).toStdString());
    ed().set_tool({kind_of_type(c.tool), c.subtype});
    const std::size_t before = ed().rooms().objects(0).size();
    click_cell(c.cell.x(), c.cell.y());
    const auto objects = ed().rooms().objects(0);
    if (!c.placed) {
      EXPECT_EQ(objects.size(), before);
      continue;
    }
    ASSERT_EQ(objects.size(), before + 1);
    // A placed object becomes the selected one and the next goes in after it, so the newest is
    // last here without a deselect.
    EXPECT_EQ(objects.back(), RoomObject::placed(c.tool, c.subtype, c.placed->x(), c.placed->y()));
    EXPECT_FALSE(ed().tool().gesture_pending());
  }
}

TEST_F(CanvasGestures, RefusedLadderPressStartsNoDrag) {
  ed().set_tool({Kind::ladder, "ladder"});
  // The press in column 39 is refused. The drag goes on to the left, past column 38 where a ladder
  // can start, and must not begin one after all.
  drag_cells({39, 3}, {30, 9});
  EXPECT_TRUE(ed().rooms().objects(0).empty());
}

TEST_F(CanvasGestures, NewObjectGoesAfterTheSelectedRowAndIsSelected) {
  add_objects({RoomObject::dragged("rect", "wall", 0, 5, 40, 10),
               RoomObject::dragged("rect", "empty", 2, 6, 5, 5),
               RoomObject::dragged("rect", "empty", 20, 6, 5, 5)});
  // The list's current row becomes the editor's selection, which decides where the next object
  // goes: after row 0, so at index 1, with the two spaces moved down.
  ed().object_listbox()->setCurrentRow(0);
  ed().set_tool({Kind::item, "item_torch"});
  click_cell(4, 8);
  ASSERT_EQ(ed().rooms().objects(0).size(), 4u);
  EXPECT_EQ(ed().rooms().objects(0)[1], RoomObject::placed("item", "item_torch", 4, 8));
  EXPECT_EQ(ed().selected_object_index(), 1);
  EXPECT_EQ(ed().object_listbox()->currentRow(), 1);
  EXPECT_EQ(ed().canvas()->items_tagged("highlight").size(), 1u);

  // With no row selected the object is appended.
  ed().deselect_object();
  ed().set_tool({Kind::rect, "wall"});
  drag_cells({1, 1}, {2, 2});
  EXPECT_EQ(ed().rooms().objects(0).back(), RoomObject::dragged("rect", "wall", 1, 1, 2, 2));
  // Three objects at the start and the torch make four, so the appended wall has index 4.
  EXPECT_EQ(ed().selected_object_index(), 4);

  // The room turns non-empty in the selector once another room is current.
  ed().load_room(3);
  EXPECT_EQ(square_colours()[0], QColor("#5c78a0"));
}

TEST_F(CanvasGestures, PressWithNoToolDropsTheSelectionAndCreatesNothing) {
  add_objects({RoomObject::dragged("rect", "wall", 1, 6, 3, 2)});
  ed().object_listbox()->setCurrentRow(0);
  ASSERT_EQ(ed().selected_object_index(), 0);
  // No tool has been chosen yet. The wall covers columns 1 to 3 and rows 6 to 7, so the drag
  // passes beside it and the press lands on an empty cell.
  drag_cells({5, 5}, {9, 9});
  EXPECT_FALSE(ed().selected_object_index());
  EXPECT_TRUE(ed().object_listbox()->selected_rows().empty());
  EXPECT_TRUE(ed().canvas()->items_tagged("highlight").empty());
  EXPECT_EQ(ed().rooms().objects(0).size(), 1u);
}

TEST_F(CanvasGestures, ReleaseWithoutPendingDragCreatesNothing) {
  ed().set_tool({Kind::rect, "wall"});
  QTest::mouseRelease(ed().canvas(), Qt::LeftButton, Qt::NoModifier, cell_point(5, 5));
  EXPECT_TRUE(ed().rooms().objects(0).empty());

  // Choosing a tool drops the drag in progress.
  QTest::mousePress(ed().canvas(), Qt::LeftButton, Qt::NoModifier, cell_point(5, 5));
  // Makes sure there is a drag to drop; otherwise the expectations below would hold without
  // testing anything.
  ASSERT_TRUE(ed().tool().gesture_pending());
  // The kind stays rect and only the subtype changes, which is enough to end the gesture. The
  // release that follows then has nothing to finish.
  ed().set_tool({Kind::rect, "empty"});
  EXPECT_FALSE(ed().tool().gesture_pending());
  QTest::mouseRelease(ed().canvas(), Qt::LeftButton, Qt::NoModifier, cell_point(9, 9));
  EXPECT_TRUE(ed().rooms().objects(0).empty());
}

// The preview items: every canvas item but the highlight.
std::vector<const CanvasWidget::Item*> preview_items(const CanvasWidget& canvas) {
  // The pointers refer to the canvas's own items. A motion redraws the preview, so the tests
  // collect them again after each one.
  std::vector<const CanvasWidget::Item*> found;
  for (const CanvasWidget::Item& item : canvas.items())
    if (!canvas.has_tag(item, "highlight")) found.push_back(&item);
  return found;
}

bool dashed_four_by_four(const QPen& pen) {
  // Qt counts a dash pattern in pen widths, so {4, 4} means four pixels on and four off only at
  // width 1.
  return pen.style() == Qt::CustomDashLine && pen.widthF() == 1 &&
         pen.dashPattern() == QList<qreal>{4, 4};
}

TEST_F(CanvasGestures, RectanglePreviewRunsFromTheStartCellCornerToThePointer) {
  ed().set_tool({Kind::rect, "wall"});
  CanvasWidget* canvas = ed().canvas();
  QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, cell_point(3, 2));
  EXPECT_TRUE(preview_items(*canvas).empty());  // nothing drawn on the press
  QTest::mouseMove(canvas, QPoint(137, 95));
  std::vector<const CanvasWidget::Item*> preview = preview_items(*canvas);
  ASSERT_EQ(preview.size(), 1u);
  EXPECT_EQ(preview[0]->kind, CanvasWidget::ItemKind::rect);
  // A cell is 20 pixels wide and 24 high. The press was in the middle of cell (3, 2), yet the
  // preview starts at the cell's corner: 3 * 20 = 60 and 2 * 24 = 48.
  EXPECT_EQ(preview[0]->p1, QPointF(60, 48));
  EXPECT_EQ(preview[0]->p2, QPointF(137, 95));  // raw, not snapped to a cell
  const CanvasWidget::ItemStyle& style = canvas->style_of(*preview[0]);
  EXPECT_EQ(style.pen.color(), QColor("white"));
  EXPECT_TRUE(dashed_four_by_four(style.pen));
  EXPECT_EQ(style.brush.style(), Qt::NoBrush);

  // Each motion redraws: still one preview, now to the new pointer, even outside the canvas.
  QTest::mouseMove(canvas, QPoint(-30, -40));
  preview = preview_items(*canvas);
  ASSERT_EQ(preview.size(), 1u);
  EXPECT_EQ(preview[0]->p2, QPointF(-30, -40));

  QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(-30, -40));
  EXPECT_TRUE(preview_items(*canvas).empty());
  // The preview followed the raw pointer, but the object stays within the room. The release counts
  // as cell (0, 0), so columns 0 to 3 and rows 0 to 2 make 4 by 3.
  EXPECT_EQ(ed().rooms().objects(0).back(), RoomObject::dragged("rect", "wall", 0, 0, 4, 3));
}

TEST_F(CanvasGestures, TrianglePreviewHasEqualLegsWhiteWhiteYellow) {
  ed().set_tool({Kind::triangle, "wall"});
  CanvasWidget* canvas = ed().canvas();
  QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, cell_point(10, 5));
  // Pointer at cell (12, 9): legs of 4 cells, the horizontal one to the right.
  QTest::mouseMove(canvas, cell_point(12, 9));
  const std::vector<const CanvasWidget::Item*> preview = preview_items(*canvas);
  ASSERT_EQ(preview.size(), 3u);
  // The legs are equal in cells, not in pixels. From the middle of cell (10, 5), which is (210,
  // 132), the pointer's row 9 gives 4 cells down, 4 * 24 = 96 to y 228, and as many to the right,
  // 4 * 20 = 80 to x 290. The pointer's column 12 is only two cells away and gives the direction
  // alone.
  const QPointF p1(210, 132), p2(210, 228), p3(290, 228);
  const std::pair<QPointF, QPointF> ends[] = {{p1, p2}, {p2, p3}, {p3, p1}};
  const char* colours[] = {"white", "white", "yellow"};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(preview[i]->kind, CanvasWidget::ItemKind::line);
    EXPECT_EQ(preview[i]->p1, ends[i].first);
    EXPECT_EQ(preview[i]->p2, ends[i].second);
    const QPen& pen = canvas->style_of(*preview[i]).pen;
    EXPECT_EQ(pen.color(), QColor(colours[i]));
    EXPECT_TRUE(dashed_four_by_four(pen));
  }
  QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, cell_point(12, 9));
  // The preview's 4 cells run from middle to middle; the object counts both end rows, 5 to 9,
  // hence the size 5.
  EXPECT_EQ(ed().rooms().objects(0).back(), RoomObject::triangle("wall", 10, 5, "dr", 5));
}

TEST_F(CanvasGestures, StatusBarShowsTheCellUnderThePointerAndTheShapesSize) {
  StatusText* label = ed().coords_label();
  hover(ed().canvas(), cell_point(2, 1));
  // The label counts from 1, column first, while the test's cells count from 0.
  EXPECT_EQ(label->text(), "Coords: (3, 2)");
  // Beyond the room the edge cell is shown.
  hover(ed().canvas(), QPoint(40 * 20 + 15, 30));
  // x is 815, past the last column, which ends at 799, so column 39 is shown as 40. y 30 lies in
  // row 1, shown as 2.
  EXPECT_EQ(label->text(), "Coords: (40, 2)");
  hover(ed().canvas(), QPoint(30, 25 * 24 + 15));
  EXPECT_EQ(label->text(), "Coords: (2, 25)");

  // While drawing, the cell under the pointer follows it, and the tool's
  // name, as the menu gives it, takes the shape's size.
  ed().set_tool({Kind::rect, "wall"});
  EXPECT_EQ(ed().tool_label()->text(), "Wall");
  QTest::mousePress(ed().canvas(), Qt::LeftButton, Qt::NoModifier, cell_point(4, 4));
  EXPECT_EQ(ed().tool_label()->text(), "Wall: 1 \u00d7 1");
  QTest::mouseMove(ed().canvas(), cell_point(15, 7));
  EXPECT_EQ(label->text(), "Coords: (16, 8)");
  EXPECT_EQ(ed().tool_label()->text(), "Wall: 12 \u00d7 4");
  QTest::mouseRelease(ed().canvas(), Qt::LeftButton, Qt::NoModifier, cell_point(15, 7));
  EXPECT_EQ(ed().tool_label()->text(), "Wall");
  // A platform is one row high, however far down the drag goes; a triangle as high as it is wide.
  ed().set_tool({Kind::hline, "platform"});
  QTest::mousePress(ed().canvas(), Qt::LeftButton, Qt::NoModifier, cell_point(4, 4));
  QTest::mouseMove(ed().canvas(), cell_point(9, 8));
  EXPECT_EQ(ed().tool_label()->text(), "Platform: 6 \u00d7 1");
  ed().cancel_gesture();
  EXPECT_EQ(ed().tool_label()->text(), "Platform");
  ed().set_tool({Kind::triangle, "empty"});
  EXPECT_EQ(ed().tool_label()->text(), "Space triangle");
  ed().set_tool({Kind::hline, "treadmill_left"});
  EXPECT_EQ(ed().tool_label()->text(), "Treadmill Left");

  // The event is sent by hand, and sendEvent handles it before it returns, so the label can be
  // read at once.
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(ed().canvas(), &leave);
  EXPECT_EQ(label->text(), "Coords: (-, -)");
}

TEST_F(CanvasGestures, ClickToolsShowTheirObjectFadedUnderThePointer) {
  RoomCanvas* canvas = ed().canvas();
  const auto preview_at = [canvas](int column, int row) {
    return canvas->cells(RoomCanvas::Layer::preview).at(row, column);
  };
  ed().set_tool({Kind::enemy, "enemy_skull"});
  hover(canvas, cell_point(14, 10));
  // Snapped to its column, 12, as the click would put it.
  EXPECT_EQ(preview_at(12, 10), chunk_id("enemy_skull", 0, 0));
  EXPECT_EQ(preview_at(13, 11), chunk_id("enemy_skull", 1, 1));
  // The skull's image fills columns 12 and 13, so the cell under the pointer stays empty.
  EXPECT_EQ(preview_at(14, 10), NO_CHUNK);
  EXPECT_TRUE(ed().rooms().objects(0).empty());
  // Where a click is refused nothing shows; leaving the room takes it away.
  hover(canvas, cell_point(14, 3));
  // The whole layer is compared with an empty grid, so no cell of the earlier ghost may remain
  // once row 3 is refused.
  EXPECT_EQ(canvas->cells(RoomCanvas::Layer::preview), RoomGrid());
  hover(canvas, cell_point(20, 12));
  // Shows a ghost again, so that the leave event has something to take away.
  EXPECT_NE(canvas->cells(RoomCanvas::Layer::preview), RoomGrid());
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(canvas, &leave);
  EXPECT_EQ(canvas->cells(RoomCanvas::Layer::preview), RoomGrid());

  // A door with the wall tile above it.
  ed().set_tool({Kind::door, "door_red"});
  hover(canvas, cell_point(7, 10));
  EXPECT_NE(preview_at(7, 9), NO_CHUNK);
  EXPECT_EQ(preview_at(7, 10), chunk_id("door_red", 0, 0));
  // The click places what the ghost showed, and the ghost goes with it.
  click_cell(7, 10);
  EXPECT_EQ(ed().rooms().objects(0).back(), RoomObject::placed("door", "door_red", 7, 10));
  // The pointer is still over the door's cell, so it is the click that clears the layer, not a
  // motion.
  EXPECT_EQ(canvas->cells(RoomCanvas::Layer::preview), RoomGrid());
  // Another tool takes the ghost away.
  hover(canvas, cell_point(7, 12));
  ed().set_select_tool();
  EXPECT_EQ(canvas->cells(RoomCanvas::Layer::preview), RoomGrid());
}

TEST_F(CanvasGestures, CheckLabelFollowsEveryChange) {
  StatusText* label = root_.findChild<StatusText*>("room_check_label");
  ASSERT_EQ(label, ed().room_check_label());
  EXPECT_EQ(label->text(),
            "Room 0: 0 bytes \u00b7 items and doors 0/8, enemies 0/8 \u00b7 pyramid 0 of 20256");

  // A packed wall is 3 bytes, an item 2, an enemy 2.
  ed().set_tool({Kind::rect, "wall"});
  // The wall's 4 bytes and 3 for the space drawn next make the 7 in the label.
  drag_cells({0, 5}, {39, 20});  // 40 wide: 4 bytes with raw sizes
  ed().set_tool({Kind::rect, "empty"});
  drag_cells({2, 7}, {10, 12});
  EXPECT_EQ(label->text(),
            "Room 0: 7 bytes \u00b7 items and doors 0/8, enemies 0/8 \u00b7 pyramid 7 of 20256");

  ed().load_room(5);
  ed().set_tool({Kind::item, "item_amulet"});
  click_cell(5, 10);
  // The first number belongs to the current room, the last to the whole pyramid: 7 bytes in room 0
  // and 2 here make 9.
  EXPECT_EQ(label->text(),
            "Room 5: 2 bytes \u00b7 items and doors 1/8, enemies 0/8 \u00b7 pyramid 9 of 20256");

  // Nine enemies: the game's warning, as brakmoor-cli check gives it.
  ed().set_tool({Kind::enemy, "enemy_skull"});
  // The ninth enemy is placed all the same: passing 8 brings a warning, not a refusal. Nine times
  // 2 bytes and the amulet's 2 make 20, and with room 0's 7 the pyramid has 27.
  for (int i = 0; i < 9; ++i) click_cell(2 + 4 * i, 10);
  EXPECT_EQ(label->text(),
            "Room 5: 20 bytes \u00b7 items and doors 1/8, enemies 9/8 \u00b7 pyramid 27 of 20256 "
            "\u00b7 warning: 9 enemies, "
            "more than the 8 a room can hold");
  ed().delete_object();  // the last enemy was selected
  // One enemy fewer takes 2 bytes off both sums, and at exactly 8 the warning is gone.
  EXPECT_EQ(label->text(),
            "Room 5: 18 bytes \u00b7 items and doors 1/8, enemies 8/8 \u00b7 pyramid 25 of 20256");

  // Queued before the call, because the fake dialogs answer "no" from an empty queue and the room
  // would keep its objects.
  dialogs_->yes_no_answers = {true};
  ed().clear_room();
  EXPECT_EQ(label->text(),
            "Room 5: 0 bytes \u00b7 items and doors 0/8, enemies 0/8 \u00b7 pyramid 7 of 20256");
  ed().load_room(0);
  EXPECT_EQ(label->text(),
            "Room 0: 7 bytes \u00b7 items and doors 0/8, enemies 0/8 \u00b7 pyramid 7 of 20256");
}

}  // namespace
}  // namespace brakmoor::testing
