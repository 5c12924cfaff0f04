// The tool palette, the menus' Alt letters, and File ▸ New and Quit.

#include <QActionGroup>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include "editor_fixture.hpp"
#include "ui/tool_box.hpp"
#include "ui/tool_palette.hpp"

namespace brakmoor::testing {
namespace {

using PaletteAndMenus = EditorTest;

// The palette's buttons, in order.
std::vector<QToolButton*> palette_buttons(ToolPalette& palette) {
  std::vector<QToolButton*> buttons;
  for (QAction* action : palette.actions())
    if (auto* button = qobject_cast<QToolButton*>(palette.widgetForAction(action)))
      buttons.push_back(button);
  return buttons;
}

TEST_F(PaletteAndMenus, PaletteAndMenuChooseToolsWithTheSameActions) {
  ToolPalette* palette = ed().tool_palette();
  ASSERT_NE(palette, nullptr);
  EXPECT_TRUE(palette->isVisible());
  const std::vector<QToolButton*> buttons = palette_buttons(*palette);
  const auto& tools = ed().tools().tools();
  ASSERT_EQ(buttons.size(), tools.size() + 3) << "every tool, then Copy, Mirrored Copy and Level";

  // Select first, then every tool in the menu's order; each button is the
  // tool's one action, in one exclusive group, with its picture and a tooltip
  // naming it and its key.
  QActionGroup* group = buttons.front()->defaultAction()->actionGroup();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->exclusionPolicy(), QActionGroup::ExclusionPolicy::Exclusive);
  for (std::size_t i = 0; i < tools.size(); ++i) {
    QAction* action = buttons[i]->defaultAction();
    SCOPED_TRACE(tools[i]->name());
    EXPECT_EQ(action, ed().tool_action(*tools[i]));
    EXPECT_EQ(action->actionGroup(), group);
    EXPECT_FALSE(action->icon().isNull());
    EXPECT_TRUE(action->toolTip().startsWith(QString::fromUtf8(
        tools[i]->name().data(), static_cast<qsizetype>(tools[i]->name().size()))));
  }
  EXPECT_EQ(tools.front()->name(), "Select");
  EXPECT_EQ(ed().tool_action(*ed().tools().find({Kind::rect, "wall"}))->toolTip(), "Wall (W)");
  EXPECT_EQ(ed().tool_action(*ed().tools().find({Kind::enemy, "enemy_skull"}))->toolTip(), "Skull");

  // No tool is pressed before one is chosen; then the chosen one, wherever it was chosen.
  for (QToolButton* button : buttons) EXPECT_FALSE(button->isChecked());
  for (std::size_t i = 0; i < tools.size(); ++i) {
    if (tools[i]->pair() != ToolPair{Kind::enemy, "enemy_skull"}) continue;
    QTest::mouseClick(buttons[i], Qt::LeftButton);
    EXPECT_EQ(&ed().tool(), tools[i].get());
    EXPECT_TRUE(menu_entry({"Tools", "Enemies", "Skull"})->isChecked());
  }
  menu_entry({"Tools", "Wall"})->trigger();
  for (std::size_t i = 0; i < tools.size(); ++i)
    EXPECT_EQ(buttons[i]->isChecked(), (tools[i]->pair() == ToolPair{Kind::rect, "wall"}))
        << tools[i]->name();
  // A tool chosen in code (a key, a test) presses its button too.
  ed().set_select_tool();
  EXPECT_TRUE(buttons.front()->isChecked());

  // View ▸ Tools hides and shows it.
  menu_entry({"View", "Tools"})->trigger();
  EXPECT_FALSE(palette->isVisible());
  menu_entry({"View", "Tools"})->trigger();
  EXPECT_TRUE(palette->isVisible());
}

// Copy, Mirrored Copy and Level end the strip: each button is the Tools
// menu's own entry, with a picture of its own and its name as a tooltip, and
// pressing it asks for the number as the entry does.
TEST_F(PaletteAndMenus, PaletteButtonsOfTheCommandsAreTheirMenuEntries) {
  struct Case {
    QString label;
    std::string subtype;
    QString question;
    int answer;
  };
  const Case cases[] = {{"Copy", "copy", "Enter room number for 'copy':", 12},
                        {"Mirrored Copy", "copy_m", "Enter room number for 'copy_m':", 100},
                        {"Level", "level", "Enter level number (2-4):", 3}};
  const std::vector<QToolButton*> buttons = palette_buttons(*ed().tool_palette());
  ASSERT_GE(buttons.size(), std::size(cases));
  std::vector<QImage> pictures;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.label.toStdString());
    QToolButton* button = buttons[buttons.size() - std::size(cases) + i];
    QAction* entry = menu_entry({"Tools", c.label});
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(button->defaultAction(), entry);
    EXPECT_EQ(entry->toolTip(), c.label);
    EXPECT_FALSE(entry->isCheckable()) << "a command, not a tool that stays pressed";
    const QList<QSize> sizes = entry->icon().availableSizes();
    ASSERT_EQ(sizes.size(), 2);
    EXPECT_EQ(sizes[1], 2 * sizes[0]);
    pictures.push_back(entry->icon().pixmap(sizes[0]).toImage());

    dialogs_->asked.clear();
    dialogs_->integer_answers = {c.answer};
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(dialogs_->asked.size(), 1u);
    EXPECT_EQ(dialogs_->asked[0].text, c.question);
    const RoomObject& made = ed().rooms().objects(0)[*ed().selected_object_index()];
    EXPECT_EQ(made, RoomObject::special(c.subtype, c.answer));
  }
  EXPECT_NE(pictures[0], pictures[1]);
  EXPECT_NE(pictures[1], pictures[2]);
  EXPECT_NE(pictures[0], pictures[2]);
}

// At 1024 pixels wide the strip shows every button, none behind its » button.
TEST_F(PaletteAndMenus, PaletteShowsEveryButtonAt1024PixelsWide) {
  root_.setWindowState(Qt::WindowNoState);
  root_.resize(1024, 768);
  for (int i = 0; i < 4; ++i) QApplication::processEvents();
  ToolPalette* palette = ed().tool_palette();
  ASSERT_LE(palette->width(), 1024);
  for (QToolButton* button : palette_buttons(*palette)) {
    SCOPED_TRACE(button->defaultAction()->toolTip().toStdString());
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(
        palette->rect().contains(QRect(button->mapTo(palette, QPoint(0, 0)), button->size())));
  }
}

TEST_F(PaletteAndMenus, PaletteButtonsShowPicturesAtTheScreensPixels) {
  // Each picture is there drawn at one and at two screen pixels per pixel,
  // so that a screen of either ratio shows it unscaled.
  for (const auto& tool : ed().tools().tools()) {
    SCOPED_TRACE(tool->name());
    const QList<QSize> sizes = ed().tool_action(*tool)->icon().availableSizes();
    ASSERT_EQ(sizes.size(), 2);
    EXPECT_EQ(sizes[1].width(), 2 * sizes[0].width());
    EXPECT_LE(sizes[0].width(), 20);
    EXPECT_LE(sizes[0].height(), 20);
  }
}

TEST_F(PaletteAndMenus, ArrowKeysMoveAlongThePaletteAndSpaceChooses) {
  root_.activateWindow();
  QApplication::setActiveWindow(&root_);
  const std::vector<QToolButton*> buttons = palette_buttons(*ed().tool_palette());
  EXPECT_EQ(buttons.front()->focusPolicy(), Qt::TabFocus);
  EXPECT_EQ(buttons[1]->focusPolicy(), Qt::NoFocus);  // one stop of Tab for the whole palette
  buttons.front()->setFocus();
  QTest::keyClick(buttons.front(), Qt::Key_Right);
  QTest::keyClick(buttons[1], Qt::Key_Right);
  EXPECT_TRUE(buttons[2]->hasFocus());
  QTest::keyClick(buttons[2], Qt::Key_Space);
  EXPECT_EQ(&ed().tool(), ed().tools().tools()[2].get());
  QTest::keyClick(buttons[2], Qt::Key_Left);
  QTest::keyClick(buttons[1], Qt::Key_Left);
  QTest::keyClick(buttons[0], Qt::Key_Left);  // round to the last one shown
  const auto last_shown =
      std::find_if(buttons.rbegin(), buttons.rend(), [](QToolButton* b) { return b->isVisible(); });
  EXPECT_TRUE((*last_shown)->hasFocus());
}

TEST_F(PaletteAndMenus, EveryMenuAndEntryHasAnAltLetterOfItsOwn) {
  add_objects({RoomObject::dragged("rect", "wall", 1, 1, 2, 2)});  // Undo names a step
  expect_own_alt_letters(*root_.menuBar());
}

TEST_F(PaletteAndMenus, AltLetterOpensItsMenu) {
  root_.activateWindow();
  QApplication::setActiveWindow(&root_);
  QTest::keyClick(&root_, Qt::Key_F, Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_TRUE(ed().file_menu()->isVisible());
  // Escape closes the menu, a second one leaves the menu bar for the window.
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(ed().file_menu()->isVisible());
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(root_.menuBar()->hasFocus());
}

TEST_F(PaletteAndMenus, NewAsksAboutUnsavedChangesThenStartsAnEmptyPyramid) {
  // Nothing to ask about: a new pyramid at once.
  keys(QKeySequence::New);
  EXPECT_TRUE(dialogs_->asked.empty());

  ed().load_room(7);
  add_objects({RoomObject::dragged("rect", "wall", 1, 1, 2, 2)});
  dialogs_->save_answers = {SaveChoice::cancel};
  keys(QKeySequence(Qt::CTRL | Qt::Key_N));
  ASSERT_EQ(dialogs_->asked.size(), 1u);
  EXPECT_EQ(dialogs_->asked[0].kind, "save_changes");
  EXPECT_EQ(dialogs_->asked[0].text, "Save changes to Untitled before starting a new pyramid?");
  EXPECT_EQ(ed().rooms().objects(7).size(), 1u);  // kept

  dialogs_->save_answers = {SaveChoice::discard};
  menu_entry({"File", "New"})->trigger();
  EXPECT_EQ(ed().rooms(), Pyramid::fresh());
  EXPECT_EQ(ed().current_room_id(), 0);
  EXPECT_FALSE(ed().document().modified());
  EXPECT_FALSE(ed().document().can_undo());
  EXPECT_EQ(title(), "Brakmoor Level Editor 1.0 - Room 0 ");
}

TEST_F(PaletteAndMenus, QuitAsksAboutUnsavedChangesAndCloses) {
  add_objects({RoomObject::dragged("rect", "wall", 1, 1, 2, 2)});
  dialogs_->save_answers = {SaveChoice::cancel};
  keys(QKeySequence(Qt::CTRL | Qt::Key_Q));
  ASSERT_EQ(dialogs_->asked.size(), 1u);
  EXPECT_EQ(dialogs_->asked[0].text, "Save changes to Untitled before closing?");
  EXPECT_TRUE(root_.isVisible());

  dialogs_->save_answers = {SaveChoice::discard};
  menu_entry({"File", "Quit"})->trigger();
  EXPECT_FALSE(root_.isVisible());
}

}  // namespace
}  // namespace brakmoor::testing
