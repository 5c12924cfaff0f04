// Editor: the entry point. Creates the main window, builds the editor on it
// and runs the event loop until the window is closed.
//
//   brakmoor-editor [PYRAMID.json | GAME.xex] [--original GAME.xex]
//   brakmoor-editor --help | --version
//
// With BRAKMOOR_REPORT_SETTLED_FRAME set, the editor prints one line to
// standard output when its first settled frame is on the screen (start-up
// measurements, bench/x_server.sh): see app/settled_frame.hpp.

#include <QApplication>
#include <QMainWindow>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/editor_icon.hpp"
#include "app/settled_frame.hpp"
#include "app/start_files.hpp"
#include "app/tile_map_editor.hpp"
#include "app/translations.hpp"
#include "model/version.hpp"

namespace {

// The help, in the user's language: a unit for each paragraph and option.
std::string usage(const QTranslator& catalogue) {
  const auto say = [&catalogue](const char* english) {
    return brakmoor::command_line_text(&catalogue, english);
  };
  return say(QT_TRANSLATE_NOOP("CommandLine",
                               "Usage: brakmoor-editor [--help] [--version] [PYRAMID.json | "
                               "GAME.xex] [--original GAME.xex]")) +
         "\n\n" +
         say(QT_TRANSLATE_NOOP(
             "CommandLine",
             "Brakmoor Level Editor: edits the rooms of the Atari 800 game Brakmoor,\n"
             "saves and loads them as a pyramid file (JSON) and exports a playable game\n"
             "file. PYRAMID.json is opened at start. A game file (an Atari binary load\n"
             "file, told by its first bytes) opens as File > Open Game File opens it:\n"
             "its rooms as a new pyramid, the file itself as the original game that\n"
             "exports append to. Other files are chosen in the File menu. The window\n"
             "also takes the usual Qt options, such as -platform.")) +
         "\n\n" +
         say(QT_TRANSLATE_NOOP(
             "CommandLine",
             "  --original GAME.xex  your copy of the original game (an Atari binary load\n"
             "                       file), imported at start and remembered, as File >\n"
             "                       Import Original XEX File does; without it the file\n"
             "                       imported last time is read again")) +
         "\n" +
         say(QT_TRANSLATE_NOOP("CommandLine", "  --help, -h           print this help and exit")) +
         "\n" +
         say(QT_TRANSLATE_NOOP("CommandLine",
                               "  --version            print the version and exit")) +
         "\n\n" + say(QT_TRANSLATE_NOOP("CommandLine", "Environment:")) + "\n" +
         say(QT_TRANSLATE_NOOP(
             "CommandLine",
             "  BRAKMOOR_EMULATOR    the command File > Export and Run (F5) starts, in\n"
             "                       place of the one set in Edit > Preferences, e.g.\n"
             "                       \"atari800 -run {file}\" ({file}: the exported game\n"
             "                       file, {room}: the current room); run without a shell")) +
         "\n";
}

}  // namespace

int main(int argc, char** argv) {
  // The command line speaks the user's language before any window exists,
  // from the catalogue itself.
  QTranslator catalogue;
  brakmoor::load_editor_catalogue(catalogue, QLocale());
  const auto say = [&catalogue](const char* english) {
    return brakmoor::command_line_text(&catalogue, english);
  };
  // Answered before any window exists, so that they work without a display;
  // a failed write (a full disk, a closed pipe) is said, exit 1.
  for (int i = 1; i < argc; ++i) {
    const bool version = std::strcmp(argv[i], "--version") == 0;
    if (!version && std::strcmp(argv[i], "--help") != 0 && std::strcmp(argv[i], "-h") != 0)
      continue;
    std::cout << (version ? brakmoor::version_line("brakmoor-editor") + '\n' : usage(catalogue))
              << std::flush;
    if (std::cout) return 0;
    std::cerr << "brakmoor-editor: "
              << say(QT_TRANSLATE_NOOP("CommandLine", "cannot write standard output")) << '\n';
    return 1;
  }
  // Checked before the window system starts, so that a wrong option is
  // told as one, not as a missing display.
  // The bytes as given: a text of them would turn a name that is not UTF-8
  // into the name of another file.
  const brakmoor::StartArguments start =
      brakmoor::parse_start_arguments(std::vector<std::string>(argv, argv + argc), &catalogue);
  if (!start.error.empty()) {
    std::cerr << "brakmoor-editor: " << start.error << '\n'
              << say(QT_TRANSLATE_NOOP("CommandLine", "(--help lists the options)")) << '\n';
    return 2;
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("brakmoor-editor"));
  // The installed desktop entry shares this name, so that desktops match the
  // window to it; the icon comes from the program itself, installed or not.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.brakmoor.leveleditor"));
  QApplication::setWindowIcon(brakmoor::editor_icon());
  // Before the first window, so that every text it makes is in the user's language.
  const brakmoor::EditorTranslations translations;

  QMainWindow root;
  brakmoor::TileMapEditor editor(root);
  std::unique_ptr<brakmoor::SettledFrameWatch> watch;
  if (qEnvironmentVariableIsSet("BRAKMOOR_REPORT_SETTLED_FRAME"))
    watch = std::make_unique<brakmoor::SettledFrameWatch>(
        editor, [&editor] { std::cout << brakmoor::settled_frame_report(editor) << std::endl; });
  editor.open_start_files(start.files);
  return QApplication::exec();
}
