// Edit ▸ Preferences: the emulator command of Export and Run, with a line
// under it that shows how the command will be split for the current room,
// so that a quoting mistake shows before F5 is pressed; Browse picks the
// emulator's program, Test runs the command on the last export.

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs.hpp"
#include "model/message_text.hpp"
#include "rules/emulator_command.hpp"

namespace brakmoor {

namespace {

// The most characters of the split command the preview shows.
constexpr std::size_t PREVIEW_CHARS = 200;

// "Runs for room 7: emu -run <file>", or why the line cannot be run.
QString split_preview(const EmulatorCommand& command, int room) {
  if (!command.ok())
    return QtDialogs::tr("Cannot run: %1").arg(QString::fromStdString(command.error));
  std::string words;
  for (const std::string& argument : command.arguments) {
    if (!words.empty()) words += ' ';
    const bool grouped = argument.empty() || argument.find(' ') != std::string::npos;
    words += grouped ? '[' + argument + ']' : argument;
  }
  return QtDialogs::tr("Runs for room %1: %2")
      .arg(room)
      .arg(QString::fromStdString(printable(words, PREVIEW_CHARS)));
}

// The command line with its program replaced, quoted when it holds blanks;
// the rest of the line stays ("-run {file}" for a line that had none).
QString with_program(const QString& line, const QString& program) {
  const QString quoted = program.contains(' ') ? '"' + program + '"' : program;
  const EmulatorCommand old = emulator_command(line.toStdString(), "{file}", 0);
  if (line.trimmed().isEmpty() || !old.ok()) return quoted + QStringLiteral(" -run {file}");
  // The first word as the line wrote it, quotes and all, is what goes.
  const QString trimmed = line.trimmed();
  qsizetype end = 0;
  const QChar first = trimmed.front();
  if (first == '"' || first == '\'') {
    end = trimmed.indexOf(first, 1);
    end = end < 0 ? trimmed.size() : end + 1;
  } else {
    end = trimmed.indexOf(' ');
    if (end < 0) end = trimmed.size();
  }
  return quoted + trimmed.mid(end);
}

}  // namespace

std::optional<Preferences> QtDialogs::edit_preferences(QWidget* owner, const Preferences& current,
                                                       const QString& overriding_command,
                                                       const PreferencesContext& context) {
  QDialog dialog(owner);
  dialog.setWindowTitle(tr("Preferences"));
  dialog.setMinimumWidth(560);
  auto* stack = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout();
  stack->addLayout(form);

  auto* command = new QLineEdit(current.emulator_command, &dialog);
  command->setObjectName("emulator_command");
  command->setPlaceholderText(QStringLiteral("atari800 -run {file}"));
  auto* browse = new QPushButton(tr("Browse..."), &dialog);
  browse->setObjectName("emulator_browse");
  auto* test = new QPushButton(tr("Test"), &dialog);
  test->setObjectName("emulator_test");
  test->setEnabled(static_cast<bool>(context.test));
  test->setToolTip(context.test
                       ? tr("Runs the command on the last export, %1").arg(context.last_export)
                       : tr("Export and Run (F5) makes the play-test file this runs"));
  auto* command_row = new QHBoxLayout();
  command_row->addWidget(command, 1);
  command_row->addWidget(browse);
  command_row->addWidget(test);
  form->addRow(tr("Emulator command:"), command_row);
  QObject::connect(browse, &QPushButton::clicked, &dialog, [&dialog, command] {
    const QString program = QFileDialog::getOpenFileName(&dialog, tr("Emulator Program"));
    if (!program.isEmpty()) command->setText(with_program(command->text(), program));
  });

  auto* explanation = new QLabel(
      tr("File ▸ Export and Run (F5) exports the pyramid to a play-test file and runs this "
         "command. {file} stands for that file and {room} for the current room's number. "
         "Quotes group words; the command is run without a shell."),
      &dialog);
  explanation->setWordWrap(true);
  form->addRow(QString(), explanation);
  auto* preview = new QLabel(&dialog);
  preview->setObjectName("emulator_preview");
  preview->setTextInteractionFlags(Qt::TextSelectableByMouse);
  form->addRow(QString(), preview);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  // A command too long to be one is refused: OK stays off and the preview says why.
  const int room = context.room;
  //: Stands in the preview for the game file the export writes.
  const std::string exported_file = QtDialogs::tr("<file>").toStdString();
  const auto show_preview = [preview, buttons, room, exported_file](const QString& line) {
    preview->setText(
        line.trimmed().isEmpty()
            ? QString()
            : split_preview(emulator_command(line.toStdString(), exported_file, room), room));
    buttons->button(QDialogButtonBox::Ok)
        ->setEnabled(!emulator_command_too_long(line.toStdString()));
  };
  if (context.test)
    QObject::connect(test, &QPushButton::clicked, &dialog, [preview, command, &context] {
      preview->setText(context.test(command->text()));
    });
  QObject::connect(command, &QLineEdit::textChanged, &dialog, show_preview);

  if (!overriding_command.isEmpty()) {
    auto* note =
        new QLabel(tr("BRAKMOOR_EMULATOR is set: Export and Run uses %1 in place of this command.")
                       .arg(QString::fromStdString(quote(overriding_command.toStdString()))),
                   &dialog);
    note->setWordWrap(true);
    stack->addWidget(note);
  }

  show_preview(command->text());
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  stack->addWidget(buttons);

  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return Preferences{command->text().trimmed()};
}

}  // namespace brakmoor
