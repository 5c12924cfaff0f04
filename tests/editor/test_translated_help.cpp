// The help windows in the user's language: the FAQ and the keyboard
// shortcuts in German, with the keys named as a German desktop names them,
// and in English exactly as written.

#include <QApplication>
#include <QDialog>
#include <QTextEdit>
#include <QTimer>

#include "app/help_text.hpp"
#include "translations_fixture.hpp"

namespace brakmoor::testing {
namespace {

class TranslatedHelp : public Translations {
 protected:
  // The plain text of the help window a Help menu entry opens, read while
  // it is open.
  QString help_window_text(const QStringList& entry) {
    QString text;
    QTimer::singleShot(0, [&text] {
      auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (window == nullptr) return;
      if (const auto* edit = window->findChild<QTextEdit*>()) text = edit->toPlainText();
      window->close();
    });
    if (QAction* action = menu_entry(entry)) action->trigger();
    return text;
  }
};

TEST_F(TranslatedHelp, GermanHelpWindowsSpeakGermanWithTheDesktopsNamesOfTheKeys) {
  start_in(QLocale(QLocale::German, QLocale::Germany));
  const QString faq = help_window_text({"Hilfe", "Häufige Fragen"});
  EXPECT_TRUE(faq.startsWith("WILLKOMMEN\nWillkommen beim Brakmoor Level Editor"))
      << faq.toStdString();
  // The tools' paragraphs are headed by their German names in capitals.
  for (const char* shown : {"\nBEDIENUNG\n", "„Datei ▸ Pyramide speichern“", "\nDIE WERKZEUGE\n",
                            "\nWAND: ", "\nGEGENSTÄNDE: ", "\nTÜREN: ", "\nRICHTLINIEN\n"})
    EXPECT_TRUE(faq.contains(QString::fromUtf8(shown))) << shown;

  // Qt names the keys as a German desktop does: Strg, Umschalt, Links.
  const QString keys = help_window_text({"Hilfe", "Tastenkürzel"});
  EXPECT_TRUE(keys.startsWith("WERKZEUGE\nS: Auswählen\nE: Leerraum\nW: Wand\n"))
      << keys.toStdString();
  for (const char* shown :
       {"\nBEARBEITEN\nStrg+Z: Rückgängig\nStrg+Y oder Strg+Umschalt+Z: Wiederholen\n",
        "\nEntf: Die ausgewählten Objekte löschen\n",
        "\nAlt+Links, Alt+Rechts, Alt+Hoch, Alt+Herunter: Zum Raum daneben",
        "\nLeertaste oder Enter mit einem Zeichenwerkzeug: ",
        "\nDATEIEN UND HILFE\nAlt und der unterstrichene Buchstabe eines Menüs: Das Menü öffnen "
        "(Alt+D: Datei)\nStrg+N: Neue Pyramide\n",
        "\nF1: Häufige Fragen\n"})
    EXPECT_TRUE(keys.contains(QString::fromUtf8(shown))) << shown;
}

// Qt's names of the keys in English are the names the lists are written
// with, so the English windows show the texts exactly as written.
TEST_F(TranslatedHelp, EnglishHelpWindowsShowTheTextsAsWritten) {
  for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)}) {
    SCOPED_TRACE(locale.name().toStdString());
    start_in(locale);
    EXPECT_EQ(help_window_text({"Help", "Keyboard Shortcuts"}),
              QString::fromStdString(keyboard_shortcuts_text()));
    const QString faq = help_window_text({"Help", "FAQ"});
    EXPECT_TRUE(faq.startsWith("WELCOME\nWelcome to the Brakmoor Level Editor"))
        << faq.toStdString();
    EXPECT_TRUE(faq.contains("\nDOORS: Places a door")) << faq.toStdString();
  }
}

}  // namespace
}  // namespace brakmoor::testing
