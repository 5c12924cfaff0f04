// Work that can be taken back and cannot be lost: undo and redo of every
// handler, the unsaved-changes questions, saving to the document's file,
// the title's marker, crash recovery and the recent files.

#include <sys/stat.h>

#include <QAction>
#include <QDir>
#include <QSettings>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <vector>

#include "app/local_path.hpp"
#include "editor_fixture.hpp"
#include "model/file_io.hpp"
#include "model/pyramid_file.hpp"

namespace brakmoor::testing {
namespace {

// Exercises undo, saving, closing, crash recovery and recent files on a whole editor, with its
// files in a temporary folder. Questions go to the fake dialogs, which record them in asked and
// hand out queued answers, so a test queues its answers before the action that asks. The recovery
// timer is fired by hand, and restarting the editor stands for the next start of the program.
// Saved files and room contents are compared as formatted text, so a difference that would reach
// the file counts.
class UndoAndSaving : public EditorTest {
 protected:
  QString path(const QString& name) const { return folder_.filePath(name); }
  // Undo and Redo are found by their place in the Edit menu, 0 and 1, because their texts change
  // with the step they name. Entries put before them would break these two helpers.
  QAction* undo_entry() { return root_.findChild<QMenu*>("edit_menu")->actions().at(0); }
  QAction* redo_entry() { return root_.findChild<QMenu*>("edit_menu")->actions().at(1); }
  void click(const char* button) { root_.findChild<QPushButton*>(button)->click(); }
  std::string saved(const QString& file) {
    return read_whole_file(QFile::encodeName(file).toStdString());
  }
  // Sends Close to the window, as the window manager's close button does; true when it closed.
  bool close_window() {
    // A window that closed is hidden, and some tests close it more than once, so it is shown again
    // first.
    root_.show();
    // close() returns false when the window refuses the close event, which is how a cancelled
    // question shows.
    return root_.close();
  }
  QTemporaryDir folder_;
};

TEST_F(UndoAndSaving, EveryHandlerCanBeUndoneAndRedone) {
  struct Case {
    const char* what;
    std::function<void()> act;
    QString step;  // the Undo entry's text afterwards
  };
  const RoomObject wall = RoomObject::dragged("rect", "wall", 0, 5, 40, 2);
  const auto prepare = [this, &wall] {
    // The rows are fixed by this order: 0 is the wall, 1 the sword, 2 the level command. The cases
    // below pick rows by these numbers.
    add_objects(
        {wall, RoomObject::placed("item", "item_sword", 4, 18), RoomObject::special("level", 2)});
  };
  const Case cases[] = {
      {"drag tool",
       [this] {
         ed().set_tool({Kind::rect, "wall"});
         // Cells count from 0 and the step's text counts from 1, so the corner (2, 3) becomes "3
         // 4". Both end cells belong to the shape: 5 - 2 + 1 = 4 wide and 6 - 3 + 1 = 4 high.
         drag_cells({2, 3}, {5, 6});
       },
       "Undo Add wall 3 4 4 4"},
      {"click tool",
       [this] {
         ed().set_tool({Kind::item, "item_torch"});
         click_cell(7, 9);
       },
       "Undo Add torch 8 10"},
      {"special command",
       [this] {
         // The answer has to be queued before the command runs, because the command asks for the
         // room number at once.
         dialogs_->integer_answers = {12};
         ed().add_special_command("copy");
       },
       "Undo Add copy 12"},
      {"delete",
       [this] {
         ed().object_listbox()->setCurrentRow(0);
         click("delete_button");
       },
       "Undo Delete wall 1 6 40 2"},
      {"move down",
       [this] {
         ed().object_listbox()->setCurrentRow(0);
         click("move_down_button");
       },
       "Undo Move Down wall 1 6 40 2"},
      {"move up",
       [this] {
         // Row 2 is the last one, so there is a row above it to change places with.
         ed().object_listbox()->setCurrentRow(2);
         click("move_up_button");
       },
       "Undo Move Up level 2"},
      {"clear room",
       [this] {
         dialogs_->yes_no_answers = {true};
         click("clear_room_button");
       },
       "Undo Clear Room 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh pyramid for every case keeps the edits of one case out of the next, though they
    // share the editor.
    ed().replace_rooms(Pyramid::fresh());
    prepare();
    // Every case starts with the sword selected; those that need another row choose it themselves
    // as part of the act.
    ed().object_listbox()->setCurrentRow(1);
    const std::string before = format_pyramid(ed().rooms());
    const std::optional<int> selected_before = ed().selected_object_index();
    c.act();
    const std::string after = format_pyramid(ed().rooms());
    const std::optional<int> selected_after = ed().selected_object_index();
    // If the handler did nothing, Undo would take back some other step and the comparisons below
    // would mean nothing, so the test ends here.
    ASSERT_NE(after, before);
    EXPECT_EQ(shown_label(undo_entry()->text()), c.step);
    EXPECT_TRUE(undo_entry()->isEnabled());

    undo_entry()->trigger();
    EXPECT_EQ(format_pyramid(ed().rooms()), before);
    // The list widget has to follow the model on undo; equal room data alone would not show a
    // stale list.
    EXPECT_EQ(ed().object_listbox()->count(), static_cast<int>(ed().rooms().objects(0).size()));
    // mid(5) drops "Undo " with its space, so "Undo Clear Room 0" gives "Redo Clear Room 0".
    EXPECT_EQ(shown_label(redo_entry()->text()), "Redo " + c.step.mid(5));
    redo_entry()->trigger();
    EXPECT_EQ(format_pyramid(ed().rooms()), after);
    EXPECT_EQ(ed().selected_object_index(), selected_after);
    // An empty optional equals no row number, so when nothing is selected each row must be
    // unselected; otherwise exactly the selected row may be.
    for (int row = 0; row < ed().object_listbox()->count(); ++row)
      EXPECT_EQ(ed().object_listbox()->is_row_selected(row), selected_after == row);
    (void)selected_before;
  }
}

TEST_F(UndoAndSaving, UndoBringsBackTheRoomAndTheSelectionOfItsStep) {
  add_objects({RoomObject::dragged("rect", "wall", 1, 6, 2, 2),
               RoomObject::dragged("rect", "empty", 3, 6, 2, 2)});
  ed().object_listbox()->setCurrentRow(1);
  ed().delete_object();
  // The deletion happened in room 0 with row 1 selected. Leaving for room 42 makes Undo bring back
  // the room as well as the object and its selection.
  ed().load_room(42);

  keys(QKeySequence("Ctrl+Z"));
  EXPECT_EQ(ed().current_room_id(), 0);
  EXPECT_EQ(ed().selected_object_index(), 1);
  EXPECT_TRUE(ed().object_listbox()->is_row_selected(1));
  EXPECT_EQ(ed().canvas()->items_tagged("highlight").size(), 1u);
  EXPECT_EQ(title(), "Untitled* - Brakmoor Level Editor 1.0 - Room 0 ");

  // Redo deletes the object again, which leaves one of the two. The undo and redo that follow go
  // to two and back to one, this time through the second shortcut for Redo.
  keys(QKeySequence("Ctrl+Y"));
  EXPECT_EQ(ed().rooms().objects(0).size(), 1u);
  keys(QKeySequence("Ctrl+Z"));
  keys(QKeySequence("Ctrl+Shift+Z"));
  EXPECT_EQ(ed().rooms().objects(0).size(), 1u);
}

TEST_F(UndoAndSaving, EditEntriesAreGreyedWithNothingToTakeBack) {
  EXPECT_FALSE(undo_entry()->isEnabled());
  EXPECT_FALSE(redo_entry()->isEnabled());
  EXPECT_EQ(shown_label(undo_entry()->text()), "Undo");
  ed().insert_object(RoomObject::placed("chain", "chain", 30, 2));
  EXPECT_TRUE(undo_entry()->isEnabled());
  EXPECT_FALSE(redo_entry()->isEnabled());
  // Taking back the single step leaves nothing to undo, so the two entries swap their states.
  undo_entry()->trigger();
  EXPECT_FALSE(undo_entry()->isEnabled());
  EXPECT_TRUE(redo_entry()->isEnabled());
  // A refused step (nothing selected) leaves the history as it was.
  ed().delete_object();
  EXPECT_TRUE(redo_entry()->isEnabled());
}

TEST_F(UndoAndSaving, TitleShowsTheFileAndTheMarkerUntilUndoneToTheSavedState) {
  EXPECT_EQ(title(), "Brakmoor Level Editor 1.0 - Room 0 ");
  ed().insert_object(RoomObject::placed("chain", "chain", 30, 2));
  EXPECT_EQ(title(), "Untitled* - Brakmoor Level Editor 1.0 - Room 0 ");
  dialogs_->path_answers = {path("castle.json")};
  ASSERT_TRUE(ed().save_pyramid());
  EXPECT_EQ(title(), "castle.json - Brakmoor Level Editor 1.0 - Room 0 ");
  ed().insert_object(RoomObject::placed("chain", "chain", 20, 2));
  EXPECT_EQ(title(), "castle.json* - Brakmoor Level Editor 1.0 - Room 0 ");
  // The marker goes although a step was taken back after the save: it compares with the saved
  // state and does not ask whether the history is empty.
  ed().undo();
  EXPECT_EQ(title(), "castle.json - Brakmoor Level Editor 1.0 - Room 0 ");
}

TEST_F(UndoAndSaving, SaveWritesTheDocumentsFileWithoutADialogAndSaveAsAlwaysAsks) {
  ed().insert_object(RoomObject::placed("chain", "chain", 30, 2));
  // One path is queued for two saves, because the second one has to use the file of the first.
  dialogs_->path_answers = {path("first.json")};
  keys(QKeySequence("Ctrl+S"));  // no file yet: asks
  ASSERT_EQ(dialogs_->asked.size(), 1u);
  ed().insert_object(RoomObject::placed("chain", "chain", 10, 2));
  keys(QKeySequence("Ctrl+S"));  // writes first.json again
  EXPECT_EQ(dialogs_->asked.size(), 1u);
  // The file holds both chains, so the second save really wrote and did not merely skip the
  // dialog.
  EXPECT_EQ(saved(path("first.json")), format_pyramid(ed().rooms()));

  dialogs_->path_answers = {path("second.json")};
  keys(QKeySequence("Ctrl+Shift+S"));
  EXPECT_EQ(dialogs_->asked.size(), 2u);
  EXPECT_EQ(saved(path("second.json")), format_pyramid(ed().rooms()));
  // Save As also makes the new file the document's file, which the title shows.
  EXPECT_EQ(title(), "second.json - Brakmoor Level Editor 1.0 - Room 0 ");
}

TEST_F(UndoAndSaving, ClosingAsksOnlyWithUnsavedChanges) {
  EXPECT_TRUE(close_window());
  EXPECT_TRUE(dialogs_->asked.empty());

  ed().insert_object(RoomObject::placed("chain", "chain", 30, 2));
  // Cancel must keep the window open, so close_window gives false.
  dialogs_->save_answers = {SaveChoice::cancel};
  EXPECT_FALSE(close_window());
  ASSERT_EQ(dialogs_->asked.size(), 1u);
  EXPECT_EQ(dialogs_->asked[0].title, "Unsaved Changes");
  EXPECT_EQ(dialogs_->asked[0].text, "Save changes to Untitled before closing?");

  // Save, but the save dialog is cancelled: the window stays.
  dialogs_->save_answers = {SaveChoice::save};
  // An empty optional is the answer of a file dialog that was cancelled. Choosing Save without a
  // path must count as not saved, or closing would lose the work.
  dialogs_->path_answers = {std::nullopt};
  EXPECT_FALSE(close_window());
  EXPECT_TRUE(QDir(folder_.path()).isEmpty());

  // Save to a file: written, then the window closes.
  dialogs_->save_answers = {SaveChoice::save};
  dialogs_->path_answers = {path("kept.json")};
  EXPECT_TRUE(close_window());
  EXPECT_EQ(saved(path("kept.json")), format_pyramid(ed().rooms()));

  // Closing hides the window while the editor object lives on, so the test can make another change
  // and close again.
  ed().insert_object(RoomObject::placed("chain", "chain", 3, 2));
  dialogs_->save_answers = {SaveChoice::discard};
  EXPECT_TRUE(close_window());
  // The document has a file since the save above, and the question names it in place of
  // "Untitled".
  EXPECT_EQ(dialogs_->asked.back().text, "Save changes to kept.json before closing?");
}

TEST_F(UndoAndSaving, LoadingAsksBeforeReplacingUnsavedChanges) {
  // The file to load later is written directly and not through the editor, so no question is
  // recorded and no answer used up.
  save_pyramid_file(QFile::encodeName(path("other.json")).toStdString(), Pyramid::fresh());
  ed().insert_object(RoomObject::placed("chain", "chain", 30, 2));
  // A copy is kept, since the load further down replaces the editor's rooms.
  const Pyramid drawn = ed().rooms();

  dialogs_->save_answers = {SaveChoice::cancel};
  ed().load_maps_from_file();
  EXPECT_EQ(dialogs_->asked.size(), 1u);  // no file dialog after Cancel
  EXPECT_EQ(dialogs_->asked[0].text, "Save changes to Untitled before loading?");
  EXPECT_EQ(ed().rooms(), drawn);

  dialogs_->save_answers = {SaveChoice::save};
  // The answers are used in order: the first path is where the drawn pyramid is saved, the second
  // is the file that is loaded.
  dialogs_->path_answers = {path("drawn.json"), path("other.json")};
  ed().load_maps_from_file();
  EXPECT_EQ(saved(path("drawn.json")), format_pyramid(drawn));
  EXPECT_EQ(ed().rooms(), Pyramid::fresh());
  EXPECT_EQ(title(), "other.json - Brakmoor Level Editor 1.0 - Room 0 ");
  EXPECT_FALSE(undo_entry()->isEnabled());  // a load starts a new history
}

TEST_F(UndoAndSaving, ClearRoomConfirmationDefaultsToNo) {
  // The real dialog: Enter on the question answers with its default button.
  QtDialogs real;
  // The question blocks in an event loop of its own, so the key press has to be scheduled before
  // the call. The zero timer fires once that loop runs, when the dialog is the active modal
  // widget.
  QTimer::singleShot(0, [] {
    if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Return);
  });
  EXPECT_FALSE(real.ask_yes_no(&root_, "Clear Room", "Revert Room 0 to default?"));
  ed().insert_object(RoomObject::placed("chain", "chain", 30, 2));
  dialogs_->yes_no_answers = {true};
  ed().clear_room();
  // The first half shows that the real dialog answers no on Enter when no default is given; this
  // line shows that clear_room asks with that default as well.
  EXPECT_EQ(dialogs_->asked.back().default_answer, DefaultAnswer::no);
}

TEST_F(UndoAndSaving, ChangesOfACrashedSessionAreOfferedAtTheNextStart) {
  ed().insert_object(RoomObject::dragged("rect", "wall", 2, 2, 5, 5));
  ed().insert_object(RoomObject::placed("item", "item_amulet", 9, 9));
  // The copy outlives the editor, which the restart below replaces.
  const Pyramid drawn = ed().rooms();
  recovery_timer_->fire_now();
  // The folder is read only after the pending write has been finished; looking earlier could miss
  // the file.
  ed().finish_recovery_write();
  ASSERT_FALSE(QDir(state_folder_.filePath("recovery")).entryList({"*.json"}).isEmpty());

  // The editor goes away without a clean exit, as in a crash or a kill.
  restart_editor_answering({true});
  ASSERT_EQ(dialogs_->asked.size(), 1u);
  EXPECT_EQ(dialogs_->asked[0].title, "Recover Unsaved Changes");
  // Enter keeps the work: declining drops the recovery file for good.
  EXPECT_EQ(dialogs_->asked[0].default_answer, DefaultAnswer::yes);
  EXPECT_EQ(ed().rooms(), drawn);
  EXPECT_EQ(title(), "Untitled* - Brakmoor Level Editor 1.0 - Room 0 ");

  // Restored once: the next start offers nothing more; a clean exit leaves nothing behind.
  recovery_timer_->fire_now();
  ed().finish_recovery_write();
  dialogs_->save_answers = {SaveChoice::discard};
  EXPECT_TRUE(close_window());
  EXPECT_TRUE(QDir(state_folder_.filePath("recovery")).entryList({"*.json"}).isEmpty());
  restart_editor_answering({});
  EXPECT_TRUE(dialogs_->asked.empty());
}

TEST_F(UndoAndSaving, DeclinedRecoveryIsNotOfferedAgain) {
  ed().insert_object(RoomObject::placed("item", "item_amulet", 9, 9));
  recovery_timer_->fire_now();
  ed().finish_recovery_write();
  restart_editor_answering({false});
  EXPECT_EQ(dialogs_->asked.size(), 1u);
  EXPECT_EQ(ed().rooms(), Pyramid::fresh());
  // Asking once more after the refusal tells a deleted recovery file from one that was merely
  // passed over. The recorded questions start empty after a restart.
  restart_editor_answering({});
  EXPECT_TRUE(dialogs_->asked.empty());
}

TEST_F(UndoAndSaving, RecentFilesKeepTheLastTenNewestFirstAcrossStarts) {
  // Twelve files are opened for a list of ten, so pyramid0 and pyramid1 must drop out.
  for (int i = 0; i < 12; ++i) {
    const QString file = path(QStringLiteral("pyramid%1.json").arg(i));
    save_pyramid_file(QFile::encodeName(file).toStdString(), Pyramid::fresh());
    ASSERT_TRUE(ed().open_pyramid(local_path(file)));
  }
  // Opening a listed file again moves it to the front and adds no second entry: the order becomes
  // 5, 11, 10, 9, 8, 7, 6, 4, 3, 2.
  ASSERT_TRUE(ed().open_pyramid(local_path(path("pyramid5.json"))));
  restart_editor_answering({});
  const std::vector<std::filesystem::path> recent = ed().recent_files();
  ASSERT_EQ(recent.size(), 10u);
  EXPECT_EQ(recent[0], local_path(path("pyramid5.json")));
  EXPECT_EQ(recent[1], local_path(path("pyramid11.json")));
  EXPECT_EQ(std::count(recent.begin(), recent.end(), local_path(path("pyramid1.json"))), 0);
  EXPECT_EQ(std::count(recent.begin(), recent.end(), local_path(path("pyramid5.json"))), 1);

  // The menu entry opens its file.
  QMenu* menu = root_.findChild<QMenu*>("recent_menu");
  // The size is checked before at(1) reads the second entry, which is pyramid11.
  ASSERT_EQ(menu->actions().size(), 10);
  menu->actions().at(1)->trigger();
  EXPECT_EQ(title(), "pyramid11.json - Brakmoor Level Editor 1.0 - Room 0 ");
}

TEST_F(UndoAndSaving, OpenRecentShowsTenAtMostAndOnlyFilesThatCanBeOpened) {
  // A settings file that grew by hand: twenty thousand entries, some of
  // them a folder, a FIFO or a file that is gone.
  const QString fifo = path("fifo.json");
  // Opening a FIFO that nobody writes to blocks, so an editor that tried to read this entry would
  // hang.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  QDir().mkpath(path("folder.json"));
  QStringList recent = {path("gone.json"), path("folder.json"), fifo};
  for (int i = 0; i < 20'000; ++i) {
    const QString file = path(QStringLiteral("pyramid%1.json").arg(i));
    // Twelve of the files exist, more than the menu can show; the other names stand in the
    // settings alone.
    if (i < 12) save_pyramid_file(QFile::encodeName(file).toStdString(), Pyramid::fresh());
    recent << file;
  }
  {
    // The block ends the settings object before the restart, and its destructor writes the values
    // out for the new editor to read.
    QSettings settings(state_folder_.filePath("settings.ini"), QSettings::IniFormat);
    settings.setValue("recent_files", recent);
  }
  restart_editor();
  std::vector<std::filesystem::path> first_ten;
  for (const QString& file : recent.mid(0, 10)) first_ten.push_back(local_path(file));
  // recent_files() keeps the odd entries; they are left out when the menu is filled. The first ten
  // are the three odd ones and pyramid0 to pyramid6, so seven remain to show.
  EXPECT_EQ(ed().recent_files(), first_ten);
  QMenu* menu = root_.findChild<QMenu*>("recent_menu");
  // The signal is sent by hand, as opening the File menu would send it, because the entries are
  // checked against the disk at that moment.
  emit ed().file_menu()->aboutToShow();
  QStringList shown;
  for (QAction* entry : menu->actions()) shown << entry->text();
  // The three odd entries are left out of the ten read.
  EXPECT_EQ(shown, (QStringList{"&1 " + path("pyramid0.json"), "&2 " + path("pyramid1.json"),
                                "&3 " + path("pyramid2.json"), "&4 " + path("pyramid3.json"),
                                "&5 " + path("pyramid4.json"), "&6 " + path("pyramid5.json"),
                                "&7 " + path("pyramid6.json")}));

  // A file that comes back shows again the next time the menu opens.
  save_pyramid_file(QFile::encodeName(path("gone.json")).toStdString(), Pyramid::fresh());
  emit ed().file_menu()->aboutToShow();
  ASSERT_EQ(menu->actions().size(), 8);
  // The file returns to first place because its entry stayed at the head of the list while it was
  // hidden.
  EXPECT_EQ(menu->actions().at(0)->text(), "&1 " + path("gone.json"));
}

TEST_F(UndoAndSaving, SavingOverAFileAnotherEditorSavedSinceAsksFirst) {
  const QString file = path("shared.json");
  save_pyramid_file(local_path(file), Pyramid::fresh());
  ASSERT_TRUE(ed().open_pyramid(local_path(file)));
  // A second editor on the same file, in a window and with state of its own.
  QMainWindow other_window;
  auto other_dialogs_owned = std::make_unique<FakeDialogs>();
  // The reference is taken before the pointer is moved into the services. The object stays where
  // it is and belongs to the other editor from then on, so the reference holds as long as that
  // editor lives.
  FakeDialogs& other_dialogs = *other_dialogs_owned;
  EditorServices services;
  services.dialogs = std::move(other_dialogs_owned);
  services.resize_timer = std::make_unique<FakeTimer>();
  services.recovery_timer = std::make_unique<FakeTimer>();
  // Settings and recovery files have to be separate, or the two editors would meet in more than
  // the shared pyramid file.
  services.settings_file = state_folder_.filePath("other.ini");
  services.recovery_folder = local_path(state_folder_.filePath("other-recovery"));
  // Declared after its window, so it is destroyed before the window it refers to.
  TileMapEditor other(other_window, std::move(services));
  ASSERT_TRUE(other.open_pyramid(local_path(file)));

  // The other saves first: nobody else wrote the file since it read it.
  other.insert_object(RoomObject::dragged("rect", "wall", 0, 5, 40, 2));
  ASSERT_TRUE(other.save_pyramid());
  EXPECT_TRUE(other_dialogs.asked.empty());
  // These bytes are kept to show later that a refused save left the other editor's work in place.
  const std::string first_save = saved(file);

  // This one is asked, No first; No keeps the other's save and this one's changes.
  ed().insert_object(RoomObject::placed("chain", "chain", 30, 2));
  dialogs_->yes_no_answers = {false};
  EXPECT_FALSE(ed().save_pyramid());
  ASSERT_EQ(dialogs_->asked.size(), 1u);
  EXPECT_EQ(dialogs_->asked[0].title, "File Changed on Disk");
  EXPECT_TRUE(dialogs_->asked[0].text.startsWith("shared.json has changed on disk"))
      << dialogs_->asked[0].text.toStdString();
  EXPECT_EQ(dialogs_->asked[0].default_answer, DefaultAnswer::no);
  EXPECT_EQ(saved(file), first_save);
  // The refused save must leave the document marked as changed, or closing it would drop the work
  // without a question.
  EXPECT_TRUE(ed().document().modified());
  EXPECT_TRUE(ed().message_label()->text().startsWith("Not saved"))
      << ed().message_label()->text().toStdString();

  // Yes saves over it; then the other editor is the one that is asked.
  dialogs_->yes_no_answers = {true};
  EXPECT_TRUE(ed().save_pyramid());
  EXPECT_EQ(saved(file), format_pyramid(ed().rooms()));
  other.insert_object(RoomObject::placed("item", "item_sword", 4, 18));
  other_dialogs.yes_no_answers = {false};
  // The roles are now reversed: the file has changed since the other editor's own save, so its
  // next save has to ask, and the answer no leaves the file alone.
  EXPECT_FALSE(other.save_pyramid());
  EXPECT_EQ(other_dialogs.asked.size(), 1u);
  EXPECT_EQ(saved(file), format_pyramid(ed().rooms()));

  // An editor's own saves in a row, and a load after another's save, never ask.
  dialogs_->asked.clear();
  // Three saves in a row show that an editor takes note of its own writing and does not mistake it
  // for someone else's.
  for (int i = 0; i < 3; ++i) {
    ed().insert_object(RoomObject::placed("chain", "chain", 2 + i, 2));
    EXPECT_TRUE(ed().save_pyramid());
  }
  // Loading brings the other editor up to date with the file, so the save below has nothing to ask
  // about.
  ASSERT_TRUE(other.open_pyramid(local_path(file)));  // its unsaved changes discarded
  other.insert_object(RoomObject::placed("chain", "chain", 20, 2));
  // Cleared after the load, so that questions from the save alone are counted.
  other_dialogs.asked.clear();
  EXPECT_TRUE(other.save_pyramid());
  EXPECT_TRUE(dialogs_->asked.empty());
  EXPECT_TRUE(other_dialogs.asked.empty());
}

}  // namespace
}  // namespace brakmoor::testing
