// The pyramid's problems in the window (the Problems panel, the selector's
// marks, the slot counters), the level view that dims what it hides, the
// list's insertion line, and the pyramid map.

#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <sstream>

#include "editor_fixture.hpp"
#include "model/pyramid_file.hpp"
#include "render/room_picture.hpp"
#include "ui/field_editor_panel.hpp"
#include "tests/support/cli_runner.hpp"
#include "ui/problems_panel.hpp"
#include "ui/pyramid_map_window.hpp"
#include "rules/selector_rules.hpp"

namespace brakmoor::testing {
namespace {

using Problems = EditorTest;

const RoomObject BAD_ENEMY =
    RoomObject::placed("enemy", "enemy_skull", 16, 23);  // row 25: an error
const RoomObject SKULL = RoomObject::placed("enemy", "enemy_skull", 2, 12);
const RoomObject KEY = RoomObject::placed("item", "item_key_red", 4, 6);

QStringList panel_rows(TileMapEditor& editor) {
  QStringList rows;
  const QAbstractItemModel* model = editor.problems_panel()->view()->model();
  for (int row = 0; row < model->rowCount(); ++row) rows << model->index(row, 0).data().toString();
  return rows;
}

// The rooms the selector outlines, by the tag of their mark.
std::vector<int> marked_rooms(const CanvasWidget& selector, const char* mark) {
  std::vector<int> rooms;
  for (const CanvasWidget::Item* item : selector.items_tagged(mark)) {
    const std::string_view tag = selector.tag_name(item->tags[0]);
    rooms.push_back(std::stoi(std::string(tag.substr(std::string_view("room_").size()))));
  }
  return rooms;
}

// The "error:" and "warning:" lines of brakmoor-cli check on the pyramid.
QStringList cli_problem_lines(const Pyramid& pyramid, const QString& folder) {
  const std::string file = (folder + "/check.json").toStdString();
  save_pyramid_file(file, pyramid);
  const test::CliRun run = test::run_cli({"check", file}, folder.toStdString());
  QStringList lines;
  std::istringstream out(run.out);
  for (std::string line; std::getline(out, line);)
    if (line.starts_with("error: ") || line.starts_with("warning: "))
      lines << QString::fromStdString(line);
  return lines;
}

TEST_F(Problems, PanelAndSelectorMarksFollowEditsUndoAndLoad) {
  EXPECT_TRUE(panel_rows(ed()).isEmpty());
  ed().load_room(5);
  ed().insert_object(BAD_ENEMY);
  ed().load_room(7);
  add_objects(std::vector<RoomObject>(9, SKULL));
  ed().load_room(2);
  add_objects({KEY, BAD_ENEMY});

  const QStringList expected = {
      "error: room 2, object 2: \"skull 17 25\": enemy row 25 in the command line is outside rows "
      "9 to 24",
      "error: room 5, object 1: \"skull 17 25\": enemy row 25 in the command line is outside rows "
      "9 to 24",
      "warning: room 7, object 9: \"skull 3 14\": 9 enemies, more than the 8 a room can hold"};
  EXPECT_EQ(panel_rows(ed()), expected);
  // The same words, in the same order, as the command-line check.
  EXPECT_EQ(cli_problem_lines(ed().rooms(), state_folder_.path()), expected);
  const CanvasWidget& selector = *ed().pyramid_canvas();
  EXPECT_EQ(marked_rooms(selector, "room_error"), (std::vector<int>{2, 5}));
  EXPECT_EQ(marked_rooms(selector, "room_warning"), (std::vector<int>{7}));
  // The mark keeps the square's fill: room 5 is still non-empty blue.
  EXPECT_EQ(square_colours()[5], QColor("#5c78a0"));

  ed().undo();  // the bad enemy of room 2
  ed().undo();  // the key
  ed().undo();  // the ninth skull of room 7
  EXPECT_EQ(panel_rows(ed()), QStringList{expected[1]});
  EXPECT_EQ(marked_rooms(selector, "room_error"), (std::vector<int>{5}));
  EXPECT_TRUE(marked_rooms(selector, "room_warning").empty());
  ed().redo();
  EXPECT_EQ(panel_rows(ed()), (QStringList{expected[1], expected[2]}));

  // A moved object's problem names its new row.
  ed().load_room(5);
  ed().insert_object(SKULL);  // after the bad enemy
  ed().move_object(-1);
  EXPECT_EQ(panel_rows(ed())[0],
            "error: room 5, object 2: \"skull 17 25\": enemy row 25 in the command line is outside "
            "rows 9 to 24");

  // A loaded pyramid brings its own problems.
  Pyramid loaded = Pyramid::fresh();
  loaded.set_room(40, {KEY, KEY, KEY, KEY, KEY, KEY, KEY, KEY, KEY});
  const QString file = state_folder_.path() + "/loaded.json";
  save_pyramid_file(file.toStdString(), loaded);
  dialogs_->save_answers = {SaveChoice::discard};
  ASSERT_TRUE(ed().open_pyramid(file.toStdString()));
  EXPECT_EQ(panel_rows(ed()), QStringList{"warning: room 40, object 9: \"key_r 5 7\": 9 items and "
                                          "doors, more than the 8 a room can hold"});
  EXPECT_TRUE(marked_rooms(selector, "room_error").empty());
  EXPECT_EQ(marked_rooms(selector, "room_warning"), (std::vector<int>{40}));
}

TEST_F(Problems, ThePyramidTooLargeForTheGameIsAnErrorOfNoRoom) {
  const RoomObject wall = RoomObject::dragged("rect", "wall", 1, 5, 2, 2);
  Pyramid full = Pyramid::fresh();
  for (int room = 0; room < 60; ++room) full.set_room(room, ObjectList(200, wall));
  ed().replace_rooms(std::move(full));
  // The rooms before the first that no longer fits take whole rooms' bytes.
  const int per_room = check_room(0, ObjectList(200, wall)).bytes;
  const int first_past = ROOM_DATA_CAPACITY / per_room;
  const QStringList rows = panel_rows(ed());
  ASSERT_EQ(rows.size(), 1);
  EXPECT_TRUE(
      rows[0].startsWith("error: ") &&
      rows[0].endsWith(
          QStringLiteral("more than the 20256 bytes available; from room %1 on the data does "
                         "not fit")
              .arg(first_past)))
      << rows[0].toStdString();
  ed().problems_panel()->activate(0);  // leads nowhere
  EXPECT_EQ(ed().current_room_id(), 0);
  // The selector marks every room from that one on, empty ones too.
  std::vector<int> past;
  for (int room = first_past; room <= MAX_ROOMS; ++room) past.push_back(room);
  EXPECT_EQ(marked_rooms(*ed().pyramid_canvas(), "room_error"), past);

  // Emptying a room before it lets one more room fit.
  ed().load_room(0);
  dialogs_->yes_no_answers.push_back(true);
  ed().clear_room();
  EXPECT_EQ(marked_rooms(*ed().pyramid_canvas(), "room_error").front(), first_past + 1);
}

TEST_F(Problems, ACopyThatClosesACircleMarksEveryRoomOnIt) {
  ed().load_room(11);
  ed().insert_object(RoomObject::special("copy", 12));
  EXPECT_TRUE(panel_rows(ed()).isEmpty());
  ed().load_room(12);
  ed().insert_object(RoomObject::special("copy", 11));
  // The edit named room 12 alone; room 11 is on the circle too.
  EXPECT_EQ(panel_rows(ed()),
            (QStringList{"warning: room 11, object 1: \"copy 12\": room 11 copies room 12, which "
                         "copies room 11: the "
                         "copies never end, and the game may never finish drawing the room",
                         "warning: room 12, object 1: \"copy 11\": room 12 copies room 11, which "
                         "copies room 12: the "
                         "copies never end, and the game may never finish drawing the room"}));
  EXPECT_EQ(marked_rooms(*ed().pyramid_canvas(), "room_warning"), (std::vector<int>{11, 12}));
  EXPECT_EQ(cli_problem_lines(ed().rooms(), state_folder_.path()), panel_rows(ed()));
  ed().undo();
  EXPECT_TRUE(panel_rows(ed()).isEmpty());
  EXPECT_TRUE(marked_rooms(*ed().pyramid_canvas(), "room_warning").empty());
}

TEST_F(Problems, ActivatingAProblemGoesToItsRoomAndSelectsItsObject) {
  ed().load_room(12);
  add_objects({KEY, KEY, BAD_ENEMY, KEY});
  ed().load_room(3);
  keys(QKeySequence(Qt::Key_F8));
  ASSERT_TRUE(ed().problems_panel()->dock()->isVisible());

  QListView* list = ed().problems_panel()->view();
  QApplication::processEvents();
  const QRect row = list->visualRect(list->model()->index(0, 0));
  ASSERT_FALSE(row.isEmpty());
  // A double-click is a click and then the second press.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
  EXPECT_EQ(ed().current_room_id(), 12);
  EXPECT_EQ(ed().selected_object_index(), 2);
  EXPECT_EQ(ed().object_listbox()->selected_rows(), std::vector<int>{2});

  // Enter on the problem does the same.
  ed().load_room(3);
  list->setFocus();
  list->setCurrentIndex(list->model()->index(0, 0));
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(ed().current_room_id(), 12);
  EXPECT_EQ(ed().selected_object_index(), 2);

  keys(QKeySequence(Qt::Key_F8));
  EXPECT_FALSE(ed().problems_panel()->dock()->isVisible());
}

TEST_F(Problems, StatusBarCountsTheRoomsSlotsPastTheGamesEight) {
  const StatusText* label = ed().room_check_label();
  ed().load_room(9);
  add_objects(std::vector<RoomObject>(7, KEY));
  ed().insert_object(RoomObject::placed("door", "door_red", 8, 6));
  add_objects(std::vector<RoomObject>(8, SKULL));
  EXPECT_TRUE(label->text().contains("items and doors 8/8, enemies 8/8"))
      << label->text().toStdString();
  EXPECT_FALSE(label->text().contains("warning"));
  add_objects({KEY, SKULL});
  EXPECT_TRUE(label->text().contains("items and doors 9/8, enemies 9/8"))
      << label->text().toStdString();
  EXPECT_TRUE(label->text().contains("warning: 9 items and doors"));
  // The field editor shows the same room bytes as the status bar.
  ed().object_listbox()->setCurrentRow(0);
  EXPECT_EQ(ed().field_editor()->room_bytes_line()->text(),
            QString("Room 9: %1 bytes").arg(ed().live_check().room(9).bytes));
}

// --- The level view ---

using LevelView = EditorTest;

TEST_F(LevelView, DimmingDrawsOnlyWhatTheViewLevelHidesAndIsOffByDefault) {
  // A wall for every level, then a level 3 marker and a wall seen from level 3 on.
  add_objects({RoomObject::dragged("rect", "wall", 2, 8, 3, 2), RoomObject::special("level", 3),
               RoomObject::dragged("rect", "wall", 20, 10, 2, 3)});
  EXPECT_FALSE(ed().other_levels_dimmed());
  EXPECT_FALSE(menu_entry({"View", "Show Other Levels Dimmed"})->isChecked());
  const RoomGrid plain = ed().canvas()->cells(RoomCanvas::Layer::room);
  EXPECT_TRUE(faded_cells(RoomCanvas::Layer::dimmed).empty());

  menu_entry({"View", "Show Other Levels Dimmed"})->trigger();
  EXPECT_TRUE(ed().other_levels_dimmed());
  // The room itself is drawn as before; over it, the hidden wall's six cells, faded.
  EXPECT_EQ(ed().canvas()->cells(RoomCanvas::Layer::room), plain);
  std::vector<QPoint> wall_cells;
  for (int row = 10; row < 13; ++row)
    for (int column = 20; column < 22; ++column) wall_cells.emplace_back(column, row);
  EXPECT_EQ(faded_cells(RoomCanvas::Layer::dimmed), wall_cells);

  // At level 3 nothing is hidden.
  ed().level_view_chooser()->setCurrentIndex(2);
  ed().on_level_view_change();
  EXPECT_TRUE(faded_cells(RoomCanvas::Layer::dimmed).empty());
  ed().level_view_chooser()->setCurrentIndex(0);
  ed().on_level_view_change();
  keys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
  EXPECT_FALSE(ed().other_levels_dimmed());
  EXPECT_TRUE(faded_cells(RoomCanvas::Layer::dimmed).empty());
}

TEST_F(LevelView, ListGreysTheRowsTheViewLevelHides) {
  add_objects({RoomObject::dragged("rect", "wall", 2, 8, 3, 2), RoomObject::special("level", 2),
               KEY, RoomObject::special("level", 4), SKULL});
  const QAbstractItemModel* model = ed().object_listbox()->model();
  const auto greyed = [&] {
    std::vector<int> rows;
    for (int row = 0; row < model->rowCount(); ++row)
      if (model->index(row, 0).data(Qt::ForegroundRole).isValid()) rows.push_back(row);
    return rows;
  };
  EXPECT_EQ(greyed(),
            (std::vector<int>{2, 3, 4}));  // the markers themselves belong to the level before them
  EXPECT_EQ(model->index(2, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(HIDDEN_ROW_COLOR));
  ed().level_view_chooser()->setCurrentIndex(1);
  ed().on_level_view_change();
  EXPECT_EQ(greyed(), (std::vector<int>{4}));
  // An edit moves the rows' levels with it.
  ed().object_listbox()->setCurrentRow(3);
  ed().delete_object();
  EXPECT_TRUE(greyed().empty());
}

TEST_F(LevelView, ListMarksWhereTheNextObjectGoesIn) {
  add_objects({KEY, KEY, KEY, KEY});
  ObjectListView* list = ed().object_listbox();
  const QColor mark(INSERTION_MARK_COLOR);
  // The rows whose bottom pixel line carries the mark's colour.
  const auto marked_rows = [&] {
    QApplication::processEvents();
    const QImage shot = list->viewport()->grab().toImage();
    std::vector<int> rows;
    for (int row = 0; row < list->count(); ++row) {
      const QRect box = list->visualRect(list->model()->index(row, 0));
      if (shot.pixelColor(box.center().x(), box.bottom()) == mark) rows.push_back(row);
    }
    return rows;
  };
  EXPECT_EQ(marked_rows(), std::vector<int>{3});  // no selection: at the end
  list->setCurrentRow(1);
  EXPECT_EQ(marked_rows(), std::vector<int>{1});
  ed().insert_object(SKULL);  // goes in under row 1 and is selected
  EXPECT_EQ(ed().rooms().objects(0)[2], SKULL);
  EXPECT_EQ(marked_rows(), std::vector<int>{2});
  ed().deselect_object();
  EXPECT_EQ(marked_rows(), std::vector<int>{4});
}

// --- The pyramid map ---

using PyramidMap = EditorTest;

TEST_F(PyramidMap, OutlinesTheCurrentRoomAndTheProblemsKeepsAMarginAndItsPlace) {
  ed().load_room(5);
  ed().insert_object(BAD_ENEMY);  // an error
  ed().load_room(7);
  add_objects(std::vector<RoomObject>(9, SKULL));  // a warning
  ed().load_room(12);
  menu_entry({"View", "Pyramid Map"})->trigger();
  PyramidMapWindow* map = ed().pyramid_map();
  ASSERT_NE(map, nullptr);
  QWidget* window = map->window();
  // Not over the editor's corner: centred on it.
  EXPECT_LE((window->frameGeometry().center() - root_.frameGeometry().center()).manhattanLength(),
            4);
  const auto outlined = [&] {
    std::vector<std::pair<int, QString>> rooms;
    for (const PyramidMapWindow::Outline& outline : map->outlines())
      rooms.emplace_back(outline.room, outline.colour.name());
    return rooms;
  };
  EXPECT_EQ(outlined(), (std::vector<std::pair<int, QString>>{
                            {5, "#ff3030"}, {7, "#ff7000"}, {12, "#ffd700"}}));
  ed().load_room(40);
  EXPECT_EQ(outlined().back(), (std::pair<int, QString>{40, "#ffd700"}));
  // Rooms 81 and 99, at the pyramid's sides, keep the margin.
  for (const QSize size : {window->size(), QSize(900, 400), QSize(500, 600)}) {
    window->resize(size);
    EXPECT_GE(map->room_rect(81).left(), PyramidMapWindow::MARGIN) << size.width();
    EXPECT_LE(map->room_rect(99).right(), window->width() - PyramidMapWindow::MARGIN)
        << size.width();
    EXPECT_GE(map->room_rect(0).top(), PyramidMapWindow::MARGIN);
    EXPECT_LE(map->room_rect(100).bottom(), window->height() - PyramidMapWindow::MARGIN);
  }
  // Moved, closed and opened in the next run, it stands where it was left.
  window->setGeometry(QRect(QPoint(60, 70), QSize(700, 300)));
  QApplication::processEvents();
  window->hide();
  const QRect left = window->geometry();
  restart_editor();
  menu_entry({"View", "Pyramid Map"})->trigger();
  EXPECT_EQ(ed().pyramid_map()->window()->geometry(), left);
}

TEST_F(PyramidMap, ClickGoesToTheRoomAndEditsRedrawOnlyTheRoomsTheyChange) {
  ed().load_room(30);
  add_objects({RoomObject::special("copy", 6)});  // room 30 draws room 6
  menu_entry({"View", "Pyramid Map"})->trigger();
  PyramidMapWindow* map = ed().pyramid_map();
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(map->window()->isVisible());
  EXPECT_EQ(map->last_drawn().size(), 101u);
  // The map is scaled to fit the window inside its margin, its shape kept, in the middle.
  map->window()->resize(900, 500);
  const QSize picture(map->picture().width(), map->picture().height());
  const int margins = 2 * PyramidMapWindow::MARGIN;
  const QSize fitted =
      picture.scaled(map->window()->size() - QSize(margins, margins), Qt::KeepAspectRatio);
  const QPoint origin((900 - fitted.width()) / 2, (500 - fitted.height()) / 2);
  ScaledTiles tiles;
  tiles.generate(PyramidMapWindow::MAP_TILE_WIDTH,
                 tile_height_for_width(PyramidMapWindow::MAP_TILE_WIDTH));
  const PixelBox room_42 = map_room_box(42, tiles);
  const double scale = static_cast<double>(fitted.width()) / picture.width();
  press(map->window(), origin + QPoint(static_cast<int>((room_42.x + room_42.width / 2) * scale),
                                       static_cast<int>((room_42.y + room_42.height / 2) * scale)));
  EXPECT_EQ(ed().current_room_id(), 42);
  press(map->window(), {1, 1});  // beside the pyramid: no room
  EXPECT_EQ(ed().current_room_id(), 42);

  ed().load_room(6);
  add_objects({RoomObject::dragged("rect", "wall", 0, 5, 40, 20)});
  EXPECT_EQ(map->last_drawn(), (std::vector<int>{6, 30}));
  // What was drawn again is what a whole new map shows.
  EXPECT_EQ(map->picture(), pyramid_map_picture(ed().rooms(), 1, tiles, MAP_GAP, true));
  ed().undo();
  EXPECT_EQ(map->picture(), pyramid_map_picture(ed().rooms(), 1, tiles, MAP_GAP, true));
  // The map shows the level view's level.
  ed().level_view_chooser()->setCurrentIndex(3);
  ed().on_level_view_change();
  EXPECT_EQ(map->picture(), pyramid_map_picture(ed().rooms(), 4, tiles, MAP_GAP, true));
}

}  // namespace
}  // namespace brakmoor::testing
