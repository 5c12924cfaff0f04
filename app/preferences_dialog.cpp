// Edit ▸ Preferences: the emulator command of Export and Run, with a line
// under it that shows how the command will be split, so that a quoting
// mistake shows before F5 is pressed.

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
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

// "Runs for room 0: emu -run <file>", or why the line cannot be run.
QString split_preview(const EmulatorCommand& command) {
  if (!command.ok()) return QStringLiteral("Cannot run: %1").arg(QString::fromStdString(command.error));
  std::string words;
  for (const std::string& argument : command.arguments) {
    if (!words.empty()) words += ' ';
    const bool grouped = argument.empty() || argument.find(' ') != std::string::npos;
    words += grouped ? '[' + argument + ']' : argument;
  }
  return QStringLiteral("Runs for room 0: %1").arg(QString::fromStdString(printable(words, PREVIEW_CHARS)));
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
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  // A command too long to be one is refused: OK stays off and the preview says why.
  const auto show_preview = [preview, buttons](const QString& line) {
    preview->setText(line.trimmed().isEmpty()
                         ? QString()
                         : split_preview(emulator_command(line.toStdString(), "<file>", 0)));
    buttons->button(QDialogButtonBox::Ok)->setEnabled(!emulator_command_too_long(line.toStdString()));
  };
  QObject::connect(command, &QLineEdit::textChanged, &dialog, show_preview);

  if (!overriding_command.isEmpty()) {
    auto* note = new QLabel(
        QStringLiteral("BRAKMOOR_EMULATOR is set: Export and Run uses %1 in place of this command.")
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
