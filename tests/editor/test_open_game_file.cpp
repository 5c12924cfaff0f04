// File ▸ Open Game File and `brakmoor-editor GAME.xex`: the rooms of a game
// file opened as a new, untitled pyramid, with the file as the original game
// that exports append to.

#include <QAction>
#include <QFile>
#include <QTemporaryDir>

#include "app/local_path.hpp"
#include "editor_fixture.hpp"
#include "export/game_file.hpp"
#include "export/game_rooms.hpp"
#include "model/file_io.hpp"
#include "model/pyramid_file.hpp"

namespace brakmoor::testing {
namespace {

const Bytes ORIGINAL = {0xFF, 0xFF, 0x00, 0x20, 0x01, 0x20, 0xA9, 0x00};

class OpenGameFile : public EditorTest {
 protected:
  QString path(const QString& name) const { return folder_.filePath(name); }
  static std::string contents(const QString& file) {
    return read_whole_file(QFile::encodeName(file).toStdString());
  }
  static void write(const QString& file, const Bytes& bytes) {
    write_file_safely(QFile::encodeName(file).toStdString(),
                      std::string(bytes.begin(), bytes.end()));
  }
  // The showcase exported onto ORIGINAL, as a game file.
  QString showcase_game(const QString& name = QStringLiteral("showcase.xex")) {
    showcase_ = load_pyramid_file(BRAKMOOR_TEST_DATA "/../../examples/showcase.json");
    const ExportResult result = export_pyramid(showcase_, ORIGINAL);
    EXPECT_TRUE(result.ok());
    write(path(name), result.bytes);
    return path(name);
  }
  // Chooses the file in File ▸ Open Game File.
  void open_from_menu(const QString& file) {
    dialogs_->path_answers.push_back(file);
    menu_entry({"File", "Open Game File..."})->trigger();
  }

  QTemporaryDir folder_;
  Pyramid showcase_;
};

TEST_F(OpenGameFile, OpensTheRoomsAsANewPyramidWithTheFileAsTheOriginal) {
  const QString game = showcase_game();
  open_from_menu(game);
  ASSERT_EQ(dialogs_->asked.size(), 1u);
  EXPECT_EQ(dialogs_->asked[0].title, "Open Game File");
  EXPECT_EQ(dialogs_->asked[0].filter, "XEX Files (*.xex)");
  EXPECT_TRUE(dialogs_->messages().isEmpty()) << dialogs_->messages().join('\n').toStdString();

  // The rooms as the game holds them, untitled and unchanged.
  EXPECT_EQ(ed().rooms(), read_game_rooms(export_pyramid(showcase_, ORIGINAL).bytes).pyramid);
  EXPECT_FALSE(ed().document().file().has_value());
  EXPECT_FALSE(ed().document().modified());
  EXPECT_EQ(title(), "Brakmoor Level Editor 1.0 - Room 0 ");
  EXPECT_EQ(ed().message_label()->text(),
            "Rooms read from " + game + ", which the export now appends to");

  // The original leaves out the export's own segments, so that an export
  // at once writes the same file again, not a larger one.
  EXPECT_EQ(ed().original_xex(), ORIGINAL);
  QAction* export_entry = menu_entry({"File", "Export XEX File"});
  ASSERT_TRUE(export_entry->isEnabled());
  dialogs_->path_answers.push_back(path("again.xex"));
  export_entry->trigger();
  EXPECT_EQ(contents(path("again.xex")), contents(game));
  // Never over the game file itself, under any name.
  dialogs_->asked.clear();
  dialogs_->path_answers.push_back(game);
  export_entry->trigger();
  ASSERT_EQ(dialogs_->asked.size(), 2u);
  EXPECT_EQ(dialogs_->asked[1].kind, "refused");
  EXPECT_TRUE(dialogs_->asked[1].text.contains("is the original game file"))
      << dialogs_->asked[1].text.toStdString();
}

TEST_F(OpenGameFile, AsksAboutUnsavedChangesAndKeepsThemWhenCancelled) {
  const QString game = showcase_game();
  add_objects({RoomObject::dragged("rect", "wall", 0, 5, 40, 2)});
  const Pyramid drawn = ed().rooms();
  dialogs_->save_answers = {SaveChoice::cancel};
  menu_entry({"File", "Open Game File..."})->trigger();
  ASSERT_EQ(dialogs_->asked.size(), 1u);
  EXPECT_EQ(dialogs_->asked[0].text, "Save changes to Untitled before opening a game file?");
  EXPECT_EQ(ed().rooms(), drawn);

  // Discarded, the game's rooms replace them, asked once.
  dialogs_->asked.clear();
  dialogs_->save_answers = {SaveChoice::discard};
  open_from_menu(game);
  ASSERT_EQ(dialogs_->asked.size(), 2u);
  EXPECT_EQ(dialogs_->asked[0].kind, "save_changes");
  EXPECT_EQ(dialogs_->asked[1].kind, "open");
  EXPECT_EQ(ed().rooms(), read_game_rooms(export_pyramid(showcase_, ORIGINAL).bytes).pyramid);

  // From the command line or elsewhere by its path, the question comes first too.
  add_objects({RoomObject::dragged("rect", "wall", 0, 5, 40, 2)});
  dialogs_->asked.clear();
  dialogs_->save_answers = {SaveChoice::cancel};
  EXPECT_FALSE(ed().open_game(local_path(game)));
  ASSERT_EQ(dialogs_->asked.size(), 1u);
  EXPECT_EQ(dialogs_->asked[0].kind, "save_changes");
}

TEST_F(OpenGameFile, ListsTheRoomsItCannotReadAndOffersToOpenTheRest) {
  // Room 1 starts with a byte that starts no command.
  Bytes file = ORIGINAL;
  const auto word = [&](unsigned value) {
    file.insert(file.end(), {std::uint8_t(value & 0xFF), std::uint8_t(value >> 8)});
  };
  word(0x8F20);
  word(0x8FED);
  word(0x4000);
  word(0x4001);
  for (int k = 2; k < 103; ++k) word(0x4002);
  word(0x4000);
  word(0x4001);
  file.insert(file.end(), {0x31, 0xFF});
  write(path("half.xex"), file);
  const Pyramid before = ed().rooms();

  dialogs_->yes_no_answers = {false};
  EXPECT_FALSE(ed().open_game(local_path(path("half.xex"))));
  ASSERT_EQ(dialogs_->asked.size(), 1u);
  EXPECT_EQ(dialogs_->asked[0].kind, "yes_no");
  EXPECT_EQ(dialogs_->asked[0].text, "1 of the rooms of " + path("half.xex") +
                                         " cannot be read:\n\nroom 1, file offset 223, address "
                                         "$4001, byte $FF: starts no command\n\n"
                                         "Open the other rooms, with these left empty?");
  EXPECT_EQ(dialogs_->asked[0].default_answer, DefaultAnswer::yes);
  EXPECT_EQ(ed().rooms(), before);
  EXPECT_TRUE(ed().original_xex().empty());

  dialogs_->yes_no_answers = {true};
  EXPECT_TRUE(ed().open_game(local_path(path("half.xex"))));
  EXPECT_EQ(ed().rooms().objects(0).size(), 1u);
  EXPECT_TRUE(ed().rooms().objects(1).empty());
  EXPECT_TRUE(ed().message_label()->text().endsWith("; left empty: rooms 1"))
      << ed().message_label()->text().toStdString();
  EXPECT_EQ(ed().original_xex(),
            ORIGINAL);  // the table and data are laid out as an export lays them out
}

TEST_F(OpenGameFile, RefusesWhatHasNoRoomsToRead) {
  write(path("code.xex"), ORIGINAL);
  write(path("text.xex"), {'{', '}'});
  struct Case {
    QString file;
    QString says;
  };
  const std::vector<Case> cases = {
      {path("code.xex"), "the file loads no table of rooms at $8F20 to $8FED"},
      {path("text.xex"), "file offset 0: the file does not begin with $FF $FF"},
      {path("missing.xex"), "Couldn't open file. Error: cannot open"},
  };
  const Pyramid before = ed().rooms();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    dialogs_->asked.clear();
    EXPECT_FALSE(ed().open_game(local_path(c.file)));
    ASSERT_EQ(dialogs_->messages().size(), 1);
    EXPECT_TRUE(dialogs_->messages()[0].startsWith("error|Import Error|"));
    EXPECT_TRUE(dialogs_->messages()[0].contains(c.says)) << dialogs_->messages()[0].toStdString();
    EXPECT_EQ(ed().rooms(), before);
    EXPECT_FALSE(menu_entry({"File", "Export XEX File"})->isEnabled());
  }
}

TEST_F(OpenGameFile, AGameFileOnTheCommandLineOpensItsRooms) {
  const QString game =
      showcase_game("named like a pyramid.json");  // told by its bytes, not its name
  ed().open_start_files({local_path(game), {}});
  EXPECT_TRUE(dialogs_->messages().isEmpty()) << dialogs_->messages().join('\n').toStdString();
  EXPECT_EQ(ed().rooms(), read_game_rooms(export_pyramid(showcase_, ORIGINAL).bytes).pyramid);
  EXPECT_EQ(ed().original_xex(), ORIGINAL);
  EXPECT_FALSE(ed().document().file().has_value());
}

}  // namespace
}  // namespace brakmoor::testing
