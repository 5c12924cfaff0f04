#pragma once
// The editor's words in the user's language: the catalogue of the editor's
// own texts, the core's too, and Qt's catalogue for the standard dialogs' buttons, installed
// on the application for as long as this object lives. English, the
// language the texts are written in, needs no catalogue.

#include <QLocale>
#include <QTranslator>
#include <string>

namespace brakmoor {

// Loads the editor's own catalogue for the languages of `locale` into
// `catalogue`; false where the editor has none for them (English).
bool load_editor_catalogue(QTranslator& catalogue, const QLocale& locale);

// A text of the command line in the catalogue's language, as UTF-8, or the
// English as written where the catalogue has none or there is no catalogue.
// The command line speaks before the application exists (--help, a refused
// option, without a display), so it asks the catalogue itself rather than an
// installed translator.
std::string command_line_text(const QTranslator* catalogue, const char* english);

class EditorTranslations {
 public:
  // The languages of the locale, in the order the user prefers them; the
  // default locale is the desktop's unless QLocale::setDefault changed it.
  explicit EditorTranslations(const QLocale& locale = QLocale());
  ~EditorTranslations();
  EditorTranslations(const EditorTranslations&) = delete;
  EditorTranslations& operator=(const EditorTranslations&) = delete;

  // Whether the editor's own catalogue for the locale was found.
  bool editor_catalogue_loaded() const { return editor_loaded_; }

 private:
  QTranslator toolkit_;
  QTranslator editor_;
  bool editor_loaded_ = false;
};

}  // namespace brakmoor
