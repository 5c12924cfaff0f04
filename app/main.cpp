// Editor: the entry point. Creates the main window, builds the editor on it
// and runs the event loop until the window is closed.

#include <QApplication>
#include <QIcon>
#include <QMainWindow>

#include "app/tile_map_editor.hpp"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The installed desktop entry and icon share this name, so that desktops
  // show the editor's own icon for its window.
  QGuiApplication::setDesktopFileName(QStringLiteral("brakmoor-editor"));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("brakmoor-editor")));
  QMainWindow root;
  brakmoor::TileMapEditor editor(root);
  return QApplication::exec();
}
