// Editor: the entry point. Creates the main window, builds the editor on it
// and runs the event loop until the window is closed.
//
//   brakmoor-editor [PYRAMID.json]    opens the pyramid file at start
//   brakmoor-editor --help | --version

#include <QApplication>
#include <QCommandLineParser>
#include <QMainWindow>

#include "app/editor_icon.hpp"
#include "app/tile_map_editor.hpp"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("brakmoor-editor"));
  QApplication::setApplicationVersion(QStringLiteral("1.0"));
  // The installed desktop entry shares this name, so that desktops match the
  // window to it; the icon comes from the program itself, installed or not.
  QGuiApplication::setDesktopFileName(QStringLiteral("brakmoor-editor"));
  QApplication::setWindowIcon(brakmoor::editor_icon());

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Brakmoor Level Editor: edits the rooms of the Atari 800 game Brakmoor."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(QStringLiteral("pyramid"), QStringLiteral("A pyramid file (.json) to open."),
                               QStringLiteral("[PYRAMID.json]"));
  parser.process(app);  // --help and --version print and exit; unknown options are refused
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    qCritical("brakmoor-editor: give at most one pyramid file");
    return 2;
  }

  QMainWindow root;
  brakmoor::TileMapEditor editor(root);
  if (!files.isEmpty()) editor.open_pyramid(files.front());
  return QApplication::exec();
}
