// The editor in the user's language: the German catalogue end to end, and
// English, the texts as written, wherever no catalogue fits.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cerrno>
#include <cstring>
#include <set>

#include "app/local_path.hpp"
#include "model/file_io.hpp"
#include "translations_fixture.hpp"

namespace brakmoor::testing {
namespace {

// Checks translation from two sides. The Translations tests start the editor with start_in under a
// given locale and read its menus, dialogs and messages; start_in has to come first, and entries
// are then looked up by their labels in that language. The Catalogues test starts no editor: it
// parses the .ts files into Message records and compares every translation with its source, using
// small counters for the numbered places and the Alt marks.
TEST_F(Translations, GermanDesktopGetsGermanMenusEachWithAltLettersOfItsOwn) {
  start_in(QLocale(QLocale::German, QLocale::Germany));
  // Without the catalogue all German labels below would be missing, so the test stops here with
  // the actual cause.
  ASSERT_TRUE(translations_->editor_catalogue_loaded());
  EXPECT_EQ(menu_bar(), (QStringList{"&Datei", "&Bearbeiten", "&Ansicht", "&Werkzeuge", "&Hilfe"}));
  EXPECT_EQ(menu_labels({"Datei", "Bild exportieren"}),
            (QStringList{"Aktueller Raum...", "Ganze Pyramide..."}));
  EXPECT_EQ(menu_labels({"Ansicht", "Zu Raum gehen"}),
            (QStringList{"Links", "Rechts", "Oben", "Unten"}));
  // With a step in the history the Undo entry has a longer text, and its Alt letter has to stay
  // distinct in that form too.
  add_objects({RoomObject::dragged("rect", "wall", 1, 1, 2, 2)});  // Undo names a step
  expect_own_alt_letters(*root_.menuBar());
}

TEST_F(Translations, EveryGermanSpeakingLocaleGetsTheGermanCatalogue) {
  // The language is the same and the territory differs, so these cases show that a match on the
  // language is enough.
  for (const QLocale& locale :
       {QLocale(QLocale::German, QLocale::Austria), QLocale(QLocale::German, QLocale::Switzerland),
        QLocale(QLocale::German, QLocale::Luxembourg)}) {
    SCOPED_TRACE(locale.name().toStdString());
    start_in(locale);
    EXPECT_TRUE(translations_->editor_catalogue_loaded());
    EXPECT_EQ(menu_bar().front(), "&Datei");
  }
}

TEST_F(Translations, GermanToolsMenuNamesTheToolsInGerman) {
  start_in(QLocale(QLocale::German, QLocale::Germany));
  const QStringList tools = menu_labels({"Werkzeuge"});
  ASSERT_GE(tools.size(), 3);
  EXPECT_EQ(tools.mid(0, 3), (QStringList{"Auswählen", "Leerraum", "Wand"}));
  EXPECT_EQ(menu_labels({"Werkzeuge", "Gegenstände"}).front(), "Amulett");
  // The tip puts the tool's key after the translated name, and the key stays W in German.
  EXPECT_EQ(menu_entry({"Werkzeuge", "Wand"})->toolTip(), "Wand (W)");
}

TEST_F(Translations, GermanDialogsAndStatusBarSpeakGerman) {
  start_in(QLocale(QLocale::German, QLocale::Germany));
  add_objects({RoomObject::dragged("rect", "wall", 1, 1, 2, 2)});
  // Copy works on the selection, so the object is selected first; the message then counts one
  // object.
  ed().document().select(std::size_t{0});
  keys(QKeySequence::Copy);
  EXPECT_EQ(ed().message_label()->text(), "1 Objekt kopiert");
  ed().clear_room();
  // back() needs at least one recorded question, so an empty list ends the test here.
  ASSERT_FALSE(dialogs_->asked.empty());
  EXPECT_EQ(dialogs_->asked.back().title, "Raum leeren");
  EXPECT_EQ(dialogs_->asked.back().text, "Raum 0 auf den Anfangszustand zurücksetzen?");
  // The level chooser shows German words and still sets the level.
  auto* chooser = root_.findChild<QComboBox*>("level_view_chooser");
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(chooser->itemText(2), "Ebene 3");
  chooser->setCurrentIndex(2);
  // The chooser shows "Ebene 3", but level_view() still gives the English "Level 3": the
  // translation stops at the displayed text and the editor's own value does not depend on the
  // language.
  EXPECT_EQ(ed().level_view(), "Level 3");
}

TEST_F(Translations, WithoutAGermanLocaleTheTextsStayEnglish) {
  for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                                QLocale(QLocale::English, QLocale::UnitedKingdom),
                                QLocale(QLocale::French, QLocale::France)}) {
    SCOPED_TRACE(locale.name().toStdString());
    start_in(locale);
    // English needs no catalogue because the source texts are English; French falls back to the
    // same texts because no catalogue fits it.
    EXPECT_FALSE(translations_->editor_catalogue_loaded());
    EXPECT_EQ(menu_bar(), (QStringList{"&File", "&Edit", "&View", "&Tools", "&Help"}));
    EXPECT_EQ(menu_labels({"Edit"}),
              (QStringList{"Undo", "Redo", "Cut", "Copy", "Paste", "Duplicate", "Delete",
                           "Select All", "Preferences..."}));
  }
}

// The texts of the files the editor reads, in the user's language: a
// pyramid file that is missing or refused, files that are no game files or
// no original game, a game file with a room that cannot be read, and
// clipboard text that holds no objects. The C library's reasons stay its own.
TEST_F(Translations, FileErrorsAreShownInTheUsersLanguage) {
  // The folder is made once, outside the loop over the locales, because its paths are part of the
  // expected texts of both cases.
  QTemporaryDir folder;
  // Writes a file into the folder and returns its path. The contents come as a string_view, which
  // carries its length, so they may hold zero bytes.
  const auto file = [&folder](const char* name, std::string_view text) {
    const QString path = folder.filePath(QString::fromLatin1(name));
    write_file_safely(QFile::encodeName(path).toStdString(), text);
    return path;
  };
  const QString missing = folder.filePath(QStringLiteral("missing.json"));
  // The object has x, y and w but no h. It is the first one in room 3, and the message counts
  // objects from 1, hence "room 3, object 1".
  const QString refused = file(
      "refused.json", R"({"3": [{"type": "rect", "subtype": "wall", "x": 1, "y": 2, "w": 3}]})");
  // The text is 7 characters long, so the parser misses the rest at byte 8.
  const QString cut_short = file("cut.json", R"({"0": [)");
  const QString pyramid_as_game = file("rooms.xex", "{}");
  // The length 7 is passed because the third byte is zero, where a plain C string would end. The
  // segment runs from $2000 to $2005 and needs 6 bytes, but one byte follows its header, as the
  // expected message says.
  const QString cut_game = file("cut.xex", std::string_view("\xFF\xFF\x00\x20\x05\x20\xA9", 7));
  // A table of rooms whose room 0 ends before it starts; the other rooms are empty.
  std::string table = "\xFF\xFF\x20\x8F\xED\x8F";
  // The segment $8F20 to $8FED holds 206 bytes, which is 103 words. Word 0 is $4001 and the others
  // are $4000, so room 0 starts at $4001 and ends at word 1, $4000. Word 1 lies behind the 6
  // header bytes and word 0, at file offset 8 and address $8F22, the place the message names.
  for (int word = 0; word < 103; ++word)
    table += word == 0 ? "\x01\x40" : std::string("\x00\x40", 2);
  const QString backwards_game = file("backwards.xex", table);
  // The reason is asked from the C library at run time, because its wording is not the editor's to
  // fix.
  const QString no_such_file = QString::fromLocal8Bit(std::strerror(ENOENT));

  struct Case {
    QLocale locale;
    QStringList shown;  // "kind|title|text" of each message box
    QString pasted;     // the status bar after pasting text that holds no objects
    QString unread;     // the room the question lists as unreadable
  };
  // The texts under shown stand in the order of the calls below: three pyramids, two game files,
  // then the original game. The whole list is compared at once, so a new call needs its text at
  // the same position.
  const Case cases[] = {
      {QLocale(QLocale::German, QLocale::Germany),
       {"error|Fehler|Laden der Räume fehlgeschlagen: '" + missing +
            "' kann nicht geöffnet werden: " + no_such_file,
        "error|Fehler|Laden der Räume fehlgeschlagen: Raum 3, Objekt 1: \"h\" fehlt",
        "error|Fehler|Laden der Räume fehlgeschlagen: die Datei ist kein gültiges JSON: der Text "
        "endet zu früh bei Byte 8",
        "error|Importfehler|Die Räume von " + pyramid_as_game +
            " können nicht gelesen werden: Dateiposition 0: die Datei beginnt nicht mit $FF $FF "
            "und ist daher keine Atari-Binärladedatei",
        "error|Importfehler|Die Räume von " + cut_game +
            " können nicht gelesen werden: Dateiposition 2: das Segment $2000 bis $2005 ist "
            "abgeschnitten: es braucht 6 Bytes, die Datei hat noch 1",
        "error|Importfehler|Die Datei konnte nicht geöffnet werden. Fehler: '" + refused +
            "' kann nicht verwendet werden: die originale Spieldatei ist keine "
            "Atari-Binärladedatei, die mit den Bytes $FF $FF beginnt"},
       "Nichts zum Einfügen: der Text ist keine JSON-Liste von Objekten",
       "Raum 0, Dateiposition 8, Adresse $8F22, Byte $00: die Tabelle läuft rückwärts: der Raum "
       "beginnt bei $4001 und endet bei $4000"},
      {QLocale(QLocale::English, QLocale::UnitedStates),
       {"error|Error|Failed to load maps: cannot open '" + missing + "': " + no_such_file,
        "error|Error|Failed to load maps: room 3, object 1: \"h\" is missing",
        "error|Error|Failed to load maps: the file is not valid JSON: the text ends too early at "
        "byte 8",
        "error|Import Error|The rooms of " + pyramid_as_game +
            " cannot be read: file offset 0: the file does not begin with $FF $FF, so it is no "
            "Atari binary load file",
        "error|Import Error|The rooms of " + cut_game +
            " cannot be read: file offset 2: the segment $2000 to $2005 is cut off: it needs 6 "
            "bytes, the file has 1 left",
        "error|Import Error|Couldn't open file. Error: cannot use '" + refused +
            "': the original game file is not an Atari binary load file, which begins with the "
            "bytes $FF $FF"},
       "Nothing to paste: the text is not a JSON list of objects",
       "room 0, file offset 8, address $8F22, byte $00: the table goes backwards: the room starts "
       "at $4001 and ends at $4000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale.name().toStdString());
    start_in(c.locale);
    for (const QString& pyramid : {missing, refused, cut_short})
      EXPECT_FALSE(ed().open_pyramid(local_path(pyramid)));
    for (const QString& game : {pyramid_as_game, cut_game})
      EXPECT_FALSE(ed().open_game(local_path(game)));
    // The pyramid file serves again here: it begins with a brace and not with $FF $FF, so it is
    // refused as an original game as well.
    EXPECT_FALSE(ed().open_original_game(local_path(refused)));
    EXPECT_EQ(dialogs_->messages(), c.shown);
    EXPECT_FALSE(ed().open_game(local_path(backwards_game)));  // the question is answered no
    ASSERT_FALSE(dialogs_->asked.empty());
    // The blank lines on both sides show that the unreadable room stands as a paragraph of its
    // own, with no second room listed next to it.
    EXPECT_TRUE(dialogs_->asked.back().text.contains("\n\n" + c.unread + "\n\n"))
        << dialogs_->asked.back().text.toStdString();
    QApplication::clipboard()->setText(QStringLiteral("wall 1 6 40 2"));
    ed().paste();
    EXPECT_EQ(ed().message_label()->text(), c.pasted);
  }
}

// One message of a catalogue, with what a translation must keep of it.
struct Message {
  QString context, source, translation;
  bool finished = true;
};

// Reads a .ts file as a stream of XML tokens. A name element sets the context for the messages
// that follow it, a message element starts a new record, and source and translation fill the
// latest record. This relies on the order of the format, in which both stand inside their message.
std::vector<Message> read_catalogue(const QString& path) {
  QFile file(path);
  // EXPECT is used because an ASSERT can return from void functions only, and this one returns the
  // messages.
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  std::vector<Message> messages;
  QXmlStreamReader xml(&file);
  QString context;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"name")
      context = xml.readElementText();
    else if (xml.name() == u"message")
      messages.push_back({context, {}, {}, true});
    else if (xml.name() == u"source")
      messages.back().source = xml.readElementText();
    else if (xml.name() == u"translation") {
      // A finished translation has no type attribute; Qt's tools write one for entries that are
      // unfinished or no longer in use.
      messages.back().finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
      // readElementText reports an error when it meets a child element, so a translation split
      // into plural forms shows up at the hasError check.
      messages.back().translation = xml.readElementText();
    }
  }
  // The loop also ends at an XML error, which would otherwise pass for a shorter catalogue.
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return messages;
}

// The numbered places a text fills in: "%1", "%2".
std::multiset<QString> places(const QString& text) {
  // A multiset leaves the order free, since a language may turn "%1 of %2" around, but still
  // counts repeats: a text with "%1" twice does not match one that has it once.
  std::multiset<QString> found;
  for (const auto& match : QRegularExpression(QStringLiteral("%\\d")).globalMatch(text))
    found.insert(match.captured());
  return found;
}

qsizetype alt_marks(const QString& text) {
  // A doubled "&&" shows as one ampersand and marks no letter, so both of its characters are taken
  // off. "&Save && close" has 3 ampersands and one pair: 3 - 2 = 1 mark.
  return text.count('&') - 2 * text.count(QStringLiteral("&&"));
}

TEST(Catalogues, EveryTranslationKeepsWhatTheEditorFillsInAndJoins) {
  const QStringList files =
      QDir(QStringLiteral(BRAKMOOR_TRANSLATIONS)).entryList({QStringLiteral("*.ts")});
  // With no files found the loops would check nothing and the test would pass.
  ASSERT_FALSE(files.isEmpty());
  for (const QString& name : files) {
    for (const Message& message :
         read_catalogue(QStringLiteral(BRAKMOOR_TRANSLATIONS "/") + name)) {
      SCOPED_TRACE((name + ' ' + message.context + ": " + message.source).toStdString());
      // These are EXPECTs so that one run reports all messages that fail, each with the file,
      // context and source from the trace.
      EXPECT_TRUE(message.finished);
      EXPECT_FALSE(message.translation.isEmpty());
      EXPECT_EQ(places(message.translation), places(message.source));
      // Menu entries keep their Alt letter; fragments joined to other texts
      // keep the spaces and line breaks they are joined with.
      EXPECT_EQ(alt_marks(message.translation), alt_marks(message.source));
      EXPECT_EQ(message.translation.startsWith(' '), message.source.startsWith(' '));
      EXPECT_EQ(message.translation.endsWith(' '), message.source.endsWith(' '));
      // Line breaks are counted and not located, so a translation may break its lines at other
      // words.
      EXPECT_EQ(message.translation.count('\n'), message.source.count('\n'));
    }
  }
}

}  // namespace
}  // namespace brakmoor::testing
