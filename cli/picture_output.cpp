#include "cli/picture_output.hpp"

#include <QGuiApplication>
#include <cstdio>

#include "model/constants.hpp"

namespace brakmoor::cli {
namespace {

// Qt's notes about its own set-up (no runtime folder and the like) are no
// concern of the tool's user; only its errors reach standard error.
void quiet_qt_messages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::fprintf(stderr, "brakmoor-cli: %s\n", qPrintable(message));
}

}  // namespace

void start_headless_gui() {
  // Kept until the process ends: tearing Qt down among the static destructors
  // is not safe, and the tool exits right after its one job.
  static QGuiApplication* app = nullptr;
  if (app != nullptr) return;
  qInstallMessageHandler(quiet_qt_messages);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "brakmoor-cli";
  static char* argv[] = {name, nullptr};
  app = new QGuiApplication(argc, argv);
}

TileImageCache tile_images_for_width(int tile_width) {
  TileImageCache tiles;
  tiles.generate(tile_width, tile_height_for_width(tile_width));
  return tiles;
}

}  // namespace brakmoor::cli
