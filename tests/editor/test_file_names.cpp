// File names that are not UTF-8 keep their bytes on every way into the
// editor (the command line, the file dialogs, the settings, the recovery
// files) and back to the system call: a name with the byte \xff opens and
// saves that file, never the file whose name reads the same as text
// ("\xef\xbf\xbd", U+FFFD), and a dialog's answer that could stand for
// either is refused.

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <filesystem>

#include "app/local_path.hpp"
#include "editor_fixture.hpp"
#include "model/file_io.hpp"
#include "model/pyramid_file.hpp"

namespace brakmoor::testing {
namespace {

namespace fs = std::filesystem;

const std::string GAME("\xFF\xFF\x00\x20\x01\x20\xA9\x00", 8);
const std::string OTHER_GAME("\xFF\xFF\x00\x30\x00\x30\x60", 7);

class FileNames : public EditorTest {
 protected:
  FileNames() {
    // What the dialogs and QString make of the byte: the fault these tests are about.
    EXPECT_EQ(QFile::decodeName("a\xff"
                                "b"),
              QString::fromUtf8("a\xef\xbf\xbd"
                                "b"));
  }
  // Qt's own removal would miss the odd names, which is the fault itself.
  ~FileNames() override { fs::remove_all(folder()); }
  fs::path folder() const { return local_path(folder_.path()); }
  // "a\xffb.json", and its neighbour that reads the same as text.
  fs::path odd(const std::string& name =
                   "a\xff"
                   "b.json") const {
    return folder() / name;
  }
  fs::path neighbour(const std::string& name =
                         "a\xef\xbf\xbd"
                         "b.json") const {
    return folder() / name;
  }
  // What a file dialog answers for a file the user picked.
  static QString shown(const fs::path& file) {
    return QFile::decodeName(QByteArray::fromStdString(file.string()));
  }
  static Pyramid with_wall(int row) {
    Pyramid pyramid = Pyramid::fresh();
    pyramid.set_room(0, {RoomObject::dragged("rect", "wall", 0, row, 40, 2)});
    return pyramid;
  }
  static std::string contents(const fs::path& file) { return read_whole_file(file); }
  void edit_and_save() {
    ed().insert_object(RoomObject::placed("chain", "chain", 30, 2));
    keys(QKeySequence::Save);
  }

  QTemporaryDir folder_;
};

TEST_F(FileNames, ANameThatIsNotUtf8OpensAndSavesItsOwnFile) {
  struct Case {
    const char* what;
    std::function<void()> open;  // opens odd()
    // Whether the neighbour is there too: a dialog that shows both alike is refused (below).
    bool neighbour_too = true;
  };
  const Case cases[] = {
      {"the command line",
       [this] {
         ed().open_start_files({odd(), std::nullopt});
       }},
      {"the load dialog",
       [this] {
         dialogs_->path_answers.push_back(shown(odd()));
         ed().load_maps_from_file();
       },
       false},
      {"Open Recent, after a restart",
       [this] {
         ed().open_start_files({odd(), std::nullopt});
         restart_editor();
         emit ed().file_menu()->aboutToShow();
         QMenu* recent = root_.findChild<QMenu*>("recent_menu");
         ASSERT_FALSE(recent->actions().isEmpty());
         // The menu shows the odd byte as an escape, not as another character.
         EXPECT_TRUE(recent->actions().at(0)->text().endsWith("a\\xffb.json"))
             << recent->actions().at(0)->text().toStdString();
         recent->actions().at(0)->trigger();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    save_pyramid_file(odd(), with_wall(3));
    fs::remove(neighbour());
    if (c.neighbour_too) save_pyramid_file(neighbour(), with_wall(9));
    const std::string neighbours = c.neighbour_too ? contents(neighbour()) : "";
    c.open();
    ASSERT_EQ(ed().rooms(), with_wall(3));
    EXPECT_EQ(ed().document().file(), odd());
    EXPECT_TRUE(ed().message_label()->text().endsWith("a\\xffb.json"))
        << ed().message_label()->text().toStdString();

    edit_and_save();
    EXPECT_FALSE(ed().document().modified());
    EXPECT_EQ(load_pyramid_file(odd()), ed().rooms());
    if (c.neighbour_too) {
      EXPECT_EQ(contents(neighbour()), neighbours);
    } else {
      EXPECT_FALSE(fs::exists(neighbour()));
    }
    EXPECT_TRUE(dialogs_->messages().isEmpty()) << dialogs_->messages().join('\n').toStdString();
    restart_editor();
  }
}

TEST_F(FileNames, ADialogsAnswerIsTheFileItShowedOrRefused) {
  struct Case {
    const char* what;
    bool odd_exists, neighbour_exists;
    std::optional<fs::path> saved;  // the file Save As writes; none when refused
  };
  const Case cases[] = {
      {"the odd file picked", true, false, odd()},
      {"the neighbour picked", false, true, neighbour()},
      // A new name typed with U+FFFD in it is the name typed.
      {"a new name typed", false, false, neighbour()},
      {"either could be meant", true, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(odd());
    fs::remove(neighbour());
    if (c.odd_exists) write_file_safely(odd(), "earlier");
    if (c.neighbour_exists) write_file_safely(neighbour(), "earlier");
    restart_editor();
    ed().insert_object(RoomObject::placed("chain", "chain", 30, 2));
    dialogs_->path_answers.push_back(QString::fromUtf8(folder_.path().toUtf8() + "/a\xef\xbf\xbd"
                                                                                 "b.json"));
    EXPECT_EQ(ed().save_maps_to_file(), c.saved.has_value());
    for (const fs::path& file : {odd(), neighbour()}) {
      if (c.saved == file) {
        EXPECT_EQ(load_pyramid_file(file), ed().rooms());
      } else if (fs::exists(file)) {
        EXPECT_EQ(contents(file), "earlier") << file;
      }
    }
    if (!c.saved) {
      const QStringList shown_boxes = dialogs_->messages();
      ASSERT_EQ(shown_boxes.size(), 1);
      EXPECT_TRUE(shown_boxes[0].startsWith("error|Error|cannot tell which file"))
          << shown_boxes[0].toStdString();
      EXPECT_TRUE(ed().document().modified());
    }
  }

  // A folder of an odd name on the way is looked up the same way.
  const fs::path odd_folder = folder() / "rooms\xfe";
  fs::create_directory(odd_folder);
  save_pyramid_file(odd_folder / "p.json", with_wall(5));
  restart_editor();
  dialogs_->path_answers.push_back(shown(odd_folder / "p.json"));
  ed().load_maps_from_file();
  EXPECT_EQ(ed().rooms(), with_wall(5));
  EXPECT_EQ(ed().document().file(), odd_folder / "p.json");
}

TEST_F(FileNames, TheRememberedOriginalAndTheRecoveredFileKeepTheirBytes) {
  write_file_safely(odd("game\xff.xex"), GAME);
  write_file_safely(neighbour("game\xef\xbf\xbd.xex"), OTHER_GAME);
  ed().open_start_files({std::nullopt, odd("game\xff.xex")});
  restart_editor();
  EXPECT_EQ(ed().original_xex(), Bytes(GAME.begin(), GAME.end()));
  EXPECT_TRUE(ed().message_label()->text().isEmpty()) << ed().message_label()->text().toStdString();

  // A crashed session of an odd file: restored, it saves to that file.
  save_pyramid_file(odd(), with_wall(3));
  save_pyramid_file(neighbour(), with_wall(9));
  const std::string neighbours = contents(neighbour());
  ed().open_start_files({odd(), std::nullopt});
  ed().insert_object(RoomObject::placed("chain", "chain", 30, 2));
  const Pyramid drawn = ed().rooms();
  recovery_timer_->fire_now();
  ed().finish_recovery_write();
  restart_editor_answering({true});
  ASSERT_EQ(ed().rooms(), drawn);
  EXPECT_EQ(ed().document().file(), odd());
  keys(QKeySequence::Save);
  EXPECT_EQ(load_pyramid_file(odd()), drawn);
  EXPECT_EQ(contents(neighbour()), neighbours);
}

}  // namespace
}  // namespace brakmoor::testing
