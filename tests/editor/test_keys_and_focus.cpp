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
  // Runs the event loop until the layout and the paints it asked for are done.
  static void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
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
  EXPECT_TRUE(ed().field_editor()->widget()->isAncestorOf(seen[9]))
      << seen[9]->metaObject()->className();
  // Shift+Tab walks back the same way.
  ed().object_listbox()->setFocus();
  QTest::keyClick(ed().object_listbox(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), ed().pyramid_canvas());
}

TEST_F(KeysAndFocus, ArrowsMoveTheListsSelectionAndTabLeavesIt) {
  add_objects({RoomObject::placed("item", "item_sword", 10, 10),
               RoomObject::placed("item", "item_torch", 4, 4)});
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
      {"a number field",
       [this] { return static_cast<QWidget*>(ed().field_editor()->spin_box(Field::x)); }},
      {"the Level View chooser",
       [this] { return static_cast<QWidget*>(ed().level_view_chooser()); }},
      {"the Problems list",
       [this] { return static_cast<QWidget*>(ed().problems_panel()->view()); }},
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

// The room (framed with its rulers) and the selector, each with its frame.
struct Framed {
  const char* frame;
  QWidget* focused;
  QWidget* framed;
};

// However the focus comes, by a click, Tab or in code, the frame shows around
// the widget, outside it, and goes with the focus.
TEST_F(KeysAndFocus, TheRoomAndTheSelectorShowTheirFocusHoweverItCame) {
  const Framed cases[] = {{"room_focus_frame", ed().canvas(), ed().canvas()->parentWidget()},
                          {"selector_focus_frame", ed().pyramid_canvas(), ed().pyramid_canvas()}};
  for (const Framed& c : cases) {
    SCOPED_TRACE(c.frame);
    FocusFrame* frame = root_.findChild<FocusFrame*>(c.frame);
    ASSERT_NE(frame, nullptr);
    for (Qt::FocusReason reason :
         {Qt::MouseFocusReason, Qt::TabFocusReason, Qt::OtherFocusReason}) {
      SCOPED_TRACE(reason);
      ed().object_listbox()->setFocus();
      QApplication::processEvents();
      EXPECT_FALSE(frame->isVisible());
      c.focused->setFocus(reason);
      QApplication::processEvents();
      EXPECT_TRUE(frame->isVisible());
      const int w = FocusFrame::WIDTH;
      const QRect framed(c.framed->mapTo(&root_, QPoint(0, 0)), c.framed->size());
      EXPECT_EQ(frame->geometry(), framed.adjusted(-w, -w, w, w));
      EXPECT_FALSE(frame->mask().intersects(frame->rect().adjusted(w, w, -w, -w)))
          << "the frame leaves the widget bare";
    }
  }
}

// A click into the room or the selector leaves a frame of the highlight
// colour in the margin around it, whole in a narrow window (the side panel
// stacked, the selector at its edge) and a wide one, and the pixels inside
// are those drawn without the focus.
TEST_F(KeysAndFocus, AClickLeavesAVisibleFrameOutsideTheRoomAndTheSelector) {
  const Framed cases[] = {{"room_focus_frame", ed().canvas(), ed().canvas()->parentWidget()},
                          {"selector_focus_frame", ed().pyramid_canvas(), ed().pyramid_canvas()}};
  const QRgb highlight = root_.palette().color(QPalette::Highlight).rgb();
  const int w = FocusFrame::WIDTH;
  // The window's pixels of an area.
  const auto pixels = [this](const QRect& area) {
    return root_.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
  };
  for (const int width : {1024, 1600}) {
    root_.setWindowState(Qt::WindowNoState);
    root_.resize(width, 768);
    settle();
    for (const Framed& c : cases) {
      SCOPED_TRACE(QStringLiteral("%1 at %2 px").arg(c.frame).arg(width).toStdString());
      const QRect inner(c.framed->mapTo(&root_, QPoint(0, 0)), c.framed->size());
      const QRect outer = inner.adjusted(-w, -w, w, w);
      ed().object_listbox()->setFocus();
      QTest::mouseClick(c.focused, Qt::LeftButton, {}, c.focused->rect().center());
      settle();
      ASSERT_TRUE(c.focused->hasFocus());
      const QImage shown = pixels(outer);
      ed().object_listbox()->setFocus();
      settle();
      const QImage unfocused = pixels(outer);
      // The frame's four sides, each read at its middle and near a corner.
      const int right = outer.width() - 1, bottom = outer.height() - 1;
      const QPoint ring[] = {
          {right / 2, 0}, {right / 2, bottom}, {0, bottom / 2},     {right, bottom / 2},
          {w + 3, 1},     {right - 1, w + 3},  {1, bottom - w - 3}, {right - w - 3, bottom - 1}};
      for (const QPoint& at : ring) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(at.x()).arg(at.y()).toStdString());
        EXPECT_EQ(shown.pixel(at), highlight);
        EXPECT_NE(unfocused.pixel(at), highlight);
      }
      EXPECT_EQ(shown.copy(w, w, inner.width(), inner.height()),
                unfocused.copy(w, w, inner.width(), inner.height()));
    }
  }
}

// The editor starts with the focus in the room, and shows it there.
TEST_F(KeysAndFocus, TheFocusShowsFromTheStart) {
  settle();
  EXPECT_TRUE(ed().canvas()->hasFocus());
  EXPECT_TRUE(root_.findChild<FocusFrame*>("room_focus_frame")->isVisible());
}

}  // namespace
}  // namespace brakmoor::testing
