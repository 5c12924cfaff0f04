// Texts the window's own widgets make in the user's language: the status
// bar's tool and shape size, the triangle's directions in the field editor,
// the preferences' preview; German under a German locale and English, as
// written, under an English one.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "app/dialogs.hpp"
#include "translations_fixture.hpp"
#include "ui/field_editor_panel.hpp"

namespace brakmoor::testing {
namespace {

TEST_F(Translations, ToolSizesDirectionsAndThePreviewSpeakTheLocalesLanguage) {
  const struct {
    QLocale locale;
    const char* drawing;
    const char* directions;
    const char* preview;
  } cases[] = {
      {QLocale(QLocale::German, QLocale::Germany), "Wand: 12 \u00d7 4",
       "oben links|oben rechts|unten links|unten rechts",
       "L\u00e4uft f\u00fcr Raum 0: atari800 -run <Datei>"},
      {QLocale(QLocale::English, QLocale::UnitedStates), "Wall: 12 \u00d7 4",
       "up, left|up, right|down, left|down, right", "Runs for room 0: atari800 -run <file>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale.name().toStdString());
    start_in(c.locale);
    ed().set_tool({Kind::rect, "wall"});
    QTest::mousePress(ed().canvas(), Qt::LeftButton, Qt::NoModifier, cell_point(4, 4));
    QTest::mouseMove(ed().canvas(), cell_point(15, 7));
    EXPECT_EQ(ed().tool_label()->text(), QString::fromUtf8(c.drawing));
    ed().cancel_gesture();

    add_objects({RoomObject::dragged("triangle", "wall", 1, 1, 4, 4)});
    ed().document().select(std::size_t{0});
    const auto* directions =
        ed().field_editor()->widget()->findChild<QComboBox*>("direction_chooser");
    ASSERT_NE(directions, nullptr);
    QStringList shown;
    for (int i = 0; i < directions->count(); ++i) shown << directions->itemText(i);
    EXPECT_EQ(shown.join('|'), QString::fromUtf8(c.directions));

    QtDialogs real;
    QString preview;
    QTimer::singleShot(0, [&preview] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (dialog == nullptr) return;
      if (const auto* label = dialog->findChild<QLabel*>("emulator_preview"))
        preview = label->text();
      QTest::keyClick(dialog, Qt::Key_Escape);
    });
    real.edit_preferences(&root_, Preferences{"atari800 -run {file}"}, QString());
    EXPECT_EQ(preview, QString::fromUtf8(c.preview));
  }
}

}  // namespace
}  // namespace brakmoor::testing
