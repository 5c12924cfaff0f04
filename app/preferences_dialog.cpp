// Edit ▸ Preferences: the emulator command of Export and Run, with a line
// under it that shows how the command will be split, so that a quoting
// mistake shows before F5 is pressed.

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/dialogs.hpp"
#include "rules/emulator_command.hpp"

namespace brakmoor {

namespace {

// "Runs for room 0: emu -run <file>", or why the line cannot be run.
QString split_preview(const QString& line) {
  const EmulatorCommand command = emulator_command(line.toStdString(), "<file>", 0);
  if (!command.ok()) return QStringLiteral("Cannot run: %1").arg(QString::fromStdString(command.error));
  QStringList words;
  for (const std::string& argument : command.arguments) {
    QString word = QString::fromStdString(argument);
    if (word.isEmpty() || word.contains(' ')) word = '[' + word + ']';
    words << word;
  }
  return QStringLiteral("Runs for room 0: %1").arg(words.join(' '));
}

}  // namespace

std::optional<Preferences> QtDialogs::edit_preferences(QWidget* owner, const Preferences& current,
                                                       const QString& overriding_command) {
  QDialog dialog(owner);
  dialog.setWindowTitle(QStringLiteral("Preferences"));
  dialog.setMinimumWidth(560);
  auto* stack = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout();
  stack->addLayout(form);

  auto* command = new QLineEdit(current.emulator_command, &dialog);
  command->setObjectName("emulator_command");
  command->setPlaceholderText(QStringLiteral("atari800 -run {file}"));
  form->addRow(QStringLiteral("Emulator command:"), command);

  auto* explanation = new QLabel(
      QStringLiteral("File ▸ Export and Run (F5) exports the pyramid to a play-test file and runs this "
                     "command. {file} stands for that file and {room} for the current room's number. "
                     "Quotes group words; the command is run without a shell."),
      &dialog);
  explanation->setWordWrap(true);
  form->addRow(QString(), explanation);
  auto* preview = new QLabel(&dialog);
  preview->setObjectName("emulator_preview");
  preview->setTextInteractionFlags(Qt::TextSelectableByMouse);
  form->addRow(QString(), preview);
  const auto show_preview = [preview](const QString& line) {
    preview->setText(line.trimmed().isEmpty() ? QString() : split_preview(line));
  };
  QObject::connect(command, &QLineEdit::textChanged, &dialog, show_preview);
  show_preview(command->text());

  if (!overriding_command.isEmpty()) {
    auto* note = new QLabel(
        QStringLiteral("BRAKMOOR_EMULATOR is set: Export and Run uses \"%1\" in place of this command.")
            .arg(overriding_command),
        &dialog);
    note->setWordWrap(true);
    stack->addWidget(note);
  }

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  stack->addWidget(buttons);

  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return Preferences{command->text().trimmed()};
}

}  // namespace brakmoor
