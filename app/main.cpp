// Editor: the entry point. Creates the main window, builds the editor on it
// and runs the event loop until the window is closed.

#include <QApplication>
#include <QMainWindow>

#include "app/editor_icon.hpp"
#include "app/tile_map_editor.hpp"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The installed desktop entry shares this name, so that desktops match the
  // window to it; the icon comes from the program itself, installed or not.
  QGuiApplication::setDesktopFileName(QStringLiteral("brakmoor-editor"));
  QApplication::setWindowIcon(brakmoor::editor_icon());
  QMainWindow root;
  brakmoor::TileMapEditor editor(root);
  return QApplication::exec();
}
