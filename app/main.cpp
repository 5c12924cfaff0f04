// Editor: the entry point. Creates the main window, builds the editor on it
// and runs the event loop until the window is closed.

#include <QApplication>
#include <QMainWindow>

#include "app/tile_map_editor.hpp"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow root;
  brakmoor::TileMapEditor editor(root);
  return QApplication::exec();
}
