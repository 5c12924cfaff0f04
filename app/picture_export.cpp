// File ▸ Export Picture: the current room or the whole pyramid as a PNG
// file, drawn by the same core code as `brakmoor-cli render` and `map` and
// at their default tile widths, so that the files are the same.

#include <QMainWindow>
#include <exception>

#include "app/local_path.hpp"
#include "app/tile_map_editor.hpp"
#include "export/original_game.hpp"
#include "model/file_io.hpp"
#include "render/png_file.hpp"
#include "render/room_picture.hpp"
#include "render/room_render.hpp"
#include "render/scaled_tiles.hpp"

namespace brakmoor {

namespace {

// QT_TRANSLATE_NOOP only marks the label for the translators and yields the English text, so this
// constant holds the untranslated string.
const FileType PNG_FILES{QString::fromLatin1(QT_TRANSLATE_NOOP("QtDialogs", "PNG Images")),
                         QStringLiteral("*.png")};

}  // namespace

// Level and room are read before the dialog opens, so title, suggested name and picture agree. The
// lambda may capture both by reference because save_picture() calls it before returning.
void TileMapEditor::export_room_picture() {
  const int level = view_level_from_text(level_view().toStdString());
  const int room = current_room_id();
  save_picture(tr("Export Picture of Room %1").arg(room), tr("Room %1").arg(room),
               QStringLiteral("room-%1.png").arg(room), [&] {
                 return room_picture(render_room_grid(rooms(), room, level),
                                     tile_images_for_width(ROOM_PICTURE_TILE_WIDTH));
               });
}

void TileMapEditor::export_pyramid_picture() {
  const int level = view_level_from_text(level_view().toStdString());
  save_picture(
      tr("Export Picture of the Pyramid"), tr("The pyramid"), QStringLiteral("pyramid.png"), [&] {
        return pyramid_map_picture(rooms(), level, tile_images_for_width(MAP_PICTURE_TILE_WIDTH));
      });
}

// Shared end of both exports. Nothing is drawn until a path is chosen, and a cancelled dialog
// returns without a message. Since draw() runs inside the try, a failure to render is reported
// like a failed write, and it happens before save_png() is entered.
void TileMapEditor::save_picture(const QString& title, const QString& what,
                                 const QString& suggested_name,
                                 const std::function<PixelImage()>& draw) {
  SaveOptions options;
  options.suggested_name = suggested_name;
  const std::optional<std::filesystem::path> path =
      chosen_path(dialogs_->save_file(&root_, title, PNG_FILES, QStringLiteral(".png"), options));
  if (!path) return;
  try {
    // Must come before save_png(): an exception thrown here skips the drawing and the write and
    // ends in the error dialog below.
    refuse_writing_over_original(original_file_, identity_of(*path), shown_path(*path));
    save_png(*path, draw());
  } catch (const std::exception& e) {
    dialogs_->show_error(&root_, tr("Error"),
                         tr("Failed to save the picture: %1").arg(QString::fromUtf8(e.what())));
    return;
  }
  // Both texts go into one arg() call, so a "%1" or "%2" inside the path is not taken for a
  // placeholder.
  show_message(tr("%1 saved as a picture to %2").arg(what, path_text(*path)));
}

}  // namespace brakmoor
