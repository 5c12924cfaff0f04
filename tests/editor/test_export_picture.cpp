// File ▸ Export Picture: the current room or the whole pyramid as PNG, the
// same picture the core draws for `brakmoor-cli render` and `map`.

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include "editor_fixture.hpp"
#include "model/file_io.hpp"
#include "render/png_file.hpp"
#include "render/room_picture.hpp"
#include "render/room_render.hpp"
#include "render/scaled_tiles.hpp"

namespace brakmoor::testing {
namespace {

// Triggers the picture entries of the File menu and compares each written file byte for byte with
// a PNG the test encodes itself from the same rooms. The path for the save dialog has to be queued
// before the entry is triggered; with none queued the dialog counts as cancelled. Files go to a
// temporary folder that is removed with the fixture.
class ExportPicture : public EditorTest {
 protected:
  QString path(const QString& name) const { return folder_.filePath(name); }
  static std::string contents(const QString& file) { return read_whole_file(QFile::encodeName(file).toStdString()); }

  QTemporaryDir folder_;
};

TEST_F(ExportPicture, SavesTheCoresPictureOfTheRoomOrThePyramidAtTheViewLevel) {
  ed().load_room(12);
  // A fire shown only from level 2 on: the picture follows the Level View.
  add_objects({RoomObject::dragged("rect", "wall", 0, 5, 40, 15), RoomObject::special("level", 2),
               RoomObject::dragged("rect", "fire", 4, 10, 8, 3)});
  ed().level_view_chooser()->setCurrentText("Level 2");
  ed().on_level_view_change();
  struct Case {
    const char* entry;
    QString title;
    std::string expected;
  };
  // The expected pictures are drawn here, so the objects must already be in room 12. A single room
  // uses tiles 20 wide, the map of the pyramid tiles 4 wide.
  const Case cases[] = {
      {"Current Room...", "Export Picture of Room 12",
       encode_png(room_picture(render_room_grid(ed().rooms(), 12, 2), tile_images_for_width(20)))},
      {"Whole Pyramid...", "Export Picture of the Pyramid",
       encode_png(pyramid_map_picture(ed().rooms(), 2, tile_images_for_width(4)))},
  };
  // The level 1 picture must differ, or an export that ignored the chosen level would pass too.
  ASSERT_NE(cases[0].expected,
            encode_png(room_picture(render_room_grid(ed().rooms(), 12, 1), tile_images_for_width(20))));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    dialogs_->asked.clear();
    // The entry "Current Room..." is saved as "Current Room.png".
    const QString file = path(QString::fromLatin1(c.entry).remove("...") + ".png");
    dialogs_->path_answers.push_back(file);
    menu_entry({"File", "Export Picture", c.entry})->trigger();
    ASSERT_EQ(dialogs_->asked.size(), 1u);
    EXPECT_EQ(dialogs_->asked[0].kind, "save");
    EXPECT_EQ(dialogs_->asked[0].title, c.title);
    EXPECT_EQ(dialogs_->asked[0].filter, "PNG Images (*.png)");
    EXPECT_EQ(dialogs_->asked[0].default_extension, ".png");
    EXPECT_EQ(contents(file), c.expected);
    EXPECT_TRUE(ed().message_label()->text().endsWith(file)) << ed().message_label()->text().toStdString();
  }
}

TEST_F(ExportPicture, CancelWritesNothingAndAFailedWriteIsShown) {
  menu_entry({"File", "Export Picture", "Current Room..."})->trigger();
  EXPECT_TRUE(QDir(folder_.path()).isEmpty());
  EXPECT_TRUE(dialogs_->messages().isEmpty());

  // The folder in this path does not exist, so the file cannot be created.
  dialogs_->path_answers.push_back(path("no such folder/room.png"));
  menu_entry({"File", "Export Picture", "Whole Pyramid..."})->trigger();
  const QStringList shown = dialogs_->messages();
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown[0].startsWith("error|Error|Failed to save the picture: ")) << shown[0].toStdString();
}

}  // namespace
}  // namespace brakmoor::testing
