// File ▸ Export Picture: the current room or the whole pyramid as PNG, the
// same picture the core draws for `brakmoor-cli render` and `map`.

#include <sys/stat.h>

#include <QAction>
#include <QDir>
#include <filesystem>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include "app/local_path.hpp"
#include "editor_fixture.hpp"
#include "tests/support/child_process.hpp"
#include "model/file_io.hpp"
#include "render/png_file.hpp"
#include "render/room_picture.hpp"
#include "render/room_render.hpp"
#include "render/scaled_tiles.hpp"

namespace brakmoor::testing {
namespace {

// Runs the picture export through the File menu with answered dialogs, then checks the file on
// disk and what was asked. A path is queued in dialogs_ before the menu entry is triggered; with
// none queued, the save dialog counts as cancelled. Questions and message boxes pile up in
// dialogs_->asked, so a test that counts them clears the list between exports. All targets but
// /dev/full lie in a temporary folder that goes away with the fixture.
class ExportPicture : public EditorTest {
 protected:
  QString path(const QString& name) const { return folder_.filePath(name); }
  static std::string contents(const QString& file) {
    return read_whole_file(QFile::encodeName(file).toStdString());
  }

  QTemporaryDir folder_;
};

TEST_F(ExportPicture, SavesTheCoresPictureOfTheRoomOrThePyramidAtTheViewLevel) {
  ed().load_room(12);
  // A fire shown only from level 2 on: the picture follows the Level View.
  add_objects({RoomObject::dragged("rect", "wall", 0, 5, 40, 15), RoomObject::special("level", 2),
               RoomObject::dragged("rect", "fire", 4, 10, 8, 3)});
  ed().level_view_chooser()->setCurrentText("Level 2");
  // QComboBox emits activated only for a user's own choice, not for setCurrentText, so the handler
  // is called here directly.
  ed().on_level_view_change();
  struct Case {
    const char* entry;
    QString title;
    std::string expected;
    QString suggested_name;
  };
  // The expected bytes are drawn straight from the rooms at level 2, with tiles 20 wide for the
  // room and 4 for the pyramid, so the export must match byte for byte.
  const Case cases[] = {
      {"Current Room...", "Export Picture of Room 12",
       encode_png(room_picture(render_room_grid(ed().rooms(), 12, 2), tile_images_for_width(20))),
       "room-12.png"},
      {"Whole Pyramid...", "Export Picture of the Pyramid",
       encode_png(pyramid_map_picture(ed().rooms(), 2, tile_images_for_width(4))), "pyramid.png"},
  };
  // Guards the test itself: if levels 1 and 2 gave the same picture, an export that ignored the
  // Level View would pass too.
  ASSERT_NE(cases[0].expected, encode_png(room_picture(render_room_grid(ed().rooms(), 12, 1),
                                                       tile_images_for_width(20))));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    dialogs_->asked.clear();
    // "Current Room..." gives "Current Room.png", which differs from the suggested "room-12.png":
    // the file must land where the dialog answered.
    const QString file = path(QString::fromLatin1(c.entry).remove("...") + ".png");
    dialogs_->path_answers.push_back(file);
    menu_entry({"File", "Export Picture", c.entry})->trigger();
    // Message boxes are recorded here too, so a count of one also shows that success brings no
    // box.
    ASSERT_EQ(dialogs_->asked.size(), 1u);
    EXPECT_EQ(dialogs_->asked[0].kind, "save");
    EXPECT_EQ(dialogs_->asked[0].title, c.title);
    EXPECT_EQ(dialogs_->asked[0].filter, "PNG Images (*.png)");
    EXPECT_EQ(dialogs_->asked[0].default_extension, ".png");
    EXPECT_EQ(dialogs_->asked[0].suggested_name, c.suggested_name);
    EXPECT_EQ(contents(file), c.expected);
    EXPECT_TRUE(ed().message_label()->text().endsWith(file))
        << ed().message_label()->text().toStdString();
  }
}

TEST_F(ExportPicture, CancelWritesNothingAndAFailedWriteIsShown) {
  menu_entry({"File", "Export Picture", "Current Room..."})->trigger();
  EXPECT_TRUE(QDir(folder_.path()).isEmpty());
  EXPECT_TRUE(dialogs_->messages().isEmpty());

  dialogs_->path_answers.push_back(path("no such folder/room.png"));
  menu_entry({"File", "Export Picture", "Whole Pyramid..."})->trigger();
  const QStringList shown = dialogs_->messages();
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown[0].startsWith("error|Error|Failed to save the picture: "))
      << shown[0].toStdString();
}

TEST_F(ExportPicture, OddAndProtectedTargetsAreRefusedAndKept) {
  // The length is given because the third byte is zero: without it the string would end after the
  // two FF bytes.
  const std::string game("\xFF\xFF\x00\x20\x01\x20\xA9\x00", 8);
  write_file_safely(local_path(path("game.xex")), game);
  dialogs_->path_answers.push_back(path("game.xex"));
  menu_entry({"File", "Import Original XEX File"})->trigger();
  // Without an imported original there would be nothing to protect, and the last two cases below
  // would prove nothing.
  ASSERT_EQ(ed().original_xex().size(), game.size());
  dialogs_->asked.clear();

  const QString fifo = path("fifo.png");
  // Nobody opens this FIFO for reading, so a plain blocking open for writing would hang the test
  // instead of failing.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  QDir().mkpath(path("folder.png"));
  // A relative link target is resolved from the link's own folder: loop.png leads to itself,
  // game-link.png to the imported game.xex.
  std::filesystem::create_symlink("loop.png", local_path(path("loop.png")));
  std::filesystem::create_symlink("game.xex", local_path(path("game-link.png")));
  struct Case {
    QString target;
    const char* reason;
  };
  const Case cases[] = {
      {path("folder.png"), "Is a directory"},
      {fifo, "nothing reads from it"},
      {path("loop.png"), "Too many levels of symbolic links"},
      {"/dev/full", "No space left on device"},
      // The user's only copy of the game, by its name or through a link.
      {path("game.xex"), "it is the original game file"},
      {path("game-link.png"), "it is the original game file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target.toStdString());
    dialogs_->path_answers.push_back(c.target);
    menu_entry({"File", "Export Picture", "Current Room..."})->trigger();
    const QStringList shown = dialogs_->messages();
    // Cleared after the messages are copied, so that each target is judged by its own single box.
    dialogs_->asked.clear();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("error|Error|Failed to save the picture: "))
        << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains(c.reason)) << shown[0].toStdString();
  }
  EXPECT_EQ(contents(path("game.xex")), game);
  // An export that renamed a finished file onto the target would have left a regular file here.
  EXPECT_TRUE(std::filesystem::is_fifo(local_path(fifo)));
}

TEST_F(ExportPicture, AFileTheUserMayNotWriteIsRefusedAndKept) {
  // Root may write any file: the export runs as an ordinary user, in a
  // folder that user may change, onto a file of mode 0444.
  ASSERT_EQ(::chmod(QFile::encodeName(folder_.path()).constData(), 0777), 0);
  write_file_safely(local_path(path("kept.png")), "kept");
  // Replacing a file by rename needs write permission on the folder only, which the user has here,
  // so the refusal must come from the file's own mode.
  ASSERT_EQ(::chmod(QFile::encodeName(path("kept.png")).constData(), 0444), 0);
  dialogs_->path_answers.push_back(path("kept.png"));
  // Privileges are dropped in the child alone; the box's text comes back to this process through
  // message.
  const test::ChildEnd end = test::run_in_child([this](std::string& message) {
    test::become_ordinary_user();
    menu_entry({"File", "Export Picture", "Current Room..."})->trigger();
    message = dialogs_->messages().join('\n').toStdString();
    return 0;
  });
  if (end.exit_code == test::SETUP_REFUSED) GTEST_SKIP() << "cannot drop root privileges here";
  ASSERT_EQ(end.exit_code, 0);
  // rfind from position 0 can match only at the start, so this is a prefix check; with no box
  // shown it yields npos and fails.
  EXPECT_EQ(end.message.rfind("error|Error|Failed to save the picture: ", 0), 0u) << end.message;
  EXPECT_NE(end.message.find("Permission denied"), std::string::npos) << end.message;
  EXPECT_EQ(contents(path("kept.png")), "kept");
}

}  // namespace
}  // namespace brakmoor::testing
