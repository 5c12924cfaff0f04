// Export and Run: the play-test in one key. The pyramid is exported as File ▸
// Export XEX File exports it, into a file of the editor's own in the cache
// folder, and the emulator command from Preferences is started on it. The
// editor does not wait for the emulator; it only learns whether it started.

#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <exception>

#include "app/local_path.hpp"
#include "app/tile_map_editor.hpp"
#include "export/game_file.hpp"
#include "model/message_text.hpp"
#include "rules/emulator_command.hpp"

namespace brakmoor {

namespace {

const QString EMULATOR_COMMAND_KEY = QStringLiteral("play_test/emulator_command");
// Set, it replaces the command of Preferences: scripts and tests choose the emulator.
constexpr const char* EMULATOR_VARIABLE = "BRAKMOOR_EMULATOR";
const QString PLAY_TEST_FILE_NAME = QStringLiteral("play-test.xex");
// The most characters of the program's name a message shows.
constexpr std::size_t PROGRAM_SHOWN_CHARS = 200;

QString program_text(const EmulatorCommand& command) {
  return QString::fromStdString(printable(command.arguments.front(), PROGRAM_SHOWN_CHARS));
}
// The emulator Export and Run uses out of the box, when it is installed.
const QString PROPOSED_EMULATOR = QStringLiteral("atari800");
const QString PROPOSED_EMULATOR_COMMAND = QStringLiteral("atari800 -run {file}");

}  // namespace

QString TileMapEditor::proposed_emulator() const {
  return emulator_folders_.isEmpty()
             ? QStandardPaths::findExecutable(PROPOSED_EMULATOR)
             : QStandardPaths::findExecutable(PROPOSED_EMULATOR, emulator_folders_);
}

bool TileMapEditor::emulator_is_proposed() const {
  return qEnvironmentVariable(EMULATOR_VARIABLE).trimmed().isEmpty() &&
         settings_->value(EMULATOR_COMMAND_KEY).toString().trimmed().isEmpty() &&
         !proposed_emulator().isEmpty();
}

QString TileMapEditor::emulator_command_line() const {
  const QString overriding = qEnvironmentVariable(EMULATOR_VARIABLE);
  if (!overriding.trimmed().isEmpty()) return overriding;
  if (emulator_is_proposed()) return PROPOSED_EMULATOR_COMMAND;
  return settings_->value(EMULATOR_COMMAND_KEY).toString();
}

QString TileMapEditor::play_test_file() const {
  const QString folder = cache_folder_.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                             : cache_folder_;
  return QDir(folder).filePath(PLAY_TEST_FILE_NAME);
}

TileMapEditor::EmulatorStart TileMapEditor::start_emulator(const QString& line,
                                                           const QString& file) const {
  EmulatorStart start;
  EmulatorCommand command =
      emulator_command(line.toStdString(), file.toStdString(), current_room_id());
  // The proposed command runs the atari800 that was found.
  if (emulator_is_proposed() && command.ok())
    command.arguments.front() = proposed_emulator().toStdString();
  if (!command.ok()) {
    start.error = tr("The emulator command %1 cannot be run: %2.\n\n"
                     "Edit ▸ Preferences sets the command.")
                      .arg(QString::fromStdString(quote(line.toStdString())),
                           QString::fromStdString(command.error));
    return start;
  }
  start.program = program_text(command);
  QProcess emulator;
  emulator.setProgram(QString::fromStdString(command.arguments.front()));
  QStringList arguments;
  for (std::size_t i = 1; i < command.arguments.size(); ++i)
    arguments << QString::fromStdString(command.arguments[i]);
  emulator.setArguments(arguments);
  // Started on its own, with no shell: the editor goes on at once and the
  // emulator outlives it.
  if (!emulator.startDetached()) {
    start.error = tr("The emulator %1 could not be started (%2).\n\nThe command was %3; "
                     "Edit ▸ Preferences sets it.")
                      .arg(start.program, emulator.errorString(),
                           QString::fromStdString(quote(line.toStdString())));
    return start;
  }
  start.started = true;
  return start;
}

bool TileMapEditor::show_preferences() {
  Preferences current{settings_->value(EMULATOR_COMMAND_KEY).toString()};
  // With none set, the dialog proposes the installed atari800, which F5 runs meanwhile.
  if (current.emulator_command.trimmed().isEmpty() && !proposed_emulator().isEmpty())
    current.emulator_command = PROPOSED_EMULATOR_COMMAND;
  const QString overriding = qEnvironmentVariable(EMULATOR_VARIABLE).trimmed();
  PreferencesContext context;
  context.room = current_room_id();
  if (QFileInfo::exists(play_test_file())) {
    context.last_export = play_test_file();
    // Test runs the command being edited on the last export, for the current room.
    context.test = [this](const QString& line) {
      const EmulatorStart start = start_emulator(line, play_test_file());
      return start.started ? tr("Started %1 on %2").arg(start.program, play_test_file())
                           : start.error;
    };
  }
  const std::optional<Preferences> edited =
      dialogs_->edit_preferences(&root_, current, overriding, context);
  if (!edited) return false;
  settings_->setValue(EMULATOR_COMMAND_KEY, edited->emulator_command.trimmed());
  settings_->sync();
  return true;
}

void TileMapEditor::export_and_run() {
  show_message(QString());  // the last run's message would tell of a run that is not this one
  // With no emulator to run, the key leads to where one is set.
  if (emulator_command_line().trimmed().isEmpty() && !show_preferences()) return;
  const QString line = emulator_command_line();
  if (line.trimmed().isEmpty()) return;

  const std::optional<Bytes> game = exported_game();
  if (!game) return;
  const QString file = play_test_file();
  try {
    // The editor's own file, replaced whole on every run: an emulator still
    // running the last one keeps reading the file it opened. Never the original.
    QDir().mkpath(QFileInfo(file).absolutePath());
    write_game_file(local_path(file), *game, original_file_);
  } catch (const std::exception& e) {
    dialogs_->show_error(
        &root_, tr("Export and Run"),
        tr("The play-test file could not be written: %1").arg(QString::fromUtf8(e.what())));
    return;
  }

  const bool proposed = emulator_is_proposed();
  const EmulatorStart start = start_emulator(line, file);
  if (!start.started) {
    dialogs_->show_error(&root_, tr("Export and Run"), start.error);
    return;
  }
  QString message = tr("Exported to %1 and started %2 on room %3")
                        .arg(path_text(local_path(file)), start.program)
                        .arg(current_room_id());
  if (proposed)
    message +=
        tr(" (\"%1\", as no emulator command is set; Edit ▸ Preferences sets one)").arg(line);
  show_message(message);
}

}  // namespace brakmoor
