// The editor's command line: --help and --version answer without a window,
// and anything but one pyramid file and one original game file is refused.

#include <gtest/gtest.h>

#include <QProcess>

namespace {

// Runs the built editor as a child process and checks its exit code and output. run_editor
// collects each run in an EditorRun, whose defaults, code -1 and empty texts, stand for a run that
// did not start or did not end within 30 seconds.
struct EditorRun {
  int exit_code = -1;
  QString out, err;
};

EditorRun run_editor(const QStringList& arguments) {
  QProcess editor;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The offscreen platform lets Qt start on a machine without a display.
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  editor.setProcessEnvironment(environment);
  editor.start(BRAKMOOR_EDITOR, arguments);
  if (!editor.waitForFinished(30000)) {
    // The second wait lets the killed process end before its QProcess is destroyed.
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

}  // namespace
