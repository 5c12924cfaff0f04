// Changing what is placed, in the window: the Select pointer's clicks,
// moves, resizes and rubber band, the arrow keys, several rows at once, the
// clipboard, dragging list rows, cancelling a drag, the drawing preview, a
// refused click explained, the field editor and the tool keys. Each change
// is one step that undo takes back and redo makes again.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include "app/help_text.hpp"
#include "editor_fixture.hpp"
#include "export/room_script.hpp"
#include "model/object_list_json.hpp"
#include "tests/support/object_printer.hpp"
#include "ui/field_editor_panel.hpp"
#include "ui/status_text.hpp"

namespace brakmoor::testing {
namespace {

using Indices = std::vector<std::size_t>;

// Drives the editor window with mouse and key events and reads the results back from its document.
// room() is a view of the live objects and is asked for again after each edit; current() copies
// them, so a test can keep the state before an edit and give it to expect_undo_redo() afterwards.
class SelectAndEdit : public EditorTest {
 protected:
  // The clipboard belongs to the application and outlives a test, so text copied by an earlier one
  // would otherwise still be there to paste.
  SelectAndEdit() { QApplication::clipboard()->clear(); }
  // The current room's objects.
  std::span<const RoomObject> room() { return ed().rooms().objects(ed().current_room_id()); }
  const ObjectSelection& selected() { return ed().document().selected(); }
  QWidget* canvas() { return ed().canvas(); }
  // Takes parts of a cell too, for handles that sit on borders or halfway along a side. With 20 x
  // 24 tiles, (9, 6.5) is pixel (180, 156).
  QPoint pixel(double column, double row) {
    return QPoint(static_cast<int>(column * ed().tile_width()),
                  static_cast<int>(row * ed().tile_height()));
  }
  void shift_click_cell(int column, int row) {
    QTest::mouseClick(canvas(), Qt::LeftButton, Qt::ShiftModifier, cell_point(column, row));
  }
  // A drag on the canvas between two pixels, through the pixels between.
  void drag_pixels(QPoint from, QPoint to) {
    QTest::mousePress(canvas(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(canvas(), (from + to) / 2);
    QTest::mouseMove(canvas(), to);
    QTest::mouseRelease(canvas(), Qt::LeftButton, Qt::NoModifier, to);
  }
  // The rectangle is in the coordinates of the list's viewport, so clicks and drops aimed with it
  // must be sent to viewport() and not to the list.
  QRect row_rect(int row) {
    ObjectListView* list = ed().object_listbox();
    return list->visualRect(list->model()->index(row, 0));
  }
  // The undo stack takes the step back and redo makes it again.
  void expect_undo_redo(const ObjectList& before, const ObjectList& after) {
    ed().undo();
    EXPECT_EQ(ObjectList(room().begin(), room().end()), before);
    ed().redo();
    EXPECT_EQ(ObjectList(room().begin(), room().end()), after);
  }
  ObjectList current() { return ObjectList(room().begin(), room().end()); }
};

TEST_F(SelectAndEdit, ClicksSelectTheTopmostCycleThroughTheStackAndAnEmptyCellDrops) {
  add_objects({RoomObject::dragged("rect", "wall", 5, 10, 10, 5),
               RoomObject::placed("item", "item_sword", 8, 12), RoomObject::special("level", 2),
               RoomObject::dragged("vline", "rope", 8, 11, 1, 4)});
  menu_entry({"Tools", "Select"})->trigger();
  EXPECT_EQ(ed().tool().name(), "Select");
  EXPECT_TRUE(title().endsWith("[Tool: Select]")) << title().toStdString();

  click_cell(8, 12);  // the rope is above level 1 and not shown: the sword is the topmost shown
  EXPECT_EQ(ed().selected_object_index(), 1);
  EXPECT_TRUE(ed().object_listbox()->is_row_selected(1));
  // Another click in the same cell goes one object down the stack, from the sword to the wall. The
  // one after it starts again at the top.
  click_cell(8, 12);
  EXPECT_EQ(ed().selected_object_index(), 0);
  click_cell(8, 12);
  EXPECT_EQ(ed().selected_object_index(), 1);

  // Entry 1 is level 2, which brings the rope into view. The handler is called directly, since
  // setting the index does not count as the user's choice.
  ed().level_view_chooser()->setCurrentIndex(1);
  ed().on_level_view_change();
  click_cell(20, 20);  // no object there
  EXPECT_FALSE(ed().selected_object_index());
  // With the selection dropped, the click starts from the top of the stack again, and that is now
  // the rope at index 3.
  click_cell(8, 12);
  EXPECT_EQ(ed().selected_object_index(), 3);
  EXPECT_EQ(ed().document().history_size(), 4u);  // the four added; selecting is no step
}

TEST_F(SelectAndEdit, DraggingASelectedObjectMovesItInOneStepAndThePreviewShowsIt) {
  add_objects({RoomObject::placed("item", "item_sword", 10, 10),
               RoomObject::placed("enemy", "enemy_skull", 12, 15)});
  const ObjectList before = current();
  ed().set_select_tool();
  // The skull stands at (12, 15) and is taken hold of one cell right and one down from there. A
  // single press both selects it and starts the move.
  QTest::mousePress(canvas(), Qt::LeftButton, Qt::NoModifier, cell_point(13, 16));
  EXPECT_EQ(ed().selected_object_index(), 1);
  QTest::mouseMove(canvas(), cell_point(17, 20));
  // The view shows the skull at its new place before anything has changed.
  EXPECT_EQ(room()[1], before[1]);
  // The pointer has gone 4 cells right and 4 down, so the skull is shown at (12 + 4, 15 + 4),
  // keeping the place where it was held.
  EXPECT_EQ(image_at(16, 19), ed().tile_cache().image(chunk_id("enemy_skull", 0, 0)));
  QTest::mouseMove(canvas(), cell_point(18, 25));
  QTest::mouseRelease(canvas(), Qt::LeftButton, Qt::NoModifier, cell_point(18, 25));
  // Snapped to an enemy column and held in the rows the game can hold.
  EXPECT_EQ(room()[1], RoomObject::placed("enemy", "enemy_skull", 17, 22));
  // The pointer went 5 right and 9 down, to a row below the room; row 24 would follow, but the
  // skull is held at 22. The label counts columns from one, and a skull's row one further still:
  // 17 + 1 and 22 + 2.
  EXPECT_EQ(ed().document().undo_label(), "Move skull 18 24");
  expect_undo_redo(before, current());
}

TEST_F(SelectAndEdit, HandlesResizeRectanglesAndTriangles) {
  add_objects({RoomObject::dragged("rect", "wall", 5, 5, 4, 3),
               RoomObject::triangle("wall", 20, 5, "dr", 3)});
  ed().set_select_tool();
  click_cell(6, 6);
  // One on each corner and one on each side.
  EXPECT_EQ(ed().canvas()->items_tagged("handle").size(), 8u);
  ObjectList before = current();
  // The wall fills columns 5 to 8 and rows 5 to 7, so its corner is the cell border at (9, 8). Let
  // go in cell (12, 10), it reaches through that cell: 12 - 5 + 1 = 8 wide and 10 - 5 + 1 = 6
  // high.
  drag_pixels(pixel(9, 8), cell_point(12, 10));  // the bottom-right corner
  EXPECT_EQ(room()[0], RoomObject::dragged("rect", "wall", 5, 5, 8, 6));
  EXPECT_EQ(ed().document().undo_label(), "Resize wall 6 6 8 6");
  expect_undo_redo(before, current());

  click_cell(20, 5);
  ASSERT_EQ(ed().selected_object_index(), 1);
  before = current();
  // A triangle has a single size. Rows 5 to 12 make it 8, although the pointer reached only the
  // third column.
  drag_pixels(pixel(20.5, 8), cell_point(22, 12));
  EXPECT_EQ(room()[1], RoomObject::triangle("wall", 20, 5, "dr", 8));
  expect_undo_redo(before, current());
}

TEST_F(SelectAndEdit, AHandlesSizeChangesOnlyWhenThePointerCrossesACellBorder) {
  add_objects({RoomObject::dragged("rect", "wall", 5, 5, 4, 3)});
  ed().set_select_tool();
  click_cell(6, 6);
  const RoomObject wall = room()[0];
  // Tiles are 20 wide, so the wall's right edge is at x = 180. Pixel 180 itself already belongs to
  // column 9, and 179 to the wall's last column, 8.
  const QPoint right_handle = pixel(9, 6.5);
  struct Case {
    const char* what;
    QPoint press, to;
    int width;
  };
  // While the pointer stays in the column where it was pressed, the width is kept. Once it leaves,
  // its column decides: column - 5 + 1. From 182 to 202 it goes from column 9 to 10, which gives 6
  // and not one more than 4; from 182 back to 158 it reaches column 7, which gives 3.
  const Case cases[] = {
      {"2 px outside the edge, 2 px on", right_handle + QPoint(2, 0), right_handle + QPoint(4, 0),
       4},
      {"4 px inside the edge, 2 px on", right_handle - QPoint(4, 0), right_handle - QPoint(2, 0),
       4},
      {"2 px inside the edge, onto it", right_handle - QPoint(2, 0), right_handle, 5},
      {"on the edge, half a cell on", right_handle, right_handle + QPoint(ed().tile_width() / 2, 0),
       4},
      {"outside the edge, across the next border", right_handle + QPoint(2, 0),
       right_handle + QPoint(ed().tile_width() + 2, 0), 6},
      {"outside the edge, back into the wall", right_handle + QPoint(2, 0),
       right_handle - QPoint(ed().tile_width() + 2, 0), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTest::mousePress(canvas(), Qt::LeftButton, Qt::NoModifier, c.press);
    QTest::mouseMove(canvas(), c.to);
    // The size is shown during the drag, before the release changes the object.
    EXPECT_EQ(ed().tool_label()->text(), QString("Select: %1 \u00d7 3").arg(c.width));
    QTest::mouseRelease(canvas(), Qt::LeftButton, Qt::NoModifier, c.to);
    EXPECT_EQ(room()[0].w, c.width);
    // A drag that changed nothing leaves no step of its own, so an undo then would take back the
    // adding of the wall.
    if (room()[0] != wall) ed().undo();
    // The next case presses the handle where it stands for the original wall, so the test cannot
    // go on with another width.
    ASSERT_EQ(room()[0], wall);
  }
}

TEST_F(SelectAndEdit, ArrowKeysNudgeTheSelection) {
  add_objects({RoomObject::dragged("rect", "fire", 5, 5, 4, 3),
               RoomObject::placed("enemy", "enemy_spider", 12, 10)});
  ed().set_select_tool();
  click_cell(6, 6);
  const ObjectList before = current();
  QTest::keyClick(canvas(), Qt::Key_Right);
  QTest::keyClick(canvas(), Qt::Key_Down);
  EXPECT_EQ(room()[0], RoomObject::dragged("rect", "fire", 6, 6, 4, 3));
  // A run of nudges is one step, named by where the last one left the object.
  EXPECT_EQ(ed().document().undo_label(), "Nudge fire 7 7 4 3");
  // One undo takes back both the step right and the step down.
  ed().undo();
  EXPECT_EQ(current(), before);
  EXPECT_FALSE(ed().document().can_undo() && ed().document().undo_label().starts_with("Nudge"));
  ed().redo();
  EXPECT_EQ(room()[0], RoomObject::dragged("rect", "fire", 6, 6, 4, 3));

  // An enemy steps to its next column.
  click_cell(12, 10);
  QTest::keyClick(canvas(), Qt::Key_Right);
  // One key press moves a spider from column 12 to 16, where the fire above went a single cell.
  EXPECT_EQ(room()[1], RoomObject::placed("enemy", "enemy_spider", 16, 10));
}

TEST_F(SelectAndEdit, SeveralObjectsFromTheListAndTheRubberBand) {
  add_objects({RoomObject::placed("item", "item_sword", 10, 10),
               RoomObject::placed("item", "item_torch", 14, 10),
               RoomObject::dragged("rect", "wall", 0, 20, 40, 5),
               RoomObject::placed("door", "door_red", 30, 12)});
  ObjectListView* list = ed().object_listbox();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row_rect(0).center());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, row_rect(3).center());
  EXPECT_EQ(selected().indices(), (Indices{0, 3}));
  // The lead is the object chosen last, here the row added with Ctrl.
  EXPECT_EQ(selected().lead(), 3u);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ShiftModifier, row_rect(1).center());
  // Shift takes the range from the row clicked before it, 3, to row 1. It replaces the selection,
  // so row 0 drops out.
  EXPECT_EQ(selected().indices(), (Indices{1, 2, 3}));
  // One box for each selected object.
  EXPECT_EQ(ed().canvas()->items_tagged("highlight").size(), 3u);

  // The band takes what lies wholly inside it: the two items, not the long wall.
  ed().set_select_tool();
  // The band starts on an empty cell; a press on an object would move that object. It ends at row
  // 21, inside the wall that begins at row 20, so merely touching an object is not enough.
  drag_cells({8, 8}, {16, 21});
  EXPECT_EQ(selected().indices(), (Indices{0, 1}));
  EXPECT_TRUE(list->is_row_selected(0) && list->is_row_selected(1) && !list->is_row_selected(2));
  shift_click_cell(30, 13);  // Shift and a click add one more
  EXPECT_EQ(selected().indices(), (Indices{0, 1, 3}));

  ObjectList before = current();
  QTest::keyClick(canvas(), Qt::Key_Up);
  EXPECT_EQ(*room()[0].y, 9);
  EXPECT_EQ(*room()[1].y, 9);
  EXPECT_EQ(*room()[3].y, 11);
  expect_undo_redo(before, current());

  before = current();
  // The torch is at (14, 9) since the nudge up, so this press is on a selected object. One cell
  // right takes the sword from 10 to 11 and the door from 30 to 31.
  drag_cells({14, 9}, {15, 9});  // a drag from one of them moves them all
  EXPECT_EQ(*room()[0].x, 11);
  EXPECT_EQ(*room()[3].x, 31);
  expect_undo_redo(before, current());

  before = current();
  keys(QKeySequence::Delete);
  EXPECT_EQ(current(), (ObjectList{before[2]}));
  EXPECT_EQ(ed().document().undo_label(), "Delete 3 objects");
  expect_undo_redo(before, current());
}

TEST_F(SelectAndEdit, ClipboardCarriesTheFilesJsonToAnotherRoom) {
  add_objects({RoomObject::dragged("rect", "wall", 0, 5, 40, 2),
               RoomObject::placed("door", "door_blue", 5, 10), RoomObject::special("copy", 12)});
  // The first and the third object with the third as lead: the door between them must not reach
  // the clipboard.
  ed().document().select(ObjectSelection(Indices{0, 2}, 2));
  keys(QKeySequence::Copy);
  const ObjectList copied = {room()[0], room()[2]};
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), format_object_list(copied));

  ed().load_room(5);
  add_objects({RoomObject::placed("chain", "chain", 3, 3)});
  // Pasted objects go in right after the selected one, as do the indices 1 and 2 below, and become
  // the selection.
  ed().document().select(std::size_t{0});
  keys(QKeySequence::Paste);
  EXPECT_EQ(current(),
            (ObjectList{RoomObject::placed("chain", "chain", 3, 3), copied[0], copied[1]}));
  EXPECT_EQ(selected().indices(), (Indices{1, 2}));
  EXPECT_EQ(ed().document().undo_label(), "Paste 2 objects");
  // Copied again from here, the text is the same.
  keys(QKeySequence::Copy);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), format_object_list(copied));
  // The second copy changed no object and left no step, so the undo still takes back the paste.
  expect_undo_redo({RoomObject::placed("chain", "chain", 3, 3)}, current());

  // Cut takes them out as one step; Duplicate puts copies after the selection.
  ed().document().select(std::size_t{0});
  keys(QKeySequence::Cut);
  // The chain was at index 0, so the two pasted objects move up and the copy of room 12 is at
  // index 1 for Duplicate.
  EXPECT_EQ(current(), (ObjectList{copied[0], copied[1]}));
  EXPECT_EQ(ed().document().undo_label(), "Cut chain 4 4");
  ed().document().select(std::size_t{1});
  keys(QKeySequence("Ctrl+D"));
  EXPECT_EQ(current().size(), 3u);
  EXPECT_EQ(ed().document().undo_label(), "Duplicate copy 12");

  // Text that is no list of objects pastes nothing and says why.
  QApplication::clipboard()->setText(QStringLiteral("wall 1 1 2 2"));
  keys(QKeySequence::Paste);
  // A refused paste leaves the room at its three objects.
  EXPECT_EQ(current().size(), 3u);
  EXPECT_EQ(ed().message_label()->text(),
            "Nothing to paste: the text is not a JSON list of objects");
}

TEST_F(SelectAndEdit, PasteLaysObjectsFromElsewhereInsideTheRoom) {
  // The wall is larger than the room: it is cut to 40 x 25 and laid at the left edge. The triangle
  // would reach row 34, so it moves up to 25 - 15 = 10 with its size kept. The sword fits and is
  // not counted in the message.
  const ObjectList pasted = {RoomObject::dragged("rect", "wall", 10, 0, 40, 30),
                             RoomObject::triangle("wall", 10, 20, "dr", 15),
                             RoomObject::placed("item", "item_sword", 3, 3)};
  QApplication::clipboard()->setText(QString::fromStdString(format_object_list(pasted)));
  keys(QKeySequence::Paste);
  EXPECT_EQ(current(), (ObjectList{RoomObject::dragged("rect", "wall", 0, 0, 40, 25),
                                   RoomObject::triangle("wall", 10, 10, "dr", 15),
                                   RoomObject::placed("item", "item_sword", 3, 3)}));
  EXPECT_EQ(ed().message_label()->text(),
            "2 pasted objects reached outside the room: they were moved inside");
}

TEST_F(SelectAndEdit, DuplicateLaysTheCopiesOneCellOffAndSelectsThem) {
  add_objects({RoomObject::dragged("rect", "wall", 5, 5, 4, 3),
               RoomObject::dragged("rect", "fire", 36, 10, 4, 2)});
  ed().document().select(std::size_t{0});
  keys(QKeySequence("Ctrl+D"));
  EXPECT_EQ(room()[1], RoomObject::dragged("rect", "wall", 6, 6, 4, 3));
  EXPECT_EQ(selected().indices(), Indices{1});
  // At the right edge the copy goes down and left.
  ed().document().select(std::size_t{2});
  // The first copy went in at index 1 and pushed the fire to 2, so this copy lands at 3. The fire
  // ends at column 36 + 4 = 40, the room's edge, which is why its copy goes to 35 and not 37.
  keys(QKeySequence("Ctrl+D"));
  EXPECT_EQ(room()[3], RoomObject::dragged("rect", "fire", 35, 11, 4, 2));
  EXPECT_EQ(selected().indices(), Indices{3});
}

TEST_F(SelectAndEdit, AFinishedActionsMessageLastsUntilTheNextEditOrRoom) {
  add_objects({RoomObject::dragged("rect", "wall", 5, 5, 4, 3),
               RoomObject::placed("item", "item_sword", 20, 3)});
  ed().document().select(ObjectSelection(Indices{0, 1}, 1));
  keys(QKeySequence::Copy);
  EXPECT_EQ(ed().message_label()->text(), "Copied 2 objects");
  keys(QKeySequence::Paste);
  // Pasting is an edit, so it wipes the message that Copy left. Duplicate does the same below.
  EXPECT_EQ(ed().message_label()->text(), "");
  keys(QKeySequence::Copy);
  keys(QKeySequence("Ctrl+D"));
  EXPECT_EQ(ed().message_label()->text(), "");
  keys(QKeySequence::Cut);
  // Cut edits the room too, yet its own message must still stand after that edit.
  EXPECT_EQ(ed().message_label()->text(), "Cut 2 objects");
  // The level marker's hint goes with its room.
  ed().insert_object(RoomObject::special("level", 3));
  ed().insert_object(RoomObject::placed("item", "item_torch", 8, 3));
  // The hint appears because the marker makes the torch part of level 3, above the level in view.
  EXPECT_TRUE(ed().message_label()->text().startsWith("The new object follows a level 3 marker"));
  ed().load_room(1);
  EXPECT_EQ(ed().message_label()->text(), "");
}

TEST_F(SelectAndEdit, ANudgeAgainstTheEdgeSaysWhy) {
  // In the corner both left and up are blocked while right is free, so one wall serves for the two
  // refusals and the nudge that goes.
  add_objects({RoomObject::dragged("rect", "wall", 0, 0, 3, 3)});
  ed().set_select_tool();
  click_cell(1, 1);
  QTest::keyClick(canvas(), Qt::Key_Left);
  EXPECT_EQ(room()[0], RoomObject::dragged("rect", "wall", 0, 0, 3, 3));
  EXPECT_EQ(ed().message_label()->text(),
            "Cannot move left: the selection is as far left as it may go");
  QTest::keyClick(canvas(), Qt::Key_Up);
  EXPECT_EQ(ed().message_label()->text(), "Cannot move up: the selection is as high as it may go");
  QTest::keyClick(canvas(), Qt::Key_Right);  // a nudge that goes replaces the message
  EXPECT_EQ(ed().message_label()->text(), "");
}

TEST_F(SelectAndEdit, ClearRoomDeleteAndCutNameTheRoomsThatCopyThisOne) {
  // Two rooms refer to room 4 in two ways, by "copy_m" and by "copy". The messages must name both,
  // in order of room number.
  ed().load_room(0);
  ed().insert_object(RoomObject::special("copy_m", 4));
  ed().load_room(7);
  ed().insert_object(RoomObject::special("copy", 4));
  ed().load_room(4);
  add_objects({RoomObject::dragged("rect", "wall", 5, 5, 4, 3),
               RoomObject::placed("item", "item_sword", 20, 3),
               RoomObject::dragged("rect", "wall", 9, 9, 2, 2)});
  // Copies leave items out: taking one out changes no other room.
  ed().document().select(std::size_t{1});
  keys(QKeySequence::Delete);
  EXPECT_EQ(ed().message_label()->text(), "");
  ed().document().select(std::size_t{0});
  keys(QKeySequence::Delete);
  EXPECT_EQ(ed().message_label()->text(), "Rooms 0 and 7 copy this room and change with it");
  // Two deletions have left only the second wall, so index 0 is now that one.
  ed().document().select(std::size_t{0});
  keys(QKeySequence::Cut);
  // Cut has two things to say, and the message joins them in one line.
  EXPECT_EQ(ed().message_label()->text(),
            "Cut 1 object; Rooms 0 and 7 copy this room and change with it");
  ed().clear_room();
  ASSERT_FALSE(dialogs_->asked.empty());
  // The question is read back from the dialogs the fixture keeps. For room 5, which no room
  // copies, it comes without the second paragraph.
  EXPECT_EQ(dialogs_->asked.back().text,
            "Revert Room 4 to default?\n\nRooms 0 and 7 copy this room and change with it.");
  ed().load_room(5);
  ed().clear_room();
  EXPECT_EQ(dialogs_->asked.back().text, "Revert Room 5 to default?");
}

TEST_F(SelectAndEdit, ListRowsDraggedToAnotherPlace) {
  std::vector<RoomObject> walls;
  // Each wall stands in a column of its own, so the order after the drop can be read from the
  // objects.
  for (int i = 0; i < 5; ++i) walls.push_back(RoomObject::dragged("rect", "wall", i, 10, 1, 1));
  add_objects(walls);
  const ObjectList before = current();
  ObjectListView* list = ed().object_listbox();
  // The events below hold only a bare pointer to this data, so it must live until both have been
  // delivered.
  std::unique_ptr<QMimeData> dragged(
      list->model()->mimeData({list->model()->index(0, 0), list->model()->index(1, 0)}));
  // Dropped in the upper half of row 4: before it.
  const QPoint at = row_rect(4).topLeft() + QPoint(4, 1);
  QDragEnterEvent enter(at, Qt::MoveAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(list->viewport(), &enter);
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(at), Qt::MoveAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(list->viewport(), &drop);
  // The target, before row 4, is counted in the old order. With the two dragged rows taken out
  // from above, it becomes index 2, so the moved walls end at 2 and 3 and stay selected.
  EXPECT_EQ(current(), (ObjectList{walls[2], walls[3], walls[0], walls[1], walls[4]}));
  EXPECT_EQ(selected().indices(), (Indices{2, 3}));
  EXPECT_EQ(list->row_text(2).toStdString(), "wall 1 11 1 1");
  EXPECT_EQ(ed().document().undo_label(), "Reorder 2 objects");
  expect_undo_redo(before, current());
}

TEST_F(SelectAndEdit, EscapeOrTheRightButtonCancelsADrag) {
  ed().set_tool({Kind::rect, "wall"});
  QTest::mousePress(canvas(), Qt::LeftButton, Qt::NoModifier, cell_point(3, 3));
  QTest::mouseMove(canvas(), cell_point(9, 9));
  EXPECT_FALSE(faded_cells(RoomCanvas::Layer::preview).empty());
  QTest::keyClick(canvas(), Qt::Key_Escape);
  EXPECT_TRUE(faded_cells(RoomCanvas::Layer::preview).empty());
  // The button is still down when Escape cancels, so its release arrives afterwards and must not
  // place the wall.
  QTest::mouseRelease(canvas(), Qt::LeftButton, Qt::NoModifier, cell_point(9, 9));
  EXPECT_TRUE(room().empty());

  QTest::mousePress(canvas(), Qt::LeftButton, Qt::NoModifier, cell_point(3, 3));
  QTest::mouseMove(canvas(), cell_point(9, 9));
  // The same drag again, cancelled by a second button pressed while the left one is held.
  QTest::mousePress(canvas(), Qt::RightButton, Qt::NoModifier, cell_point(9, 9));
  QTest::mouseRelease(canvas(), Qt::LeftButton, Qt::NoModifier, cell_point(9, 9));
  EXPECT_TRUE(room().empty());
  // A cancelled drawing leaves no step behind, not even an empty one.
  EXPECT_EQ(ed().document().history_size(), 0u);

  // A move in progress is dropped the same way, and Escape keeps the selection.
  add_objects({RoomObject::placed("item", "item_sword", 10, 10)});
  ed().set_select_tool();
  QTest::mousePress(canvas(), Qt::LeftButton, Qt::NoModifier, cell_point(10, 10));
  QTest::mouseMove(canvas(), cell_point(20, 15));
  QTest::keyClick(canvas(), Qt::Key_Escape);
  QTest::mouseRelease(canvas(), Qt::LeftButton, Qt::NoModifier, cell_point(20, 15));
  EXPECT_EQ(room()[0], RoomObject::placed("item", "item_sword", 10, 10));
  // The press had selected the sword. Escape drops the move but not that selection.
  EXPECT_EQ(ed().selected_object_index(), 0);
  // Only the adding of the sword is a step.
  EXPECT_EQ(ed().document().history_size(), 1u);
}

TEST_F(SelectAndEdit, TheDrawingPreviewShowsTheTilesTheReleaseMakes) {
  ed().set_tool({Kind::rect, "wall"});
  QTest::mousePress(canvas(), Qt::LeftButton, Qt::NoModifier, cell_point(10, 12));
  QTest::mouseMove(canvas(), cell_point(5, 8));
  // A wall dragged from (10, 12) to (5, 8) covers 6 x 5 cells.
  const std::vector<QPoint> preview = faded_cells(RoomCanvas::Layer::preview);
  ASSERT_EQ(preview.size(), 30u);
  // The count and these bounds together pin the shape: columns 5 to 10 and rows 8 to 12 hold just
  // 6 x 5 = 30 cells.
  for (const QPoint& cell : preview) {
    EXPECT_GE(cell.x(), 5);
    EXPECT_LE(cell.x(), 10);
    EXPECT_GE(cell.y(), 8);
    EXPECT_LE(cell.y(), 12);
  }
  // The dashed outline is drawn over the tiles.
  EXPECT_EQ(ed().canvas()->items().back().kind, CanvasWidget::ItemKind::rect);
  QTest::mouseRelease(canvas(), Qt::LeftButton, Qt::NoModifier, cell_point(5, 8));
  // The drag went up and left from (10, 12), but the object is kept by its top-left cell.
  EXPECT_EQ(room()[0], RoomObject::dragged("rect", "wall", 5, 8, 6, 5));

  // After a level marker the view does not show, nothing is previewed, and
  // the status bar says where the object went.
  add_objects({RoomObject::special("level", 3)});
  QTest::mousePress(canvas(), Qt::LeftButton, Qt::NoModifier, cell_point(20, 12));
  QTest::mouseMove(canvas(), cell_point(22, 14));
  EXPECT_TRUE(faded_cells(RoomCanvas::Layer::preview).empty());
  QTest::mouseRelease(canvas(), Qt::LeftButton, Qt::NoModifier, cell_point(22, 14));
  // The wall, the marker and the new object: it is placed although the view does not show it.
  EXPECT_EQ(room().size(), 3u);
  EXPECT_EQ(ed().message_label()->text(),
            "The new object follows a level 3 marker: Level View 3 or higher shows it");
}

TEST_F(SelectAndEdit, ARefusedClickSaysWhyAndThePointerForbidsIt) {
  menu_entry({"Tools", "Doors", "Red Door"})->trigger();
  click_cell(7, 0);
  EXPECT_TRUE(room().empty());
  EXPECT_EQ(ed().message_label()->text(),
            "A door needs a row above it: the top row cannot hold one");
  // The pointer warns before any click, by the same rule that refused the door in this cell.
  hover(canvas(), cell_point(7, 0));
  EXPECT_EQ(canvas()->cursor().shape(), Qt::ForbiddenCursor);
  hover(canvas(), cell_point(7, 5));
  EXPECT_EQ(canvas()->cursor().shape(), Qt::ArrowCursor);
  click_cell(7, 5);
  EXPECT_EQ(room().size(), 1u);
  // A click that places something clears the refusal.
  EXPECT_TRUE(ed().message_label()->text().isEmpty());
}

TEST_F(SelectAndEdit, TheFieldEditorChangesOneFieldPerStep) {
  add_objects({RoomObject::dragged("rect", "wall", 0, 5, 40, 2), RoomObject::special("level", 3)});
  FieldEditorPanel* fields = ed().field_editor();
  ed().object_listbox()->setCurrentRow(0);
  // The line and the fields count cells from one, while objects count from zero: (0, 5) is shown
  // as 1 and 6.
  EXPECT_EQ(fields->script_line()->text(), "wall 1 6 40 2");
  EXPECT_EQ(fields->bytes_line()->text(), "$02 $C8 $28 $02 (4)");
  // The total covers every object in the room: 4 bytes for the wall and 1 for the marker. The
  // narrower wall below takes 3, which makes it 4.
  EXPECT_EQ(fields->room_bytes_line()->text(), "Room 0: 5 bytes");
  EXPECT_EQ(fields->spin_box(Field::w)->allowed_maximum(), 40);
  EXPECT_EQ(fields->spin_box(Field::x)->value(), 1);

  ObjectList before = current();
  // Setting the value edits the object at once, as one step; no further confirmation is needed.
  fields->spin_box(Field::w)->setValue(12);
  EXPECT_EQ(room()[0], RoomObject::dragged("rect", "wall", 0, 5, 12, 2));
  EXPECT_EQ(fields->bytes_line()->text(), "$03 $C8 $C2 (3)");
  EXPECT_EQ(fields->room_bytes_line()->text(), "Room 0: 4 bytes");
  // The last start for a wall 12 wide is 40 - 12 + 1 = 29, counting from one. The limits must
  // follow each change, not only a new selection.
  EXPECT_EQ(fields->spin_box(Field::x)->allowed_maximum(),
            29);  // the width now leaves room to the right
  expect_undo_redo(before, current());

  before = current();
  QComboBox* subtypes = fields->subtype_chooser();
  subtypes->setCurrentIndex(subtypes->findText("Fire"));
  // Needed because Qt does not send activated when code sets the index.
  emit subtypes->activated(subtypes->currentIndex());
  EXPECT_EQ(*room()[0].subtype, "fire");
  expect_undo_redo(before, current());

  ed().object_listbox()->setCurrentRow(1);
  EXPECT_EQ(fields->spin_box(Field::target_room)->allowed_minimum(), 2);
  EXPECT_EQ(fields->spin_box(Field::target_room)->allowed_maximum(), 4);
  // isVisibleTo() asks whether the field would show along with its panel, so the answer does not
  // depend on the panel itself being on screen.
  EXPECT_FALSE(fields->spin_box(Field::x)->isVisibleTo(fields->widget()));
  EXPECT_EQ(fields->bytes_line()->text(), "$32 (1)");
}

TEST_F(SelectAndEdit, TheFieldEditorNamesTheListLineAndSetsSizesTheGameDoesNotReadApart) {
  add_objects({RoomObject::dragged("rect", "wall", 0, 5, 40, 2),
               RoomObject::dragged("vline", "rope", 5, 3, 4, 8)});
  FieldEditorPanel* fields = ed().field_editor();
  auto* title = fields->widget()->findChild<StatusText*>("field_editor_title");
  ASSERT_NE(title, nullptr);
  ed().object_listbox()->setCurrentRow(1);
  EXPECT_EQ(title->text(), "Line 2 of the list: Rope or Tube");
  // The rope's width stands apart, greyed, saying why it is kept.
  auto* apart = fields->widget()->findChild<QLabel*>("fields_apart");
  ASSERT_NE(apart, nullptr);
  EXPECT_TRUE(apart->isVisibleTo(fields->widget()));
  FieldSpinBox* kept = fields->spin_box(Field::w);
  // The spin box takes another name while it stands apart, and gets the usual one back for the
  // wall below.
  EXPECT_EQ(kept->objectName(), "field_w_kept");
  EXPECT_TRUE(kept->isVisibleTo(fields->widget()));
  EXPECT_NE(kept->toolTip().indexOf("mirrored copy"), -1);
  // The colours are read from the Active group, so the result does not depend on which window is
  // active.
  EXPECT_NE(kept->palette().color(QPalette::Active, QPalette::Text),
            fields->spin_box(Field::h)->palette().color(QPalette::Active, QPalette::Text));
  kept->setValue(2);  // still open to change
  EXPECT_EQ(room()[1], RoomObject::dragged("vline", "rope", 5, 3, 2, 8));
  // A wall reads both sizes: nothing apart.
  ed().object_listbox()->setCurrentRow(0);
  EXPECT_EQ(title->text(), "Line 1 of the list: Rectangle");
  EXPECT_FALSE(apart->isVisibleTo(fields->widget()));
  EXPECT_EQ(fields->spin_box(Field::w)->objectName(), "field_w");
}

TEST_F(SelectAndEdit, AValueTypedBeyondWhatFitsIsHeldAndTheStatusBarSaysSo) {
  add_objects({RoomObject::dragged("rect", "wall", 10, 5, 4, 2)});
  FieldEditorPanel* fields = ed().field_editor();
  ed().object_listbox()->setCurrentRow(0);
  FieldSpinBox* width = fields->spin_box(Field::w);
  width->setFocus();
  // With the old value selected, the typed digits replace it instead of joining it.
  width->selectAll();
  QTest::keyClicks(width, "45");
  QTest::keyClick(width, Qt::Key_Return);
  // From column 10 there are 40 - 10 = 30 cells to the edge, so 45 is held at 30 and not thrown
  // away.
  EXPECT_EQ(room()[0], RoomObject::dragged("rect", "wall", 10, 5, 30, 2));
  EXPECT_EQ(ed().message_label()->text(),
            "Width 45 does not fit: it may be 1 to 30 here, so it is 30");
  EXPECT_EQ(width->value(), 30);
  // The arrows stop at the edge.
  width->stepBy(3);
  EXPECT_EQ(room()[0], RoomObject::dragged("rect", "wall", 10, 5, 30, 2));
}

TEST_F(SelectAndEdit, AFieldChangeGoesToEverySelectedObjectThatHasTheField) {
  add_objects({RoomObject::dragged("rect", "wall", 2, 5, 4, 2), RoomObject::special("copy", 3),
               RoomObject::dragged("rect", "fire", 8, 9, 3, 3)});
  // The lead, index 0, is the object whose values the fields show.
  ed().document().select(ObjectSelection(Indices{0, 1, 2}, 0));
  FieldEditorPanel* fields = ed().field_editor();
  const ObjectList before = current();
  // The field counts from one, so 21 is column 20. Both walls get that same column instead of
  // moving by equal amounts, and the copy, which has no column, is left alone.
  fields->spin_box(Field::x)->setValue(21);
  EXPECT_EQ(current(), (ObjectList{RoomObject::dragged("rect", "wall", 20, 5, 4, 2),
                                   RoomObject::special("copy", 3),
                                   RoomObject::dragged("rect", "fire", 20, 9, 3, 3)}));
  EXPECT_EQ(selected().indices(), (Indices{0, 1, 2}));
  // All the objects change in one step, so a single undo restores them.
  expect_undo_redo(before, current());
  QComboBox* subtypes = fields->subtype_chooser();
  subtypes->setCurrentIndex(subtypes->findText("Fire"));
  emit subtypes->activated(subtypes->currentIndex());
  EXPECT_EQ(*room()[0].subtype, "fire");
  // The subtype of a special object is of another sort, so choosing fire must not touch it.
  EXPECT_EQ(*room()[1].subtype, "copy");
}

TEST_F(SelectAndEdit, ARunOfChangesToOneFieldIsOneStep) {
  add_objects({RoomObject::dragged("rect", "wall", 0, 5, 10, 2)});
  FieldEditorPanel* fields = ed().field_editor();
  ed().object_listbox()->setCurrentRow(0);
  const ObjectList before = current();
  // Counted after the wall is added, so that only steps from the field changes show up below.
  const std::size_t history = ed().document().history_size();
  FieldSpinBox* width = fields->spin_box(Field::w);
  width->setFocus();
  for (int i = 0; i < 3; ++i) QTest::keyClick(width, Qt::Key_Up);  // the spin arrows
  width->setValue(20);                                             // a typed value
  EXPECT_EQ(room()[0], RoomObject::dragged("rect", "wall", 0, 5, 20, 2));
  // Three key presses to 13 and then the value 20 are four changes but a single step.
  EXPECT_EQ(ed().document().history_size(), history + 1);
  expect_undo_redo(before, current());

  // Another field starts a step of its own.
  fields->spin_box(Field::h)->setValue(4);
  EXPECT_EQ(ed().document().history_size(), history + 2);
  ed().undo();
  // Only the height goes back; the run of width changes before it is untouched.
  EXPECT_EQ(room()[0], RoomObject::dragged("rect", "wall", 0, 5, 20, 2));
}

TEST_F(SelectAndEdit, AnEditThatNoLongerFitsSaysWhyInTheStatusBar) {
  add_objects({RoomObject::dragged("rect", "wall", 0, 5, 10, 2)});
  const ObjectList before = current();
  // The room holds one object, so index 7 is past its end. The edit must be refused whole, with
  // the room left as it was, and the plan's label names it in the message.
  EXPECT_FALSE(ed().document().try_apply(
      PlannedEdit{Edit{RemoveObjects{0, 7}}, "Delete wall 1 6 10 2", ObjectSelection(), {}}));
  EXPECT_EQ(current(), before);
  EXPECT_EQ(ed().message_label()->text(),
            "Delete wall 1 6 10 2 was refused: object index past the end of the room");
}

TEST_F(SelectAndEdit, DoubleClickOrEnterOnARowFocusesTheFields) {
  add_objects({RoomObject::placed("item", "item_sword", 10, 10)});
  root_.activateWindow();
  // Qt gives a widget the keyboard focus only in the active window, so hasFocus() below would stay
  // false without this.
  QApplication::setActiveWindow(&root_);
  ObjectListView* list = ed().object_listbox();
  list->setFocus();
  list->setCurrentRow(0);
  QTest::keyClick(list, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(ed().field_editor()->spin_box(Field::x)->hasFocus());
  list->setFocus();
  // Focus is back on the list, so the check after the double-click cannot pass on what Enter did.
  EXPECT_FALSE(ed().field_editor()->spin_box(Field::x)->hasFocus());
  // A double-click is a click and then the second press.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row_rect(0).center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row_rect(0).center());
  QApplication::processEvents();
  EXPECT_TRUE(ed().field_editor()->spin_box(Field::x)->hasFocus());
}

TEST_F(SelectAndEdit, SingleLetterKeysChooseToolsAndAreListed) {
  keys(QKeySequence("W"));
  EXPECT_EQ(ed().tool().pair(), (ToolPair{Kind::rect, "wall"}));
  keys(QKeySequence("T"));
  EXPECT_EQ(ed().tool().pair()->kind, Kind::triangle);
  keys(QKeySequence("S"));
  EXPECT_EQ(ed().tool().name(), "Select");
  // Select places nothing, so it has no pair of kind and subtype.
  EXPECT_FALSE(ed().tool().pair());
  // Every key the Tools menu shows is in Help > Keyboard Shortcuts.
  const QString listed = QString::fromStdString(keyboard_shortcuts_text());
  int shown = 0;
  for (QAction* action : menu_entry({"Tools"})->menu()->actions()) {
    // Entries without a key, such as submenus, have nothing to be listed.
    if (action->shortcut().isEmpty()) continue;
    ++shown;
    EXPECT_TRUE(listed.contains(action->shortcut().toString() + ": " + shown_label(action->text())))
        << action->text().toStdString();
  }
  // Without a count the loop would also pass if the menu lost its keys. A tool key added to or
  // taken from this menu changes this number.
  EXPECT_EQ(shown, 12);
}

}  // namespace
}  // namespace brakmoor::testing
