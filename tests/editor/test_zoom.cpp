// Zoom and scrolling of the room: the tile size changes, and the room
// scrolls in the canvas; every pointer position still lands on the cell,
// handle and preview under it, and the rulers follow the scrolling.

#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "editor_fixture.hpp"
#include "model/constants.hpp"
#include "rules/view_rules.hpp"

namespace brakmoor::testing {
namespace {

class Zoom : public EditorTest {
 protected:
  Zoom() {
    root_.resize(1400, 1000);
    settle();
    timer_->fire_now();
    settle();
  }
  static void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  void wheel(QPoint at, int notches, Qt::KeyboardModifiers keys) {
    QWheelEvent event(at, ed().canvas()->mapToGlobal(at), QPoint(), QPoint(0, notches * 120),
                      Qt::NoButton, keys, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(ed().canvas(), &event);
    settle();
  }
  QScrollBar* bar(const char* name) { return root_.findChild<QScrollBar*>(name); }
  // The point of the room (in its own pixels at the current tiles) under a canvas pixel, in cells.
  QPointF cells_under(QPoint at) {
    const QPoint room = at + ed().canvas()->origin();
    return {room.x() / double(ed().tile_width()), room.y() / double(ed().tile_height())};
  }
};

TEST_F(Zoom, CtrlWheelZoomsAboutThePointerAndTheRoomScrolls) {
  const int fitted = ed().tile_width();
  // A point of the room, far enough from its right and bottom edges for the zoom to keep it.
  const QPoint pointer(ed().canvas()->width() * 3 / 4, 100);
  ASSERT_LT(pointer.y(), GRID_HEIGHT * fitted);
  const QPointF under = cells_under(pointer);
  wheel(pointer, 8, Qt::ControlModifier);
  EXPECT_EQ(ed().tile_width(), zoomed_tile_width(fitted, 8));
  EXPECT_EQ(ed().tile_height(), tile_height_for_width(ed().tile_width()));
  // The room under the pointer stays under it, to the pixel.
  EXPECT_NEAR(cells_under(pointer).x(), under.x(), 1.0 / ed().tile_width());
  EXPECT_NEAR(cells_under(pointer).y(), under.y(), 1.0 / ed().tile_height());
  EXPECT_TRUE(bar("room_scroll_across")->isVisible());
  EXPECT_TRUE(bar("room_scroll_down")->isVisible());
  // The rulers follow the room across and down.
  EXPECT_EQ(ed().coords_top_canvas()->origin(), QPoint(ed().canvas()->origin().x(), 0));
  EXPECT_EQ(ed().coords_left_canvas()->origin(), QPoint(0, ed().canvas()->origin().y()));

  // The wheel scrolls down, Shift+wheel across, and a middle-button drag pans.
  const QPoint before = ed().canvas()->origin();
  wheel(pointer, -1, Qt::NoModifier);
  EXPECT_GT(ed().canvas()->origin().y(), before.y());
  EXPECT_EQ(ed().canvas()->origin().x(), before.x());
  wheel(pointer, -1, Qt::ShiftModifier);
  EXPECT_GT(ed().canvas()->origin().x(), before.x());
  const QPoint panned = ed().canvas()->origin();
  QTest::mousePress(ed().canvas(), Qt::MiddleButton, Qt::NoModifier, QPoint(300, 300));
  QMouseEvent move(QEvent::MouseMove, QPointF(340, 310),
                   ed().canvas()->mapToGlobal(QPointF(340, 310)), Qt::NoButton, Qt::MiddleButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(ed().canvas(), &move);
  QTest::mouseRelease(ed().canvas(), Qt::MiddleButton, Qt::NoModifier, QPoint(340, 310));
  EXPECT_EQ(ed().canvas()->origin(), panned - QPoint(40, 10));
  EXPECT_EQ(ed().coords_top_canvas()->origin().x(), panned.x() - 40);
  EXPECT_TRUE(ed().rooms().objects(0).empty()) << "a middle-button drag draws nothing";

  // Back out past the fitted size, then Ctrl+0 fits the room again.
  wheel(pointer, -10, Qt::ControlModifier);
  EXPECT_LT(ed().tile_width(), fitted);
  EXPECT_FALSE(bar("room_scroll_across")->isVisible());
  EXPECT_EQ(ed().canvas()->origin(), QPoint(0, 0));
  keys(QKeySequence(Qt::CTRL | Qt::Key_0));
  EXPECT_EQ(ed().tile_width(),
            *tile_width_for_canvas(ed().canvas()->width(), ed().canvas()->height()));
}

TEST_F(Zoom, CtrlPlusAndMinusStepAndAResizeKeepsTheZoom) {
  const int fitted = ed().tile_width();
  keys(QKeySequence(Qt::CTRL | Qt::Key_Plus));
  EXPECT_EQ(ed().tile_width(), zoomed_tile_width(fitted, 1));
  keys(QKeySequence(Qt::CTRL | Qt::Key_Equal));
  EXPECT_EQ(ed().tile_width(), zoomed_tile_width(fitted, 2));
  keys(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  EXPECT_EQ(ed().tile_width(), zoomed_tile_width(zoomed_tile_width(fitted, 2), -1));
  const int zoomed = ed().tile_width();
  resize_canvas(1000, 700);
  EXPECT_EQ(ed().tile_width(), zoomed);
  menu_entry({"View", "Fit Room to Window"})->trigger();
  EXPECT_EQ(ed().tile_width(),
            *tile_width_for_canvas(ed().canvas()->width(), ed().canvas()->height()));
  EXPECT_EQ(ed().canvas()->origin(), QPoint(0, 0));
}

// Zoomed and scrolled, a click tool places at the cell under the pointer, a
// drag draws between the cells under it, and the handles of a selected
// object are where they are drawn.
TEST_F(Zoom, ZoomedAndScrolledThePointerHitsTheCellsAndHandlesUnderIt) {
  struct Case {
    int notches;
    QPoint scroll;  // scroll bar values after the zoom
  };
  const Case cases[] = {{1, {0, 0}}, {3, {137, 95}}, {5, {500, 400}}, {7, {99999, 99999}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notches);
    keys(QKeySequence(Qt::CTRL | Qt::Key_0));
    settle();
    timer_->fire_now();
    ed().replace_rooms(Pyramid::fresh());
    wheel(QPoint(400, 300), c.notches, Qt::ControlModifier);
    bar("room_scroll_across")->setValue(c.scroll.x());
    bar("room_scroll_down")->setValue(c.scroll.y());
    settle();
    const int tw = ed().tile_width();
    const int th = ed().tile_height();
    // A cell well inside the part of the room the canvas shows.
    const QPoint origin = ed().canvas()->origin();
    const int column = std::min(GRID_WIDTH - 4, (origin.x() + 2 * tw) / tw + 1);
    const int row = std::min(GRID_HEIGHT - 4, (origin.y() + 2 * th) / th + 1);

    ed().set_tool({Kind::rect, "wall"});
    drag_cells({column, row}, {column + 2, row + 1});
    ASSERT_EQ(ed().rooms().objects(0).size(), 1u);
    EXPECT_EQ(ed().rooms().objects(0)[0], RoomObject::dragged("rect", "wall", column, row, 3, 2));

    // Its bottom-right handle, a pixel off its centre, dragged one cell on:
    // the cell it is dragged to becomes the object's last.
    ed().set_select_tool();
    ed().object_listbox()->setCurrentRow(0);
    settle();
    ASSERT_EQ(ed().canvas()->items_tagged("handle").size(), 8u);
    const QPoint handle =
        QPoint((column + 3) * tw + 1, (row + 2) * th - 1) - ed().canvas()->origin();
    QTest::mousePress(ed().canvas(), Qt::LeftButton, Qt::NoModifier, handle);
    QTest::mouseMove(ed().canvas(), handle + QPoint(tw, th));
    QTest::mouseRelease(ed().canvas(), Qt::LeftButton, Qt::NoModifier, handle + QPoint(tw, th));
    EXPECT_EQ(ed().rooms().objects(0)[0], RoomObject::dragged("rect", "wall", column, row, 5, 3));
    // The highlight is drawn around the object at the zoomed tiles.
    const auto highlight = ed().canvas()->items_tagged("highlight");
    ASSERT_EQ(highlight.size(), 1u);
    EXPECT_EQ(highlight[0]->p1, QPointF(column * tw, row * th));
    EXPECT_EQ(highlight[0]->p2, QPointF((column + 5) * tw, (row + 3) * th));
  }
}

// The keyboard's cell cursor stays in sight: a zoomed room scrolls as it moves.
TEST_F(Zoom, TheKeyboardCursorScrollsAZoomedRoomToShowIt) {
  wheel(QPoint(0, 0), 8, Qt::ControlModifier);
  ASSERT_EQ(ed().canvas()->origin(), QPoint(0, 0));
  root_.activateWindow();
  QApplication::setActiveWindow(&root_);
  ed().canvas()->setFocus();
  ed().set_tool({Kind::rect, "wall"});
  QTest::keyClick(ed().canvas(), Qt::Key_Space);  // shows the cursor in the middle of the room
  for (int i = 0; i < 19; ++i) QTest::keyClick(ed().canvas(), Qt::Key_Right);
  for (int i = 0; i < 12; ++i) QTest::keyClick(ed().canvas(), Qt::Key_Down);
  settle();
  const int tw = ed().tile_width();
  const int th = ed().tile_height();
  const QRect shown(ed().canvas()->origin(), ed().canvas()->size());
  EXPECT_TRUE(shown.contains(QRect(39 * tw, 24 * th, tw, th)));
  EXPECT_GT(ed().canvas()->origin().x(), 0);
  EXPECT_GT(ed().canvas()->origin().y(), 0);
}

// Scrolled, the canvas shows the room from its origin: the cell at the
// canvas's top-left corner is the one the scroll bars reach, and the pixels
// the window shows are those of a whole paint.
TEST_F(Zoom, AScrolledCanvasShowsTheCellsAtItsOrigin) {
  wheel(QPoint(0, 0), 8, Qt::ControlModifier);
  const int tw = ed().tile_width();
  const int th = ed().tile_height();
  bar("room_scroll_across")->setValue(7 * tw);
  bar("room_scroll_down")->setValue(3 * th);
  settle();
  ASSERT_EQ(ed().canvas()->origin(), QPoint(7 * tw, 3 * th));
  const QImage corner =
      ed().canvas()->grab(QRect(0, 0, tw, th)).toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(corner, image_at(7, 3)->convertToFormat(QImage::Format_RGB32));
  QWidget* window = ed().canvas()->window();
  const QPoint at = ed().canvas()->mapTo(window, QPoint(0, 0));
  const QRect part = ed().canvas()->visibleRegion().boundingRect();
  const QImage shown = window->screen()
                           ->grabWindow(window->winId(), at.x() + part.x(), at.y() + part.y(),
                                        part.width(), part.height())
                           .toImage()
                           .convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown, ed().canvas()->grab(part).toImage().convertToFormat(QImage::Format_RGB32));
}

}  // namespace
}  // namespace brakmoor::testing
