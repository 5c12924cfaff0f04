// The File menu's commands: the pyramid file, and the original game file's
// import and the new game file's export.

#include <QAction>
#include <QFile>
#include <QMainWindow>
#include <exception>
#include <filesystem>

#include "app/tile_map_editor.hpp"
#include "export/game_file.hpp"
#include "export/original_game.hpp"
#include "model/file_io.hpp"
#include "model/pyramid_file.hpp"

namespace brakmoor {

namespace {

const FileType JSON_FILES{QStringLiteral("JSON Files"), QStringLiteral("*.json")};
const FileType XEX_FILES{QStringLiteral("XEX Files"), QStringLiteral("*.xex")};

std::filesystem::path file_path(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString error_text(const std::exception& error) { return QString::fromUtf8(error.what()); }

}  // namespace

void TileMapEditor::save_maps_to_file() {
  const std::optional<QString> path =
      dialogs_->save_file(&root_, QStringLiteral("Save Pyramid File"), JSON_FILES,
                          QStringLiteral(".json"));
  if (!path) return;
  try {
    save_pyramid_file(file_path(*path), rooms_);
    dialogs_->show_info(&root_, QStringLiteral("Success"),
                        QStringLiteral("Room data saved to %1").arg(*path));
  } catch (const std::exception& e) {
    dialogs_->show_error(&root_, QStringLiteral("Error"),
                         QStringLiteral("Failed to save maps: %1").arg(error_text(e)));
  }
}

void TileMapEditor::load_maps_from_file() {
  const std::optional<QString> path =
      dialogs_->open_file(&root_, QStringLiteral("Load Pyramid File"), JSON_FILES);
  if (!path) return;
  try {
    // A file that is refused is refused before anything in the editor changes.
    replace_rooms(load_pyramid_file(file_path(*path)));
    dialogs_->show_info(&root_, QStringLiteral("Success"),
                        QStringLiteral("Pyramid data loaded from %1").arg(*path));
  } catch (const std::exception& e) {
    dialogs_->show_error(&root_, QStringLiteral("Error"),
                         QStringLiteral("Failed to load maps: %1").arg(error_text(e)));
  }
}

void TileMapEditor::import_original_XEX_file() {
  const std::optional<QString> path =
      dialogs_->open_file(&root_, QStringLiteral("Open original XEX file"), XEX_FILES);
  if (!path) return;
  try {
    // Refused unless it is a binary load file; a refused file keeps the earlier one.
    OriginalGame original = read_original_game(file_path(*path));
    original_xex_ = std::move(original.bytes);
    original_file_ = original.file;
  } catch (const std::exception& e) {
    dialogs_->show_error(&root_, QStringLiteral("Import Error"),
                         QStringLiteral("Couldn't open file. Error: %1").arg(error_text(e)));
  }
  // Enabled even after a failed read; the export then says that no original was read.
  export_action_->setEnabled(true);
}

void TileMapEditor::export_final_XEX_file() {
  // The whole file is made before the save dialog, so a room that cannot be
  // encoded, or a pyramid too large for the game, stops the export with nothing written.
  const ExportResult result = export_pyramid(rooms_, original_xex_);
  if (!result.ok()) {
    dialogs_->show_error(
        &root_, QStringLiteral("Export Error"),
        QStringLiteral("The export stopped: %1\n\nNothing was written.")
            .arg(QString::fromStdString(result.error->message())));
    return;
  }
  const std::optional<QString> path = dialogs_->save_file(
      &root_, QStringLiteral("Save new XEX file"), XEX_FILES, QStringLiteral(".xex"));
  if (!path) return;
  try {
    write_game_file(file_path(*path), result.bytes, original_file_);
    dialogs_->show_info(&root_, QStringLiteral("Export Successful"),
                        QStringLiteral("New file created."));
  } catch (const std::exception& e) {
    dialogs_->show_error(&root_, QStringLiteral("Export Error"),
                         QStringLiteral("An unexpected error occurred: %1").arg(error_text(e)));
  }
}

}  // namespace brakmoor
