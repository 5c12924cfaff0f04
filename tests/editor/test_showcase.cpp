// The example pyramid, examples/showcase.json, drawn here with the editor's
// own menus and mouse gestures. The test checks that the drawing still gives
// the file; with BRAKMOOR_WRITE_SHOWCASE set to a file name it writes the
// drawn pyramid there first (the example is made that way).

#include "editor_fixture.hpp"
#include "export/room_check.hpp"
#include "model/pyramid_file.hpp"
#include "rules/selector_rules.hpp"

namespace brakmoor::testing {
namespace {

constexpr const char* SHOWCASE = BRAKMOOR_TEST_DATA "/../../examples/showcase.json";

// One step of the drawing: a room to go to, a tool and its gesture (a click
// tool uses `from` only), or a Copy, Mirrored Copy or Level with its number.
struct Step {
  QStringList menu;  // {} with `room`: press the room's square in the selector
  QPoint from, to;   // cells
  std::optional<int> number;
  int room = -1;
};

Step go_to(int room) { return {{}, {}, {}, std::nullopt, room}; }
Step draw(QStringList tool, QPoint from, QPoint to) {
  return {std::move(tool), from, to, std::nullopt};
}
Step place(QStringList tool, QPoint at) { return {std::move(tool), at, at, std::nullopt}; }
Step special(const char* entry, int number) { return {{"Tools", entry}, {}, {}, number}; }

const QStringList WALL{"Tools", "Wall"}, SPACE{"Tools", "Space"};
const QStringList WALL_TRIANGLE{"Tools", "Wall triangle"},
    SPACE_TRIANGLE{"Tools", "Space triangle"};

// Five rooms at the top of the pyramid: the apex chamber 0, the hub 2 below
// it with exits to the wings 3 and 1 (a mirrored copy of 3), and room 6, a
// copy of the apex. Side exits have their floor at row 10 and the ladders
// between rooms stand in columns 20-21, as the game expects.
std::vector<Step> showcase_steps() {
  return {
      go_to(0),
      draw(WALL, {0, 5}, {39, 24}),
      draw(SPACE, {1, 6}, {38, 22}),
      draw(WALL_TRIANGLE, {1, 19}, {2, 6}),    // the sloping ceiling, left
      draw(WALL_TRIANGLE, {38, 19}, {37, 6}),  // and right
      draw(SPACE, {19, 23}, {20, 24}),         // the shaft down to room 2
      draw({"Tools", "Ladder"}, {19, 14}, {19, 24}),
      draw({"Tools", "Bricks"}, {8, 17}, {14, 17}),
      draw({"Tools", "Bricks"}, {25, 17}, {31, 17}),
      draw({"Tools", "Platform"}, {15, 12}, {18, 12}),
      draw({"Tools", "Fire"}, {4, 21}, {9, 22}),
      draw({"Tools", "Fire"}, {30, 21}, {35, 22}),
      place({"Tools", "Items", "Amulet"}, {10, 15}),
      place({"Tools", "Items", "Blue Key"}, {28, 15}),
      place({"Tools", "Doors", "Blue Door"}, {37, 19}),
      place({"Tools", "Enemies", "Skull"}, {13, 21}),
      special("Level", 2),
      place({"Tools", "Items", "Sword"}, {16, 10}),

      go_to(2),
      draw(WALL, {0, 5}, {39, 24}),
      draw(SPACE, {0, 6}, {39, 8}),           // the corridor, floor in row 10
      draw(SPACE, {3, 12}, {36, 22}),         // the hall
      draw(SPACE_TRIANGLE, {3, 11}, {8, 7}),  // its ceiling opens in steps
      draw(SPACE_TRIANGLE, {36, 11}, {31, 7}),
      draw({"Tools", "Ladder"}, {19, 5}, {20, 22}),
      draw({"Tools", "Rope"}, {10, 12}, {10, 18}),
      draw({"Tools", "Platform"}, {24, 17}, {31, 17}),
      draw({"Tools", "Treadmill", "Left"}, {4, 19}, {9, 19}),
      place({"Tools", "Chain"}, {33, 12}),
      place({"Tools", "Items", "Torch"}, {27, 15}),
      place({"Tools", "Enemies", "Spider"}, {27, 21}),
      special("Level", 3),
      place({"Tools", "Enemies", "Fast Skull"}, {13, 21}),

      go_to(3),
      draw(WALL, {0, 5}, {39, 24}),
      draw(SPACE, {0, 6}, {29, 8}),             // the corridor from the hub
      draw(SPACE_TRIANGLE, {30, 6}, {36, 12}),  // down to the cave
      draw(SPACE, {20, 13}, {38, 22}),
      draw(SPACE, {2, 12}, {17, 22}),
      draw(SPACE, {17, 20}, {20, 22}),
      draw({"Tools", "Bricks"}, {5, 17}, {14, 17}),
      draw({"Tools", "Tube"}, {16, 12}, {16, 19}),
      draw({"Tools", "Treadmill", "Right"}, {22, 19}, {28, 19}),
      draw({"Tools", "Fire"}, {29, 21}, {34, 22}),
      place({"Tools", "Items", "Red Key"}, {8, 15}),
      place({"Tools", "Doors", "Red Door"}, {37, 19}),
      place({"Tools", "Enemies", "Bouncing Skull"}, {11, 21}),

      go_to(1),
      special("Mirrored Copy", 3),
      place({"Tools", "Items", "Shield"}, {29, 15}),
      place({"Tools", "Enemies", "Snake"}, {26, 21}),

      go_to(6),
      special("Copy", 0),
      draw(SPACE, {15, 8}, {24, 11}),
      draw({"Tools", "Tube"}, {12, 7}, {12, 16}),
      place({"Tools", "Items", "White Key"}, {17, 10}),
      place({"Tools", "Doors", "White Door"}, {2, 19}),
  };
}

using Showcase = EditorTest;

TEST_F(Showcase, DrawnWithTheToolsItIsTheExample) {
  for (const Step& step : showcase_steps()) {
    if (step.room >= 0) {
      const SquareBox square = room_square(step.room, ed().pyramid_canvas()->width());
      press(ed().pyramid_canvas(),
            QPoint(static_cast<int>(square.centre_x()), static_cast<int>(square.centre_y())));
      ASSERT_EQ(ed().current_room_id(), step.room);
      continue;
    }
    if (step.number) dialogs_->integer_answers.push_back(step.number);
    QAction* entry = menu_entry(step.menu);
    ASSERT_NE(entry, nullptr) << step.menu.join(" > ").toStdString();
    entry->trigger();
    if (step.number) continue;
    ed().deselect_object();  // each object goes last in its room
    if (is_click_tool(ed().tool().pair()->kind))
      click_cell(step.from.x(), step.from.y());
    else
      drag_cells(step.from, step.to);
  }

  const QByteArray target = qgetenv("BRAKMOOR_WRITE_SHOWCASE");
  if (!target.isEmpty()) save_pyramid_file(target.toStdString(), ed().rooms());
  EXPECT_EQ(ed().rooms(), load_pyramid_file(SHOWCASE));

  // It exports cleanly, with no warning of the game's limits.
  const PyramidCheck check = check_pyramid(ed().rooms());
  EXPECT_TRUE(check.exportable());
  for (const RoomCheck& room : check.rooms) EXPECT_TRUE(room.warnings.empty()) << room.room;
}

TEST_F(Showcase, LoadedExampleShowsItsRoomsInListViewAndSelector) {
  dialogs_->path_answers.push_back(QString(SHOWCASE));
  menu_entry({"File", "Load Pyramid"})->trigger();
  EXPECT_EQ(ed().current_room_id(), 0);
  EXPECT_EQ(ed().object_listbox()->count(), 17);

  const std::vector<QColor> colours = square_colours();
  ASSERT_EQ(colours.size(), 101u);
  EXPECT_EQ(colours[0], QColor("#FFD700"));
  for (int room : {1, 2, 3, 6}) EXPECT_EQ(colours[room], QColor("#5c78a0")) << room;
  for (int room : {4, 5, 50, 100}) EXPECT_EQ(colours[room], QColor("#4a4a4a")) << room;

  // The sword follows a level-2 marker: listed, highlighted, not drawn at level 1.
  ed().object_listbox()->setCurrentRow(16);
  EXPECT_EQ(ed().object_listbox()->row_text(ed().object_listbox()->currentRow()), "sword 17 11");
  EXPECT_EQ(image_at(16, 10), ed().tile_cache().image("empty_0_0"));
  EXPECT_EQ(ed().canvas()->items_tagged("highlight").size(), 1u);
  EXPECT_EQ(image_at(19, 14), ed().tile_cache().image("ladder_0_0"));

  // Room 1 draws room 3 mirrored: room 3's tube in column 17 shows in column 24.
  ed().load_room(1);
  EXPECT_EQ(image_at(23, 14), ed().tile_cache().image("tube_0_0"));

  const QByteArray screenshot = qgetenv("BRAKMOOR_SCREENSHOT");
  if (screenshot.isEmpty()) return;
  ed().load_room(0);
  root_.setWindowState(Qt::WindowNoState);
  root_.resize(1600, 960);
  QApplication::processEvents();
  timer_->fire_now();
  QApplication::processEvents();
  EXPECT_TRUE(root_.grab().save(QString::fromLocal8Bit(screenshot)));
}

}  // namespace
}  // namespace brakmoor::testing
