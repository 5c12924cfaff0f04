// The window on small and large screens: its minimum size, the side panel's
// arrangement by window width, hiding the panel, and the restored size and
// place kept between runs.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <optional>
#include <vector>

#include "editor_fixture.hpp"
#include "model/constants.hpp"
#include "ui/field_editor_panel.hpp"
#include "ui/problems_panel.hpp"
#include "rules/view_rules.hpp"

namespace brakmoor::testing {
namespace {

class WindowLayout : public EditorTest {
 protected:
  // Restores the window from maximised to the given size and lets the layout settle.
  void resize_window(int width, int height) {
    root_.setWindowState(Qt::WindowNoState);
    settle();
    root_.resize(width, height);
    settle();
  }
  // Layout requests post further ones up the widget tree; a few rounds settle them all.
  static void settle() {
    for (int round = 0; round < 4; ++round) QApplication::processEvents();
  }
  // A widget's rectangle in the window's coordinates.
  QRect in_window(const QWidget* widget) const {
    return {widget->mapTo(&root_, QPoint(0, 0)), widget->size()};
  }
  QPushButton* button(const char* name) const { return root_.findChild<QPushButton*>(name); }
  // Every widget of the side panel that the user works with.
  std::vector<QWidget*> panel_widgets() const {
    return {ed_const().pyramid_canvas(),     ed_const().object_listbox(),
            ed_const().level_view_chooser(), button("move_up_button"),
            button("move_down_button"),      button("delete_button"),
            button("clear_room_button")};
  }
  // Each panel widget lies wholly inside the window at no less than its smallest sensible size.
  void expect_panel_whole() const {
    for (const QWidget* widget : panel_widgets()) {
      SCOPED_TRACE(widget->objectName().toStdString());
      EXPECT_TRUE(widget->isVisible());
      EXPECT_TRUE(root_.rect().contains(in_window(widget)));
      EXPECT_GE(widget->width(), widget->minimumSizeHint().width());
      EXPECT_GE(widget->height(), widget->minimumSizeHint().height());
    }
    EXPECT_EQ(ed_const().pyramid_canvas()->size(), QSize(418, 242));
  }
  const TileMapEditor& ed_const() const { return *editor_; }
  QString settings_file() const { return state_folder_.filePath(QStringLiteral("settings.ini")); }
};

// Shrunk as far as it goes, the window still holds the room at usable tiles
// and the whole side panel, and fits a 1024 x 768 screen with room to spare
// for a title bar and a desktop panel. Hidden, the panel lets it shrink further.
TEST_F(WindowLayout, MinimumSizeKeepsUsableRoomAndWholePanel) {
  int smallest_width_with_panel = 0;
  for (const bool panel_shown : {true, false}) {
    SCOPED_TRACE(panel_shown ? "panel shown" : "panel hidden");
    ed().show_side_panel(panel_shown);
    resize_window(1, 1);
    EXPECT_EQ(root_.size(), root_.minimumSize());
    EXPECT_LE(root_.width(), 1024);
    EXPECT_LE(root_.height(), 768 - 100);
    timer_->fire_now();
    ASSERT_TRUE(tile_width_for_canvas(ed().canvas()->width(), ed().canvas()->height()));
    EXPECT_GE(ed().tile_width(), MIN_USABLE_TILE_WIDTH);
    EXPECT_LE(GRID_WIDTH * ed().tile_width(), ed().canvas()->width());
    EXPECT_LE(GRID_HEIGHT * ed().tile_height(), ed().canvas()->height());
    if (panel_shown) {
      expect_panel_whole();
      smallest_width_with_panel = root_.width();
    } else {
      EXPECT_FALSE(ed().side_panel()->isVisible());
      EXPECT_LT(root_.width(), smallest_width_with_panel);
    }
  }
}

// Below 1280 px the list and its buttons stack under the selector, so the
// panel is no wider than the selector; from 1280 px on the buttons stand
// beside the list again.
TEST_F(WindowLayout, NarrowWindowStacksTheSidePanel) {
  struct Case {
    int width;
    bool compact;
  };
  const Case cases[] = {{1600, false}, {1024, true},  {1279, true},
                        {1280, false}, {2560, false}, {900, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    resize_window(c.width, 768);
    EXPECT_EQ(ed().side_panel_compact(), c.compact);
    expect_panel_whole();
    const QRect selector = in_window(ed().pyramid_canvas());
    const QRect list = in_window(ed().object_listbox());
    const QRect up = in_window(button("move_up_button"));
    const QRect clear = in_window(button("clear_room_button"));
    EXPECT_GT(list.top(), selector.bottom());
    if (c.compact) {
      EXPECT_GT(up.top(), list.bottom());
      EXPECT_EQ(clear.top(), up.top());  // the buttons in one row
      // As wide as the selector or the list, whichever is wider, and its left padding.
      const int content = std::max(selector.width(), ed().object_listbox()->minimumWidth());
      EXPECT_EQ(ed().side_panel()->width(), content + 10);
      EXPECT_EQ(list.width(), content);
    } else {
      EXPECT_GT(up.left(), list.right());
      EXPECT_GT(clear.top(), up.bottom());  // the buttons in a column
      EXPECT_LT(up.top(), list.bottom());
    }
    // The canvas takes every pixel the panel leaves.
    EXPECT_EQ(in_window(ed().side_panel()).left(), in_window(ed().canvas()).right() + 1);
  }
}

// F9 and View > Show Side Panel hide the panel; the canvas takes the width
// and the tiles grow to fill it.
TEST_F(WindowLayout, SidePanelHidesWithF9) {
  resize_window(1024, 740);
  timer_->fire_now();
  const int tiles_with_panel = ed().tile_width();
  QAction* entry = menu_entry({"View", "Show Side Panel"});
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->isChecked());

  keys(QKeySequence(Qt::Key_F9));
  settle();
  timer_->fire_now();
  EXPECT_FALSE(ed().side_panel()->isVisible());
  EXPECT_FALSE(entry->isChecked());
  EXPECT_GE(ed().tile_width(), tiles_with_panel + 5);

  entry->trigger();
  settle();
  timer_->fire_now();
  EXPECT_TRUE(ed().side_panel()->isVisible());
  EXPECT_TRUE(entry->isChecked());
  EXPECT_EQ(ed().tile_width(), tiles_with_panel);
}

// The window starts maximised. Restored, it returns to the place and size
// it had when it was last closed; a close the user cancels keeps nothing.
TEST_F(WindowLayout, RestoredGeometryPersistsBetweenRuns) {
  // A first start restores to a window whose title bar is on the screen.
  EXPECT_TRUE(root_.windowState() & Qt::WindowMaximized);
  const QRect area = root_.screen()->availableGeometry();
  EXPECT_TRUE(area.contains(root_.normalGeometry().topLeft()));
  EXPECT_GT(root_.normalGeometry().top(), area.top());

  root_.setWindowState(Qt::WindowNoState);
  const QRect chosen(area.left() + 3, area.top() + 40, root_.minimumWidth() + 2,
                     root_.minimumHeight() + 50);
  root_.setGeometry(chosen);
  settle();
  ASSERT_EQ(root_.geometry(), chosen);
  root_.setWindowState(Qt::WindowMaximized);
  settle();

  // Closing is cancelled at the question about unsaved changes.
  add_objects({RoomObject::dragged("rect", "wall", 0, 5, 40, 2)});
  dialogs_->save_answers = {SaveChoice::cancel};
  EXPECT_FALSE(root_.close());
  EXPECT_FALSE(
      QSettings(settings_file(), QSettings::IniFormat).contains(QStringLiteral("window/geometry")));
  dialogs_->save_answers = {SaveChoice::discard};
  ASSERT_TRUE(root_.close());

  // The next start finds the window somewhere else.
  root_.show();
  root_.setWindowState(Qt::WindowNoState);
  root_.setGeometry(
      QRect(area.left() + 20, area.top() + 60, chosen.width() - 1, chosen.height() + 20));
  settle();
  restart_editor_answering({});
  settle();
  EXPECT_TRUE(root_.windowState() & Qt::WindowMaximized);
  EXPECT_EQ(root_.normalGeometry(), chosen);
  root_.setWindowState(Qt::WindowNoState);
  settle();
  EXPECT_EQ(root_.geometry(), chosen);
}

// On a 1024 x 768 screen the window's parts share the height: with an
// object selected, the Problems panel fits under the room and the list, the
// field editor scrolls rather than push the window past the screen, and
// with nothing selected the list takes the field editor's empty height.
TEST_F(WindowLayout, ASmallScreenSharesItsHeightByNeed) {
  resize_window(1024, 768);
  ed().insert_object(RoomObject::dragged("rect", "wall", 5, 9, 8, 6));
  for (int i = 0; i < 5; ++i)
    ed().insert_object(RoomObject::placed("item", "item_sword", 2 * i, 3));
  ed().object_listbox()->setCurrentRow(0);
  settle();
  keys(QKeySequence(Qt::Key_F8));
  settle();
  EXPECT_LE(root_.height(), 768);
  QWidget* dock = ed().problems_panel()->dock();
  ASSERT_TRUE(dock->isVisible());
  EXPECT_TRUE(root_.rect().contains(in_window(dock)));
  // The list still shows a few of its rows.
  EXPECT_GE(ed().object_listbox()->height(), ed().object_listbox()->minimumSizeHint().height());
  keys(QKeySequence(Qt::Key_F8));
  ed().deselect_object();
  settle();
  // Nothing selected: the list shows all six rows, the field editor its one line.
  ObjectListView* list = ed().object_listbox();
  const QRect last = list->visualRect(list->model()->index(5, 0));
  EXPECT_TRUE(list->viewport()->rect().contains(last))
      << last.bottom() << " of " << list->viewport()->height();
  EXPECT_LT(ed().field_editor()->widget()->height(), list->height());

  // A long problem of the room leaves the status bar's message its half.
  ed().insert_object(RoomObject::placed("enemy", "enemy_skull", 16, 23));
  ed().nudge(0, 1);  // refused: says why
  settle();
  const QWidget* message = root_.findChild<QWidget*>("message_label");
  const QWidget* check = root_.findChild<QWidget*>("room_check_label");
  ASSERT_NE(message, nullptr);
  EXPECT_FALSE(ed().message_label()->text().isEmpty());
  EXPECT_GE(message->width(), check->width() - 2);
}

// Selecting objects of other kinds changes the field editor's rows, never
// the place of the list and buttons beside it, in a stacked panel and a
// spread one; with no object the list takes the field editor's height.
TEST_F(WindowLayout, SelectingAnotherKindMovesNothingBesideTheFieldEditor) {
  ed().insert_object(RoomObject::placed("item", "item_sword", 4, 4));
  RoomObject triangle = RoomObject::placed("triangle", "wall", 8, 8);
  triangle.set_text(Field::dir, "ul");
  triangle.set_int(Field::size, 2);
  ed().insert_object(triangle);
  ed().insert_object(RoomObject::placed("special", "copy", 0, 0));
  const int count = ed().object_listbox()->count();
  for (const int width : {1024, 1600}) {
    SCOPED_TRACE(width);
    resize_window(width, 900);
    std::optional<std::vector<QRect>> places;
    // Each kind in the room (the first rows are the default screen's walls
    // and spaces), then no object, whose one line leaves the list more.
    for (int row = 0; row <= count; ++row) {
      SCOPED_TRACE(row);
      ed().object_listbox()->setCurrentRow(row < count ? row : -1);
      settle();
      std::vector<QRect> now;
      for (const QWidget* widget : panel_widgets()) now.push_back(in_window(widget));
      now.push_back(in_window(ed().field_editor()->widget()));
      if (!places) places = now;
      if (row < count) {
        EXPECT_EQ(now, *places);
      } else {
        EXPECT_GE(ed().object_listbox()->height(), (*places)[1].height());
        EXPECT_LE(ed().field_editor()->widget()->height(), places->back().height());
      }
    }
  }
}

}  // namespace
}  // namespace brakmoor::testing
