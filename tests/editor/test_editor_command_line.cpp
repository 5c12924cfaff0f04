// The editor's command line: --help and --version answer without a window,
// and anything but one pyramid file and one original game file is refused.

#include <gtest/gtest.h>

#include <QLocale>
#include <QProcess>
#include <QTranslator>
#include <cstdlib>
#include <sys/wait.h>

#include "app/start_files.hpp"
#include "app/translations.hpp"

namespace {

// Runs the built editor as a child process and checks its exit code and output. run_editor
// collects each run in an EditorRun, whose defaults, code -1 and empty texts, stand for a run that
// did not start or did not end within 30 seconds.
struct EditorRun {
  int exit_code = -1;
  QString out, err;
};

// Runs the editor offscreen or, with `display` false, as on a machine with
// no display at all; in the locale `lang`, whatever the machine's is.
EditorRun run_editor(const QStringList& arguments, bool display = true, const char* lang = "C") {
  QProcess editor;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) environment.remove(name);
  environment.insert("LANG", lang);
  if (display) {
    environment.insert("QT_QPA_PLATFORM", "offscreen");
  } else {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
      environment.remove(name);
  }
  editor.setProcessEnvironment(environment);
  editor.start(BRAKMOOR_EDITOR, arguments);
  if (!editor.waitForFinished(30000)) {
    editor.kill();
    editor.waitForFinished();
    return {};
  }
  return {editor.exitCode(), QString::fromUtf8(editor.readAllStandardOutput()),
          QString::fromUtf8(editor.readAllStandardError())};
}

TEST(EditorCommandLine, HelpAndVersionAnswerAndRefusalsAreUsageErrors) {
  const EditorRun version = run_editor({"--version"});
  EXPECT_EQ(version.exit_code, 0);
  EXPECT_TRUE(version.out.contains("brakmoor-editor 1.0")) << version.out.toStdString();

  const EditorRun help = run_editor({"--help"});
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_TRUE(help.out.contains("PYRAMID.json")) << help.out.toStdString();
  EXPECT_TRUE(help.out.contains("--original GAME.xex")) << help.out.toStdString();
  EXPECT_TRUE(help.out.contains("BRAKMOOR_EMULATOR")) << help.out.toStdString();

  EXPECT_NE(run_editor({"--no-such-option"}).exit_code, 0);
  EXPECT_EQ(run_editor({"a.json", "b.json"}).exit_code, 2);
  // Here --original comes without the file it needs.
  EXPECT_EQ(run_editor({"a.json", "--original"}).exit_code, 2);
}

// A refused command line is told before a window system is needed: without
// any display the editor exits 2 with the reason, not with a crash.
TEST(EditorCommandLine, RefusalsNeedNoDisplay) {
  const struct {
    QStringList arguments;
    const char* says;
  } cases[] = {
      {{"--bogus"}, "Unknown option 'bogus'"},
      {{"-platform", "offscreen", "--bogus"}, "Unknown option 'bogus'"},
      {{"a.json", "b.json"}, "give at most one pyramid file"},
      {{"a.json", "--original"}, "Missing value after '--original'"},
  };
  for (const auto& c : cases) {
    const EditorRun run = run_editor(c.arguments, false);
    EXPECT_EQ(run.exit_code, 2) << c.arguments.join(' ').toStdString() << ": "
                                << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith("brakmoor-editor: ")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(c.says)) << run.err.toStdString();
  }
}

// The window system's own options, with their values, are left to Qt and
// never taken for the editor's files or refused as unknown.
TEST(EditorCommandLine, WindowSystemOptionsArePassedOver) {
  const struct {
    QStringList arguments;
    QString pyramid, original;
  } cases[] = {
      {{"-platform", "offscreen", "a.json"}, "a.json", ""},
      {{"--platform", "xcb", "-style=fusion", "-reverse", "a.json", "--original", "g.xex"},
       "a.json",
       "g.xex"},
      {{"-style", "fusion", "-qwindowgeometry", "800x600", "--original=g.xex"}, "", "g.xex"},
      {{"-display", ":1", "--", "-reverse"}, "-reverse", ""},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments{"brakmoor-editor"};
    for (const QString& argument : c.arguments) arguments.push_back(argument.toStdString());
    const brakmoor::StartArguments start = brakmoor::parse_start_arguments(arguments);
    const std::string shown = c.arguments.join(' ').toStdString();
    EXPECT_EQ(start.error, "") << shown;
    EXPECT_EQ(start.files.pyramid.value_or("").string(), c.pyramid.toStdString()) << shown;
    EXPECT_EQ(start.files.original.value_or("").string(), c.original.toStdString()) << shown;
  }
}

// The command line speaks the user's language before any window exists; the
// help stays English under the C locale, as its manual page is made from it.
TEST(EditorCommandLine, MessagesSpeakTheUsersLanguageWithoutADisplay) {
  const EditorRun german = run_editor({"--bogus"}, false, "de_DE.UTF-8");
  EXPECT_EQ(german.exit_code, 2);
  EXPECT_EQ(german.err, QString::fromUtf8("brakmoor-editor: Unbekannte Option „bogus“.\n"
                                          "(--help listet die Optionen auf)\n"));
  const EditorRun english = run_editor({"--bogus"}, false, "C");
  EXPECT_EQ(english.exit_code, 2);
  EXPECT_EQ(english.err, "brakmoor-editor: Unknown option 'bogus'.\n(--help lists the options)\n");

  const EditorRun help = run_editor({"--help"}, false, "C");
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_TRUE(
      help.out.startsWith("Usage: brakmoor-editor [--help] [--version] [PYRAMID.json | "
                          "GAME.xex] [--original GAME.xex]\n\nBrakmoor Level Editor: edits "))
      << help.out.toStdString();
  EXPECT_TRUE(
      help.out.contains("\n  --help, -h           print this help and exit\n"
                        "  --version            print the version and exit\n\n"
                        "Environment:\n  BRAKMOOR_EMULATOR    the command "))
      << help.out.toStdString();
  // The German help keeps the English one's lines, so its columns line up.
  const EditorRun hilfe = run_editor({"--help"}, false, "de_DE.UTF-8");
  EXPECT_EQ(hilfe.exit_code, 0);
  EXPECT_TRUE(hilfe.out.startsWith("Aufruf: brakmoor-editor ")) << hilfe.out.toStdString();
  EXPECT_TRUE(hilfe.out.contains("\n  --help, -h           diese Hilfe ausgeben und beenden\n"));
  EXPECT_EQ(hilfe.out.count('\n'), help.out.count('\n'));
}

// Each refusal in the catalogue's language, and in English without one.
TEST(EditorCommandLine, RefusalsSayTheirReasonInTheCataloguesLanguage) {
  QTranslator german;
  ASSERT_TRUE(brakmoor::load_editor_catalogue(german, QLocale(QLocale::German, QLocale::Germany)));
  const struct {
    std::vector<std::string> arguments;
    const char* english;
    const char* deutsch;
  } cases[] = {
      {{"--bogus"}, "Unknown option 'bogus'.", "Unbekannte Option „bogus“."},
      {{"-x%1"}, "Unknown option 'x%1'.", "Unbekannte Option „x%1“."},
      {{"a.json", "b.json"},
       "give at most one pyramid file",
       "höchstens eine Pyramidendatei angeben"},
      {{"a.json", "--original"},
       "Missing value after '--original'.",
       "Nach „--original“ fehlt ein Wert."},
      {{"--original=a.xex", "--original", "b.xex"},
       "--original is given twice",
       "--original ist zweimal angegeben"},
      {{"--original="}, "--original needs a game file", "--original braucht eine Spieldatei"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments{"brakmoor-editor"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    EXPECT_EQ(brakmoor::parse_start_arguments(arguments).error, c.english);
    EXPECT_EQ(brakmoor::parse_start_arguments(arguments, &german).error, c.deutsch);
  }
}

TEST(EditorCommandLine, AFailedWriteOfTheHelpIsSaid) {
  for (const char* option : {"--help", "--version"}) {
    const std::string command =
        std::string("'") + BRAKMOOR_EDITOR + "' " + option + " >/dev/full 2>/dev/null";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << option;
  }
}

}  // namespace
