// The original game file is remembered: read again at the next start, with
// a notice when it is gone or changed, and never taken in when it is no
// binary load file; the command line names it and the pyramid.

#include <sys/stat.h>

#include <QAction>
#include <QDir>
#include <functional>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include "app/local_path.hpp"
#include "app/start_files.hpp"
#include "editor_fixture.hpp"
#include "model/file_io.hpp"
#include "model/pyramid_file.hpp"

namespace brakmoor::testing {
namespace {

const std::string GAME("\xFF\xFF\x00\x20\x01\x20\xA9\x00", 8);
const std::string OTHER_GAME("\xFF\xFF\x00\x30\x00\x30\x60", 7);

const char* const IMPORT_AGAIN_TEXT = "import it again with File ▸ Import Original XEX File";

Bytes bytes_of(const std::string& text) { return Bytes(text.begin(), text.end()); }

class RememberedOriginal : public EditorTest {
 protected:
  QString path(const QString& name) const { return folder_.filePath(name); }
  static void write(const QString& file, std::string_view bytes) {
    write_file_safely(QFile::encodeName(file).toStdString(), bytes);
  }
  void import(const QString& file) {
    dialogs_->path_answers.push_back(file);
    menu_entry({"File", "Import Original XEX File"})->trigger();
  }
  bool export_enabled() { return menu_entry({"File", "Export XEX File"})->isEnabled(); }
  QString notice() const { return editor_->message_label()->text(); }

  QTemporaryDir folder_;
};

TEST_F(RememberedOriginal, AnImportedOriginalIsReadAgainAtTheNextStart) {
  write(path("game.xex"), GAME);
  import(path("game.xex"));
  restart_editor_answering({});
  EXPECT_EQ(ed().original_xex(), bytes_of(GAME));
  EXPECT_TRUE(export_enabled());
  EXPECT_TRUE(notice().isEmpty()) << notice().toStdString();
  EXPECT_TRUE(dialogs_->asked.empty());

  // A refused import keeps the remembered file, as it keeps the bytes.
  write(path("text.xex"), "not a game");
  import(path("text.xex"));
  import(path("missing.xex"));
  restart_editor_answering({});
  EXPECT_EQ(ed().original_xex(), bytes_of(GAME));

  // The export then needs no import in this session.
  dialogs_->path_answers.push_back(path("new.xex"));
  menu_entry({"File", "Export XEX File"})->trigger();
  EXPECT_EQ(dialogs_->messages(), QStringList{"info|Export Successful|New file created."});
}

TEST_F(RememberedOriginal, AGoneChangedOrSpoiltOriginalIsToldInTheStatusBar) {
  struct Case {
    const char* what;
    std::optional<std::string> now;  // the file's content at the next start; gone when none
    const char* notice;              // a part of the status bar's notice
    std::string read;                // what the editor holds then
  };
  const Case cases[] = {
      {"gone", std::nullopt, "is gone: import it again with File ▸ Import Original XEX File", ""},
      {"changed", OTHER_GAME, "has changed since it was imported", OTHER_GAME},
      {"no longer a binary load file", std::string("plain text"), "not an Atari binary load file",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write(path("game.xex"), GAME);
    import(path("game.xex"));
    if (c.now) {
      write(path("game.xex"), *c.now);
    } else {
      QFile::remove(path("game.xex"));
    }
    restart_editor_answering({});
    EXPECT_TRUE(notice().contains(path("game.xex"))) << notice().toStdString();
    EXPECT_TRUE(notice().contains(c.notice)) << notice().toStdString();
    EXPECT_EQ(ed().original_xex(), bytes_of(c.read));
    EXPECT_EQ(export_enabled(), !c.read.empty());
    // Nothing interrupts the start: the notice is no message box.
    EXPECT_TRUE(dialogs_->asked.empty());
  }
  // A change is told once: the start after it takes the file as it is.
  write(path("game.xex"), GAME);
  import(path("game.xex"));
  write(path("game.xex"), OTHER_GAME);
  restart_editor_answering({});
  restart_editor_answering({});
  EXPECT_TRUE(notice().isEmpty()) << notice().toStdString();
  EXPECT_EQ(ed().original_xex(), bytes_of(OTHER_GAME));
}

TEST_F(RememberedOriginal, TheCommandLineNamesThePyramidAndTheOriginal) {
  struct Case {
    std::vector<std::string> arguments;
    std::optional<std::string> pyramid, original;
    std::string error;  // a part of the error
  };
  const Case cases[] = {
      {{"brakmoor-editor"}, {}, {}, ""},
      {{"brakmoor-editor", "p.json"}, "p.json", {}, ""},
      {{"brakmoor-editor", "--original", "g.xex", "p.json"}, "p.json", "g.xex", ""},
      {{"brakmoor-editor", "p.json", "--original=g.xex"}, "p.json", "g.xex", ""},
      // Names keep their bytes, UTF-8 or not, and -- lets a name begin with a dash.
      {{"brakmoor-editor", "a\xff\xfe b.json", "--original=\xc0.xex"},
       "a\xff\xfe b.json",
       "\xc0.xex",
       ""},
      {{"brakmoor-editor", "--", "-odd.json"}, "-odd.json", {}, ""},
      {{"brakmoor-editor", "a.json", "b.json"}, {}, {}, "at most one pyramid file"},
      {{"brakmoor-editor", "--original"}, {}, {}, "original"},
      {{"brakmoor-editor", "--original="}, {}, {}, "--original needs a game file"},
      {{"brakmoor-editor", "--original=a.xex", "--original", "b.xex"},
       {},
       {},
       "--original is given twice"},
      {{"brakmoor-editor", "--bogus"}, {}, {}, "bogus"},
      {{"brakmoor-editor", "--\x1b[2J"}, {}, {}, "Unknown option '\\x1b[2J'"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& argument : c.arguments) line += argument + ' ';
    SCOPED_TRACE(line);
    const StartArguments parsed = parse_start_arguments(c.arguments);
    if (c.error.empty()) {
      EXPECT_TRUE(parsed.error.empty()) << parsed.error;
      EXPECT_EQ(parsed.files.pyramid, c.pyramid);
      EXPECT_EQ(parsed.files.original, c.original);
    } else {
      EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    }
  }

  Pyramid pyramid = Pyramid::fresh();
  pyramid.set_room(0, {RoomObject::dragged("rect", "wall", 0, 5, 40, 15)});
  save_pyramid_file(QFile::encodeName(path("p.json")).toStdString(), pyramid);
  write(path("g.xex"), GAME);
  ed().open_start_files({local_path(path("p.json")), local_path(path("g.xex"))});
  EXPECT_EQ(ed().rooms(), pyramid);
  EXPECT_EQ(ed().original_xex(), bytes_of(GAME));
  EXPECT_TRUE(export_enabled());
  // Named there, the original is remembered as an import's is.
  restart_editor_answering({});
  EXPECT_EQ(ed().original_xex(), bytes_of(GAME));

  // The notice about a remembered original that is gone outlasts the
  // message of the pyramid's load.
  QFile::remove(path("g.xex"));
  restart_editor_answering({});
  ed().open_start_files({local_path(path("p.json")), std::nullopt});
  EXPECT_EQ(ed().rooms(), pyramid);
  EXPECT_TRUE(notice().contains("is gone")) << notice().toStdString();
}

TEST_F(RememberedOriginal, AnOriginalThatBecameAFolderOrAFifoIsToldAndNotWaitedFor) {
  struct Case {
    const char* what;
    std::function<void(const QString&)> replace;
    const char* reason;
  };
  const Case cases[] = {
      {"a folder", [](const QString& file) { QDir().mkpath(file); }, "Is a directory"},
      {"a FIFO",
       [](const QString& file) {
         ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
       },
       "it is a FIFO"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write(path("game.xex"), GAME);
    import(path("game.xex"));
    QFile::remove(path("game.xex"));
    c.replace(path("game.xex"));
    restart_editor_answering({});
    EXPECT_TRUE(notice().contains(c.reason)) << notice().toStdString();
    EXPECT_TRUE(notice().contains(IMPORT_AGAIN_TEXT)) << notice().toStdString();
    EXPECT_TRUE(ed().original_xex().empty());
    EXPECT_FALSE(export_enabled());
    EXPECT_TRUE(dialogs_->asked.empty());
    // Still remembered: the file may come back.
    QDir(path("game.xex")).removeRecursively();
    QFile::remove(path("game.xex"));
    write(path("game.xex"), GAME);
    restart_editor_answering({});
    EXPECT_EQ(ed().original_xex(), bytes_of(GAME));
  }
}

}  // namespace
}  // namespace brakmoor::testing
