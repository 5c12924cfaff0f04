// The room by keyboard: the cell cursor of the drawing tools, Space and Enter
// pressing and releasing at it, Escape dropping a drawing.

#include <QTest>

#include "editor_fixture.hpp"
#include "ui/room_view.hpp"

namespace brakmoor::testing {
namespace {

class KeyboardRoom : public EditorTest {
 protected:
  KeyboardRoom() {
    root_.activateWindow();
    QApplication::setActiveWindow(&root_);
    ed().canvas()->setFocus();
  }
  void key(Qt::Key key, int times = 1) {
    for (int i = 0; i < times; ++i) QTest::keyClick(ed().canvas(), key);
  }
  // Moves the cursor from the middle of the room (where the first key shows it) to the cell.
  void cursor_to(int column, int row) {
    const int dx = column - GRID_WIDTH / 2, dy = row - GRID_HEIGHT / 2;
    key(dx < 0 ? Qt::Key_Left : Qt::Key_Right, std::abs(dx));
    key(dy < 0 ? Qt::Key_Up : Qt::Key_Down, std::abs(dy));
  }
  // The outline of the cursor, as the canvas holds it.
  std::vector<const CanvasWidget::Item*> cursor_outline() {
    return ed().canvas()->items_tagged("cursor");
  }
};

TEST_F(KeyboardRoom, ArrowsMoveTheCursorAndSpaceDrawsWhatTheMouseDraws) {
  struct Case {
    const char* what;
    ToolPair tool;
    QPoint from, to;  // cells: the first and the second Space
    Qt::Key press_key;
  };
  const Case cases[] = {
      {"wall", {Kind::rect, "wall"}, {22, 10}, {27, 13}, Qt::Key_Space},
      {"wall dragged up and left, with Enter",
       {Kind::rect, "wall"},
       {30, 20},
       {25, 15},
       Qt::Key_Return},
      {"triangle", {Kind::triangle, "wall"}, {10, 5}, {14, 12}, Qt::Key_Space},
      {"ladder", {Kind::ladder, "ladder"}, {3, 3}, {3, 9}, Qt::Key_Space},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ed().set_tool(c.tool);
    ed().deselect_object();
    ed().load_room(1);
    drag_cells(c.from, c.to);
    const RoomObject by_mouse = ed().rooms().objects(1).back();

    ed().load_room(2);
    ed().canvas()->setFocus();
    const std::size_t before = ed().rooms().objects(2).size();
    ed().set_tool(c.tool);
    ed().deselect_object();
    // Wherever the cursor was (or shown by the first key), walk it to the
    // start cell by the room's corner.
    key(Qt::Key_Left, GRID_WIDTH);
    key(Qt::Key_Up, GRID_HEIGHT);
    key(Qt::Key_Right, c.from.x());
    key(Qt::Key_Down, c.from.y());
    key(c.press_key);
    EXPECT_TRUE(ed().tool().gesture_pending());
    const int dx = c.to.x() - c.from.x(), dy = c.to.y() - c.from.y();
    key(dx < 0 ? Qt::Key_Left : Qt::Key_Right, std::abs(dx));
    key(dy < 0 ? Qt::Key_Up : Qt::Key_Down, std::abs(dy));
    EXPECT_FALSE(ed().canvas()->items_tagged("preview_outline").empty())
        << "the drag's outline shows";
    key(c.press_key);
    EXPECT_FALSE(ed().tool().gesture_pending());
    ASSERT_EQ(ed().rooms().objects(2).size(), before + 1);
    EXPECT_EQ(ed().rooms().objects(2).back(), by_mouse);
    // The cursor stays where the drawing ended.
    const std::vector<const CanvasWidget::Item*> outline = cursor_outline();
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(outline[0]->p1, QPointF(c.to.x() * ed().tile_width(), c.to.y() * ed().tile_height()));
  }
}

TEST_F(KeyboardRoom, SpacePlacesAClickToolsObjectAtTheCursorWithItsRules) {
  ed().set_tool({Kind::enemy, "enemy_skull"});
  cursor_to(14, 10);
  key(Qt::Key_Space);
  ASSERT_EQ(ed().rooms().objects(0).size(), 1u);
  EXPECT_EQ(ed().rooms().objects(0)[0],
            RoomObject::placed("enemy", "enemy_skull", 12, 10));  // snapped

  // A refused cell places nothing and says why, as a click does.
  key(Qt::Key_Up, 5);  // row 5
  key(Qt::Key_Space);
  EXPECT_EQ(ed().rooms().objects(0).size(), 1u);
  EXPECT_TRUE(ed().message_label()->text().startsWith("An enemy must stand lower"))
      << ed().message_label()->text().toStdString();
}

TEST_F(KeyboardRoom, EscapeDropsAKeyboardDrawingAndTheArrowsGoOn) {
  ed().set_tool({Kind::rect, "wall"});
  key(Qt::Key_Space);  // the first key only shows the cursor
  EXPECT_FALSE(ed().tool().gesture_pending());
  ASSERT_EQ(cursor_outline().size(), 1u);
  key(Qt::Key_Space);
  key(Qt::Key_Right, 3);
  ASSERT_TRUE(ed().tool().gesture_pending());
  key(Qt::Key_Escape);
  EXPECT_FALSE(ed().tool().gesture_pending());
  EXPECT_TRUE(ed().canvas()->items_tagged("preview_outline").empty());
  EXPECT_TRUE(ed().rooms().objects(0).empty());

  // The Select tool takes the arrows for nudging, as before, and shows no cursor.
  ed().set_select_tool();
  EXPECT_TRUE(cursor_outline().empty());
  add_objects({RoomObject::dragged("rect", "wall", 1, 1, 2, 2)});
  ed().document().select(0);
  ed().canvas()->setFocus();
  key(Qt::Key_Right);
  EXPECT_EQ(ed().rooms().objects(0)[0], RoomObject::dragged("rect", "wall", 2, 1, 2, 2));
  // A drawing tool shows its cursor again where it was.
  ed().set_tool({Kind::rect, "wall"});
  EXPECT_EQ(cursor_outline().size(), 1u);
}

}  // namespace
}  // namespace brakmoor::testing

namespace brakmoor::testing {
namespace {

using KeyboardRooms = EditorTest;

TEST_F(KeyboardRooms, AltArrowsGoToTheRoomBesideAboveOrBelowFromAnywhere) {
  struct Case {
    int from;
    Qt::Key key;
    int to;  // the same room: there is none that way
  };
  const Case cases[] = {
      {0, Qt::Key_Down, 2},   {0, Qt::Key_Up, 0},      {0, Qt::Key_Left, 0},
      {1, Qt::Key_Right, 2},  {1, Qt::Key_Up, 1},      {3, Qt::Key_Left, 2},
      {3, Qt::Key_Down, 7},   {81, Qt::Key_Left, 81},  {81, Qt::Key_Right, 82},
      {90, Qt::Key_Up, 72},   {90, Qt::Key_Down, 100}, {99, Qt::Key_Up, 99},
      {99, Qt::Key_Left, 98}, {100, Qt::Key_Up, 90},   {100, Qt::Key_Right, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "room " << c.from << " key " << c.key);
    ed().load_room(c.from);
    // From the object list, with an object selected: the selection goes as with a press on the selector.
    ed().object_listbox()->setFocus();
    keys(QKeySequence(Qt::ALT | c.key));
    EXPECT_EQ(ed().current_room_id(), c.to);
    if (c.to == c.from) {
      EXPECT_TRUE(ed().message_label()->text().startsWith("The pyramid has no room"))
          << ed().message_label()->text().toStdString();
    }
  }
}

TEST_F(KeyboardRooms, ArrowsOnTheFocusedSelectorMoveToTheNeighbouringRoom) {
  root_.activateWindow();
  QApplication::setActiveWindow(&root_);
  CanvasWidget* selector = ed().pyramid_canvas();
  EXPECT_EQ(selector->focusPolicy(), Qt::StrongFocus);
  selector->setFocus();
  QTest::keyClick(selector, Qt::Key_Down);   // 0 -> 2
  QTest::keyClick(selector, Qt::Key_Down);   // 2 -> 6
  QTest::keyClick(selector, Qt::Key_Right);  // 6 -> 7
  QTest::keyClick(selector, Qt::Key_Up);     // 7 -> 3
  EXPECT_EQ(ed().current_room_id(), 3);
  EXPECT_TRUE(selector->hasFocus());
}

}  // namespace
}  // namespace brakmoor::testing
