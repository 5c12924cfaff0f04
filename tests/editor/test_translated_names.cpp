// The names of things and of the undo steps in the user's language: the
// steps in the Edit menu and the history, the kinds in the field editor, the
// questions of the special commands and the refusals of a press, German under
// a German locale and English, as written, under an English one.

#include <QComboBox>
#include <QListWidget>
#include <QTranslator>

#include "model/object_kinds.hpp"
#include "translations_fixture.hpp"
#include "ui/field_editor_panel.hpp"
#include "ui/history_panel.hpp"
#include "ui/status_text.hpp"

namespace brakmoor::testing {
namespace {

QStringList items(const QComboBox& chooser) {
  QStringList texts;
  for (int i = 0; i < chooser.count(); ++i) texts << chooser.itemText(i);
  return texts;
}

// What the window shows at each point of one session of edits.
struct Shown {
  QLocale locale;
  QStringList menus;  // the Edit and Tools menus' titles
  QString undo_add, title, subtypes, redo_delete, history_row;
  QStringList enemy_tool;  // the menu path of the Skull tool
  QString tool, refusal;
  QString prompt, undo_copy, undo_cut, undo_clear;
};

TEST_F(Translations, StepsKindsQuestionsAndRefusalsSpeakTheLocalesLanguage) {
  const Shown cases[] = {
      {QLocale(QLocale::German, QLocale::Germany),
       {"Bearbeiten", "Werkzeuge"},
       "Rückgängig: wall 1 6 40 2 hinzufügen",
       "Zeile 1 der Liste: Rechteck",
       "Leerraum|Wand|Feuer",
       "Wiederholen: wall 1 6 40 2 löschen",
       "\u25b8 wall 1 6 40 2 hinzufügen",
       {"Werkzeuge", "Gegner", "Totenkopf"},
       "Totenkopf",
       "Ein Gegner muss höher stehen: das Spiel hält ihn nur mit der Oberkante in Zeile 8 bis 23",
       "Raumnummer für 'copy' eingeben:",
       "Rückgängig: copy 5 hinzufügen",
       "Rückgängig: 2 Objekte ausschneiden",
       "Rückgängig: Raum 0 leeren"},
      {QLocale(QLocale::English, QLocale::UnitedStates),
       {"Edit", "Tools"},
       "Undo Add wall 1 6 40 2",
       "Line 1 of the list: Rectangle",
       "Space|Wall|Fire",
       "Redo Delete wall 1 6 40 2",
       "\u25b8 Add wall 1 6 40 2",
       {"Tools", "Enemies", "Skull"},
       "Skull",
       "An enemy must stand higher: the game holds an enemy only with its top in rows 8 to 23",
       "Enter room number for 'copy':",
       "Undo Add copy 5",
       "Undo Cut 2 objects",
       "Undo Clear Room 0"},
  };
  for (const Shown& c : cases) {
    SCOPED_TRACE(c.locale.name().toStdString());
    start_in(c.locale);
    const QString& edit = c.menus[0];
    ed().insert_object(RoomObject::dragged("rect", "wall", 0, 5, 40, 2));
    EXPECT_EQ(menu_labels({edit}).front(), c.undo_add);
    const QWidget& fields = *ed().field_editor()->widget();
    EXPECT_EQ(fields.findChild<StatusText*>("field_editor_title")->text(), c.title);
    EXPECT_EQ(items(*fields.findChild<QComboBox*>("subtype_chooser")).join('|'), c.subtypes);

    ed().delete_object();
    ed().undo();
    EXPECT_EQ(menu_labels({edit}).at(1), c.redo_delete);
    keys(QKeySequence(Qt::CTRL | Qt::Key_H));  // the history panel
    ASSERT_NE(ed().history_panel(), nullptr);
    const QListWidget& history = *ed().history_panel()->list();
    EXPECT_EQ(history.item(1)->text(), c.history_row);  // the current step, marked

    menu_entry(c.enemy_tool)->trigger();
    EXPECT_EQ(ed().tool_label()->text(), c.tool);
    click_cell(7, 24);
    EXPECT_EQ(ed().message_label()->text(), c.refusal);

    dialogs_->integer_answers.push_back(5);
    ed().add_special_command("copy");
    ASSERT_FALSE(dialogs_->asked.empty());
    EXPECT_EQ(dialogs_->asked.back().text, c.prompt);
    EXPECT_EQ(menu_labels({edit}).front(), c.undo_copy);

    ed().select_all();
    ed().cut();
    EXPECT_EQ(menu_labels({edit}).front(), c.undo_cut);
    dialogs_->yes_no_answers.push_back(true);
    ed().clear_room();
    EXPECT_EQ(menu_labels({edit}).front(), c.undo_clear);
  }
}

// The object table knows no toolkit: every text of it that the window shows
// (the Tools menu's names, the tools' tips and help paragraphs, the kinds'
// and subtypes' names, the questions and the refusals) must be marked where
// it stands, which shows as an entry of the German catalogue in its group.
TEST(KindTexts, EveryTextTheTableShowsIsInTheCatalogue) {
  QTranslator german;
  ASSERT_TRUE(german.load(QStringLiteral(":/i18n/brakmoor_de.qm")));
  const auto expect_entry = [&](std::string_view text) {
    if (text.empty()) return;
    EXPECT_FALSE(german.translate("Kinds", std::string(text).c_str()).isEmpty()) << text;
  };
  expect_entry(SELECT_TOOL_LABEL);
  for (const ToolEntry& entry : tool_menu()) {
    expect_entry(entry.label);
    expect_entry(entry.help);
    for (const ToolChoice& choice : entry.choices) {
      expect_entry(choice.label);
      expect_entry(tool_name(entry, choice));
    }
  }
  for (const KindRow& kind : kind_table()) {
    expect_entry(kind.name);
    expect_entry(kind.press.too_far_right);
    expect_entry(kind.press.too_high);
    expect_entry(kind.press.too_low);
    for (const SubtypeRow& subtype : kind.subtypes) {
      expect_entry(subtype.label);
      expect_entry(subtype.prompt);
    }
  }
}

}  // namespace
}  // namespace brakmoor::testing
