// What the room canvas paints again after a change: only what changed, and
// never less. After every step of a drag the pixels the window shows are
// compared with a whole new paint of the canvas, so a preview that leaves a
// trail, or a change that is not painted, shows.

#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <algorithm>

#include "editor_fixture.hpp"
#include "model/constants.hpp"
#include "ui/event_hook.hpp"
#include "rules/view_rules.hpp"

namespace brakmoor::testing {
namespace {

// The regions the canvas is asked to paint.
class PaintRecorder : public QObject {
 public:
  QRegion painted;
  int paints = 0;
  void reset() {
    painted = QRegion();
    paints = 0;
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
      painted += static_cast<QPaintEvent*>(event)->region();
    }
    return false;
  }
};

class CanvasRepaint : public EditorTest {
 protected:
  CanvasRepaint() {
    settle();
    ed().canvas()->installEventFilter(&recorder_);
  }
  ~CanvasRepaint() override { ed().canvas()->removeEventFilter(&recorder_); }

  CanvasWidget* canvas() { return ed().canvas(); }
  // Runs the event loop until the requested paints are done.
  static void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  // The part of the canvas inside the window.
  QRect visible() { return canvas()->visibleRegion().boundingRect(); }
  // The canvas's pixels as the window shows them: what the paints so far left.
  QImage shown() {
    QWidget* window = canvas()->window();
    const QRect part = visible().translated(canvas()->mapTo(window, QPoint(0, 0)));
    return window->screen()
        ->grabWindow(window->winId(), part.x(), part.y(), part.width(), part.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }
  // The same part of the canvas painted whole, anew.
  QImage whole() {
    return canvas()->grab(visible()).toImage().convertToFormat(QImage::Format_RGB32);
  }
  QRect cell_rect(int column, int row) {
    return {column * ed().tile_width(), row * ed().tile_height(), ed().tile_width(),
            ed().tile_height()};
  }
  void move_to_cell(int column, int row) { QTest::mouseMove(canvas(), cell_point(column, row)); }

  PaintRecorder recorder_;
};

TEST_F(CanvasRepaint, DrawingTheSameRoomAgainPaintsNothing) {
  recorder_.reset();
  ed().render_and_draw();
  ed().load_room(0);
  settle();
  EXPECT_EQ(recorder_.paints, 0);
  EXPECT_EQ(shown(), whole());
}

TEST_F(CanvasRepaint, AnEditPaintsOnlyTheCellsItChanges) {
  ASSERT_EQ(shown(), whole());
  recorder_.reset();
  ed().insert_object(RoomObject::dragged("rect", "wall", 20, 12, 2, 1));
  settle();
  // The two new wall cells and the highlight around them.
  const QRect changed = cell_rect(20, 12).united(cell_rect(21, 12));
  EXPECT_TRUE(recorder_.painted.contains(changed));
  EXPECT_TRUE(changed.adjusted(-3, -3, 3, 3).contains(recorder_.painted.boundingRect()))
      << "painted " << recorder_.painted.boundingRect().x() << ","
      << recorder_.painted.boundingRect().y() << " " << recorder_.painted.boundingRect().width()
      << "x" << recorder_.painted.boundingRect().height();
  EXPECT_EQ(shown(), whole());

  recorder_.reset();
  ed().undo();
  settle();
  EXPECT_TRUE(changed.adjusted(-3, -3, 3, 3).contains(recorder_.painted.boundingRect()));
  EXPECT_EQ(shown(), whole());
}

// Each gesture: how it starts, the cells its pointer passes through (out
// and back, so that previews shrink as well as grow), and what its motions
// must never paint: a cell far from the gesture.
struct Gesture {
  const char* name;
  std::function<void(EditorTest&, TileMapEditor&)> prepare;
  QPoint press;
  std::vector<QPoint> path;
  QPoint far_cell;
};

TEST_F(CanvasRepaint, DragsPaintOnlyAroundTheirPreviewAndLeaveNoTrail) {
  const auto tool = [](const char* type, const char* subtype) {
    return [=](EditorTest&, TileMapEditor& ed) { ed.set_tool({kind_of_type(type), subtype}); };
  };
  const std::vector<Gesture> gestures = {
      {"wall",
       tool("rect", "wall"),
       {3, 6},
       {{5, 8}, {9, 12}, {12, 14}, {8, 9}, {2, 5}, {6, 7}},
       {35, 22}},
      {"triangle",
       tool("triangle", "wall"),
       {10, 12},
       {{12, 15}, {14, 18}, {7, 9}, {11, 14}},
       {35, 22}},
      {"ladder", tool("ladder", "ladder"), {6, 6}, {{6, 10}, {7, 14}, {6, 8}}, {35, 22}},
      {"rubber band",
       [](EditorTest&, TileMapEditor& ed) { ed.set_select_tool(); },
       {2, 8},
       {{6, 10}, {10, 14}, {4, 9}},
       {35, 22}},
      {"move",
       [](EditorTest&, TileMapEditor& ed) {
         ed.insert_object(RoomObject::dragged("rect", "wall", 4, 10, 2, 2));
         ed.set_select_tool();
       },
       {4, 10},
       {{6, 11}, {9, 13}, {5, 10}},
       {35, 22}},
  };
  for (const Gesture& gesture : gestures) {
    SCOPED_TRACE(gesture.name);
    gesture.prepare(*this, ed());
    settle();
    QTest::mousePress(canvas(), Qt::LeftButton, Qt::NoModifier,
                      cell_point(gesture.press.x(), gesture.press.y()));
    settle();
    for (const QPoint& cell : gesture.path) {
      SCOPED_TRACE(QString("to %1,%2").arg(cell.x()).arg(cell.y()).toStdString());
      recorder_.reset();
      move_to_cell(cell.x(), cell.y());
      settle();
      EXPECT_GT(recorder_.paints, 0);
      EXPECT_FALSE(
          recorder_.painted.intersects(cell_rect(gesture.far_cell.x(), gesture.far_cell.y())));
      ASSERT_EQ(shown(), whole());
    }
    QTest::mouseRelease(canvas(), Qt::LeftButton, Qt::NoModifier,
                        cell_point(gesture.path.back().x(), gesture.path.back().y()));
    settle();
    ASSERT_EQ(shown(), whole());
  }
}

// The dashes lie where they lie on the canvas, so a drag's outline keeps
// the two sides at its pressed corner: a motion paints only where those
// grow or shrink, and the two sides that move.
TEST_F(CanvasRepaint, ADragPaintsTheSidesOfItsPressedCornerOnlyWhereTheyChange) {
  ed().set_tool({Kind::rect, "wall"});
  QTest::mousePress(canvas(), Qt::LeftButton, Qt::NoModifier, cell_point(3, 6));
  move_to_cell(9, 12);
  settle();
  const int tw = ed().tile_width();
  const int th = ed().tile_height();
  // The sides at the pressed corner as far as they reach before and after
  // each motion, a pixel short of either end.
  const QRect left_side(3 * tw, 6 * th + 1, 1, 6 * th);
  const QRect top_side(3 * tw + 1, 6 * th, 6 * tw, 1);
  for (const QPoint& cell : {QPoint(12, 14), QPoint(10, 13), QPoint(11, 15)}) {
    SCOPED_TRACE(QString("to %1,%2").arg(cell.x()).arg(cell.y()).toStdString());
    recorder_.reset();
    move_to_cell(cell.x(), cell.y());
    settle();
    EXPECT_GT(recorder_.paints, 0);
    EXPECT_FALSE(recorder_.painted.intersects(left_side));
    EXPECT_FALSE(recorder_.painted.intersects(top_side));
    ASSERT_EQ(shown(), whole());
  }
  // Back inside the first box: the sides shrink, and their ends are painted away.
  move_to_cell(5, 8);
  settle();
  EXPECT_EQ(shown(), whole());
  QTest::mouseRelease(canvas(), Qt::LeftButton, Qt::NoModifier, cell_point(5, 8));
  settle();
  EXPECT_EQ(shown(), whole());
}

TEST_F(CanvasRepaint, CancellingADragTakesItsPreviewAway) {
  ed().set_tool({Kind::rect, "wall"});
  QTest::mousePress(canvas(), Qt::LeftButton, Qt::NoModifier, cell_point(3, 6));
  move_to_cell(9, 12);
  settle();
  const QImage before_cancel = shown();
  QTest::keyClick(canvas(), Qt::Key_Escape);
  settle();
  EXPECT_NE(shown(), before_cancel);
  EXPECT_EQ(shown(), whole());
  QTest::mouseRelease(canvas(), Qt::LeftButton, Qt::NoModifier, cell_point(9, 12));
}

TEST_F(CanvasRepaint, ANewTileSizeRepaintsTheWholeCanvas) {
  resize_canvas(1000, 700);
  settle();
  EXPECT_EQ(ed().tile_width(), 23);
  EXPECT_EQ(shown(), whole());
}

// Each tile the canvas shows, wherever nothing else lies over it, holds the
// pixels of the tile image its cell names: the cells painted together must
// follow every change of a cell and every new size of the tiles.
TEST_F(CanvasRepaint, EveryTileShowsTheImageOfItsCell) {
  const auto expect_tiles_shown = [&](const char* step) {
    const QRect part = visible();
    const QImage painted = whole();
    // The highlight, grown by its pen, lies over the cells it crosses.
    std::vector<QRect> overlays;
    for (const CanvasWidget::Item& item : canvas()->items())
      overlays.push_back(
          QRectF(item.p1, item.p2).normalized().adjusted(-2, -2, 2, 2).toAlignedRect());
    int compared = 0;
    for (int row = 0; row < GRID_HEIGHT; ++row)
      for (int column = 0; column < GRID_WIDTH; ++column) {
        const QRect cell = cell_rect(column, row);
        if (!part.contains(cell)) continue;
        if (std::any_of(overlays.begin(), overlays.end(),
                        [&](const QRect& o) { return o.intersects(cell); }))
          continue;
        ++compared;
        ASSERT_EQ(painted.copy(cell.translated(-part.topLeft())),
                  image_at(column, row)->convertToFormat(QImage::Format_RGB32))
            << step << ": the tile at " << cell.x() << "," << cell.y();
      }
    EXPECT_GT(compared, 100) << step;
  };
  expect_tiles_shown("first paint");
  ed().insert_object(RoomObject::dragged("rect", "fire", 4, 8, 9, 3));
  ed().insert_object(RoomObject::placed("item", "item_torch", 20, 20));
  settle();
  expect_tiles_shown("after inserts");
  ed().undo();
  settle();
  expect_tiles_shown("after an undo");
  resize_canvas(1000, 700);
  settle();
  expect_tiles_shown("at another tile size");
}

using FirstFrame = EditorTest;

TEST_F(FirstFrame, TheFirstPaintShowsTilesFittedToTheCanvasAndLaterResizesWait) {
  // The canvas's real size is known only once the window is laid out and
  // shown, and the debounce has not run out then.
  int paints = 0;
  EventHook counter([&paints](QObject*, QEvent* event) {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  });
  ed().canvas()->installEventFilter(&counter);
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  ed().canvas()->removeEventFilter(&counter);
  ASSERT_GT(paints, 0);
  const int fitted = *tile_width_for_canvas(ed().canvas()->width(), ed().canvas()->height());
  ASSERT_NE(fitted, 20) << "the test needs a canvas whose tiles differ from the starting ones";
  EXPECT_EQ(ed().tile_width(), fitted);
  EXPECT_FALSE(timer_->pending());

  // From then on a size change waits for the debounce.
  ed().canvas()->resize(1600, 900);
  EXPECT_EQ(ed().tile_width(), fitted);
  timer_->fire_now();
  EXPECT_EQ(ed().tile_width(), 30);
}

}  // namespace
}  // namespace brakmoor::testing
