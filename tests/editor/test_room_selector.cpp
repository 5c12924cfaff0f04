// The pyramid room selector: colours and presses.

#include <QSignalSpy>

#include "editor_fixture.hpp"
#include "model/constants.hpp"

namespace brakmoor::testing {
namespace {

using RoomSelector = EditorTest;

// A press lands on a room even between squares or beside the pyramid. The point (197, 30) lies in
// no square, yet it must choose room 2 and not room 1.
TEST_F(RoomSelector, PressPointsPickTheNearestRoom) {
  struct Case {
    const char* what;
    QPoint at;
    int room;
  };
  const Case cases[] = {
      {"inside room 3", {230, 25}, 3},
      {"gap between rooms 1 and 2", {197, 30}, 2},
      {"gap between rooms 0 and 2", {208, 21}, 2},
      {"bottom-left corner", {0, 241}, 81},
      {"room 100", {200, 235}, 100},
      {"the number of room 99", {406, 208}, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Room 50 is the expected answer of no case, so every press has to change the room for its
    // checks to hold.
    ed().load_room(50);
    press(ed().pyramid_canvas(), c.at);
    EXPECT_EQ(ed().current_room_id(), c.room);
    EXPECT_EQ(title(), QString("Brakmoor Level Editor 1.0 - Room %1 ").arg(c.room));
    // The colours are indexed by room number, and the current room's square is the gold one.
    EXPECT_EQ(square_colours()[static_cast<std::size_t>(c.room)], QColor("#FFD700"));
  }
}

TEST_F(RoomSelector, PressOnTheCurrentRoomOnlyDropsTheSelection) {
  add_objects({RoomObject::dragged("rect", "wall", 1, 6, 2, 2)});
  ed().object_listbox()->setCurrentRow(0);
  // Made after the object is added and its row chosen, so that it counts only list resets that the
  // press causes.
  QSignalSpy reloaded(ed().object_listbox()->model(), &QAbstractItemModel::modelReset);
  press(ed().pyramid_canvas(), {208, 10});
  EXPECT_EQ(ed().current_room_id(), 0);
  EXPECT_FALSE(ed().selected_object_index());
  EXPECT_EQ(reloaded.count(), 0);  // the room was not reloaded
}

TEST_F(RoomSelector, EditedRoomStaysGoldThenTurnsNonEmpty) {
  ed().load_room(7);
  ed().insert_object(RoomObject::special("copy", 3));
  // Being current wins over having objects: the square stays gold until another room is chosen,
  // and only then shows the colour of a room with content.
  EXPECT_EQ(square_colours()[7], QColor("#FFD700"));
  press(ed().pyramid_canvas(), {208, 10});
  EXPECT_EQ(ed().current_room_id(), 0);
  const std::vector<QColor> colours = square_colours();
  EXPECT_EQ(colours[7], QColor("#5c78a0"));
  EXPECT_EQ(colours[0], QColor("#FFD700"));
  EXPECT_EQ(colours[8], QColor("#4a4a4a"));
}

TEST_F(RoomSelector, SquaresCarryTheirRoomTagsAndOutline) {
  const CanvasWidget* selector = ed().pyramid_canvas();
  const auto room_90 = selector->items_tagged("room_90");
  // Each room has a square and then its number, drawn at the square's middle: (198 + 218) / 2 =
  // 208. The assertion stops the test before the indexing below.
  ASSERT_EQ(room_90.size(), 2u);
  EXPECT_EQ(room_90[0]->kind, CanvasWidget::ItemKind::rect);
  EXPECT_EQ(room_90[0]->p1, QPointF(198, 198));
  EXPECT_EQ(room_90[0]->p2, QPointF(218, 218));
  EXPECT_EQ(selector->style_of(*room_90[0]).pen.color(), QColor("#222"));
  EXPECT_EQ(room_90[1]->kind, CanvasWidget::ItemKind::text);
  EXPECT_EQ(room_90[1]->p1, QPointF(208, 208));
  EXPECT_EQ(selector->style_of(*room_90[1]).text, "90");
  EXPECT_EQ(selector->style_of(*room_90[1]).font.family(), "Arial");
  EXPECT_EQ(selector->style_of(*room_90[1]).font.pointSize(), 8);
  EXPECT_EQ(selector->style_of(*room_90[1]).pen.color(), QColor(Qt::black));
}

TEST_F(RoomSelector, LoadedRoomsOutsideThePyramidGetNoSquare) {
  Pyramid loaded = Pyramid::fresh();
  loaded.enter(150).push_back(RoomObject::special("level", 2));
  ed().replace_rooms(loaded);
  // The squares stand for rooms 0 to 100. Room 150 is loaded with an object in it but adds neither
  // a square nor a tag.
  EXPECT_EQ(square_colours().size(), 101u);
  EXPECT_TRUE(ed().pyramid_canvas()->items_tagged("room_150").empty());
}

}  // namespace
}  // namespace brakmoor::testing
