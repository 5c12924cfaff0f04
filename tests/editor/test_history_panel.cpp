// The undo history (View ▸ History): the steps by name, the current one
// marked, and a click that goes back or forward to a step.

#include <QDockWidget>
#include <QListWidget>
#include <QTest>

#include "editor_fixture.hpp"
#include "ui/history_panel.hpp"

namespace brakmoor::testing {
namespace {

using History = EditorTest;

QStringList rows(const QListWidget& list) {
  QStringList texts;
  for (int row = 0; row < list.count(); ++row) texts << list.item(row)->text();
  return texts;
}

TEST_F(History, ListsTheStepsMarksTheCurrentOneAndGoesToAClickedStep) {
  ed().insert_object(RoomObject::dragged("rect", "wall", 0, 5, 40, 2));
  ed().insert_object(RoomObject::placed("item", "item_sword", 4, 3));
  ed().load_room(3);
  ed().insert_object(RoomObject::placed("chain", "chain", 9, 9));
  keys(QKeySequence(Qt::CTRL | Qt::Key_H));
  HistoryPanel* history = ed().history_panel();
  ASSERT_TRUE(history->dock()->isVisible());
  QListWidget& list = *history->list();
  const QString start = "(the pyramid as it was loaded or begun)";
  EXPECT_EQ(rows(list),
            (QStringList{start, "Add wall 1 6 40 2", "Add sword 5 4", "\u25b8 Add chain 10 10"}));
  EXPECT_EQ(list.currentRow(), 3);

  // A click on the first step goes back to it, in room 0 where it was made.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                    list.visualItemRect(list.item(1)).center());
  EXPECT_EQ(ed().rooms().objects(0).size(), 1u);
  EXPECT_TRUE(ed().rooms().objects(3).empty());
  EXPECT_EQ(rows(list),
            (QStringList{start, "\u25b8 Add wall 1 6 40 2", "Add sword 5 4", "Add chain 10 10"}));
  EXPECT_NE(list.item(3)->foreground().color(),
            list.item(1)->foreground().color());  // undone: greyed
  // The start undoes everything; the last step does it all again.
  history->go_to(0);
  EXPECT_TRUE(ed().rooms().objects(0).empty());
  EXPECT_FALSE(ed().document().can_undo());
  history->go_to(3);
  EXPECT_EQ(ed().rooms().objects(3).size(), 1u);
  EXPECT_EQ(ed().rooms().objects(0).size(), 2u);
  // The Edit menu's Undo moves the mark too.
  ed().undo();
  EXPECT_EQ(list.currentRow(), 2);
  // A new step drops the undone ones.
  ed().insert_object(RoomObject::placed("item", "item_torch", 6, 3));
  EXPECT_EQ(rows(list).size(), 4);
  EXPECT_EQ(rows(list).back(), "\u25b8 Add torch 7 4");
}

}  // namespace
}  // namespace brakmoor::testing
