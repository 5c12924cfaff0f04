// The room check, the field editor and the window title in the user's
// language: the texts the core makes, where the window shows them, in German
// under a German locale and as written under an English one.

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "model/file_io.hpp"
#include "translations_fixture.hpp"
#include "ui/field_editor_panel.hpp"
#include "ui/problems_panel.hpp"

namespace brakmoor::testing {
namespace {

class CheckTranslations : public Translations {
 protected:
  ~CheckTranslations() override { qunsetenv("BRAKMOOR_EMULATOR"); }

  // The one message box of Export and Run (F5) with this emulator command,
  // on a small original game file.
  QString export_and_run_refusal(const char* emulator) {
    const std::string original = QFile::encodeName(folder_.filePath("original.xex")).toStdString();
    write_file_safely(original, std::string("\xFF\xFF\x00\x20\x01\x20\xA9\x00", 8));
    ed().open_original_game(original);
    qputenv("BRAKMOOR_EMULATOR", emulator);
    dialogs_->asked.clear();
    keys(QKeySequence(Qt::Key_F5));
    const QStringList shown = dialogs_->messages();
    return shown.size() == 1 ? shown.front() : shown.join(" | ");
  }

  // Room 3 with a skull below the enemy rows, nine skulls in all, and a rope
  // whose width the game never reads; the rope selected.
  void make_a_faulty_room() {
    ed().load_room(3);
    add_objects({RoomObject::placed("enemy", "enemy_skull", 16, 23)});
    add_objects(std::vector<RoomObject>(9, RoomObject::placed("enemy", "enemy_skull", 2, 12)));
    add_objects({RoomObject::dragged("vline", "rope", 5, 3, 4, 8)});
    ed().object_listbox()->setCurrentRow(10);
  }

  QStringList panel_rows() {
    QStringList rows;
    const QAbstractItemModel* model = ed().problems_panel()->view()->model();
    for (int row = 0; row < model->rowCount(); ++row)
      rows << model->index(row, 0).data().toString();
    return rows;
  }

  QStringList field_labels() {
    QStringList labels;
    for (const QLabel* label : ed().field_editor()->widget()->findChildren<QLabel*>())
      if (label->isVisibleTo(ed().field_editor()->widget())) labels << label->text();
    return labels;
  }

  // Types into a new wall's width more than the room holds beside it.
  QString held_width_message() {
    add_objects({RoomObject::dragged("rect", "wall", 10, 5, 4, 2)});
    ed().object_listbox()->setCurrentRow(11);
    FieldSpinBox* width = ed().field_editor()->spin_box(Field::w);
    width->setFocus();
    width->selectAll();
    QTest::keyClicks(width, "45");
    QTest::keyClick(width, Qt::Key_Return);
    return ed().message_label()->text();
  }

  QTemporaryDir folder_;
};

// What the window shows of the faulty room in one language.
struct Shown {
  QLocale locale;
  bool catalogue;
  QStringList panel_rows;
  QString check_start;  // %1 the room's bytes
  QString check_end;
  QStringList field_labels;
  QString kept_width_tip_start;
  QString title;
  QString held_width;
  QString unclosed_quote;  // part of F5's message for an emulator command "emu 'x"
  QString export_refusal;  // part of F5's message for the faulty room
};

TEST_F(CheckTranslations, TheWindowShowsTheChecksFieldsAndTitleInTheUsersLanguage) {
  const Shown languages[] = {
      {QLocale(QLocale::German, QLocale::Germany),
       true,
       {"Fehler: Raum 3, Objekt 1: \"skull 17 25\": Gegnerzeile 25 in der Befehlszeile liegt "
        "außerhalb der Zeilen 9 bis 24",
        "Warnung: Raum 3, Objekt 10: \"skull 3 14\": 9 Gegner, mehr als die 8, die ein Raum "
        "fassen kann"},
       "Raum 3: %1 Bytes · Gegenstände und Türen 0/8, Gegner 9/8 · Pyramide ",
       " · nicht exportierbar: \"skull 17 25\": Gegnerzeile 25 in der Befehlszeile liegt "
       "außerhalb der Zeilen 9 bis 24",
       {"Spalte:", "Zeile:", "Ziehbreite:", "Höhe:"},
       "Das Spiel liest diese Breite nicht",
       "Unbenannt* - Brakmoor Level Editor 1.0 - Raum 3 ",
       "Breite 45 passt nicht: hier ist 1 bis 30 möglich, daher gilt 30",
       ": ein Anführungszeichen (') ist nicht geschlossen.",
       "Raum 3: \"skull 17 25\": Gegnerzeile 25 in der Befehlszeile liegt außerhalb der "
       "Zeilen 9 bis 24"},
      {QLocale(QLocale::English, QLocale::UnitedStates),
       false,
       {"error: room 3, object 1: \"skull 17 25\": enemy row 25 in the command line is outside "
        "rows 9 to 24",
        "warning: room 3, object 10: \"skull 3 14\": 9 enemies, more than the 8 a room can hold"},
       "Room 3: %1 bytes · items and doors 0/8, enemies 9/8 · pyramid ",
       " · cannot be exported: \"skull 17 25\": enemy row 25 in the command line is outside "
       "rows 9 to 24",
       {"Column:", "Row:", "Drag width:", "Height:"},
       "The game does not read this width",
       "Untitled* - Brakmoor Level Editor 1.0 - Room 3 ",
       "Width 45 does not fit: it may be 1 to 30 here, so it is 30",
       ": a quote (') is not closed.",
       "room 3: \"skull 17 25\": enemy row 25 in the command line is outside rows 9 to 24"},
  };
  for (const Shown& shown : languages) {
    SCOPED_TRACE(shown.locale.name().toStdString());
    start_in(shown.locale);
    ASSERT_EQ(translations_->editor_catalogue_loaded(), shown.catalogue);
    const QString unclosed = export_and_run_refusal("emu 'x");
    EXPECT_TRUE(unclosed.contains(shown.unclosed_quote)) << unclosed.toStdString();
    make_a_faulty_room();
    const QString refused = export_and_run_refusal("emu");
    EXPECT_TRUE(refused.contains(shown.export_refusal)) << refused.toStdString();
    EXPECT_EQ(panel_rows(), shown.panel_rows);
    const QString check = ed().room_check_label()->text();
    EXPECT_TRUE(check.startsWith(shown.check_start.arg(ed().live_check().room(3).bytes)))
        << check.toStdString();
    EXPECT_TRUE(check.endsWith(shown.check_end)) << check.toStdString();
    const QStringList labels = field_labels();
    for (const QString& label : shown.field_labels)
      EXPECT_TRUE(labels.contains(label))
          << label.toStdString() << " among " << labels.join(" | ").toStdString();
    EXPECT_TRUE(
        ed().field_editor()->spin_box(Field::w)->toolTip().startsWith(shown.kept_width_tip_start));
    EXPECT_EQ(title(), shown.title);
    EXPECT_EQ(held_width_message(), shown.held_width);
  }
}

}  // namespace
}  // namespace brakmoor::testing
