// The object list, its buttons, the insertion rule and the room commands.

#include <QAction>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>

#include <QSignalSpy>

#include "editor_fixture.hpp"
#include "export/room_script.hpp"

namespace brakmoor::testing {
namespace {

// Drives the object list through its rows, buttons, menu entries and keys, then checks that the
// stored objects, the list's rows, the selected index and the canvas agree. The tests share the
// fixture's editor with room 0 open. Prompts are answered from dialogs_, so an answer has to be
// set before the click or trigger that asks for it, and dialogs_->asked records what was asked.
// Row numbers and indexes into the room's objects are the same thing throughout.
class ObjectList : public EditorTest {
 protected:
  // Five walls in room 0, at columns 0 to 4.
  void add_five() {
    std::vector<RoomObject> walls;
    // Each wall's column equals its starting index, so column_at later tells which wall has ended
    // up in a slot.
    for (int i = 0; i < 5; ++i) walls.push_back(RoomObject::dragged("rect", "wall", i, 10, 1, 1));
    add_objects(walls);
  }
  ObjectListView* list() { return ed().object_listbox(); }
  // Looks the button up by object name, which must exist because the result is used unchecked.
  // QPushButton::click does nothing on a disabled button, so a test that expects no change passes
  // in that case too.
  void click(const char* button) { root_.findChild<QPushButton*>(button)->click(); }
  // Needs an index within room 0 and an object that has an x, since neither is checked.
  int column_at(int index) { return *ed().rooms().objects(0)[static_cast<std::size_t>(index)].x; }
  QStringList rows() {
    QStringList texts;
    for (int i = 0; i < list()->count(); ++i) texts << list()->row_text(i);
    return texts;
  }
};

TEST_F(ObjectList, RowsShowTheCommandLines) {
  const std::vector<RoomObject> objects = {RoomObject::dragged("rect", "wall", 0, 5, 40, 2),
                                           RoomObject::placed("enemy", "enemy_skull", 16, 16),
                                           RoomObject::special("copy_m", 12)};
  add_objects(objects);
  ASSERT_EQ(list()->count(), 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(list()->row_text(i).toStdString(), format_object_as_string(objects[i]));
}

TEST_F(ObjectList, MoveDownSwapsAndKeepsTheMovedRowSelected) {
  add_five();
  // Row 2 holds the wall of column 2; moving it down turns the columns 0,1,2,3,4 into 0,1,3,2,4.
  list()->setCurrentRow(2);
  click("move_down_button");
  EXPECT_EQ(column_at(3), 2);
  EXPECT_EQ(column_at(2), 3);
  EXPECT_EQ(ed().selected_object_index(), 3);
  EXPECT_EQ(list()->currentRow(), 3);
  EXPECT_TRUE(list()->is_row_selected(3));
  auto highlight = ed().canvas()->items_tagged("highlight");
  ASSERT_EQ(highlight.size(), 1u);
  // The highlight follows the wall's place in the room, still column 2, and not its new row 3.
  EXPECT_EQ(highlight[0]->p1.x(), 2 * ed().tile_width());

  // Works without choosing a row again because the selection followed the wall to row 3.
  click("move_up_button");
  EXPECT_EQ(column_at(2), 2);
  EXPECT_EQ(ed().selected_object_index(), 2);
}

TEST_F(ObjectList, MovesPastEitherEndChangeNothing) {
  add_five();
  list()->setCurrentRow(0);
  const auto before = rows();
  // The spies start after the row is chosen, so they count only what the click causes. They would
  // catch a rebuild that ends with the same texts, which comparing rows() cannot.
  QSignalSpy rebuilt(list()->model(), &QAbstractItemModel::modelReset);
  QSignalSpy moved(list()->model(), &QAbstractItemModel::rowsMoved);
  click("move_up_button");
  EXPECT_EQ(rows(), before);
  EXPECT_EQ(rebuilt.count() + moved.count(), 0);  // the list was not even touched
  EXPECT_EQ(ed().selected_object_index(), 0);
  EXPECT_TRUE(list()->is_row_selected(0));

  list()->setCurrentRow(4);
  click("move_down_button");
  EXPECT_EQ(column_at(4), 4);
  EXPECT_EQ(ed().selected_object_index(), 4);
}

TEST_F(ObjectList, ButtonsWithoutASelectedRowDoNothing) {
  add_five();
  const auto before = rows();
  // No row has been chosen since the walls were added, so none of the three buttons has anything
  // to act on.
  for (const char* button : {"move_up_button", "move_down_button", "delete_button"}) click(button);
  EXPECT_EQ(rows(), before);
  EXPECT_EQ(ed().rooms().objects(0).size(), 5u);
  EXPECT_TRUE(dialogs_->asked.empty());
}

TEST_F(ObjectList, DeleteRemovesTheRowAndKeepsTheScrollPosition) {
  std::vector<RoomObject> many;
  // The remainder keeps the columns within the room's 40, so wall 45 lies at column 5.
  for (int i = 0; i < 60; ++i)
    many.push_back(RoomObject::dragged("rect", "wall", i % 40, 10, 1, 1));
  add_objects(many);
  list()->resize(list()->width(), 150);
  QScrollBar* scroll = list()->verticalScrollBar();
  // A scroll bar clamps its value to its maximum, so with a shorter range the position 30 could
  // not be set or compared.
  ASSERT_GT(scroll->maximum(), 30);
  scroll->setValue(30);
  list()->setCurrentRow(35);
  // Making row 35 current can scroll the view to it, so the position is set again just before the
  // deletion.
  scroll->setValue(30);
  click("delete_button");
  EXPECT_EQ(ed().rooms().objects(0).size(), 59u);
  EXPECT_EQ(list()->count(), 59);
  EXPECT_EQ(scroll->value(), 30);
  // The row that moves up into the gap is not selected in its place.
  EXPECT_FALSE(ed().selected_object_index());
  EXPECT_TRUE(list()->selected_rows().empty());
  EXPECT_TRUE(ed().canvas()->items_tagged("highlight").empty());
}

TEST_F(ObjectList, ClearRoomAsksAndOnlyYesEmptiesTheRoom) {
  add_five();
  dialogs_->yes_no_answers = {false};
  click("clear_room_button");
  ASSERT_EQ(dialogs_->asked.size(), 1u);
  EXPECT_EQ(dialogs_->asked[0].title, "Clear Room");
  EXPECT_EQ(dialogs_->asked[0].text, "Revert Room 0 to default?");
  EXPECT_EQ(ed().rooms().objects(0).size(), 5u);

  dialogs_->yes_no_answers = {true};
  click("clear_room_button");
  EXPECT_TRUE(ed().rooms().objects(0).empty());
  EXPECT_EQ(list()->count(), 0);
  // Cell 0,10 held the first wall and is drawn as an empty tile again.
  EXPECT_EQ(image_at(0, 10), ed().tile_cache().image("empty_0_0"));
  EXPECT_EQ(square_colours()[0], QColor("#FFD700"));
  // Square 0 has a colour of its own while its room is open; only after another room is loaded
  // does it show the colour of an emptied one.
  ed().load_room(1);
  EXPECT_EQ(square_colours()[0], QColor("#4a4a4a"));
}

TEST_F(ObjectList, InsertionGoesAfterTheSelectedRowOrAtTheEnd) {
  add_five();
  // With no row selected the chain goes to the end, index 5, and becomes the selection itself, so
  // row 2 has to be chosen before the next insertion.
  ed().insert_object(RoomObject::placed("chain", "chain", 30, 2));
  EXPECT_EQ(ed().rooms().objects(0).size(), 6u);
  EXPECT_EQ(ed().rooms().objects(0)[5].type_or_empty(), "chain");
  EXPECT_EQ(ed().selected_object_index(), 5);

  list()->setCurrentRow(2);
  dialogs_->integer_answers = {3};
  menu_entry({"Tools", "Level"})->trigger();
  const RoomObject& marker = ed().rooms().objects(0)[3];
  EXPECT_TRUE(marker.is_level_marker());
  EXPECT_EQ(marker.target_room, 3);
  EXPECT_EQ(ed().selected_object_index(), 3);
  EXPECT_TRUE(list()->is_row_selected(3));
  EXPECT_EQ(list()->row_text(3).toStdString(), format_object_as_string(marker));
  // The marker took index 3, pushing the wall of column 3 on to index 4.
  EXPECT_EQ(column_at(4), 3);
}

TEST_F(ObjectList, SpecialCommandPromptsAndTheirBounds) {
  struct Case {
    const char* entry;
    const char* subtype;
    const char* text;
    int smallest, largest;
  };
  const Case cases[] = {
      {"Copy", "copy", "Enter room number for 'copy':", 0, 100},
      {"Mirrored Copy", "copy_m", "Enter room number for 'copy_m':", 0, 100},
      {"Level", "level", "Enter level number (2-4):", 2, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // Cleared on each pass so that asked[0] is this entry's prompt.
    dialogs_->asked.clear();
    dialogs_->integer_answers = {c.largest};
    menu_entry({"Tools", c.entry})->trigger();
    ASSERT_EQ(dialogs_->asked.size(), 1u);
    EXPECT_EQ(dialogs_->asked[0].title, "Input");
    EXPECT_EQ(dialogs_->asked[0].text, c.text);
    EXPECT_EQ(dialogs_->asked[0].smallest, c.smallest);
    EXPECT_EQ(dialogs_->asked[0].largest, c.largest);
    // Relies on an insertion selecting the new object, wherever in the room it went.
    const RoomObject& made = ed().rooms().objects(0)[*ed().selected_object_index()];
    EXPECT_EQ(made, RoomObject::special(c.subtype, c.largest));
  }
  // A cancelled prompt changes nothing.
  const std::size_t count = ed().rooms().objects(0).size();
  menu_entry({"Tools", "Copy"})->trigger();
  EXPECT_EQ(ed().rooms().objects(0).size(), count);
}

TEST_F(ObjectList, InsertingIntoAnAbsentRoomEntersIt) {
  // Only room 5 is entered, so the open room 0 is absent, which holds() tells apart from present
  // but empty.
  Pyramid loaded;
  loaded.enter(5).push_back(RoomObject::dragged("rect", "wall", 0, 0, 2, 2));
  ed().replace_rooms(loaded);
  EXPECT_FALSE(ed().rooms().holds(0));
  EXPECT_EQ(list()->count(), 0);
  EXPECT_EQ(square_colours()[5], QColor("#5c78a0"));

  ed().insert_object(RoomObject::placed("item", "item_torch", 3, 12));
  ASSERT_TRUE(ed().rooms().holds(0));
  EXPECT_EQ(ed().rooms().objects(0).size(), 1u);
  // Rooms are kept in the order they were entered, not by number: here 5, then 0.
  EXPECT_EQ(ed().rooms().rooms().back().number, 0);  // entered last
  EXPECT_EQ(ed().selected_object_index(), 0);
  EXPECT_EQ(image_at(3, 12), ed().tile_cache().image("item_torch_0_0"));
}

TEST_F(ObjectList, ClearingAnAbsentRoomEntersItEmpty) {
  Pyramid loaded;
  loaded.enter(5);
  ed().replace_rooms(loaded);
  // clear_room asks its question when called directly too, so the answer is needed here.
  dialogs_->yes_no_answers = {true};
  ed().clear_room();
  EXPECT_TRUE(ed().rooms().holds(0));
  EXPECT_TRUE(ed().rooms().objects(0).empty());
}

TEST_F(ObjectList, EscapeDropsTheSelectionAndEndsTheKey) {
  add_five();
  list()->setCurrentRow(1);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // sendEvent delivers at once and returns whether the key was handled, which is how the test sees
  // that it goes no further.
  EXPECT_TRUE(QCoreApplication::sendEvent(list(), &escape));
  EXPECT_FALSE(ed().selected_object_index());
  EXPECT_TRUE(list()->selected_rows().empty());
  EXPECT_TRUE(ed().canvas()->items_tagged("highlight").empty());
  // With nothing selected the key still ends there.
  QKeyEvent again(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  EXPECT_TRUE(QCoreApplication::sendEvent(&root_, &again));
}

TEST_F(ObjectList, RightPressOnTheListDropsTheSelection) {
  add_five();
  list()->setCurrentRow(1);
  const QRect row_three = list()->visualRect(list()->model()->index(3, 0));
  // visualRect gives viewport coordinates, so the press goes to the viewport. It lands on row 3
  // while row 1 is selected, showing that the row under the pointer is not selected instead.
  press(list()->viewport(), row_three.center(), Qt::RightButton);
  EXPECT_FALSE(ed().selected_object_index());
  EXPECT_TRUE(list()->selected_rows().empty());
  EXPECT_TRUE(ed().canvas()->items_tagged("highlight").empty());
}

TEST_F(ObjectList, ChoosingARowOfASpecialObjectShowsNoHighlight) {
  // A level marker is made from a number alone, with no cell or size to outline, yet its row can
  // still be selected.
  add_objects({RoomObject::special("level", 2)});
  list()->setCurrentRow(0);
  EXPECT_EQ(ed().selected_object_index(), 0);
  EXPECT_TRUE(ed().canvas()->items_tagged("highlight").empty());
}

}  // namespace
}  // namespace brakmoor::testing
