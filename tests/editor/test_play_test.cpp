// Export and Run (F5): the pyramid exported as the export does into the
// editor's own play-test file, and the emulator command started on it
// without a shell and without waiting; Preferences holds the command.

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "editor_fixture.hpp"
#include "export/game_file.hpp"
#include "model/file_io.hpp"
#include "model/pyramid_file.hpp"

namespace brakmoor::testing {
namespace {

// Sets BRAKMOOR_EMULATOR for one test, or takes it away.
class EmulatorVariable {
 public:
  explicit EmulatorVariable(const QString& command) {
    if (command.isNull()) {
      qunsetenv("BRAKMOOR_EMULATOR");
    } else {
      qputenv("BRAKMOOR_EMULATOR", command.toUtf8());
    }
  }
  ~EmulatorVariable() { qunsetenv("BRAKMOOR_EMULATOR"); }
  EmulatorVariable(const EmulatorVariable&) = delete;
  EmulatorVariable& operator=(const EmulatorVariable&) = delete;
};

const std::string ORIGINAL("\xFF\xFF\x00\x20\x01\x20\xA9\x00", 8);

class PlayTest : public EditorTest {
 protected:
  PlayTest() { qunsetenv("BRAKMOOR_EMULATOR"); }

  QString path(const QString& name) const { return folder_.filePath(name); }
  static std::string contents(const QString& file) {
    return read_whole_file(QFile::encodeName(file).toStdString());
  }
  static void write(const QString& file, std::string_view bytes) {
    write_file_safely(QFile::encodeName(file).toStdString(), bytes);
  }
  void import_original(const QString& file) {
    write(file, ORIGINAL);
    dialogs_->path_answers.push_back(file);
    menu_entry({"File", "Import Original XEX File"})->trigger();
    dialogs_->asked.clear();
  }

  // A stand-in emulator in the test's folder. It waits until the test lets
  // it go, which the test does only once F5 has returned, so an editor that
  // waited for its emulator would find it never finishing. Then it copies
  // the file it was given after -run and records its arguments, one a line.
  QString write_emulator() {
    const QString script = path("emulator");
    write(script,
          "#!/bin/sh\n"
          "here=$(dirname \"$0\")\n"
          "i=0\n"
          "while [ ! -e \"$here/release\" ]; do\n"
          "  i=$((i + 1))\n"
          "  if [ $i -gt 600 ]; then echo 'never released' > \"$here/arguments\"; exit 1; fi\n"
          "  sleep 0.05\n"
          "done\n"
          "cp \"$2\" \"$here/played.xex\"\n"
          "printf '%s\\n' \"$@\" > \"$here/arguments.part\"\n"
          "mv \"$here/arguments.part\" \"$here/arguments\"\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return script;
  }
  // Lets the emulator go and waits for what it recorded.
  QStringList emulator_arguments() {
    write(path("release"), "");
    if (!QTest::qWaitFor([&] { return QFile::exists(path("arguments")); }, 30000))
      return {"(no run)"};
    QStringList lines = QString::fromStdString(contents(path("arguments"))).split('\n');
    lines.removeLast();
    QFile::remove(path("arguments"));
    QFile::remove(path("release"));
    return lines;
  }
  // What `brakmoor-cli export` writes for the editor's pyramid and the original.
  std::string cli_export(const QString& original) {
    save_pyramid_file(QFile::encodeName(path("work.json")).toStdString(), ed().rooms());
    QProcess cli;
    cli.start(BRAKMOOR_CLI, {"export", path("work.json"), original, "-o", path("cli.xex")});
    if (!cli.waitForFinished(30000) || cli.exitCode() != 0) return "(cli failed)";
    return contents(path("cli.xex"));
  }

  QTemporaryDir folder_;
};

TEST_F(PlayTest, F5RunsTheEmulatorOnWhatTheExportWritesAndNeverWaits) {
  add_objects({RoomObject::dragged("rect", "wall", 0, 5, 40, 15),
               RoomObject::placed("enemy", "enemy_skull", 16, 20)});
  ed().load_room(7);
  add_objects({RoomObject::special("copy_m", 0), RoomObject::placed("item", "item_sword", 4, 18)});
  import_original(path("original.xex"));
  EmulatorVariable emulator("'" + write_emulator() + "' -run {file} --room {room}");

  keys(QKeySequence(Qt::Key_F5));
  const QString played = ed().play_test_file();
  EXPECT_TRUE(dialogs_->asked.empty()) << dialogs_->messages().join('\n').toStdString();
  EXPECT_EQ(emulator_arguments(), (QStringList{"-run", played, "--room", "7"}));
  EXPECT_EQ(contents(path("played.xex")), cli_export(path("original.xex")));
  EXPECT_EQ(contents(path("original.xex")), ORIGINAL);
  // The play-test file is the editor's own, in its cache folder.
  EXPECT_EQ(QFileInfo(played).absolutePath(),
            QFileInfo(state_folder_.filePath("cache")).absoluteFilePath());
  EXPECT_TRUE(ed().message_label()->text().contains("started"))
      << ed().message_label()->text().toStdString();

  // Every run exports the pyramid as it is now, from the current room.
  ed().load_room(3);
  add_objects({RoomObject::dragged("rect", "fire", 2, 20, 6, 2)});
  keys(QKeySequence(Qt::Key_F5));
  EXPECT_EQ(emulator_arguments(), (QStringList{"-run", played, "--room", "3"}));
  EXPECT_EQ(contents(path("played.xex")), cli_export(path("original.xex")));
  EXPECT_EQ(contents(path("original.xex")), ORIGINAL);
}

TEST_F(PlayTest, WithNoCommandF5OpensPreferencesWhichKeepTheCommand) {
  import_original(path("original.xex"));
  const QString script = write_emulator();

  // Cancelled, nothing is exported or run.
  keys(QKeySequence(Qt::Key_F5));
  ASSERT_EQ(dialogs_->asked.size(), 1u);
  EXPECT_EQ(dialogs_->asked[0].kind, "preferences");
  EXPECT_EQ(dialogs_->asked[0].preferences, Preferences{});
  EXPECT_FALSE(QFile::exists(ed().play_test_file()));

  // Set there, the command runs at once.
  dialogs_->asked.clear();
  const Preferences chosen{"'" + script + "' -run {file}"};
  dialogs_->preference_answers = {chosen};
  keys(QKeySequence(Qt::Key_F5));
  EXPECT_EQ(emulator_arguments(), (QStringList{"-run", ed().play_test_file()}));
  ASSERT_EQ(dialogs_->asked.size(), 1u);

  // The command stays for the next start, and F5 no longer asks.
  restart_editor();
  menu_entry({"Edit", "Preferences..."})->trigger();
  ASSERT_EQ(dialogs_->asked.size(), 1u);
  EXPECT_EQ(dialogs_->asked[0].preferences, chosen);
  EXPECT_TRUE(dialogs_->asked[0].overriding_command.isEmpty());
  dialogs_->asked.clear();
  keys(QKeySequence(Qt::Key_F5));
  EXPECT_EQ(emulator_arguments(), (QStringList{"-run", ed().play_test_file()}));
  EXPECT_TRUE(dialogs_->asked.empty());

  // BRAKMOOR_EMULATOR takes its place, and Preferences say so.
  EmulatorVariable emulator("'" + script + "' -run {file} --from-environment");
  keys(QKeySequence(Qt::Key_F5));
  EXPECT_EQ(emulator_arguments(),
            (QStringList{"-run", ed().play_test_file(), "--from-environment"}));
  ed().show_preferences();
  ASSERT_EQ(dialogs_->asked.size(), 1u);
  EXPECT_EQ(dialogs_->asked[0].preferences, chosen);
  EXPECT_TRUE(dialogs_->asked[0].overriding_command.endsWith("--from-environment"));
}

TEST_F(PlayTest, WhatStopsARunIsReported) {
  struct Case {
    const char* what;
    bool original;
    QString command;
    QString message_start;  // the one message box, "kind|title|text" up to here
    bool file_written;
  };
  const Case cases[] = {
      {"no original imported", false, "emu -run {file}",
       "error|Export Error|No original game file has been imported", false},
      {"a program that does not exist", true, path("no-such-emulator") + " -run {file}",
       "error|Export and Run|The emulator " + path("no-such-emulator") + " could not be started",
       true},
      {"a program that may not be run", true, path("original.xex") + " -run {file}",
       "error|Export and Run|The emulator " + path("original.xex") + " could not be started", true},
      {"a quote left open", true, "emu 'play {file}", "error|Export and Run|The emulator command ",
       true},
  };
  // The first case comes first: no original has been imported, and so none is remembered, yet.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_editor();
    QFile::remove(ed().play_test_file());
    if (c.original) import_original(path("original.xex"));
    EmulatorVariable emulator(c.command);
    keys(QKeySequence(Qt::Key_F5));
    const QStringList shown = dialogs_->messages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(c.message_start)) << shown[0].toStdString();
    EXPECT_EQ(QFile::exists(ed().play_test_file()), c.file_written);
    // Nothing in the status bar says that something started.
    EXPECT_TRUE(ed().message_label()->text().isEmpty())
        << ed().message_label()->text().toStdString();
  }
}

TEST_F(PlayTest, F5RefusesWhatTheExportRefusesWithTheSameMessage) {
  import_original(path("original.xex"));
  ed().load_room(4);
  ed().insert_object(
      RoomObject::placed("enemy", "enemy_skull", 16, 23));  // script row 25, beyond the game's rows
  EmulatorVariable emulator("emu -run {file}");
  keys(QKeySequence(Qt::Key_F5));
  menu_entry({"File", "Export XEX File"})->trigger();
  const QStringList shown = dialogs_->messages();
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(shown[0], shown[1]);
  EXPECT_TRUE(shown[0].contains("room 4: \"skull 17 25\"")) << shown[0].toStdString();
  EXPECT_FALSE(QFile::exists(ed().play_test_file()));
}

TEST_F(PlayTest, ThePlayTestFileIsNeverWrittenOverTheOriginal) {
  // An original that happens to lie where the play-test file goes.
  QDir().mkpath(QFileInfo(ed().play_test_file()).absolutePath());
  import_original(ed().play_test_file());
  EmulatorVariable emulator("emu -run {file}");
  keys(QKeySequence(Qt::Key_F5));
  const QStringList shown = dialogs_->messages();
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown[0].contains("it is the original game file")) << shown[0].toStdString();
  EXPECT_EQ(contents(ed().play_test_file()), ORIGINAL);
}

TEST_F(PlayTest, LongCommandsAreCutInEveryMessageAndRefusedBeyondTheBound) {
  import_original(path("original.xex"));
  struct Case {
    const char* what;
    QString command;
    const char* reason;  // a part of the one message box
  };
  const QString long_program = "/" + QString(3000, 'x') + " -run {file}";
  const Case cases[] = {
      {"a hundred kilobytes", "emu -run {file} " + QString(100'000, 'a'),
       "is longer than 4096 characters"},
      {"three megabytes in one word", QString(3'000'000, 'b'), "is longer than 4096 characters"},
      {"a long program that does not exist", long_program, "could not be started"},
      {"control characters", "emu\x1b[2J -run '{file}\n", "is not closed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EmulatorVariable emulator(c.command);
    keys(QKeySequence(Qt::Key_F5));
    const QStringList shown = dialogs_->messages();
    dialogs_->asked.clear();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(c.reason)) << shown[0].toStdString();
    // A box a screen holds: the command quoted, cut and escaped.
    EXPECT_LT(shown[0].size(), 600) << shown[0].toStdString();
    EXPECT_FALSE(shown[0].contains(QChar(0x1b)));
  }
}

TEST_F(PlayTest, PreferencesPreviewTheCurrentRoomAndTestTheCommandOnTheLastExport) {
  ed().load_room(7);
  import_original(path("original.xex"));
  // Before any export there is nothing to test with.
  dialogs_->asked.clear();
  menu_entry({"Edit", "Preferences..."})->trigger();
  ASSERT_EQ(dialogs_->asked.size(), 1u);
  EXPECT_EQ(dialogs_->asked[0].context.room, 7);
  EXPECT_FALSE(dialogs_->asked[0].context.test);
  {
    EmulatorVariable emulator("'" + write_emulator() + "' -run {file} --room {room}");
    keys(QKeySequence(Qt::Key_F5));
    emulator_arguments();
  }
  ed().load_room(12);
  dialogs_->asked.clear();
  menu_entry({"Edit", "Preferences..."})->trigger();
  const PreferencesContext context = dialogs_->asked.at(0).context;
  EXPECT_EQ(context.room, 12);
  EXPECT_EQ(context.last_export, ed().play_test_file());
  ASSERT_TRUE(context.test);
  // Test runs the command as typed, not yet kept, on the last export.
  const QString told = context.test("'" + path("emulator") + "' -run {file} --room {room}");
  EXPECT_TRUE(told.startsWith("Started ")) << told.toStdString();
  EXPECT_EQ(emulator_arguments(), (QStringList{"-run", ed().play_test_file(), "--room", "12"}));
  EXPECT_TRUE(
      context.test("'" + path("no-such-emulator") + "' {file}").contains("could not be started"));

  // The real dialog shows the room, and Test says what happened.
  QtDialogs real;
  bool inspected = false;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    auto* preview = dialog->findChild<QLabel*>("emulator_preview");
    EXPECT_EQ(preview->text(), "Runs for room 12: emu -run <file>");
    ASSERT_NE(dialog->findChild<QPushButton*>("emulator_browse"), nullptr);
    auto* test = dialog->findChild<QPushButton*>("emulator_test");
    ASSERT_NE(test, nullptr);
    EXPECT_TRUE(test->isEnabled());
    test->click();
    EXPECT_EQ(preview->text(), "tested emu -run {file}");
    inspected = true;
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  PreferencesContext fake = context;
  fake.test = [](const QString& line) { return "tested " + line; };
  EXPECT_FALSE(real.edit_preferences(&root_, Preferences{"emu -run {file}"}, QString(), fake));
  EXPECT_TRUE(inspected);
}

TEST_F(PlayTest, PreferencesRefuseACommandBeyondTheBound) {
  // The real dialog, opened on a command of three megabytes from the settings
  // and with one of a hundred kilobytes in the environment.
  QtDialogs real;
  bool inspected = false;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    auto* line = dialog->findChild<QLineEdit*>("emulator_command");
    auto* preview = dialog->findChild<QLabel*>("emulator_preview");
    QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(preview->text(), "Cannot run: the command is longer than 4096 characters");
    for (QLabel* label : dialog->findChildren<QLabel*>()) EXPECT_LT(label->text().size(), 400);

    line->setText("emu -run {file} " + QString(5000, 'c'));
    EXPECT_FALSE(ok->isEnabled());
    line->setText("emu -run {file} " + QString(4000, 'c'));
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_LT(preview->text().size(), 400);
    line->setText("atari800 -run {file}");
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(preview->text(), "Runs for room 0: atari800 -run <file>");
    inspected = true;
    QTest::keyClick(dialog, Qt::Key_Return);
  });
  const std::optional<Preferences> chosen =
      real.edit_preferences(&root_, Preferences{QString(3'000'000, 'a')}, QString(100'000, 'e'));
  EXPECT_TRUE(inspected);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->emulator_command, "atari800 -run {file}");
}

}  // namespace
}  // namespace brakmoor::testing

namespace brakmoor::testing {
namespace {

class PlayTestOutOfTheBox : public PlayTest {};

TEST_F(PlayTestOutOfTheBox, WithNoCommandSetAnInstalledAtari800RunsAndPreferencesProposeIt) {
  import_original(path("original.xex"));
  // atari800 where the editor looks for it.
  QDir().mkpath(state_folder_.filePath("programs"));
  const QString atari800 = state_folder_.filePath("programs/atari800");
  ASSERT_TRUE(QFile::copy(write_emulator(), atari800));
  ASSERT_TRUE(
      QFile::setPermissions(atari800, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

  keys(QKeySequence(Qt::Key_F5));
  EXPECT_TRUE(dialogs_->asked.empty()) << dialogs_->messages().join('\n').toStdString();
  // The stand-in waits for its release beside itself.
  const QString folder = state_folder_.filePath("programs");
  write(folder + "/release", "");
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(folder + "/arguments"); }, 30000));
  EXPECT_EQ(QString::fromStdString(contents(folder + "/arguments")),
            "-run\n" + ed().play_test_file() + "\n");
  EXPECT_EQ(ed().message_label()->text(),
            "Exported to " + ed().play_test_file() + " and started " + atari800 +
                " on room 0 (\"atari800 -run {file}\", as no emulator command is set; Edit ▸ "
                "Preferences sets one)");

  // Preferences propose the same command; set, it is the one that runs.
  menu_entry({"Edit", "Preferences..."})->trigger();
  ASSERT_EQ(dialogs_->asked.size(), 1u);
  EXPECT_EQ(dialogs_->asked[0].preferences, Preferences{"atari800 -run {file}"});
  EXPECT_EQ(ed().emulator_command_line(), "atari800 -run {file}");
  dialogs_->preference_answers = {Preferences{"other-emulator {file}"}};
  menu_entry({"Edit", "Preferences..."})->trigger();
  EXPECT_EQ(ed().emulator_command_line(), "other-emulator {file}");
}

TEST_F(PlayTestOutOfTheBox, WithoutAtari800NothingIsProposed) {
  EXPECT_TRUE(ed().proposed_emulator().isEmpty());
  EXPECT_EQ(ed().emulator_command_line(), "");
  menu_entry({"Edit", "Preferences..."})->trigger();
  ASSERT_EQ(dialogs_->asked.size(), 1u);
  EXPECT_EQ(dialogs_->asked[0].preferences, Preferences{});
}

}  // namespace
}  // namespace brakmoor::testing
