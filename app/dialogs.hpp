#pragma once
// Every modal dialog the editor shows goes through this interface, so that
// tests can answer them without a screen. QtDialogs shows the real ones.

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QSettings;
class QWidget;

namespace brakmoor {

// One entry of a file dialog's type list, e.g. {"JSON Files", "*.json"}.
struct FileType {
  // In English, marked for translation (QT_TRANSLATE_NOOP in the context
  // QtDialogs): the remembered folders are keyed by it in every language,
  // and the file dialog shows it translated.
  QString description;
  QString pattern;
};

// Which answer of a yes/no question Enter gives.
enum class DefaultAnswer { no, yes };

// The answer to "Save changes to … before …?".
enum class SaveChoice { save, discard, cancel };

// What Edit ▸ Preferences sets.
struct Preferences {
  // The play-test's emulator: a command line with the placeholders {file}
  // and {room}, run without a shell.
  QString emulator_command;
  bool operator==(const Preferences&) const = default;
};

// What the Preferences dialog shows the command with: the room it would
// run for, and the last play-test file with a way to run the command on it.
struct PreferencesContext {
  int room = 0;
  QString last_export;  // empty when there is none yet
  // Starts the command on the last export: what happened, in words.
  std::function<QString(const QString& command)> test;
};

// What a save dialog offers and refuses.
struct SaveOptions {
  QString suggested_name;  // e.g. "room-7.png"
  // Why a chosen file may not be written, or "" when it may.
  std::function<QString(const QString& path)> refuse;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // The chosen existing file, or nothing when cancelled.
  virtual std::optional<QString> open_file(QWidget* owner, const QString& title,
                                           const FileType& type) = 0;
  // The chosen target file, or nothing when cancelled. `default_extension`
  // (".json") is added to a typed name that has none; the dialog offers
  // `options.suggested_name`, and a file that `options.refuse` refuses (its
  // text says why) is refused before the dialog asks to replace it.
  virtual std::optional<QString> save_file(QWidget* owner, const QString& title,
                                           const FileType& type, const QString& default_extension,
                                           const SaveOptions& options = {}) = 0;
  virtual void show_info(QWidget* owner, const QString& title, const QString& text) = 0;
  virtual void show_error(QWidget* owner, const QString& title, const QString& text) = 0;
  // True for yes. No is the default button unless the caller says otherwise,
  // so a hasty Enter changes nothing.
  virtual bool ask_yes_no(QWidget* owner, const QString& title, const QString& text,
                          DefaultAnswer default_answer = DefaultAnswer::no) = 0;
  // Save, Discard or Cancel for unsaved changes; Save is the default button.
  virtual SaveChoice ask_save_changes(QWidget* owner, const QString& title,
                                      const QString& text) = 0;
  // One of `items` by its place, chosen with the `accept` button, or nothing
  // for the `reject` button (or a closed window).
  virtual std::optional<int> ask_choice(QWidget* owner, const QString& title, const QString& text,
                                        const QStringList& items, const QString& accept,
                                        const QString& reject) = 0;
  // A whole number from `smallest` to `largest` inclusive, or nothing when
  // cancelled. Entries outside the bounds are refused by the prompt itself.
  virtual std::optional<int> ask_integer(QWidget* owner, const QString& title, const QString& text,
                                         int smallest, int largest) = 0;
  // The Preferences dialog filled with `current`: the preferences as the
  // user left them, or nothing when cancelled. `overriding_command`, when not
  // empty, is the emulator command that Export and Run uses in place of the
  // one set here (from the environment), which the dialog points out.
  virtual std::optional<Preferences> edit_preferences(QWidget* owner, const Preferences& current,
                                                      const QString& overriding_command,
                                                      const PreferencesContext& context = {}) = 0;
};

class QtDialogs : public Dialogs {
  Q_DECLARE_TR_FUNCTIONS(QtDialogs)

 public:
  // File dialogs then open in the folder last used for their file type, and
  // remember it across runs.
  void remember_folders(QSettings* settings) { settings_ = settings; }

  std::optional<QString> open_file(QWidget* owner, const QString& title,
                                   const FileType& type) override;
  std::optional<QString> save_file(QWidget* owner, const QString& title, const FileType& type,
                                   const QString& default_extension,
                                   const SaveOptions& options = {}) override;
  void show_info(QWidget* owner, const QString& title, const QString& text) override;
  void show_error(QWidget* owner, const QString& title, const QString& text) override;
  bool ask_yes_no(QWidget* owner, const QString& title, const QString& text,
                  DefaultAnswer default_answer = DefaultAnswer::no) override;
  SaveChoice ask_save_changes(QWidget* owner, const QString& title, const QString& text) override;
  std::optional<int> ask_choice(QWidget* owner, const QString& title, const QString& text,
                                const QStringList& items, const QString& accept,
                                const QString& reject) override;
  std::optional<int> ask_integer(QWidget* owner, const QString& title, const QString& text,
                                 int smallest, int largest) override;
  std::optional<Preferences> edit_preferences(QWidget* owner, const Preferences& current,
                                              const QString& overriding_command,
                                              const PreferencesContext& context = {}) override;

 private:
  QString last_folder(const FileType& type) const;
  void keep_folder(const FileType& type, const std::optional<QString>& chosen);

  QSettings* settings_ = nullptr;
};

}  // namespace brakmoor
