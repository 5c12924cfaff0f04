#pragma once
// Every modal dialog the editor shows goes through this interface, so that
// tests can answer them without a screen. QtDialogs shows the real ones.

#include <QString>
#include <optional>

class QWidget;

namespace brakmoor {

// One entry of a file dialog's type list, e.g. {"JSON Files", "*.json"}.
struct FileType {
  QString description;
  QString pattern;
};

// The answer to "Save changes to … before …?".
enum class SaveChoice { save, discard, cancel };

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // The chosen existing file, or nothing when cancelled.
  virtual std::optional<QString> open_file(QWidget* owner, const QString& title,
                                           const FileType& type) = 0;
  // The chosen target file, or nothing when cancelled. `default_extension`
  // (".json") is added to a typed name that has none.
  virtual std::optional<QString> save_file(QWidget* owner, const QString& title,
                                           const FileType& type,
                                           const QString& default_extension) = 0;
  virtual void show_info(QWidget* owner, const QString& title, const QString& text) = 0;
  virtual void show_error(QWidget* owner, const QString& title, const QString& text) = 0;
  // True for yes. No is the default button, so a hasty Enter changes nothing.
  virtual bool ask_yes_no(QWidget* owner, const QString& title, const QString& text) = 0;
  // Save, Discard or Cancel for unsaved changes; Save is the default button.
  virtual SaveChoice ask_save_changes(QWidget* owner, const QString& title, const QString& text) = 0;
  // A whole number from `smallest` to `largest` inclusive, or nothing when
  // cancelled. Entries outside the bounds are refused by the prompt itself.
  virtual std::optional<int> ask_integer(QWidget* owner, const QString& title,
                                         const QString& text, int smallest, int largest) = 0;
};

class QtDialogs : public Dialogs {
 public:
  std::optional<QString> open_file(QWidget* owner, const QString& title,
                                   const FileType& type) override;
  std::optional<QString> save_file(QWidget* owner, const QString& title, const FileType& type,
                                   const QString& default_extension) override;
  void show_info(QWidget* owner, const QString& title, const QString& text) override;
  void show_error(QWidget* owner, const QString& title, const QString& text) override;
  bool ask_yes_no(QWidget* owner, const QString& title, const QString& text) override;
  SaveChoice ask_save_changes(QWidget* owner, const QString& title, const QString& text) override;
  std::optional<int> ask_integer(QWidget* owner, const QString& title, const QString& text,
                                 int smallest, int largest) override;
};

}  // namespace brakmoor
