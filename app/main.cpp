// Editor: the entry point. Creates the main window, builds the editor on it
// and runs the event loop until the window is closed.

#include <QApplication>
#include <QIcon>
#include <QMainWindow>
#include <cstring>
#include <iostream>

#include "app/tile_map_editor.hpp"
#include "model/version.hpp"

namespace {

constexpr const char* kUsage =
    "Usage: brakmoor-editor [--help] [--version]\n"
    "\n"
    "Brakmoor Level Editor: edits the rooms of the Atari 800 game Brakmoor,\n"
    "saves and loads them as a pyramid file (JSON) and exports a playable game\n"
    "file. Every file is chosen in the File menu. The window also takes the\n"
    "usual Qt options, such as -platform.\n"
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
  // The installed desktop entry and icon share this name, so that desktops
  // show the editor's own icon for its window.
  QGuiApplication::setDesktopFileName(QStringLiteral("brakmoor-editor"));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("brakmoor-editor")));
  QMainWindow root;
  brakmoor::TileMapEditor editor(root);
  return QApplication::exec();
}
