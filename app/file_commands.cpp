// The File menu's commands for the pyramid file: load, save, recent files.

#include <QAction>
#include <QFile>
#include <QSettings>
#include <QMainWindow>
#include <QMenu>
#include <exception>
#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "app/tile_map_editor.hpp"
#include "app/local_path.hpp"
#include "export/original_game.hpp"
#include "model/constants.hpp"
#include "model/file_io.hpp"
#include "model/pyramid_file.hpp"

namespace brakmoor {

namespace {

const FileType JSON_FILES{QString::fromLatin1(QT_TRANSLATE_NOOP("QtDialogs", "JSON Files")),
                          QStringLiteral("*.json")};
const QString RECENT_FILES_KEY = QStringLiteral("recent_files");
const QString LAST_ROOMS_KEY = QStringLiteral("last_rooms");
constexpr int MAX_RECENT_FILES = 10;

QString error_text(const std::exception& error) { return QString::fromUtf8(error.what()); }

// A pyramid file as the key of the rooms last shown: its absolute path.
QString room_key(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return QFile::decodeName((error ? path : absolute).c_str());
}

}  // namespace

std::optional<std::filesystem::path> TileMapEditor::chosen_path(
    const std::optional<QString>& answer) {
  if (!answer) return std::nullopt;
  try {
    return dialog_path(*answer);
  } catch (const FileError& e) {
    dialogs_->show_error(&root_, tr("Error"), error_text(e));
    return std::nullopt;
  }
}

bool TileMapEditor::save_pyramid() {
  const auto& file = document_.file();
  if (!file) return save_maps_to_file();
  // Another editor or program wrote the file since this one read or wrote
  // it: saving over it would undo that save without a word.
  if (changed_on_disk(*file) &&
      !dialogs_->ask_yes_no(&root_, tr("File Changed on Disk"),
                            tr("%1 has changed on disk since it was loaded or saved here. "
                               "Save over it, and lose those changes?")
                                .arg(path_text(file->filename())))) {
    show_message(tr("Not saved: %1 has changed on disk; Save Pyramid As keeps both")
                     .arg(path_text(file->filename())));
    return false;
  }
  return write_pyramid_to(*file);
}

bool TileMapEditor::changed_on_disk(const std::filesystem::path& file) const {
  if (!disk_status_) return false;
  try {
    return regular_file_status(file) != *disk_status_;
  } catch (const FileError&) {
    return false;  // gone or no longer a file: the save says what it finds
  }
}

void TileMapEditor::note_disk_status(const std::filesystem::path& file) {
  try {
    disk_status_ = regular_file_status(file);
  } catch (const FileError&) {
    disk_status_.reset();
  }
}

bool TileMapEditor::save_maps_to_file() {
  const std::optional<std::filesystem::path> path = chosen_path(
      dialogs_->save_file(&root_, tr("Save Pyramid File"), JSON_FILES, QStringLiteral(".json")));
  if (!path) return false;
  return write_pyramid_to(*path);
}

bool TileMapEditor::write_pyramid_to(const std::filesystem::path& path) {
  try {
    // The user's only copy of the game is never written over, by any name.
    refuse_writing_over_original(original_file_, identity_of(path), shown_path(path));
    save_pyramid_file(path, rooms());
  } catch (const std::exception& e) {
    dialogs_->show_error(&root_, tr("Error"), tr("Failed to save maps: %1").arg(error_text(e)));
    return false;
  }
  note_disk_status(path);
  document_.mark_saved(path);
  remember_recent(path);
  show_message(tr("Room data saved to %1").arg(path_text(path)));
  return true;
}

bool TileMapEditor::maybe_keep_changes(const QString& action) {
  if (!document_.modified()) return true;
  const QString name = document_.file() ? path_text(document_.file()->filename()) : tr("Untitled");
  const SaveChoice choice = dialogs_->ask_save_changes(
      &root_, tr("Unsaved Changes"), tr("Save changes to %1 before %2?").arg(name, action));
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
  if (!maybe_keep_changes(tr("starting a new pyramid"))) return;
  cancel_gesture();
  document_.replace_pyramid(Pyramid::fresh(), std::nullopt);
  disk_status_.reset();
  generate_all_tile_images();
  load_room(0);
  show_message(QString());
}

void TileMapEditor::choose_and_open(const QString& action, const QString& title,
                                    const FileType& type, FileReader read) {
  if (!maybe_keep_changes(action)) return;
  const std::optional<std::filesystem::path> path =
      chosen_path(dialogs_->open_file(&root_, title, type));
  if (path) (this->*read)(*path);
}

bool TileMapEditor::open_with(const QString& action, const std::filesystem::path& path,
                              FileReader read) {
  return maybe_keep_changes(action) && (this->*read)(path);
}

void TileMapEditor::load_maps_from_file() {
  choose_and_open(tr("loading"), tr("Load Pyramid File"), JSON_FILES, &TileMapEditor::read_pyramid);
}

bool TileMapEditor::open_pyramid(const std::filesystem::path& path) {
  return open_with(tr("loading"), path, &TileMapEditor::read_pyramid);
}

bool TileMapEditor::read_pyramid(const std::filesystem::path& path) {
  // Read before the new file's notice records the room shown now.
  const int room = room_last_shown(path);
  try {
    // A file that is refused is refused before anything in the editor changes.
    Pyramid pyramid = load_pyramid_file(path);
    note_disk_status(path);
    document_.replace_pyramid(std::move(pyramid), path);
  } catch (const std::exception& e) {
    dialogs_->show_error(&root_, tr("Error"), tr("Failed to load maps: %1").arg(error_text(e)));
    return false;
  }
  generate_all_tile_images();
  load_room(room);
  remember_recent(path);
  show_message(tr("Pyramid data loaded from %1").arg(path_text(path)));
  return true;
}

int TileMapEditor::room_last_shown(const std::filesystem::path& path) const {
  bool number = false;
  const int room = settings_->value(LAST_ROOMS_KEY).toMap().value(room_key(path)).toInt(&number);
  return number && room >= 0 && room <= MAX_ROOMS ? room : 0;
}

void TileMapEditor::remember_room_shown() {
  if (!document_.file()) return;
  const QString file = room_key(*document_.file());
  QVariantMap rooms = settings_->value(LAST_ROOMS_KEY).toMap();
  if (rooms.value(file) == current_room_id()) return;
  rooms.insert(file, current_room_id());
  // Only the files of the recent list are remembered.
  QStringList recent;
  for (const std::filesystem::path& earlier : recent_files()) recent << room_key(earlier);
  for (auto it = rooms.begin(); it != rooms.end();)
    it = recent.contains(it.key()) || it.key() == file ? std::next(it) : rooms.erase(it);
  settings_->setValue(LAST_ROOMS_KEY, rooms);
}

std::vector<std::filesystem::path> TileMapEditor::recent_files() const {
  // However many the settings file holds (it is the user's to edit), the
  // first ten are the list.
  const QVariantList kept = settings_->value(RECENT_FILES_KEY).toList();
  std::vector<std::filesystem::path> recent;
  for (qsizetype i = 0; i < std::min<qsizetype>(kept.size(), MAX_RECENT_FILES); ++i)
    recent.push_back(path_of_setting(kept[i]));
  return recent;
}

void TileMapEditor::remember_recent(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) absolute = path;
  QVariantList recent{path_setting(absolute)};
  for (const std::filesystem::path& earlier : recent_files())
    if (earlier != absolute && recent.size() < MAX_RECENT_FILES) recent << path_setting(earlier);
  settings_->setValue(RECENT_FILES_KEY, recent);
  rebuild_recent_menu();
}

void TileMapEditor::rebuild_recent_menu() {
  recent_menu_->clear();
  int shown = 0;
  for (const std::filesystem::path& path : recent_files()) {
    // Only files that can be opened now: a file gone, a folder or a FIFO
    // in its place stays in the list for when it is back, but is not shown.
    try {
      regular_file_status(path);
    } catch (const FileError&) {
      continue;
    }
    ++shown;
    QAction* entry = recent_menu_->addAction(
        QStringLiteral("&%1 %2").arg(shown == 10 ? 0 : shown).arg(path_text(path)));
    QObject::connect(entry, &QAction::triggered, context_.get(),
                     [this, path] { open_pyramid(path); });
  }
  recent_menu_->setEnabled(shown > 0);
}

}  // namespace brakmoor
