#pragma once
// Shared set-up of the editor tests: an offscreen application, dialogs that
// answer from a script, and a resize timer driven by a fake clock.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "app/dialogs.hpp"
#include "ui/one_shot_timer.hpp"
#include "app/tile_map_editor.hpp"
#include "model/object_kinds.hpp"
#include "ui/canvas_widget.hpp"
#include "ui/tool.hpp"
#include "ui/room_canvas.hpp"

// Readable failure messages for Qt texts.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* out) {
  *out << '{';
  for (const QString& text : texts) *out << ' ' << '"' << text.toStdString() << '"';
  *out << " }";
}

namespace brakmoor::testing {

QApplication& test_app();

// Dialogs answered from queues; every question is recorded.
class FakeDialogs : public Dialogs {
 public:
  struct Question {
    QString kind, title, text;
    int smallest = 0, largest = 0;
    QString filter;                                    // file dialogs: "JSON Files (*.json)"
    QString default_extension;                         // save dialogs
    QString suggested_name;                            // save dialogs
    QStringList items;                                 // choices: the items, then the two buttons
    DefaultAnswer default_answer = DefaultAnswer::no;  // yes/no questions
    Preferences preferences;                           // Preferences: what it was opened with
    QString overriding_command;  // Preferences: the command from the environment
    PreferencesContext context;  // Preferences: the room and the last export
  };
  std::deque<bool> yes_no_answers;                  // "no" when empty
  std::deque<std::optional<int>> integer_answers;   // cancel when empty
  std::deque<std::optional<int>> choice_answers;    // the reject button when empty
  std::deque<std::optional<QString>> path_answers;  // file dialogs; cancel when empty
  std::deque<SaveChoice> save_answers;              // "Save changes…?"; discard when empty
  std::deque<std::optional<Preferences>> preference_answers;  // Preferences; cancel when empty
  std::vector<Question> asked;
  // The message boxes shown, as "kind|title|text".
  QStringList messages() const;

  std::optional<QString> open_file(QWidget*, const QString& title, const FileType&) override;
  // A chosen file that the caller refuses is recorded as the refusal shown
  // (kind "refused") and nothing is chosen.
  std::optional<QString> save_file(QWidget*, const QString& title, const FileType&, const QString&,
                                   const SaveOptions& options = {}) override;
  void show_info(QWidget*, const QString& title, const QString& text) override;
  void show_error(QWidget*, const QString& title, const QString& text) override;
  bool ask_yes_no(QWidget*, const QString& title, const QString& text,
                  DefaultAnswer default_answer = DefaultAnswer::no) override;
  SaveChoice ask_save_changes(QWidget*, const QString& title, const QString& text) override;
  std::optional<int> ask_choice(QWidget*, const QString& title, const QString& text,
                                const QStringList& items, const QString& accept,
                                const QString& reject) override;
  std::optional<int> ask_integer(QWidget*, const QString& title, const QString& text, int smallest,
                                 int largest) override;
  std::optional<Preferences> edit_preferences(QWidget*, const Preferences& current,
                                              const QString& overriding_command,
                                              const PreferencesContext& context = {}) override;
};

// A one-shot timer on a fake clock in milliseconds: advance_to runs the
// action when the clock passes the due time, and records when it ran.
class FakeTimer : public OneShotTimer {
 public:
  void set_action(std::function<void()> action) override { action_ = std::move(action); }
  void start(int milliseconds) override { due_ = now_ + milliseconds; }
  void cancel() override { due_.reset(); }
  bool pending() const override { return due_.has_value(); }
  void advance_to(std::int64_t time);
  // Runs a pending action at once, as if its time had come.
  void fire_now();
  std::int64_t now() const { return now_; }
  const std::vector<std::int64_t>& runs() const { return runs_; }

 private:
  std::function<void()> action_;
  std::optional<std::int64_t> due_;
  std::int64_t now_ = 0;
  std::vector<std::int64_t> runs_;
};

// A menu label as the menu shows it, without the marks of its Alt letters.
QString shown_label(QString label);

// Every menu and entry of the bar, cascades included, has an Alt letter that
// no other entry of its menu shares.
void expect_own_alt_letters(const QMenuBar& bar);

class EditorTest : public ::testing::Test {
 protected:
  EditorTest();
  // Builds a new editor on the same window, settings and recovery folder, as
  // a new start of the program would (the old one is gone without a clean exit).
  void restart_editor();
  // The same, with the answers to the start-up's yes/no questions (and
  // choices) given first.
  void restart_editor_answering(std::deque<bool> answers,
                                std::deque<std::optional<int>> choices = {});

  TileMapEditor& ed() { return *editor_; }
  // The menu entry at a path of labels, e.g. {"Tools", "Items", "Blue Key"}.
  QAction* menu_entry(const QStringList& path);
  // The labels of a menu's entries, separators left out.
  QStringList menu_labels(const QStringList& path);
  QString title() const { return root_.windowTitle(); }

  void press(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
  void hover(QWidget* widget, QPoint at);
  // Types a shortcut into the main window.
  void keys(const QKeySequence& sequence);
  // The centre pixel of a room cell on the canvas, as the canvas widget shows it.
  QPoint cell_point(int column, int row) const;
  // A left-button gesture on the room canvas: press on one cell, move
  // through the cells between, release on the last.
  void click_cell(int column, int row);
  void drag_cells(QPoint from_cell, QPoint to_cell);
  // Resizes the room canvas and lets the debounce run out.
  void resize_canvas(int width, int height);
  // The fill colours of the selector's squares, by room.
  std::vector<QColor> square_colours();
  // The image drawn at a cell of the room canvas, or nullptr.
  const QImage* image_at(int column, int row);
  // The cells of the room canvas that show a tile.
  int cells_drawn();
  // The cells of a faded layer of the room canvas that show a tile, row by row.
  std::vector<QPoint> faded_cells(RoomCanvas::Layer layer);
  // Whether the canvas's own paint shows the cell's tile image, pixel for pixel.
  bool paints_tile_at(int column, int row);
  // Puts objects into the current room through the insertion rule, then drops the selection.
  void add_objects(const std::vector<RoomObject>& objects);

  QApplication& app_ = test_app();
  // Each test has settings and a recovery folder of its own.
  QTemporaryDir state_folder_;
  QMainWindow root_;
  FakeDialogs* dialogs_ = nullptr;
  FakeTimer* timer_ = nullptr;
  FakeTimer* recovery_timer_ = nullptr;
  std::unique_ptr<TileMapEditor> editor_;
};

}  // namespace brakmoor::testing
