// Editor: the entry point. Creates the main window, builds the editor on it
// and runs the event loop until the window is closed.
//
//   brakmoor-editor [PYRAMID.json]    opens the pyramid file at start
//   brakmoor-editor --help | --version
//
// With BRAKMOOR_REPORT_SETTLED_FRAME set, the editor prints one line to
// standard output when its first settled frame is on the screen (start-up
// measurements, bench/x_server_startup.sh): see app/settled_frame.hpp.

#include <QApplication>
#include <QCommandLineParser>
#include <QMainWindow>
#include <cstring>
#include <iostream>
#include <memory>

#include "app/editor_icon.hpp"
#include "app/settled_frame.hpp"
#include "app/tile_map_editor.hpp"
#include "model/version.hpp"

namespace {

constexpr const char* kUsage =
    "Usage: brakmoor-editor [--help] [--version] [PYRAMID.json]\n"
    "\n"
    "Brakmoor Level Editor: edits the rooms of the Atari 800 game Brakmoor,\n"
    "saves and loads them as a pyramid file (JSON) and exports a playable game\n"
    "file. PYRAMID.json is opened at start; other files are chosen in the File\n"
    "menu. The window also takes the usual Qt options, such as -platform.\n"
    "\n"
    "  --help, -h  print this help and exit\n"
    "  --version   print the version and exit\n";

}  // namespace

int main(int argc, char** argv) {
  // Answered before any window exists, so that they work without a display.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::cout << brakmoor::version_line("brakmoor-editor") << '\n';
      return 0;
    }
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::cout << kUsage;
      return 0;
    }
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("brakmoor-editor"));
  // The installed desktop entry shares this name, so that desktops match the
  // window to it; the icon comes from the program itself, installed or not.
  QGuiApplication::setDesktopFileName(QStringLiteral("brakmoor-editor"));
  QApplication::setWindowIcon(brakmoor::editor_icon());

  QCommandLineParser parser;
  parser.addPositionalArgument(QStringLiteral("pyramid"), QStringLiteral("A pyramid file (.json) to open."),
                               QStringLiteral("[PYRAMID.json]"));
  parser.process(app);  // unknown options are refused
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    qCritical("brakmoor-editor: give at most one pyramid file");
    return 2;
  }

  QMainWindow root;
  brakmoor::TileMapEditor editor(root);
  std::unique_ptr<brakmoor::SettledFrameWatch> watch;
  if (qEnvironmentVariableIsSet("BRAKMOOR_REPORT_SETTLED_FRAME"))
    watch = std::make_unique<brakmoor::SettledFrameWatch>(editor, [&editor] {
      std::cout << brakmoor::settled_frame_report(editor) << std::endl;
    });
  if (!files.isEmpty()) editor.open_pyramid(files.front());
  return QApplication::exec();
}
