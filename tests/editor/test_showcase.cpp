// A hand-made pyramid of a few rooms, loaded whole. With BRAKMOOR_SCREENSHOT
// set to a file name, the test also saves a picture of the window there.

#include <QListWidget>

#include "editor_fixture.hpp"
#include "model/pyramid_file.hpp"

namespace brakmoor::testing {
namespace {

using Showcase = EditorTest;

TEST_F(Showcase, LoadedPyramidShowsItsRoomsInListViewAndSelector) {
  ed().load_room(0);
  ed().replace_rooms(load_pyramid_file(BRAKMOOR_TEST_DATA "/editor/showcase.json"));
  EXPECT_EQ(ed().current_room_id(), 0);
  EXPECT_EQ(ed().object_listbox()->count(), 19);

  const std::vector<QColor> colours = square_colours();
  ASSERT_EQ(colours.size(), 101u);
  EXPECT_EQ(colours[0], QColor("#FFD700"));
  for (int room : {1, 2, 6, 12, 100}) EXPECT_EQ(colours[room], QColor("#5c78a0")) << room;
  for (int room : {3, 50, 99}) EXPECT_EQ(colours[room], QColor("#4a4a4a")) << room;

  // The sword follows a level-2 marker: listed, highlighted, not drawn at level 1.
  ed().object_listbox()->setCurrentRow(18);
  EXPECT_EQ(image_at(5, 12), ed().tile_cache().image("empty_0_0"));
  EXPECT_EQ(ed().canvas()->items_tagged("highlight").size(), 1u);
  ed().object_listbox()->setCurrentRow(6);  // the ladder
  EXPECT_EQ(image_at(20, 5), ed().tile_cache().image("ladder_0_0"));

  const QByteArray screenshot = qgetenv("BRAKMOOR_SCREENSHOT");
  if (screenshot.isEmpty()) return;
  root_.setWindowState(Qt::WindowNoState);
  root_.resize(1600, 960);
  QApplication::processEvents();
  timer_->fire_now();
  QApplication::processEvents();
  EXPECT_TRUE(root_.grab().save(QString::fromLocal8Bit(screenshot)));
}

}  // namespace
}  // namespace brakmoor::testing
