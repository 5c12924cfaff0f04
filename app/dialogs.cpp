/*
 * Puts up each modal dialog as a Qt box that blocks until answered, then turns Qt's result into a
 * plain value, with an empty optional standing for a cancel. The two file choosers share one path:
 * they start in the folder kept for the file type, run the dialog through the same helper, and
 * store the folder of the chosen file afterwards. That folder lives in settings_, which may stay
 * null; the choosers then work without a memory. Saving adds a loop that asks again until the name
 * is accepted or the user gives up.
 */
#include "app/dialogs.hpp"

#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

namespace brakmoor {

namespace {
constexpr int CHOICE_DIALOG_WIDTH = 560;
}  // namespace

namespace {

// "JSON Files (*.json)" in the user's language.
QString filter_of(const FileType& type) {
  // The description is looked up at run time in the QtDialogs context, and the English text comes
  // back when no translation is loaded. The pattern stays outside the lookup.
  return QtDialogs::tr(type.description.toUtf8().constData()) + " (" + type.pattern + ")";
}

// An accepted dialog with an empty selection counts as cancelled, so callers never receive an
// empty path.
std::optional<QString> run_file_dialog(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty() || chosen.front().isEmpty()) return std::nullopt;
  return chosen.front();
}

}  // namespace

QString QtDialogs::last_folder(const FileType& type) const {
  if (settings_ == nullptr) return {};
  // Keyed by the untranslated description, e.g. "folders/JSON Files", so a change of language
  // keeps the folder. A type not used before gives an empty string.
  return settings_->value(QStringLiteral("folders/") + type.description).toString();
}

// A cancelled dialog leaves the earlier folder in place.
void QtDialogs::keep_folder(const FileType& type, const std::optional<QString>& chosen) {
  if (settings_ == nullptr || !chosen) return;
  settings_->setValue(QStringLiteral("folders/") + type.description,
                      QFileInfo(*chosen).absolutePath());
}

std::optional<QString> QtDialogs::open_file(QWidget* owner, const QString& title,
                                            const FileType& type) {
  QFileDialog dialog(owner, title, last_folder(type), filter_of(type));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  std::optional<QString> chosen = run_file_dialog(dialog);
  keep_folder(type, chosen);
  return chosen;
}

std::optional<QString> QtDialogs::save_file(QWidget* owner, const QString& title,
                                            const FileType& type, const QString& default_extension,
                                            const SaveOptions& options) {
  QFileDialog dialog(owner, title, last_folder(type), filter_of(type));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  QString suffix = default_extension;
  // ".json" becomes "json"; only one leading dot is dropped.
  if (suffix.startsWith('.')) suffix.remove(0, 1);
  dialog.setDefaultSuffix(suffix);
  if (!options.suggested_name.isEmpty()) dialog.selectFile(options.suggested_name);
  // A file that may not be written is refused before the question of
  // replacing it, which is then asked here.
  if (options.refuse) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  std::optional<QString> chosen;
  // Without a refuse callback one pass is enough, as Qt has already asked about replacing. With
  // one, each continue shows the same dialog object again, and cancelling it is the way out.
  for (;;) {
    chosen = run_file_dialog(dialog);
    if (!chosen || !options.refuse) break;
    if (const QString why = options.refuse(*chosen); !why.isEmpty()) {
      QMessageBox::warning(owner, title, why);
      continue;
    }
    if (QFileInfo::exists(*chosen) &&
        QMessageBox::question(
            owner, title,
            tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(*chosen).fileName()),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
      continue;
    break;
  }
  keep_folder(type, chosen);
  return chosen;
}

void QtDialogs::show_info(QWidget* owner, const QString& title, const QString& text) {
  QMessageBox::information(owner, title, text);
}

void QtDialogs::show_error(QWidget* owner, const QString& title, const QString& text) {
  QMessageBox::critical(owner, title, text);
}

bool QtDialogs::ask_yes_no(QWidget* owner, const QString& title, const QString& text,
                           DefaultAnswer default_answer) {
  const auto preset = default_answer == DefaultAnswer::yes ? QMessageBox::Yes : QMessageBox::No;
  // Closing the box with Escape counts as no, whichever button is preset.
  return QMessageBox::question(owner, title, text, QMessageBox::Yes | QMessageBox::No, preset) ==
         QMessageBox::Yes;
}

SaveChoice QtDialogs::ask_save_changes(QWidget* owner, const QString& title, const QString& text) {
  const auto answer = QMessageBox::warning(
      owner, title, text, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
      QMessageBox::Save);
  if (answer == QMessageBox::Save) return SaveChoice::save;
  if (answer == QMessageBox::Discard) return SaveChoice::discard;
  // Escape or closing the window also lands here, so unsaved changes are not discarded by it.
  return SaveChoice::cancel;
}

std::optional<int> QtDialogs::ask_choice(QWidget* owner, const QString& title, const QString& text,
                                         const QStringList& items, const QString& accept,
                                         const QString& reject) {
  QInputDialog dialog(owner);
  dialog.setWindowTitle(title);
  dialog.setLabelText(text);
  dialog.setComboBoxItems(items);
  dialog.setComboBoxEditable(false);
  dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
  dialog.setOkButtonText(accept);
  dialog.setCancelButtonText(reject);
  // A long question wraps rather than widening the dialog past the screen.
  for (QLabel* label : dialog.findChildren<QLabel*>()) label->setWordWrap(true);
  // The height is taken after wrapping is switched on.
  dialog.resize(CHOICE_DIALOG_WIDTH, dialog.sizeHint().height());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The place is found by text, so of two equal items the first one's place is returned. An empty
  // list gives -1 and thus nothing.
  const qsizetype chosen = items.indexOf(dialog.textValue());
  if (chosen < 0) return std::nullopt;
  return static_cast<int>(chosen);
}

std::optional<int> QtDialogs::ask_integer(QWidget* owner, const QString& title, const QString& text,
                                          int smallest, int largest) {
  bool ok = false;
  // The prompt starts at the smallest value and steps by 1. The flag is needed because the number
  // alone cannot tell a cancel from an entry.
  const int value = QInputDialog::getInt(owner, title, text, smallest, smallest, largest, 1, &ok);
  if (!ok) return std::nullopt;
  return value;
}

}  // namespace brakmoor
