#pragma once
// An editor started anew under a locale, with the translations the program
// installs at start; the desktop's locale comes back afterwards.

#include <QAction>
#include <QLocale>
#include <QMenuBar>
#include <optional>

#include "app/translations.hpp"
#include "editor_fixture.hpp"

namespace brakmoor::testing {

class Translations : public EditorTest {
 protected:
  ~Translations() override { QLocale::setDefault(desktop_); }
  void start_in(const QLocale& locale) {
    QLocale::setDefault(locale);
    translations_.emplace();
    restart_editor();
  }
  QStringList menu_bar() {
    QStringList bar;
    for (QAction* menu : root_.menuBar()->actions()) bar << menu->text();
    return bar;
  }
  std::optional<EditorTranslations> translations_;

 private:
  QLocale desktop_;
};

}  // namespace brakmoor::testing
