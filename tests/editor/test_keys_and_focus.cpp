// Keys where the focus is: Tab's order, the tools' letters kept out of text
// fields, choosers, the Problems list and dialogs, undo and redo from anywhere,
// and the focus shown on the widgets that draw themselves.

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include "editor_fixture.hpp"
#include "ui/field_editor_panel.hpp"
#include "ui/focus_frame.hpp"
#include "ui/problems_panel.hpp"
#include "ui/tool_palette.hpp"

namespace brakmoor::testing {
namespace {

class KeysAndFocus : public EditorTest {
 protected:
  KeysAndFocus() {
    root_.activateWindow();
    QApplication::setActiveWindow(&root_);
  }
  // Sends the key to whatever has the focus, as the keyboard does.
  void type(QKeySequence sequence) { QTest::keySequence(QApplication::focusWidget(), sequence); }
};

TEST_F(KeysAndFocus, TabGoesRoomPaletteSelectorListButtonsChooserFields) {
  add_objects({RoomObject::placed("item", "item_sword", 10, 10)});
  ed().document().select(0);  // the field editor shows the sword's fields
  ed().canvas()->setFocus();
  std::vector<QWidget*> seen = {QApplication::focusWidget()};
  for (int i = 0; i < 12; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    seen.push_back(QApplication::focusWidget());
  }
  ToolPalette* palette = ed().tool_palette();
  ASSERT_GE(seen.size(), 10u);
  EXPECT_EQ(seen[0], ed().canvas());
  EXPECT_EQ(seen[1], palette->widgetForAction(palette->actions().front()));
  EXPECT_EQ(seen[2], ed().pyramid_canvas());
  EXPECT_EQ(seen[3], ed().object_listbox());
  EXPECT_EQ(seen[4]->objectName(), "move_up_button");
  EXPECT_EQ(seen[5]->objectName(), "move_down_button");
  EXPECT_EQ(seen[6]->objectName(), "delete_button");
  EXPECT_EQ(seen[7]->objectName(), "clear_room_button");
  EXPECT_EQ(seen[8], ed().level_view_chooser());
  EXPECT_TRUE(ed().field_editor()->widget()->isAncestorOf(seen[9])) << seen[9]->metaObject()->className();
  // Shift+Tab walks back the same way.
  ed().object_listbox()->setFocus();
  QTest::keyClick(ed().object_listbox(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), ed().pyramid_canvas());
}

TEST_F(KeysAndFocus, ArrowsMoveTheListsSelectionAndTabLeavesIt) {
  add_objects({RoomObject::placed("item", "item_sword", 10, 10), RoomObject::placed("item", "item_torch", 4, 4)});
  ObjectListView* list = ed().object_listbox();
  list->setFocus();
  list->setCurrentRow(0);
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(ed().selected_object_index(), 1);
  QTest::keyClick(list, Qt::Key_Tab);
  EXPECT_EQ(ed().selected_object_index(), 1);
  EXPECT_FALSE(list->hasFocus());
}

TEST_F(KeysAndFocus, ToolLettersStayInFieldsChoosersAndTheProblemsList) {
  add_objects({RoomObject::placed("item", "item_sword", 10, 10)});
  ed().document().select(0);
  menu_entry({"View", "Problems"})->trigger();
  struct Case {
    const char* where;
    std::function<QWidget*()> widget;
  };
  const Case cases[] = {
      {"a number field", [this] { return static_cast<QWidget*>(ed().field_editor()->spin_box(Field::x)); }},
      {"the Level View chooser", [this] { return static_cast<QWidget*>(ed().level_view_chooser()); }},
      {"the Problems list", [this] { return static_cast<QWidget*>(ed().problems_panel()->view()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    QWidget* widget = c.widget();
    ASSERT_TRUE(widget->isVisible());
    widget->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W);
    EXPECT_FALSE(ed().tool().pair()) << "W chose the wall tool";
  }
  // Elsewhere, as in the list, the letter chooses its tool.
  ed().object_listbox()->setFocus();
  QTest::keyClick(ed().object_listbox(), Qt::Key_W);
  EXPECT_EQ(ed().tool().pair(), (ToolPair{Kind::rect, "wall"}));
}

TEST_F(KeysAndFocus, ToolLettersDoNotReachTheWindowBehindADialog) {
  QDialog dialog(&root_);
  auto* line = new QLineEdit(&dialog);
  auto* button = new QPushButton(QStringLiteral("OK"), &dialog);
  button->move(0, 40);
  dialog.show();
  dialog.activateWindow();
  QApplication::setActiveWindow(&dialog);
  button->setFocus();
  QTest::keyClick(button, Qt::Key_W);
  line->setFocus();
  QTest::keyClick(line, Qt::Key_T);
  EXPECT_FALSE(ed().tool().pair());
}

TEST_F(KeysAndFocus, UndoAndRedoAreTheEditorsWhereverTheFocusIs) {
  add_objects({RoomObject::placed("item", "item_sword", 10, 10)});
  ed().document().select(0);
  QAbstractSpinBox* column = ed().field_editor()->spin_box(Field::x);
  column->setFocus();
  type(QKeySequence(Qt::CTRL | Qt::Key_Z));
  EXPECT_TRUE(ed().rooms().objects(0).empty()) << "the sword's insertion is taken back";
  ed().level_view_chooser()->setFocus();
  type(QKeySequence(Qt::CTRL | Qt::Key_Y));
  EXPECT_EQ(ed().rooms().objects(0).size(), 1u);
  ed().document().select(0);
  ed().field_editor()->script_line()->setFocus();
  type(QKeySequence(Qt::CTRL | Qt::Key_Z));
  EXPECT_TRUE(ed().rooms().objects(0).empty());
  type(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  EXPECT_EQ(ed().rooms().objects(0).size(), 1u);
}

TEST_F(KeysAndFocus, TheRoomAndTheSelectorShowTheirFocus) {
  for (QWidget* widget : {static_cast<QWidget*>(ed().canvas()), static_cast<QWidget*>(ed().pyramid_canvas())}) {
    FocusFrame* frame = widget->findChild<FocusFrame*>();
    ASSERT_NE(frame, nullptr);
    ed().object_listbox()->setFocus();
    widget->setFocus(Qt::MouseFocusReason);  // a click needs no frame
    QApplication::processEvents();
    EXPECT_FALSE(frame->isVisible());
    ed().object_listbox()->setFocus();
    widget->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->geometry(), widget->rect());
    ed().object_listbox()->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(frame->isVisible());
  }
}

}  // namespace
}  // namespace brakmoor::testing
