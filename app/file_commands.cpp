// The File menu's commands for the pyramid file: load, save, recent files.

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QMainWindow>
#include <QMenu>
#include <exception>
#include <filesystem>

#include "app/tile_map_editor.hpp"
#include "app/local_path.hpp"
#include "model/file_io.hpp"
#include "model/pyramid_file.hpp"

namespace brakmoor {

namespace {

const FileType JSON_FILES{QStringLiteral("JSON Files"), QStringLiteral("*.json")};
const QString RECENT_FILES_KEY = QStringLiteral("recent_files");
constexpr int MAX_RECENT_FILES = 10;

QString error_text(const std::exception& error) { return QString::fromUtf8(error.what()); }

}  // namespace

bool TileMapEditor::save_pyramid() {
  if (const auto& file = document_.file()) return write_pyramid_to(QFile::decodeName(file->string().c_str()));
  return save_maps_to_file();
}

bool TileMapEditor::save_maps_to_file() {
  const std::optional<QString> path =
      dialogs_->save_file(&root_, QStringLiteral("Save Pyramid File"), JSON_FILES,
                          QStringLiteral(".json"));
  if (!path) return false;
  return write_pyramid_to(*path);
}

bool TileMapEditor::write_pyramid_to(const QString& path) {
  try {
    save_pyramid_file(local_path(path), rooms());
  } catch (const std::exception& e) {
    dialogs_->show_error(&root_, QStringLiteral("Error"),
                         QStringLiteral("Failed to save maps: %1").arg(error_text(e)));
    return false;
  }
  document_.mark_saved(local_path(path));
  remember_recent(path);
  show_message(QStringLiteral("Room data saved to %1").arg(path));
  return true;
}

bool TileMapEditor::maybe_keep_changes(const QString& action) {
  if (!document_.modified()) return true;
  const QString name = document_.file() ? QFile::decodeName(document_.file()->filename().string().c_str())
                                        : QStringLiteral("Untitled");
  const SaveChoice choice =
      dialogs_->ask_save_changes(&root_, QStringLiteral("Unsaved Changes"),
                                 QStringLiteral("Save changes to %1 before %2?").arg(name, action));
  switch (choice) {
    case SaveChoice::save:
      return save_pyramid();
    case SaveChoice::discard:
      return true;
    case SaveChoice::cancel:
      break;
  }
  return false;
}

void TileMapEditor::new_pyramid() {
  if (!maybe_keep_changes(QStringLiteral("starting a new pyramid"))) return;
  cancel_gesture();
  document_.replace_pyramid(Pyramid::fresh(), std::nullopt);
  generate_all_tile_images();
  load_room(0);
  show_message(QString());
}

void TileMapEditor::load_maps_from_file() {
  if (!maybe_keep_changes(QStringLiteral("loading"))) return;
  const std::optional<QString> path =
      dialogs_->open_file(&root_, QStringLiteral("Load Pyramid File"), JSON_FILES);
  if (!path) return;
  read_pyramid(*path);
}

bool TileMapEditor::open_pyramid(const QString& path) {
  if (!maybe_keep_changes(QStringLiteral("loading"))) return false;
  return read_pyramid(path);
}

bool TileMapEditor::read_pyramid(const QString& path) {
  try {
    // A file that is refused is refused before anything in the editor changes.
    Pyramid pyramid = load_pyramid_file(local_path(path));
    document_.replace_pyramid(std::move(pyramid), local_path(path));
  } catch (const std::exception& e) {
    dialogs_->show_error(&root_, QStringLiteral("Error"),
                         QStringLiteral("Failed to load maps: %1").arg(error_text(e)));
    return false;
  }
  generate_all_tile_images();
  load_room(current_room_id());
  remember_recent(path);
  show_message(QStringLiteral("Pyramid data loaded from %1").arg(path));
  return true;
}

QStringList TileMapEditor::recent_files() const {
  // However many the settings file holds (it is the user's to edit), the
  // first ten are the list.
  return settings_->value(RECENT_FILES_KEY).toStringList().mid(0, MAX_RECENT_FILES);
}

void TileMapEditor::remember_recent(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList recent = recent_files();
  recent.removeAll(absolute);
  recent.prepend(absolute);
  while (recent.size() > MAX_RECENT_FILES) recent.removeLast();
  settings_->setValue(RECENT_FILES_KEY, recent);
  rebuild_recent_menu();
}

void TileMapEditor::rebuild_recent_menu() {
  recent_menu_->clear();
  int shown = 0;
  for (const QString& path : recent_files()) {
    // Only files that can be opened now: a file gone, a folder or a FIFO
    // in its place stays in the list for when it is back, but is not shown.
    try {
      regular_file_status(local_path(path));
    } catch (const FileError&) {
      continue;
    }
    ++shown;
    QAction* entry =
        recent_menu_->addAction(QStringLiteral("&%1 %2").arg(shown == 10 ? 0 : shown).arg(path_text(local_path(path))));
    QObject::connect(entry, &QAction::triggered, context_.get(), [this, path] { open_pyramid(path); });
  }
  recent_menu_->setEnabled(shown > 0);
}

}  // namespace brakmoor
