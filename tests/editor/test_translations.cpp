// The editor in the user's language: the German catalogue end to end, and
// English, the texts as written, wherever no catalogue fits.

#include <QMenuBar>

#include "app/translations.hpp"
#include "editor_fixture.hpp"

namespace brakmoor::testing {
namespace {

// Starts the editor anew under a locale, with the translations the program
// installs at start; the desktop's locale comes back afterwards.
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

TEST_F(Translations, GermanDesktopGetsGermanMenusEachWithAltLettersOfItsOwn) {
  start_in(QLocale(QLocale::German, QLocale::Germany));
  ASSERT_TRUE(translations_->editor_catalogue_loaded());
  EXPECT_EQ(menu_bar(), (QStringList{"&Datei", "&Bearbeiten", "&Ansicht", "&Werkzeuge", "&Hilfe"}));
  EXPECT_EQ(menu_labels({"Datei", "Bild exportieren"}), (QStringList{"Aktueller Raum...", "Ganze Pyramide..."}));
  EXPECT_EQ(menu_labels({"Ansicht", "Zu Raum gehen"}), (QStringList{"Links", "Rechts", "Oben", "Unten"}));
  add_objects({RoomObject::dragged("rect", "wall", 1, 1, 2, 2)});  // Undo names a step
  expect_own_alt_letters(*root_.menuBar());
}

TEST_F(Translations, WithoutAGermanLocaleTheTextsStayEnglish) {
  for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                                QLocale(QLocale::English, QLocale::UnitedKingdom), QLocale(QLocale::French, QLocale::France)}) {
    SCOPED_TRACE(locale.name().toStdString());
    start_in(locale);
    EXPECT_FALSE(translations_->editor_catalogue_loaded());
    EXPECT_EQ(menu_bar(), (QStringList{"&File", "&Edit", "&View", "&Tools", "&Help"}));
    EXPECT_EQ(menu_labels({"Edit"}), (QStringList{"Undo", "Redo", "Cut", "Copy", "Paste", "Duplicate", "Delete",
                                                   "Select All", "Preferences..."}));
  }
}

}  // namespace
}  // namespace brakmoor::testing
