// The File menu: pyramid save and load, and the game-file import and export,
// through answered dialogs.

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

#include "editor_fixture.hpp"
#include "export/game_file.hpp"
#include "model/file_io.hpp"
#include "model/pyramid_file.hpp"

namespace brakmoor::testing {
namespace {

class FileCommands : public EditorTest {
 protected:
  QString path(const QString& name) const { return folder_.filePath(name); }
  void answer(const QString& file) { dialogs_->path_answers.push_back(file); }
  void trigger(const char* entry) { menu_entry({"File", entry})->trigger(); }
  static std::string contents(const QString& file) {
    return read_whole_file(QFile::encodeName(file).toStdString());
  }
  static void write(const QString& file, std::string_view bytes) {
    write_file_safely(QFile::encodeName(file).toStdString(), bytes);
  }
  // Room 0 with a few objects of every field set, drawn through the editor.
  void draw_some_rooms() {
    add_objects({RoomObject::dragged("rect", "wall", 0, 5, 40, 15),
                 RoomObject::triangle("empty", 10, 12, "ul", 5),
                 RoomObject::placed("enemy", "enemy_skull", 16, 20)});
    ed().load_room(1);
    add_objects(
        {RoomObject::special("copy_m", 0), RoomObject::placed("item", "item_sword", 4, 18)});
  }

  QTemporaryDir folder_;
};

TEST_F(FileCommands, SaveThenLoadRestoresThePyramid) {
  draw_some_rooms();
  const Pyramid drawn = ed().rooms();
  answer(path("work"));  // the real dialog adds ".json"; the fake one returns what it is given
  trigger("Save Pyramid");
  ASSERT_EQ(dialogs_->asked.size(), 1u);
  EXPECT_EQ(dialogs_->asked[0].title, "Save Pyramid File");
  EXPECT_EQ(dialogs_->asked[0].filter, "JSON Files (*.json)");
  EXPECT_EQ(dialogs_->asked[0].default_extension, ".json");
  // Success is told in the status bar; only errors get a box.
  EXPECT_TRUE(dialogs_->messages().isEmpty());
  EXPECT_EQ(ed().message_label()->text(), "Room data saved to " + path("work"));
  EXPECT_EQ(contents(path("work")), format_pyramid(drawn));

  // A different pyramid in the editor, room 1 current, a tool and level 3 chosen.
  dialogs_->yes_no_answers = {true};
  ed().clear_room();
  ed().set_tool({Kind::ladder, "ladder"});
  ed().level_view_chooser()->setCurrentText("Level 3");
  dialogs_->asked.clear();
  answer(path("work"));
  dialogs_->save_answers = {SaveChoice::discard};
  trigger("Load Pyramid");
  ASSERT_EQ(dialogs_->asked.size(), 2u);
  EXPECT_EQ(dialogs_->asked[0].kind, "save_changes");  // the cleared room was not saved
  EXPECT_EQ(dialogs_->asked[1].kind, "open");
  EXPECT_EQ(dialogs_->asked[1].title, "Load Pyramid File");
  EXPECT_EQ(dialogs_->asked[1].filter, "JSON Files (*.json)");
  EXPECT_TRUE(dialogs_->messages().isEmpty());
  EXPECT_EQ(ed().message_label()->text(), "Pyramid data loaded from " + path("work"));
  EXPECT_EQ(ed().rooms(), drawn);
  // The load goes back to the room last shown of that file (room 1, when
  // it was saved), keeps the tool and the level view, and shows the room.
  EXPECT_EQ(ed().current_room_id(), 1);
  EXPECT_EQ(ed().object_listbox()->count(), 2);
  EXPECT_EQ(ed().tool().pair(), (ToolPair{Kind::ladder, "ladder"}));
  EXPECT_EQ(ed().level_view(), "Level 3");
  EXPECT_FALSE(ed().selected_object_index());
  EXPECT_EQ(title(), "work - Brakmoor Level Editor 1.0 - Room 1 [Tool: ladder - ladder]");
  EXPECT_FALSE(menu_entry({"File", "Export XEX File"})->isEnabled());
}

TEST_F(FileCommands, LoadingGoesToRoomZeroOrTheRoomLastShownOfThatFile) {
  draw_some_rooms();
  answer(path("first.json"));
  trigger("Save Pyramid As...");
  ed().load_room(7);  // shown last of first.json
  answer(path("second.json"));
  trigger("Save Pyramid As...");
  ed().load_room(13);
  // A file the editor has not shown yet opens at room 0.
  write(path("never.json"), format_pyramid(ed().rooms()));
  ASSERT_TRUE(ed().open_pyramid(path("never.json").toStdString()));
  EXPECT_EQ(ed().current_room_id(), 0);
  ASSERT_TRUE(ed().open_pyramid(path("first.json").toStdString()));
  EXPECT_EQ(ed().current_room_id(), 7);
  ASSERT_TRUE(ed().open_pyramid(path("second.json").toStdString()));
  EXPECT_EQ(ed().current_room_id(), 13);
  // Also in the next run of the editor.
  restart_editor();
  ASSERT_TRUE(ed().open_pyramid(path("first.json").toStdString()));
  EXPECT_EQ(ed().current_room_id(), 7);
}

TEST_F(FileCommands, CancelledDialogsChangeNothingAndShowNothing) {
  draw_some_rooms();
  const Pyramid drawn = ed().rooms();
  for (const char* entry : {"Save Pyramid", "Load Pyramid", "Import Original XEX File"})
    trigger(entry);
  // The load first asks about the unsaved drawing (discarded), then for the file.
  EXPECT_EQ(dialogs_->asked.size(), 4u);
  EXPECT_TRUE(dialogs_->messages().isEmpty());
  EXPECT_EQ(ed().rooms(), drawn);
  EXPECT_FALSE(menu_entry({"File", "Export XEX File"})->isEnabled());
  EXPECT_TRUE(QDir(folder_.path()).isEmpty());
}

TEST_F(FileCommands, RefusedLoadLeavesEverythingAndNamesThePlace) {
  draw_some_rooms();
  ed().object_listbox()->setCurrentRow(1);
  const Pyramid drawn = ed().rooms();
  struct Case {
    const char* what;
    std::string_view text;
    const char* names;  // a part of the reason
  };
  const Case cases[] = {
      {"top level is an array", "[]", ""},
      {"room name is not a number", R"({"abc": []})", "abc"},
      {"rectangle without a height",
       R"({"3": [{"type": "rect", "subtype": "wall", "x": 1, "y": 2, "w": 3}]})", "room 3"},
      {"not JSON", "{\"0\": [", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dialogs_->asked.clear();
    write(path("bad.json"), c.text);
    answer(path("bad.json"));
    trigger("Load Pyramid");
    const QStringList shown = dialogs_->messages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("error|Error|Failed to load maps: ")) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains(c.names)) << shown[0].toStdString();
    EXPECT_EQ(ed().rooms(), drawn);
    EXPECT_EQ(ed().current_room_id(), 1);
    EXPECT_EQ(ed().selected_object_index(), 1);
  }

  dialogs_->asked.clear();
  answer(path("missing.json"));
  trigger("Load Pyramid");
  ASSERT_EQ(dialogs_->messages().size(), 1);
  EXPECT_TRUE(dialogs_->messages()[0].startsWith("error|Error|Failed to load maps: "));
  EXPECT_EQ(ed().rooms(), drawn);
}

TEST_F(FileCommands, FailedSaveShowsTheErrorAndKeepsThePyramid) {
  draw_some_rooms();
  const Pyramid drawn = ed().rooms();
  // The missing folder makes the write fail after the dialog has been answered.
  answer(path("no such folder/work.json"));
  trigger("Save Pyramid");
  const QStringList shown = dialogs_->messages();
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown[0].startsWith("error|Error|Failed to save maps: ")) << shown[0].toStdString();
  EXPECT_EQ(ed().rooms(), drawn);
}

TEST_F(FileCommands, ImportThenExportWritesWhatTheCommandLineToolWrites) {
  draw_some_rooms();
  const std::string original("\xFF\xFF\x00\x20\x01\x20\xA9\x00", 8);
  write(path("original.xex"), original);
  answer(path("original.xex"));
  trigger("Import Original XEX File");
  EXPECT_EQ(dialogs_->asked[0].title, "Open original XEX file");
  EXPECT_EQ(dialogs_->asked[0].filter, "XEX Files (*.xex)");
  EXPECT_TRUE(dialogs_->messages().isEmpty());
  EXPECT_EQ(ed().original_xex(), Bytes(original.begin(), original.end()));
  ASSERT_TRUE(menu_entry({"File", "Export XEX File"})->isEnabled());

  dialogs_->asked.clear();
  answer(path("new.xex"));
  trigger("Export XEX File");
  ASSERT_EQ(dialogs_->asked.size(), 2u);
  EXPECT_EQ(dialogs_->asked[0].title, "Save new XEX file");
  EXPECT_EQ(dialogs_->asked[0].filter, "XEX Files (*.xex)");
  EXPECT_EQ(dialogs_->asked[0].default_extension, ".xex");
  EXPECT_EQ(dialogs_->messages(), QStringList{"info|Export Successful|New file created."});

  const ExportResult expected = export_pyramid(ed().rooms(), ed().original_xex());
  ASSERT_TRUE(expected.ok());
  const std::string written = contents(path("new.xex"));
  EXPECT_EQ(written, std::string(expected.bytes.begin(), expected.bytes.end()));
  EXPECT_TRUE(written.starts_with(original));

  // The command-line tool, given the same pyramid and original, writes the same bytes.
  save_pyramid_file(QFile::encodeName(path("work.json")).toStdString(), ed().rooms());
  QProcess cli;
  cli.start(BRAKMOOR_CLI,
            {"export", path("work.json"), path("original.xex"), "-o", path("cli.xex")});
  ASSERT_TRUE(cli.waitForFinished(30000));
  EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
  EXPECT_EQ(contents(path("cli.xex")), written);

  // A pyramid load keeps the imported bytes and the enabled Export entry.
  answer(path("work.json"));
  trigger("Load Pyramid");
  EXPECT_EQ(ed().original_xex(), Bytes(original.begin(), original.end()));
  EXPECT_TRUE(menu_entry({"File", "Export XEX File"})->isEnabled());
}

TEST_F(FileCommands, ExportNeedsABinaryLoadFileAndAFailedImportKeepsTheEarlierOne) {
  answer(path("missing.xex"));
  trigger("Import Original XEX File");
  ASSERT_EQ(dialogs_->messages().size(), 1);
  EXPECT_TRUE(dialogs_->messages()[0].startsWith("error|Import Error|Couldn't open file. Error: "));
  EXPECT_TRUE(ed().original_xex().empty());
  EXPECT_TRUE(menu_entry({"File", "Export XEX File"})->isEnabled());

  // With no original read, the export would write a file the game cannot
  // load: it is refused before the save dialog.
  dialogs_->asked.clear();
  answer(path("new.xex"));
  trigger("Export XEX File");
  ASSERT_EQ(dialogs_->asked.size(), 1u);
  EXPECT_EQ(dialogs_->messages()[0].toStdString(),
            "error|Export Error|No original game file has been imported: choose your copy of the "
            "game with "
            "File ▸ Import Original XEX File first.\n\nNothing was written.");
  EXPECT_FALSE(QFile::exists(path("new.xex")));
  dialogs_->path_answers.clear();  // the save dialog never asked

  // A file that is no binary load file is refused at the import.
  write(path("text.xex"), "first");
  dialogs_->asked.clear();
  answer(path("text.xex"));
  trigger("Import Original XEX File");
  ASSERT_EQ(dialogs_->messages().size(), 1);
  EXPECT_TRUE(dialogs_->messages()[0].contains("not an Atari binary load file"))
      << dialogs_->messages()[0].toStdString();
  EXPECT_TRUE(ed().original_xex().empty());

  const std::string game(
      "\xFF\xFF"
      "first",
      7);
  write(path("first.xex"), game);
  answer(path("first.xex"));
  answer(path("missing.xex"));
  trigger("Import Original XEX File");
  trigger("Import Original XEX File");
  EXPECT_EQ(ed().original_xex(), Bytes(game.begin(), game.end()));

  // An export of the empty pyramid holds the original and the address table.
  dialogs_->asked.clear();
  answer(path("new.xex"));
  trigger("Export XEX File");
  const std::string written = contents(path("new.xex"));
  ASSERT_EQ(written.size(), 7u + 4u + 206u);
  EXPECT_EQ(written.substr(0, 11), game + "\x20\x8F\xED\x8F");
}

TEST_F(FileCommands, ExportNeverWritesOverTheImportedOriginal) {
  const std::string game("\xFF\xFF\x00\x20\x01\x20\xA9\x00", 8);
  write(path("original.xex"), game);
  QFile::link(path("original.xex"), path("link.xex"));
  ASSERT_EQ(::link(QFile::encodeName(path("original.xex")).constData(),
                   QFile::encodeName(path("hard.xex")).constData()),
            0);
  answer(path("original.xex"));
  trigger("Import Original XEX File");
  for (const char* name : {"original.xex", "link.xex", "hard.xex"}) {
    dialogs_->asked.clear();
    answer(path(name));
    trigger("Export XEX File");
    // Refused in the save dialog itself, before it would ask to replace the
    // file, in plain words: no error box follows.
    ASSERT_EQ(dialogs_->asked.size(), 2u) << name;
    EXPECT_EQ(dialogs_->asked[1].kind, "refused");
    EXPECT_EQ(dialogs_->asked[1].text,
              QString::fromLatin1(name) +
                  " is the original game file that the export reads. The export never "
                  "writes over it: choose another name for the new game file.");
    EXPECT_TRUE(dialogs_->messages().isEmpty());
  }
  EXPECT_EQ(contents(path("original.xex")), game);
  // Another name is written.
  dialogs_->asked.clear();
  answer(path("new.xex"));
  trigger("Export XEX File");
  EXPECT_EQ(dialogs_->messages(), QStringList{"info|Export Successful|New file created."});
}

TEST_F(FileCommands, OnlyRegularFilesAreReadAndMessagesStayShort) {
  // /dev/zero never ends and a FIFO waits for a writer: both are refused at once.
  ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.json")).constData(), 0600), 0);
  for (const QString& file : {QStringLiteral("/dev/zero"), path("fifo.json")}) {
    for (const char* entry : {"Load Pyramid", "Import Original XEX File"}) {
      dialogs_->asked.clear();
      answer(file);
      trigger(entry);
      const QStringList shown = dialogs_->messages();
      ASSERT_EQ(shown.size(), 1) << entry;
      EXPECT_TRUE(shown[0].contains("only regular files are read")) << shown[0].toStdString();
    }
  }
  EXPECT_TRUE(ed().original_xex().empty());

  // A room name of a megabyte, and a subtype of terminal controls.
  write(path("long.json"), "{\"" + std::string(1024 * 1024, '9') + "x\": []}");
  write(path("controls.json"),
        R"({"4": [{"type": "rect", "subtype": "\u001b[2J\u0007", "w": 1, "h": 1}]})");
  for (const char* file : {"long.json", "controls.json"}) {
    dialogs_->asked.clear();
    answer(path(file));
    trigger("Load Pyramid");
    const QStringList shown = dialogs_->messages();
    ASSERT_EQ(shown.size(), 1) << file;
    EXPECT_TRUE(shown[0].startsWith("error|Error|Failed to load maps: ")) << file;
    EXPECT_LT(shown[0].size(), 300) << file;
    EXPECT_FALSE(shown[0].contains(QChar(0x1b))) << file;
  }
}

TEST_F(FileCommands, UnencodableRoomStopsTheExportBeforeTheSaveDialog) {
  // The enemy tool refuses model row 23, but a pyramid file can bring one in.
  write(path("deep.json"),
        R"({"0": [], "4": [{"type": "enemy", "subtype": "enemy_skull", "x": 16, "y": 23}]})");
  answer(path("deep.json"));
  trigger("Load Pyramid");
  ed().load_room(4);
  EXPECT_TRUE(ed().room_check_label()->text().contains("cannot be exported"))
      << ed().room_check_label()->text().toStdString();

  write(path("original.xex"), std::string("\xFF\xFF\x00\x20\x01\x20\xA9\x00", 8));
  answer(path("original.xex"));
  trigger("Import Original XEX File");
  dialogs_->asked.clear();
  answer(path("new.xex"));
  trigger("Export XEX File");
  ASSERT_EQ(dialogs_->asked.size(), 1u);  // no save dialog
  EXPECT_EQ(dialogs_->asked[0].kind, "error");
  EXPECT_EQ(dialogs_->asked[0].title, "Export Error");
  const QString text = dialogs_->asked[0].text;
  EXPECT_TRUE(text.contains("room 4: \"skull 17 25\": ")) << text.toStdString();
  EXPECT_TRUE(text.contains("row 25")) << text.toStdString();
  EXPECT_FALSE(QFile::exists(path("new.xex")));
}

TEST_F(FileCommands, CancelledOrFailedExportSaveWritesNothing) {
  draw_some_rooms();
  write(path("original.xex"), "\xFF\xFFgame");
  answer(path("original.xex"));
  trigger("Import Original XEX File");
  dialogs_->asked.clear();

  trigger("Export XEX File");  // the save dialog is cancelled
  EXPECT_EQ(dialogs_->asked.size(), 1u);
  EXPECT_TRUE(dialogs_->messages().isEmpty());

  answer(path("no such folder/new.xex"));
  trigger("Export XEX File");
  const QStringList shown = dialogs_->messages();
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown[0].startsWith("error|Export Error|The new game file could not be written: "))
      << shown[0].toStdString();
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"original.xex"});
}

TEST_F(FileCommands, StandardShortcuts) {
  // Standard keys depend on the platform, so the test compares with Qt's own sequences instead of
  // fixed key names.
  EXPECT_EQ(menu_entry({"File", "Load Pyramid"})->shortcut(), QKeySequence(QKeySequence::Open));
  EXPECT_EQ(menu_entry({"File", "Save Pyramid"})->shortcut(), QKeySequence(QKeySequence::Save));
  EXPECT_EQ(menu_entry({"Help", "FAQ"})->shortcut(), QKeySequence(Qt::Key_F1));

  // Delete in the object list deletes the selected row, as the button does.
  draw_some_rooms();
  // Room 1 is current with two objects. Deleting row 0 leaves one, and no object is selected
  // afterwards.
  ed().object_listbox()->setCurrentRow(0);
  QTest::keyClick(ed().object_listbox(), Qt::Key_Delete);
  EXPECT_EQ(ed().rooms().objects(1).size(), 1u);
  EXPECT_FALSE(ed().selected_object_index());
}

}  // namespace
}  // namespace brakmoor::testing
