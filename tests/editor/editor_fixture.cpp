/*
 * Drives the real editor window in tests with no screen, person or clock. restart_editor_answering
 * builds the window's editor around fake dialogs and timers, hands their ownership over and keeps
 * plain pointers to them. A dialog call is logged in asked and answered from a queue the test
 * filled beforehand, while a timer runs only when the test moves its time. The remaining helpers
 * send mouse and key events by room cell or menu path and read back what the canvas shows.
 * test_app has to run before any widget is made.
 */
#include "editor_fixture.hpp"

#include "app/local_path.hpp"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <set>

#include "model/constants.hpp"

namespace brakmoor::testing {

namespace {

// The offscreen platform warns about window hints it cannot pass on; the
// tests need no such hints, so that one warning is dropped.
void quiet_platform_warnings(QtMsgType type, const QMessageLogContext& context,
                             const QString& text) {
  // Drops only messages with this text; all others go on to Qt's own output, so unexpected
  // warnings stay visible.
  if (text.contains(QLatin1String("propagateSizeHints"))) return;
  qt_message_output(type, context, text);
}

}  // namespace

QApplication& test_app() {
  // Installed before the application exists, so that messages from its start-up are filtered too.
  qInstallMessageHandler(quiet_platform_warnings);
  // The platform is chosen while QApplication is constructed, so the variable must be set before
  // that. A value already in the environment wins, which allows a run on a real screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // QApplication keeps references to argc and argv, so these must live as long as it does and
  // cannot be ordinary locals.
  static int argc = 1;
  static char name[] = "editor_tests";
  static char* argv[] = {name, nullptr};
  // Never destroyed: Qt's own statics may be gone by the time static
  // objects are destroyed at exit.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

namespace {

// The next queued answer of a dialog, or what the dialog gives when none is
// queued (its cancel or default).
template <typename Answer>
Answer next_answer(std::deque<Answer>& answers, Answer when_none) {
  if (answers.empty()) return when_none;
  // Moved out before pop_front destroys the element. A queued nullopt counts as an answer too: it
  // cancels one dialog and leaves later answers in place.
  Answer answer = std::move(answers.front());
  answers.pop_front();
  return answer;
}

// Fills only the fields common to all dialogs; the callers add the rest through asked.back()
// straight after pushing the entry.
FakeDialogs::Question question(const QString& kind, const QString& title, const QString& text) {
  FakeDialogs::Question q;
  q.kind = kind;
  q.title = title;
  q.text = text;
  return q;
}

// Builds the form Qt's file dialogs use: a description "Rooms" with the pattern "*.json" gives
// "Rooms (*.json)".
QString filter_text(const FileType& type) { return type.description + " (" + type.pattern + ")"; }

}  // namespace

std::optional<QString> FakeDialogs::open_file(QWidget*, const QString& title,
                                              const FileType& type) {
  asked.push_back(question("open", title, {}));
  asked.back().filter = filter_text(type);
  // path_answers also serves save_file, so paths must be queued in the order in which the open and
  // save dialogs will appear. The empty value is typed in full because next_answer deduces Answer
  // from both arguments.
  return next_answer(path_answers, std::optional<QString>());
}

std::optional<QString> FakeDialogs::save_file(QWidget*, const QString& title, const FileType& type,
                                              const QString& default_extension,
                                              const SaveOptions& options) {
  asked.push_back(question("save", title, {}));
  asked.back().filter = filter_text(type);
  asked.back().default_extension = default_extension;
  asked.back().suggested_name = options.suggested_name;
  std::optional<QString> chosen = next_answer(path_answers, std::optional<QString>());
  // The refuse check runs only on a chosen path, and a non-empty reason means no. The reason is
  // then logged as a second entry, "refused", and the caller gets the same result as from a
  // cancelled dialog; the queued path is used up.
  if (chosen && options.refuse) {
    if (const QString why = options.refuse(*chosen); !why.isEmpty()) {
      asked.push_back(question("refused", title, why));
      return std::nullopt;
    }
  }
  return chosen;
}

// Lists only what show_info and show_error logged, each as "kind|title|text"; questions and
// refused paths are left out.
QStringList FakeDialogs::messages() const {
  QStringList shown;
  for (const Question& q : asked)
    if (q.kind == "info" || q.kind == "error") shown << q.kind + "|" + q.title + "|" + q.text;
  return shown;
}

void FakeDialogs::show_info(QWidget*, const QString& title, const QString& text) {
  asked.push_back(question("info", title, text));
}

void FakeDialogs::show_error(QWidget*, const QString& title, const QString& text) {
  asked.push_back(question("error", title, text));
}

bool FakeDialogs::ask_yes_no(QWidget*, const QString& title, const QString& text,
                             DefaultAnswer default_answer) {
  asked.push_back(question("yes_no", title, text));
  asked.back().default_answer = default_answer;
  // With nothing queued the answer is no, whatever default_answer says; the default is only
  // recorded for the test to inspect.
  return next_answer(yes_no_answers, false);
}

SaveChoice FakeDialogs::ask_save_changes(QWidget*, const QString& title, const QString& text) {
  asked.push_back(question("save_changes", title, text));
  // With nothing queued the changes are discarded, not kept by a cancel, so a test that expects
  // another choice must queue it.
  return next_answer(save_answers, SaveChoice::discard);
}

std::optional<int> FakeDialogs::ask_choice(QWidget*, const QString& title, const QString& text,
                                           const QStringList& items, const QString& accept,
                                           const QString& reject) {
  asked.push_back(question("choice", title, text));
  asked.back().items = items;
  // The two button labels follow the items, so they are always the last two entries of the
  // recorded list.
  asked.back().items << accept << reject;
  return next_answer(choice_answers, std::optional<int>());
}

std::optional<int> FakeDialogs::ask_integer(QWidget*, const QString& title, const QString& text,
                                            int smallest, int largest) {
  asked.push_back(question("integer", title, text));
  // The limits are recorded but not applied: a queued number outside them reaches the editor as it
  // is.
  asked.back().smallest = smallest;
  asked.back().largest = largest;
  return next_answer(integer_answers, std::optional<int>());
}

std::optional<Preferences> FakeDialogs::edit_preferences(QWidget*, const Preferences& current,
                                                         const QString& overriding_command,
                                                         const PreferencesContext& context) {
  asked.push_back(question("preferences", QStringLiteral("Preferences"), {}));
  asked.back().preferences = current;
  asked.back().overriding_command = overriding_command;
  asked.back().context = context;
  return next_answer(preference_answers, std::optional<Preferences>());
}

// Runs the action at each due time up to and including time. now_ is set to the due time first,
// and due_ is cleared before the action so that the action can set it again. With due times 100,
// then 200, then 300, advance_to(250) runs twice, leaves 300 waiting and ends with now_ at 250.
void FakeTimer::advance_to(std::int64_t time) {
  while (due_ && *due_ <= time) {
    now_ = *due_;
    due_.reset();
    runs_.push_back(now_);
    if (action_) action_();
  }
  now_ = time;
}

void FakeTimer::fire_now() {
  // Jumps exactly to the due time; with nothing due, neither the time nor the log of runs changes.
  if (due_) advance_to(*due_);
}

EditorTest::EditorTest() { restart_editor(); }

void EditorTest::restart_editor() { restart_editor_answering({}); }

// Answers come in as arguments because the new editor may ask while it is being constructed,
// before a test can reach the new dialogs. state_folder_ is kept, so a restarted editor finds the
// settings and recovery files the last one left.
void EditorTest::restart_editor_answering(std::deque<bool> answers,
                                          std::deque<std::optional<int>> choices) {
  // The window is cleared as a new start of the program would find it.
  editor_.reset();
  QMenuBar* old_menus = root_.menuBar();
  root_.setMenuBar(new QMenuBar());
  // Deleting the old bar at once takes its actions and shortcuts away before the new editor adds
  // its own.
  delete old_menus;
  delete root_.centralWidget();
  auto dialogs = std::make_unique<FakeDialogs>();
  dialogs->yes_no_answers = std::move(answers);
  dialogs->choice_answers = std::move(choices);
  auto timer = std::make_unique<FakeTimer>();
  auto recovery_timer = std::make_unique<FakeTimer>();
  // Taken before the moves below, which empty the unique_ptrs. They point at this editor's fakes,
  // so a pointer a test kept from before a restart must not be used afterwards.
  dialogs_ = dialogs.get();
  timer_ = timer.get();
  recovery_timer_ = recovery_timer.get();
  EditorServices services;
  services.dialogs = std::move(dialogs);
  services.resize_timer = std::move(timer);
  services.recovery_timer = std::move(recovery_timer);
  // Every path lies in the test's own folder, which keeps the tests away from the settings,
  // recovery files and cache of an installed editor.
  services.settings_file = state_folder_.filePath(QStringLiteral("settings.ini"));
  services.recovery_folder = local_path(state_folder_.filePath(QStringLiteral("recovery")));
  services.cache_folder = state_folder_.filePath(QStringLiteral("cache"));
  // No emulator is found unless a test puts one there.
  services.emulator_folders = {state_folder_.filePath(QStringLiteral("programs"))};
  editor_ = std::make_unique<TileMapEditor>(root_, std::move(services));
  // A bar added to a window already shown stays hidden, and so would its shortcuts.
  root_.menuBar()->show();
}

QString shown_label(QString label) {
  // "&File" shows as File with its F underlined; "&&" shows one '&'.
  label.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  // The pairs are hidden behind \x01 first, because this would remove them as well. "Cut &&
  // &Paste" loses only the single mark and ends as "Cut & Paste".
  label.remove('&');
  label.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return label;
}

namespace {

// The letter marked with a single '&', lower case, or 0.
QChar alt_letter(const QString& label) {
  for (qsizetype i = 0; i + 1 < label.size(); ++i) {
    if (label[i] != '&') continue;
    if (label[i + 1] != '&') return label[i + 1].toLower();
    // Steps over the second half of "&&" so that it is not taken for a mark: "A && &B" gives b. An
    // '&' at the very end marks nothing, which the loop's bound takes care of.
    ++i;
  }
  return {};
}

}  // namespace

void expect_own_alt_letters(const QMenuBar& bar) {
  // A std::function, because the lambda has to call itself for submenus, which a plain auto lambda
  // cannot do by its own name.
  std::function<void(const QList<QAction*>&, const QString&)> check =
      [&](const QList<QAction*>& actions, const QString& where) {
        // A new set for each menu: letters must differ only among the entries shown together, so a
        // submenu may use its parent's letters again.
        std::set<QChar> letters;
        for (QAction* action : actions) {
          if (action->isSeparator()) continue;
          const QString label = action->menu() ? action->menu()->title() : action->text();
          const QChar letter = alt_letter(label);
          EXPECT_FALSE(letter.isNull()) << (where + " > " + label).toStdString();
          EXPECT_TRUE(letters.insert(letter).second)
              << (where + " > " + label).toStdString() << " shares its letter";
          if (action->menu()) check(action->menu()->actions(), where + " > " + shown_label(label));
        }
      };
  check(bar.actions(), "menu bar");
}

// Follows labels as shown, without their '&' marks, one menu level per label. A label that is not
// found, or an empty path, gives nullptr.
QAction* EditorTest::menu_entry(const QStringList& path) {
  QList<QAction*> actions = root_.menuBar()->actions();
  QAction* found = nullptr;
  for (const QString& label : path) {
    found = nullptr;
    for (QAction* action : actions) {
      const QString text = shown_label(action->menu() ? action->menu()->title() : action->text());
      if (text == label) {
        found = action;
        break;
      }
    }
    if (found == nullptr) return nullptr;
    if (found->menu()) actions = found->menu()->actions();
  }
  return found;
}

QStringList EditorTest::menu_labels(const QStringList& path) {
  QAction* entry = menu_entry(path);
  // Stays empty when the entry is missing or opens no menu, so a test cannot tell these from a
  // menu without entries.
  QStringList labels;
  if (entry == nullptr || entry->menu() == nullptr) return labels;
  for (QAction* action : entry->menu()->actions()) {
    if (action->isSeparator()) continue;
    labels << shown_label(action->menu() ? action->menu()->title() : action->text());
  }
  return labels;
}

void EditorTest::press(QWidget* widget, QPoint at, Qt::MouseButton button) {
  QMouseEvent event(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &event);
  // The buttons argument is what is still held after the event, hence NoButton on release.
  // sendEvent returns only once the widget has handled the event, so its effects can be checked
  // right away.
  QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), button, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &release);
}

void EditorTest::hover(QWidget* widget, QPoint at) {
  QMouseEvent event(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &event);
}

void EditorTest::keys(const QKeySequence& sequence) {
  // Shortcuts reach only the active window.
  root_.activateWindow();
  QApplication::setActiveWindow(&root_);
  QTest::keySequence(&root_, sequence);
}

// Gives the middle of the cell in canvas coordinates. With 20 by 24 tiles, cell (3, 2) has its
// middle at (70, 60); with the view's origin at (40, 0) the click goes to (30, 60).
QPoint EditorTest::cell_point(int column, int row) const {
  // Where the canvas shows the cell: a zoomed room may be scrolled.
  return QPoint(column * editor_->tile_width() + editor_->tile_width() / 2,
                row * editor_->tile_height() + editor_->tile_height() / 2) -
         editor_->canvas()->origin();
}

void EditorTest::click_cell(int column, int row) {
  QTest::mousePress(ed().canvas(), Qt::LeftButton, Qt::NoModifier, cell_point(column, row));
  QTest::mouseRelease(ed().canvas(), Qt::LeftButton, Qt::NoModifier, cell_point(column, row));
}

void EditorTest::drag_cells(QPoint from_cell, QPoint to_cell) {
  QWidget* canvas = ed().canvas();
  QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier,
                    cell_point(from_cell.x(), from_cell.y()));
  // Moves by way of a cell halfway along, so the editor sees a drag in progress and not just its
  // end. The division is whole: from column 2 to column 5 it passes column 3.
  QTest::mouseMove(
      canvas, cell_point((from_cell.x() + to_cell.x()) / 2, (from_cell.y() + to_cell.y()) / 2));
  QTest::mouseMove(canvas, cell_point(to_cell.x(), to_cell.y()));
  QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, cell_point(to_cell.x(), to_cell.y()));
}

void EditorTest::resize_canvas(int width, int height) {
  ed().canvas()->resize(width, height);
  // This is the fake given to the editor as resize_timer, so work put off until resizing settles
  // runs here without waiting.
  timer_->fire_now();
}

std::vector<QColor> EditorTest::square_colours() {
  std::vector<QColor> colours;
  const CanvasWidget* selector = ed().pyramid_canvas();
  for (const CanvasWidget::Item* item : selector->items_tagged("room_square"))
    colours.push_back(selector->style_of(*item).brush.color());
  return colours;
}

const QImage* EditorTest::image_at(int column, int row) {
  // The grid takes the row first, while this helper takes the column first. nullptr means the cell
  // has no image to draw.
  return ed().tile_cache().image(ed().canvas()->cells(RoomCanvas::Layer::room).at(row, column));
}

int EditorTest::cells_drawn() {
  int drawn = 0;
  for (int row = 0; row < GRID_HEIGHT; ++row)
    for (int column = 0; column < GRID_WIDTH; ++column) drawn += image_at(column, row) != nullptr;
  return drawn;
}

std::vector<QPoint> EditorTest::faded_cells(RoomCanvas::Layer layer) {
  std::vector<QPoint> cells;
  const RoomGrid& grid = ed().canvas()->cells(layer);
  // Goes row by row, so the points come out in reading order, each as (column, row); expected
  // lists must follow that order.
  for (int row = 0; row < GRID_HEIGHT; ++row)
    for (int column = 0; column < GRID_WIDTH; ++column)
      if (ed().tile_cache().image(grid.at(row, column)) != nullptr) cells.emplace_back(column, row);
  return cells;
}

bool EditorTest::paints_tile_at(int column, int row) {
  // The first paint fits the tiles to the canvas: it comes first.
  ed().canvas()->grab();
  const QImage* tile = image_at(column, row);
  if (tile == nullptr) return false;
  // The rectangle does not subtract the canvas origin as cell_point does, so the comparison is
  // meant for a room that is not scrolled.
  const QRect cell(column * ed().tile_width(), row * ed().tile_height(), ed().tile_width(),
                   ed().tile_height());
  const QImage painted = ed().canvas()->grab(cell).toImage().convertToFormat(QImage::Format_RGB32);
  // Both images are converted to one format because QImage's comparison should depend on the
  // pixels here, not on how each image is stored.
  return painted == tile->convertToFormat(QImage::Format_RGB32);
}

void EditorTest::add_objects(const std::vector<RoomObject>& objects) {
  for (const RoomObject& object : objects) {
    // Clearing the selection before each insertion keeps one object from affecting the next, and
    // the last call leaves nothing selected for the test.
    ed().deselect_object();
    ed().insert_object(object);
  }
  ed().deselect_object();
}

}  // namespace brakmoor::testing
