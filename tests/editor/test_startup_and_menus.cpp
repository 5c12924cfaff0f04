// Start-up state, the menu table and the tools.

#include <QAction>
#include <QMenuBar>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <set>

#include "editor_fixture.hpp"
#include "model/constants.hpp"
#include "ui/tool_box.hpp"

namespace brakmoor::testing {
namespace {

using StartUp = EditorTest;

// Runs the editor that the EditorTest fixture builds and checks what a user would see: the title,
// the widgets, the first drawn frame and the menus. The start-up tests change nothing before they
// look. The later ones find entries by the path of their labels, trigger them, and read the result
// back from the current tool and the title. Menu lists are compared whole, so an entry that is
// added, renamed or moved has to be changed here too.
TEST_F(StartUp, WindowStateAfterConstruction) {
  EXPECT_EQ(title(), "Brakmoor Level Editor 1.0 - Room 0 ");
  // ASSERT stops the test when the entry is not found; the next line dereferences the same lookup.
  ASSERT_NE(menu_entry({"File", "Export XEX File"}), nullptr);
  EXPECT_FALSE(menu_entry({"File", "Export XEX File"})->isEnabled());
  EXPECT_TRUE(menu_entry({"File", "Import Original XEX File"})->isEnabled());
  EXPECT_FALSE(menu_entry({"View", "Show Grid"})->isChecked());
  EXPECT_TRUE(menu_entry({"View", "Show Coordinates"})->isChecked());
  EXPECT_EQ(ed().level_view_chooser()->currentText(), "Level 1");
  EXPECT_EQ(ed().coords_label()->text(), "Coords: (-, -)");
  EXPECT_EQ(ed().current_room_id(), 0);
  EXPECT_FALSE(ed().selected_object_index());
  EXPECT_FALSE(ed().tool().pair());
  // Room 0 counts as well, so ids 0 to 100 make 101 rooms.
  EXPECT_EQ(ed().rooms().size(), 101u);
  // The state is a set of flags, so the maximized bit is tested on its own and other bits may be
  // set beside it.
  EXPECT_TRUE(root_.windowState() & Qt::WindowMaximized);
}

TEST_F(StartUp, WidgetsAreFoundByName) {
  // findChild matches both the class and the object name, so a widget of another type under the
  // right name also fails here.
  for (const char* name : {"canvas", "pyramid_canvas", "coords_top_canvas", "coords_left_canvas"})
    EXPECT_NE(root_.findChild<CanvasWidget*>(name), nullptr) << name;
  EXPECT_EQ(root_.findChild<ObjectListView*>("object_listbox"), ed().object_listbox());
  EXPECT_EQ(root_.findChild<StatusText*>("coords_label"), ed().coords_label());
  for (const char* name :
       {"move_up_button", "move_down_button", "delete_button", "clear_room_button"})
    EXPECT_NE(root_.findChild<QPushButton*>(name), nullptr) << name;
  EXPECT_EQ(ed().pyramid_canvas()->size(), QSize(418, 242));
  EXPECT_EQ(ed().coords_top_canvas()->height(), COORDS_BAR_SIZE);
  EXPECT_EQ(ed().coords_left_canvas()->width(), COORDS_BAR_SIZE);
}

TEST_F(StartUp, FirstFrameShowsRoomZeroRulersAndSelector) {
  EXPECT_EQ(ed().tile_width(), 20);
  EXPECT_EQ(ed().tile_height(), 24);
  // Every one of the 1,000 cells is drawn.
  EXPECT_EQ(cells_drawn(), 1000);
  EXPECT_TRUE(ed().coords_top_canvas()->isVisible());
  // One ruler item stands for a column here and for a row below: 40 columns times 25 rows give the
  // 1,000 cells counted above.
  EXPECT_EQ(ed().coords_top_canvas()->items().size(), 40u);
  EXPECT_EQ(ed().coords_left_canvas()->items().size(), 25u);

  const std::vector<QColor> colours = square_colours();
  // The loop below indexes up to MAX_ROOMS, so the size has to be right before it runs.
  ASSERT_EQ(colours.size(), 101u);
  EXPECT_EQ(colours[0], QColor("#FFD700"));
  // Room 0 is the current room and has the colour of its own checked above; the loop therefore
  // starts at 1.
  for (int room = 1; room <= MAX_ROOMS; ++room) EXPECT_EQ(colours[room], QColor("#4a4a4a")) << room;
  EXPECT_EQ(ed().pyramid_canvas()->items_tagged("room_text").size(), 101u);
}

TEST_F(StartUp, MenuBarAndToolsMenuInOrder) {
  // The menu bar's order, with Edit between File and View.
  QStringList bar;
  // The raw text carries the Alt mark, as in "&File", which shown_label takes out so that plain
  // words can be compared.
  for (QAction* menu : root_.menuBar()->actions()) bar << shown_label(menu->text());
  EXPECT_EQ(bar, (QStringList{"File", "Edit", "View", "Tools", "Help"}));
  // A submenu such as Export Picture counts as one label in its parent's list; its own entries are
  // compared separately below.
  EXPECT_EQ(menu_labels({"File"}),
            (QStringList{"New", "Load Pyramid", "Open Recent", "Save Pyramid", "Save Pyramid As...",
                         "Open Game File...", "Import Original XEX File", "Export XEX File",
                         "Export and Run", "Export Picture", "Quit"}));
  EXPECT_EQ(menu_labels({"File", "Export Picture"}),
            (QStringList{"Current Room...", "Whole Pyramid..."}));
  EXPECT_EQ(menu_labels({"Edit"}), (QStringList{"Undo", "Redo", "Cut", "Copy", "Paste", "Duplicate",
                                                "Delete", "Select All", "Preferences..."}));
  EXPECT_EQ(
      menu_labels({"View"}),
      (QStringList{"Show Grid", "Show Coordinates", "Show Side Panel", "Show Other Levels Dimmed",
                   "Show Neighbour Edges", "Zoom In", "Zoom Out", "Fit Room to Window", "Problems",
                   "History", "Pyramid Map", "Go to Room", "Tools"}));
  EXPECT_EQ(menu_labels({"Tools"}),
            (QStringList{"Select", "Space", "Wall", "Space triangle", "Wall triangle", "Bricks",
                         "Items", "Enemies", "Doors", "Rope", "Tube", "Chain", "Ladder", "Platform",
                         "Treadmill", "Fire", "Copy", "Mirrored Copy", "Level"}));
  EXPECT_EQ(menu_labels({"Help"}), (QStringList{"FAQ", "Keyboard Shortcuts"}));
}

TEST_F(StartUp, CascadesFollowKeyOrderAndFixedOrder) {
  // Items go by tile key, so the keys sit between Amulet and Shield.
  EXPECT_EQ(
      menu_labels({"Tools", "Items"}),
      (QStringList{"Amulet", "Blue Key", "Red Key", "White Key", "Shield", "Sword", "Torch"}));
  EXPECT_EQ(menu_labels({"Tools", "Enemies"}),
            (QStringList{"Skull", "Bouncing Skull", "Spider", "Snake", "Fast Skull",
                         "Fast Bouncing Skull", "Fast Spider"}));
  EXPECT_EQ(menu_labels({"Tools", "Doors"}), (QStringList{"Red Door", "Blue Door", "White Door"}));
  EXPECT_EQ(menu_labels({"Tools", "Treadmill"}), (QStringList{"Left", "Right"}));
}

TEST_F(StartUp, EveryToolEntrySetsItsPairInTheTitle) {
  struct Case {
    QStringList path;
    const char* type;
    const char* subtype;
  };
  const Case cases[] = {
      {{"Tools", "Space"}, "rect", "empty"},
      {{"Tools", "Wall"}, "rect", "wall"},
      {{"Tools", "Space triangle"}, "triangle", "empty"},
      {{"Tools", "Wall triangle"}, "triangle", "wall"},
      {{"Tools", "Bricks"}, "line", "bricks"},
      {{"Tools", "Items", "Blue Key"}, "item", "item_key_blue"},
      {{"Tools", "Enemies", "Fast Bouncing Skull"}, "enemy", "enemy_b_skull_f"},
      {{"Tools", "Doors", "White Door"}, "door", "door_white"},
      {{"Tools", "Rope"}, "vline", "rope"},
      {{"Tools", "Tube"}, "vline", "tube"},
      {{"Tools", "Chain"}, "chain", "chain"},
      {{"Tools", "Ladder"}, "ladder", "ladder"},
      {{"Tools", "Platform"}, "hline", "platform"},
      {{"Tools", "Treadmill", "Right"}, "hline", "treadmill_right"},
      {{"Tools", "Fire"}, "rect", "fire"},
  };
  // All cases run in one editor, so from the second on each also shows that a new choice replaces
  // the tool chosen before it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.join(" > ").toStdString());
    QAction* entry = menu_entry(c.path);
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    EXPECT_EQ(ed().tool().pair(), (ToolPair{kind_of_type(c.type), c.subtype}));
    // The title has no "Untitled*" in front because choosing a tool changes nothing in the
    // pyramid. For the first case the two places fill to "[Tool: rect - empty]".
    EXPECT_EQ(title(),
              QString("Brakmoor Level Editor 1.0 - Room 0 [Tool: %1 - %2]").arg(c.type, c.subtype));
  }
}

TEST_F(StartUp, EachToolOfTheMenuIsOneToolNamedAsTheMenuNamesIt) {
  // A cascade's choice is named with what its short label leaves to the cascade.
  struct Case {
    QStringList path;
    const char* name;
  };
  // Treadmill shows the difference between label and name: the entry reads "Left", which says too
  // little outside its cascade, so the tool is called "Treadmill Left". Blue Key is clear by
  // itself and keeps its label.
  const Case cases[] = {
      {{"Tools", "Select"}, "Select"},
      {{"Tools", "Space"}, "Space"},
      {{"Tools", "Wall triangle"}, "Wall triangle"},
      {{"Tools", "Items", "Blue Key"}, "Blue Key"},
      {{"Tools", "Enemies", "Skull"}, "Skull"},
      {{"Tools", "Doors", "Red Door"}, "Red Door"},
      {{"Tools", "Treadmill", "Left"}, "Treadmill Left"},
      {{"Tools", "Chain"}, "Chain"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.join(" > ").toStdString());
    menu_entry(c.path)->trigger();
    EXPECT_EQ(ed().tool().name(), c.name);
  }

  // Every tool entry of the menu chooses a tool of its own, and every tool has an entry.
  std::set<const Tool*> chosen;
  // A std::function, because the lambda has to call itself for submenus and captures its own name
  // by reference. The three labels skipped below are entries that do not stand for a tool. A new
  // entry of that sort must join them, since triggering it would leave the previous tool current
  // and the insert would find that tool already there.
  std::function<void(QMenu*)> walk = [&](QMenu* menu) {
    for (QAction* action : menu->actions()) {
      if (action->menu()) {
        walk(action->menu());
      } else if (!action->isSeparator() && !QStringList{"Copy", "Mirrored Copy", "Level"}.contains(
                                               shown_label(action->text()))) {
        action->trigger();
        // insert reports false in second when the address is already in the set, so two entries
        // that lead to the same tool fail here.
        EXPECT_TRUE(chosen.insert(&ed().tool()).second) << action->text().toStdString();
      }
    }
  };
  walk(menu_entry({"Tools"})->menu());
  std::set<const Tool*> all;
  // The sets hold addresses, which works because tool() refers to the very object that tools()
  // owns. Comparing them catches a tool without an entry as well as an entry that chooses
  // something outside the list.
  for (const auto& tool : ed().tools().tools()) all.insert(tool.get());
  EXPECT_EQ(chosen, all);
}

TEST_F(StartUp, ChoosingAToolKeepsRoomSelectionAndHighlight) {
  add_objects({RoomObject::dragged("rect", "wall", 1, 6, 3, 2)});
  // The selection is made before the tool is chosen, so the checks after the trigger show that it
  // survived.
  ed().object_listbox()->setCurrentRow(0);
  ASSERT_EQ(ed().selected_object_index(), 0);
  menu_entry({"Tools", "Items", "Blue Key"})->trigger();
  // The drawn wall is an unsaved change of a pyramid that has no file yet.
  EXPECT_EQ(title(), "Untitled* - Brakmoor Level Editor 1.0 - Room 0 [Tool: item - item_key_blue]");
  EXPECT_EQ(ed().selected_object_index(), 0);
  EXPECT_EQ(ed().object_listbox()->currentRow(), 0);
  EXPECT_EQ(ed().canvas()->items_tagged("highlight").size(), 1u);
  EXPECT_FALSE(ed().tool().gesture_pending());
}

TEST_F(StartUp, SwitchingRoomsKeepsTheTool) {
  menu_entry({"Tools", "Wall"})->trigger();
  ed().load_room(7);
  // Loading another room is no change to the pyramid, so the title changes its room number and
  // gains no marker.
  EXPECT_EQ(title(), "Brakmoor Level Editor 1.0 - Room 7 [Tool: rect - wall]");
  EXPECT_EQ(ed().tool().pair()->kind, Kind::rect);
}

}  // namespace
}  // namespace brakmoor::testing
