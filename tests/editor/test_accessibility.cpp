// What a screen reader hears: the painted widgets have names and
// descriptions, and the room selector's squares are the items of a list,
// read through QAccessible as an assistive tool reads them.

#include <QAccessible>
#include <QToolButton>

#include "editor_fixture.hpp"
#include "translations_fixture.hpp"
#include "model/constants.hpp"
#include "ui/pyramid_map_window.hpp"
#include "ui/tool_palette.hpp"

namespace brakmoor::testing {
namespace {

using Accessibility = EditorTest;

// A missing item gives "(none)" instead of a crash, so a comparison fails with a readable text.
QString name_of(QAccessibleInterface* item) {
  return item ? item->text(QAccessible::Name) : QString("(none)");
}

// A list whose items are the rooms 0 to 100 in order, `current` selected,
// each found again at the middle of its box.
void expect_a_list_of_the_rooms(QAccessibleInterface& list, int current) {
  EXPECT_EQ(list.role(), QAccessible::List);
  // Asserted, since the loop asks for a child at every room number. A failed assertion leaves only
  // this helper, which is why the tests call it inside ASSERT_NO_FATAL_FAILURE.
  ASSERT_EQ(list.childCount(), MAX_ROOMS + 1);
  for (int room = 0; room <= MAX_ROOMS; ++room) {
    QAccessibleInterface* item = list.child(room);
    ASSERT_NE(item, nullptr) << room;
    EXPECT_EQ(item->role(), QAccessible::ListItem);
    // Parent and child are compared by pointer, and the index must lead back to the room number,
    // so a tool can walk the tree in both directions.
    EXPECT_EQ(item->parent(), &list);
    EXPECT_EQ(list.indexOfChild(item), room);
    EXPECT_EQ(item->state().selected, room == current) << room;
    // Both rect() and childAt() work in screen coordinates, so the point needs no mapping. The
    // middle keeps clear of the box's edges, where a neighbour could answer.
    const QPoint middle = item->rect().center();
    EXPECT_EQ(list.childAt(middle.x(), middle.y()), item) << room;
  }
}

TEST_F(Accessibility, PaintedWidgetsHaveNamesAndDescriptions) {
  // Opened first, because the table below reads the map's window.
  ed().show_pyramid_map();
  const struct {
    QWidget* widget;
    const char* name;
  } cases[] = {
      {ed().canvas(), "Room view, 40 by 25 tiles"},  {ed().coords_top_canvas(), "Column numbers"},
      {ed().coords_left_canvas(), "Row numbers"},    {ed().pyramid_canvas(), "Room selector"},
      {ed().pyramid_map()->window(), "Pyramid map"},
  };
  for (const auto& c : cases) {
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(c.widget);
    ASSERT_NE(item, nullptr) << c.name;
    EXPECT_EQ(item->text(QAccessible::Name), c.name);
    EXPECT_FALSE(item->text(QAccessible::Description).isEmpty()) << c.name;
  }
}

TEST_F(Accessibility, EverySelectorSquareIsAnItemNamedWithItsRoom) {
  // Two rectangles of 3 bytes each make the 6 bytes expected of room 0 below; the sword in room 7
  // makes 2.
  add_objects({RoomObject::dragged("rect", "wall", 1, 6, 10, 5),
               RoomObject::dragged("rect", "empty", 2, 7, 3, 3)});
  ed().load_room(7);
  add_objects({RoomObject::placed("item", "item_sword", 10, 10)});

  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(ed().pyramid_canvas());
  ASSERT_NE(list, nullptr);
  ASSERT_NO_FATAL_FAILURE(expect_a_list_of_the_rooms(*list, 7));
  for (int room = 0; room <= MAX_ROOMS; ++room) {
    QAccessibleInterface* square = list->child(room);
    EXPECT_TRUE(name_of(square).startsWith(QString("Room %1, ").arg(room)))
        << name_of(square).toStdString();
    // The item's box is the square a press on it picks.
    const QPoint centre = ed().pyramid_canvas()->mapFromGlobal(square->rect().center());
    // The item's box is in screen coordinates and the press in the widget's own, hence the mapping
    // above. A press makes its room current, so room 7 is loaded again afterwards; the
    // descriptions below count on it.
    press(ed().pyramid_canvas(), centre);
    EXPECT_EQ(ed().current_room_id(), room);
    ed().load_room(7);
  }
  // One object is spoken in the singular and none in the plural. A room that is neither current
  // nor has a problem gets an empty description.
  const struct {
    int room;
    const char* name;
    const char* description;
  } rooms[] = {
      {0, "Room 0, 2 objects, 6 bytes", ""},
      {7, "Room 7, 1 object, 2 bytes", "the current room"},
      {8, "Room 8, 0 objects, 0 bytes", ""},
  };
  for (const auto& r : rooms) {
    EXPECT_EQ(name_of(list->child(r.room)), r.name);
    EXPECT_EQ(list->child(r.room)->text(QAccessible::Description), r.description) << r.room;
  }
}

TEST_F(Accessibility, SquaresFollowEditsAndProblems) {
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(ed().pyramid_canvas());
  ASSERT_NE(list, nullptr);
  // Read before the edit, so the later readings through the same `list` show that names and
  // descriptions are not frozen at the first query.
  EXPECT_EQ(name_of(list->child(0)), "Room 0, 0 objects, 0 bytes");
  // Nine items: one more than the room's slots take, a warning.
  std::vector<RoomObject> items;
  for (int i = 0; i < 9; ++i)
    items.push_back(RoomObject::placed("item", "item_sword", 2 + 2 * i, 10));
  add_objects(items);
  QAccessibleInterface* square = list->child(0);
  // Only the beginning is compared, which leaves the byte count open.
  EXPECT_TRUE(name_of(square).startsWith("Room 0, 9 objects, ")) << name_of(square).toStdString();
  EXPECT_EQ(square->text(QAccessible::Description), "the current room; has warnings");
}

// The map's rooms are a list's items too, spoken as the selector speaks its
// squares, each where the map draws its room.
TEST_F(Accessibility, EveryMapRoomIsAnItemSpokenAsTheSelectorSpeaksIt) {
  add_objects({RoomObject::dragged("rect", "wall", 1, 6, 10, 5),
               RoomObject::dragged("rect", "empty", 2, 7, 3, 3)});
  ed().load_room(7);
  // Nine items: one more than the room's slots take, a warning.
  std::vector<RoomObject> items;
  for (int i = 0; i < 9; ++i)
    items.push_back(RoomObject::placed("item", "item_sword", 2 + 2 * i, 10));
  add_objects(items);
  ed().show_pyramid_map();
  PyramidMapWindow& map = *ed().pyramid_map();

  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(map.window());
  QAccessibleInterface* squares = QAccessible::queryAccessibleInterface(ed().pyramid_canvas());
  ASSERT_NE(list, nullptr);
  ASSERT_NE(squares, nullptr);
  EXPECT_EQ(list->text(QAccessible::Name), "Pyramid map");
  ASSERT_NO_FATAL_FAILURE(expect_a_list_of_the_rooms(*list, 7));
  // The selector serves as the expected value, so a wording changed for one of the two widgets
  // alone fails here.
  for (int room = 0; room <= MAX_ROOMS; ++room) {
    QAccessibleInterface* item = list->child(room);
    EXPECT_EQ(name_of(item), name_of(squares->child(room)));
    EXPECT_EQ(item->text(QAccessible::Description),
              squares->child(room)->text(QAccessible::Description))
        << room;
    const QRect box = item->rect();
    // room_rect is in the window's coordinates: its corner is mapped to the screen and its size
    // taken over unchanged.
    EXPECT_EQ(box, QRect(map.window()->mapToGlobal(map.room_rect(room).topLeft()),
                         map.room_rect(room).size()))
        << room;
  }
  EXPECT_EQ(name_of(list->child(0)), "Room 0, 2 objects, 6 bytes");
  EXPECT_TRUE(name_of(list->child(7)).startsWith("Room 7, 9 objects, "));
  EXPECT_EQ(list->child(7)->text(QAccessible::Description), "the current room; has warnings");

  // The names follow the document: the map's rooms are read as they are now.
  ed().load_room(8);
  // The map stays open and `list` is the interface fetched earlier, so an answer kept from the
  // first reading would show up here as "0 objects".
  add_objects({RoomObject::placed("item", "item_sword", 10, 10)});
  EXPECT_EQ(name_of(list->child(8)), "Room 8, 1 object, 2 bytes");
  EXPECT_EQ(list->child(8)->text(QAccessible::Description), "the current room");
  EXPECT_FALSE(list->child(7)->state().selected);
}

using GermanAccessibility = Translations;

TEST_F(GermanAccessibility, RoomsAreSpokenInTheUsersLanguage) {
  start_in(QLocale(QLocale::German, QLocale::Germany));
  add_objects({RoomObject::placed("item", "item_sword", 10, 10)});
  ed().show_pyramid_map();
  // The cast gives both entries of the braced list one type, QWidget*. Map and selector must speak
  // the same German texts, with the singular for 1 and the plural for 0.
  for (QWidget* rooms :
       {ed().pyramid_map()->window(), static_cast<QWidget*>(ed().pyramid_canvas())}) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(rooms);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(name_of(list->child(0)), "Raum 0, 1 Objekt, 2 Bytes");
    EXPECT_EQ(list->child(0)->text(QAccessible::Description), "der aktuelle Raum");
    EXPECT_EQ(name_of(list->child(1)), "Raum 1, 0 Objekte, 0 Bytes");
  }
  EXPECT_EQ(
      QAccessible::queryAccessibleInterface(ed().pyramid_map()->window())->text(QAccessible::Name),
      "Pyramidenkarte");
}

TEST_F(Accessibility, PaletteButtonsAreNamedAfterTheirTools) {
  ToolPalette* palette = ed().tool_palette();
  int buttons = 0;
  for (QAction* action : palette->actions()) {
    QWidget* button = palette->widgetForAction(action);
    // A separator is an action too but has no tool to name, and widgetForAction gives null for an
    // action without a widget.
    if (action->isSeparator() || button == nullptr) continue;
    ++buttons;
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(item, nullptr);
    // The action's text marks its Alt letter with "&", which is not to be spoken.
    EXPECT_EQ(item->text(QAccessible::Name), QString(action->text()).remove('&'));
  }
  // Without this the test would also pass if the loop skipped every action.
  EXPECT_GT(buttons, 0);
}

}  // namespace
}  // namespace brakmoor::testing
