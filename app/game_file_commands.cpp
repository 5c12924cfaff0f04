// The File menu's commands for the game: the original game file's import,
// which the settings remember for the next start, the rooms of a game file
// opened as a pyramid, and the new game file's export.

#include <QAction>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QSettings>
#include <exception>
#include <filesystem>
#include <system_error>

#include "app/local_path.hpp"
#include "app/tile_map_editor.hpp"
#include "export/game_file.hpp"
#include "export/game_rooms.hpp"
#include "export/original_game.hpp"
#include "model/file_io.hpp"

namespace brakmoor {

namespace {

const FileType XEX_FILES{QString::fromLatin1(QT_TRANSLATE_NOOP("QtDialogs", "XEX Files")),
                         QStringLiteral("*.xex")};
// The original game file last imported, and its size and time of change
// then, by which the next start tells that it was changed.
const QString ORIGINAL_PATH_KEY = QStringLiteral("original_game/path");
const QString ORIGINAL_SIZE_KEY = QStringLiteral("original_game/size");
const QString ORIGINAL_MODIFIED_KEY = QStringLiteral("original_game/modified");

// What to do when the original game file cannot be used.
QString import_again() {
  return TileMapEditor::tr("import it again with File ▸ Import Original XEX File");
}

// The most unreadable rooms the question lists one by one.
constexpr std::size_t LISTED_PROBLEMS = 12;

QString problem_list(const std::vector<GameFileProblem>& problems) {
  QStringList lines;
  for (std::size_t i = 0; i < problems.size() && i < LISTED_PROBLEMS; ++i)
    lines << QString::fromStdString(problems[i].message());
  if (problems.size() > LISTED_PROBLEMS)
    lines << TileMapEditor::tr("and %1 more").arg(problems.size() - LISTED_PROBLEMS);
  return lines.join('\n');
}

std::optional<FileStatus> status_if_regular(const std::filesystem::path& path) {
  try {
    return regular_file_status(path);
  } catch (const FileError&) {
    return std::nullopt;
  }
}

}  // namespace

void TileMapEditor::open_game_file() {
  choose_and_open(tr("opening a game file"), tr("Open Game File"), XEX_FILES,
                  &TileMapEditor::read_game);
}

bool TileMapEditor::open_game(const std::filesystem::path& path) {
  return open_with(tr("opening a game file"), path, &TileMapEditor::read_game);
}

bool TileMapEditor::read_game(const std::filesystem::path& path) {
  FileContents contents;
  try {
    contents = read_game_file(path);
  } catch (const std::exception& e) {
    dialogs_->show_error(&root_, tr("Import Error"),
                         tr("Couldn't open file. Error: %1").arg(QString::fromUtf8(e.what())));
    return false;
  }
  GameRooms rooms = read_game_rooms(
      {reinterpret_cast<const std::uint8_t*>(contents.bytes.data()), contents.bytes.size()});
  if (!rooms.any_read()) {
    dialogs_->show_error(
        &root_, tr("Import Error"),
        tr("The rooms of %1 cannot be read: %2")
            .arg(path_text(path), QString::fromStdString(rooms.problems.front().message())));
    return false;
  }
  QStringList left_empty;
  for (const GameFileProblem& problem : rooms.problems)
    left_empty << QString::number(*problem.room);
  if (!rooms.complete() &&
      !dialogs_->ask_yes_no(&root_, tr("Open Game File"),
                            tr("%1 of the rooms of %2 cannot be read:\n\n%3\n\n"
                               "Open the other rooms, with these left empty?")
                                .arg(rooms.problems.size())
                                .arg(path_text(path), problem_list(rooms.problems)),
                            DefaultAnswer::yes))
    return false;

  // A binary load file, or its rooms could not have been read.
  OriginalGame original = original_game_from(std::move(contents), shown_path(path));
  replace_rooms(std::move(rooms.pyramid));
  original_xex_ = std::move(original.bytes);
  original_file_ = original.file;
  original_notice_.clear();
  remember_original_game(path);
  export_action_->setEnabled(true);
  QString message = tr("Rooms read from %1, which the export now appends to").arg(path_text(path));
  if (!left_empty.isEmpty())
    message += tr("; left empty: rooms %1").arg(left_empty.join(QStringLiteral(", ")));
  show_message(message);
  return true;
}

void TileMapEditor::import_original_XEX_file() {
  const std::optional<std::filesystem::path> path =
      chosen_path(dialogs_->open_file(&root_, tr("Open original XEX file"), XEX_FILES));
  if (!path) return;
  open_original_game(*path);
  // Enabled even after a failed read; the export then says that no original was read.
  export_action_->setEnabled(true);
}

bool TileMapEditor::open_original_game(const std::filesystem::path& path) {
  try {
    // Refused unless it is a binary load file; a refused file keeps the earlier one.
    OriginalGame original = read_original_game(path);
    original_xex_ = std::move(original.bytes);
    original_file_ = original.file;
  } catch (const std::exception& e) {
    dialogs_->show_error(&root_, tr("Import Error"),
                         tr("Couldn't open file. Error: %1").arg(QString::fromUtf8(e.what())));
    return false;
  }
  original_notice_.clear();
  remember_original_game(path);
  export_action_->setEnabled(true);
  show_message(tr("Original game file read from %1").arg(path_text(path)));
  return true;
}

void TileMapEditor::remember_original_game(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  settings_->setValue(ORIGINAL_PATH_KEY, path_setting(error ? path : absolute));
  const std::optional<FileStatus> status = status_if_regular(path);
  settings_->setValue(ORIGINAL_SIZE_KEY, status ? static_cast<qint64>(status->size) : -1);
  settings_->setValue(ORIGINAL_MODIFIED_KEY,
                      static_cast<qint64>(status ? status->modified_nsecs / 1'000'000 : -1));
  settings_->sync();
}

void TileMapEditor::restore_original_game() {
  const std::filesystem::path path = path_of_setting(settings_->value(ORIGINAL_PATH_KEY));
  if (path.empty()) return;
  // The path stays remembered when the file is missing: it may be on a
  // drive that is not mounted now.
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    original_notice_ =
        tr("The original game file %1 is gone: %2").arg(path_text(path), import_again());
  } else {
    const std::optional<FileStatus> status = status_if_regular(path);
    const bool changed = status && (static_cast<qint64>(status->size) !=
                                        settings_->value(ORIGINAL_SIZE_KEY).toLongLong() ||
                                    status->modified_nsecs / 1'000'000 !=
                                        settings_->value(ORIGINAL_MODIFIED_KEY).toLongLong());
    try {
      // The same check as an import: nothing that is no binary load file
      // (a folder, a FIFO in its place) is taken in.
      OriginalGame original = read_original_game(path);
      original_xex_ = std::move(original.bytes);
      original_file_ = original.file;
      export_action_->setEnabled(true);
      if (changed) {
        original_notice_ = tr("The original game file %1 has changed since it was imported; the "
                              "export uses it as it is now")
                               .arg(path_text(path));
        remember_original_game(path);
      }
    } catch (const std::exception& e) {
      original_notice_ = tr("The original game file was not read: %1; %2")
                             .arg(QString::fromUtf8(e.what()), import_again());
    }
  }
}

std::optional<Bytes> TileMapEditor::exported_game() {
  // The whole file is made before anything is written, so a room that cannot
  // be encoded, or a pyramid too large for the game, stops the export with
  // nothing written.
  if (original_xex_.empty()) {
    dialogs_->show_error(
        &root_, tr("Export Error"),
        tr("No original game file has been imported: choose your copy of the "
           "game with File ▸ Import Original XEX File first.\n\nNothing was written."));
    return std::nullopt;
  }
  ExportResult result = export_pyramid(rooms(), original_xex_);
  if (!result.ok()) {
    dialogs_->show_error(&root_, tr("Export Error"),
                         tr("The export stopped: %1\n\nNothing was written.")
                             .arg(QString::fromStdString(result.error->message())));
    return std::nullopt;
  }
  return std::move(result.bytes);
}

void TileMapEditor::export_final_XEX_file() {
  const std::optional<Bytes> game = exported_game();
  if (!game) return;
  SaveOptions options;
  // The original game file is refused before the dialog asks to replace it.
  options.refuse = [this](const QString& chosen) {
    if (!original_file_ || identity_of(local_path(chosen)) != original_file_) return QString();
    return tr("%1 is the original game file that the export reads. The export never writes over "
              "it: choose another name for the new game file.")
        .arg(QFileInfo(chosen).fileName());
  };
  const std::optional<std::filesystem::path> path = chosen_path(dialogs_->save_file(
      &root_, tr("Save new XEX file"), XEX_FILES, QStringLiteral(".xex"), options));
  if (!path) return;
  try {
    write_game_file(*path, *game, original_file_);
    dialogs_->show_info(&root_, tr("Export Successful"), tr("New file created."));
  } catch (const std::exception& e) {
    dialogs_->show_error(
        &root_, tr("Export Error"),
        tr("The new game file could not be written: %1").arg(QString::fromUtf8(e.what())));
  }
}

}  // namespace brakmoor
