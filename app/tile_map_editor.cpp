#include "app/tile_map_editor.hpp"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QDateTime>
#include <QLocale>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractSpinBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>

#include "app/local_path.hpp"
#include "app/recovery_store.hpp"
#include "app/recovery_writer.hpp"
#include "export/game_rooms.hpp"
#include "export/live_check.hpp"
#include "model/constants.hpp"
#include "model/message_text.hpp"
#include "model/pyramid_file.hpp"
#include "render/room_render.hpp"
#include "model/object_kinds.hpp"
#include "ui/room_canvas.hpp"
#include "ui/event_hook.hpp"
#include "ui/field_editor_panel.hpp"
#include "ui/history_panel.hpp"
#include "ui/problems_panel.hpp"
#include "ui/pyramid_map_window.hpp"
#include "ui/focus_frame.hpp"
#include "ui/tool_box.hpp"
#include "ui/tool_palette.hpp"
#include "ui/room_selector.hpp"
#include "ui/room_view.hpp"
#include "rules/room_check_text.hpp"
#include "rules/title_rule.hpp"
#include "rules/view_rules.hpp"

namespace brakmoor {

namespace {

constexpr int LEVEL_CHOOSER_WIDTH_CHARS = 12;
// The window's restored size and place, kept between runs.
constexpr const char* WINDOW_GEOMETRY_KEY = "window/geometry";
constexpr const char* MAP_GEOMETRY_KEY = "pyramid_map/geometry";
// The share of the screen a first start's restored window covers.
constexpr double DEFAULT_WINDOW_SHARE = 0.8;
// How long the document rests before its unsaved changes are kept against a crash.
constexpr int RECOVERY_DELAY_MS = 1000;

std::unique_ptr<QSettings> open_settings(const QString& file) {
  if (file.isEmpty())
    return std::make_unique<QSettings>(QStringLiteral("brakmoor"),
                                       QStringLiteral("brakmoor-editor"));
  return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

std::filesystem::path recovery_folder_of(const std::filesystem::path& folder) {
  if (!folder.empty()) return folder;
  return user_data_folder() / "brakmoor-editor/recovery";
}

// One line for the status bar on what the start passed over in the
// recovery folder; empty when it passed over nothing.
QString recovery_folder_notice(const RecoveryScan& scan) {
  QStringList parts;
  if (!scan.skipped.empty()) {
    QString part = TileMapEditor::tr("Passed over in the recovery folder: %1")
                       .arg(QString::fromStdString(scan.skipped.front()));
    if (scan.skipped.size() > 1)
      part += TileMapEditor::tr(" (and %1 more)").arg(scan.skipped.size() - 1);
    parts << part;
  }
  if (scan.waiting > 0)
    parts << TileMapEditor::tr("%1 more crashed sessions are offered at a later start")
                 .arg(scan.waiting);
  return parts.join(QStringLiteral("; "));
}

}  // namespace

TileMapEditor::TileMapEditor(QMainWindow& root, EditorServices services)
    : root_(root),
      dialogs_(services.dialogs ? std::move(services.dialogs) : std::make_unique<QtDialogs>()),
      context_(std::make_unique<QObject>()),
      settings_(open_settings(services.settings_file)),
      recovery_(std::make_unique<RecoveryStore>(recovery_folder_of(services.recovery_folder))),
      recovery_writer_(
          std::make_unique<RecoveryWriter>(*recovery_, context_.get(),
                                           [this](const std::string& reason) {
                                             show_message(tr("Unsaved changes could not be kept "
                                                             "against a crash: %1")
                                                              .arg(QString::fromStdString(reason)));
                                           })),
      recovery_job_(services.recovery_timer ? std::move(services.recovery_timer)
                                            : std::make_unique<QtOneShotTimer>()),
      cache_folder_(services.cache_folder),
      emulator_folders_(services.emulator_folders) {
  root_.setWindowTitle(QString::fromUtf8(EDITOR_NAME.data(), EDITOR_NAME.size()));
  recovery_job_->set_action([this] { write_recovery(); });
  if (auto* real = dynamic_cast<QtDialogs*>(dialogs_.get()))
    real->remember_folders(settings_.get());

  // Each view follows the document itself; the live check hears a change
  // before the views that read it, the window's status bar, title and Edit
  // menu after them.
  check_ = std::make_unique<LiveCheck>(document_);
  history_ = std::make_unique<HistoryPanel>(
      document_, [this] { undo(); }, [this] { redo(); });
  problems_ = std::make_unique<ProblemsPanel>(
      document_, *check_, [this](int room, std::size_t object) { go_to_object(room, object); });
  view_ = std::make_unique<RoomView>(document_, std::move(services.resize_timer));
  list_ = std::make_unique<ObjectListPanel>(document_, [this] { fields_->focus_first_field(); });
  selector_ = std::make_unique<RoomSelector>(
      document_, [this](QPoint p) { on_pyramid_click(p); },
      [this](int room) { return room_mark(check_->report(), room); });
  selector_->describe_rooms_with([this](int room) { return exported_room_bytes(room); });
  tools_ = std::make_unique<ToolBox>(
      ToolHost{document_, *view_, [this](RoomObject object) { insert_object(std::move(object)); },
               [this](const QString& text) { show_message(text); }});
  tool_ = &tools_->none();
  fields_ = std::make_unique<FieldEditorPanel>(
      document_, [this] { return current_room_bytes(); },
      [this](const std::string& text) { show_message(QString::fromStdString(text)); });
  subscription_ = document_.subscribe(
      [this](const DocumentChange& change) { on_document_changed(change); }, NoticeOrder::window);

  setup_ui();
  // Placed once the layout knows its minimum size.
  place_window();
  generate_all_tile_images();
  // Show the window so that the layout settles and the widgets have their
  // real sizes before room 0 is drawn.
  root_.show();
  load_room(0);
  update_ui_visibility();
  restore_original_game();
  offer_recovery();
}

TileMapEditor::~TileMapEditor() {
  // The window outlives the editor; its filters must not call into a gone editor.
  root_.removeEventFilter(close_hook_.get());
  root_.removeEventFilter(layout_hook_.get());
  // The palette's buttons choose the editor's tools: it goes with them.
  delete palette_.data();
}

void TileMapEditor::setup_ui() {
  auto* central = new QWidget(&root_);
  auto* window_grid = new QGridLayout(central);
  window_grid->setContentsMargins(0, 0, 0, 0);
  window_grid->setSpacing(0);
  window_grid->setRowStretch(1, 1);
  window_grid->setColumnStretch(0, 1);
  root_.setCentralWidget(central);

  palette_ = new ToolPalette(&root_);
  root_.addToolBar(Qt::TopToolBarArea, palette_);
  create_menubar();

  auto* main_frame = new QWidget(central);
  auto* frame_grid = new QGridLayout(main_frame);
  frame_grid->setContentsMargins(10, 10, 10, 10);
  frame_grid->setSpacing(0);
  frame_grid->setRowStretch(0, 1);
  frame_grid->setColumnStretch(0, 1);
  view_->widget()->setParent(main_frame);
  describe_room_view_for_screen_readers();
  frame_grid->addWidget(view_->widget(), 0, 0);
  frame_grid->addWidget(build_side_panel(), 0, 1);
  window_grid->addWidget(main_frame, 1, 0);

  auto* status_padding = new QHBoxLayout();
  status_padding->setContentsMargins(5, 0, 5, 5);
  status_padding->addWidget(build_status_bar());
  window_grid->addLayout(status_padding, 2, 0, 1, 2);

  // Hidden until View ▸ Problems shows it.
  problems_->dock()->setParent(&root_);
  root_.addDockWidget(Qt::BottomDockWidgetArea, problems_->dock());
  problems_->dock()->hide();
  // Hidden until View ▸ History shows it, beside the side panel.
  history_->dock()->setParent(&root_);
  root_.addDockWidget(Qt::RightDockWidgetArea, history_->dock());
  history_->dock()->hide();

  // A narrow window stacks the side panel, a wide one spreads it out again.
  layout_hook_ = std::make_unique<EventHook>([this](QObject*, QEvent* event) {
    if (event->type() == QEvent::Resize &&
        brakmoor::side_panel_compact(root_.width()) != compact_panel_)
      arrange_side_panel(!compact_panel_);
    return false;
  });
  root_.installEventFilter(layout_hook_.get());
  arrange_side_panel(brakmoor::side_panel_compact(root_.width()));

  wire_events();
}

void TileMapEditor::place_window() {
  // Restored from maximised, the window returns to last run's size and
  // place, or on a first start to the middle of the screen. Both are frame
  // positions, so that the title bar stays on the screen.
  const QByteArray saved = settings_->value(QLatin1String(WINDOW_GEOMETRY_KEY)).toByteArray();
  // restoreGeometry() returns false for data it cannot use, which is then treated like a first
  // start.
  if (saved.isEmpty() || !root_.restoreGeometry(saved)) {
    if (const QScreen* screen = root_.screen()) {
      const QRect area = screen->availableGeometry();
      // For example, an available area of 1920x1040 at the origin gives 1536x832. QRect puts its
      // centre at (959, 519), so the window goes to (191, 103). Where the share would be smaller
      // than the layout's minimum, the minimum wins.
      const QSize size = (area.size() * DEFAULT_WINDOW_SHARE).expandedTo(root_.minimumSizeHint());
      const QPoint centred = area.center() - QPoint(size.width() / 2, size.height() / 2);
      root_.resize(size);
      // On a screen smaller than the window its top-left corner stays on it.
      root_.move(std::max(centred.x(), area.left()), std::max(centred.y(), area.top()));
    }
  }
  // Added after the geometry is set, so that geometry stays the normal one behind the maximised
  // state. The OR keeps other state flags.
  root_.setWindowState(root_.windowState() | Qt::WindowMaximized);
}

void TileMapEditor::remember_window_geometry() {
  // saveGeometry() records the normal geometry along with the maximised state, so closing a
  // maximised window does not lose the smaller size. sync() writes it out now instead of waiting
  // for the settings object to go away.
  settings_->setValue(QLatin1String(WINDOW_GEOMETRY_KEY), root_.saveGeometry());
  settings_->sync();
}

QWidget* TileMapEditor::build_side_panel() {
  auto* panel = new QWidget();
  side_panel_ = panel;
  panel->setObjectName("side_panel");
  auto* grid = new QGridLayout(panel);
  side_grid_ = grid;
  grid->setContentsMargins(10, 10, 10, 10);
  grid->setSpacing(0);
  grid->setRowStretch(3, 1);
  grid->setColumnStretch(0, 1);

  selector_->canvas()->setParent(panel);
  grid->addWidget(selector_->canvas(), 0, 0, 1, 2, Qt::AlignHCenter);
  grid->setRowMinimumHeight(1, 10);  // the selector's padding below

  auto* list_label = new QLabel(tr("Drawn Objects"), panel);
  list_label->setObjectName("drawn_objects_label");
  grid->addWidget(list_label, 2, 0, 1, 2, Qt::AlignLeft);

  list_->view()->setParent(panel);
  button_column_ = build_button_column();
  button_column_->setParent(panel);
  fields_->widget()->setParent(panel);
  return panel;
}

// Places the same three widgets in the stacked or the wide form and records which one holds, for
// the resize filter to compare with. removeWidget() gives up only the grid cell: the widget keeps
// its parent and contents. On the first call there is nothing to remove yet.
void TileMapEditor::arrange_side_panel(bool compact) {
  compact_panel_ = compact;
  side_grid_->removeWidget(list_->view());
  side_grid_->removeWidget(button_column_);
  side_grid_->removeWidget(fields_->widget());
  // A compact panel keeps only its left padding: the main frame's margin
  // already separates it from the window's edge.
  side_panel_->layout()->setContentsMargins(10, 10, compact ? 0 : 10, 10);
  if (compact) {
    // Under the selector the list is as wide as it, the buttons in a row below.
    side_grid_->addWidget(list_->view(), 3, 0, 1, 2);
    side_grid_->addWidget(button_column_, 4, 0, 1, 2);
    side_grid_->addWidget(fields_->widget(), 5, 0, 1, 2);
    // The gap moves from the column's left side to its top, since the buttons now lie below the
    // list.
    button_column_->layout()->setContentsMargins(0, 6, 0, 0);
    list_buttons_->setDirection(QBoxLayout::LeftToRight);
  } else {
    // The buttons share row 3 with the list here, so the fields move up from row 5 to row 4.
    side_grid_->addWidget(list_->view(), 3, 0);
    side_grid_->addWidget(button_column_, 3, 1, Qt::AlignTop | Qt::AlignLeft);
    side_grid_->addWidget(fields_->widget(), 4, 0, 1, 2);
    button_column_->layout()->setContentsMargins(10, 0, 0, 0);
    list_buttons_->setDirection(QBoxLayout::TopToBottom);
  }
  // The main frame asks the panel for its new width.
  button_column_->updateGeometry();
  side_panel_->updateGeometry();
}

void TileMapEditor::show_side_panel(bool shown) {
  side_panel_->setVisible(shown);
  // If the action's own toggle led here, its state already matches and is not set again, so the
  // two cannot call each other in a loop.
  if (side_panel_action_->isChecked() != shown) side_panel_action_->setChecked(shown);
}

QWidget* TileMapEditor::build_button_column() {
  auto* column = new QWidget();
  column->setObjectName("list_buttons");
  auto* stack = new QVBoxLayout(column);
  stack->setContentsMargins(10, 0, 0, 0);
  stack->setSpacing(0);

  // The buttons keep 2 px on their sides and between each other (4 px).
  auto* buttons = new QVBoxLayout();
  list_buttons_ = buttons;
  buttons->setContentsMargins(2, 0, 2, 0);
  buttons->setSpacing(4);
  const std::pair<QString, const char*> labels[] = {{tr("Move Up"), "move_up_button"},
                                                    {tr("Move Down"), "move_down_button"},
                                                    {tr("Delete"), "delete_button"},
                                                    {tr("Clear Room"), "clear_room_button"}};
  std::vector<QPushButton*> made;
  for (const auto& [label, name] : labels) {
    auto* button = new QPushButton(label, column);
    button->setObjectName(QString::fromLatin1(name));
    buttons->addWidget(button);
    made.push_back(button);
  }
  stack->addLayout(buttons);
  stack->addSpacing(2 + 8);  // below "Clear Room", above the level view

  auto* level_group = new QWidget(column);
  auto* level_stack = new QVBoxLayout(level_group);
  level_stack->setContentsMargins(0, 0, 0, 0);
  level_stack->setSpacing(0);
  auto* level_label = new QLabel(tr("Level View:"), level_group);
  level_stack->addWidget(level_label, 0, Qt::AlignHCenter);
  level_view_combo_ = new QComboBox(level_group);
  level_view_combo_->setObjectName("level_view_chooser");
  level_view_combo_->setEditable(false);
  for (int level = 1; level <= 4; ++level) level_view_combo_->addItem(tr("Level %1").arg(level));
  level_view_combo_->setMinimumContentsLength(LEVEL_CHOOSER_WIDTH_CHARS);
  level_view_combo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  level_stack->addWidget(level_view_combo_, 0, Qt::AlignHCenter);
  stack->addWidget(level_group, 0, Qt::AlignHCenter);

  QObject::connect(made[0], &QPushButton::clicked, context_.get(), [this] { move_object(-1); });
  QObject::connect(made[1], &QPushButton::clicked, context_.get(), [this] { move_object(1); });
  QObject::connect(made[2], &QPushButton::clicked, context_.get(), [this] { delete_object(); });
  QObject::connect(made[3], &QPushButton::clicked, context_.get(), [this] { clear_room(); });
  return column;
}

QWidget* TileMapEditor::build_status_bar() {
  auto* bar = new QWidget();
  bar->setObjectName("status_bar");
  bar->setFixedHeight(STATUS_BAR_HEIGHT);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  coords_label_ = new StatusText(bar);
  coords_label_->setObjectName("coords_label");
  coords_label_->setText(QString::fromStdString(coords_text(std::nullopt)));
  row->addWidget(coords_label_);
  row->addSpacing(20);
  tool_label_ = new StatusText(bar);
  tool_label_->setObjectName("tool_label");
  row->addWidget(tool_label_);
  row->addSpacing(20);
  message_label_ = new StatusText(bar);
  message_label_->setObjectName("message_label");
  // The message and the room's check share what the coordinates and the
  // tool leave, half each, however long either is: a long problem text is
  // cut rather than widening the window or hiding the message (the
  // tooltip holds all of it).
  message_label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  row->addWidget(message_label_, 1);
  room_check_label_ = new StatusText(bar, Qt::AlignRight);
  room_check_label_->setObjectName("room_check_label");
  room_check_label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  row->addWidget(room_check_label_, 1);
  return bar;
}

void TileMapEditor::wire_events() {
  QObject* ctx = context_.get();
  CanvasWidget* canvas = view_->canvas();
  QObject::connect(canvas, &CanvasWidget::left_pressed, ctx,
                   [this](QPoint p, Qt::KeyboardModifiers keys) {
                     on_canvas_press(p, keys & (Qt::ShiftModifier | Qt::ControlModifier));
                   });
  QObject::connect(canvas, &CanvasWidget::right_pressed, ctx, [this] { cancel_gesture(); });
  // A click or Tab gives the canvas the focus; then the arrow keys nudge the
  // selection, or move a drawing tool's cell cursor.
  canvas->setFocusPolicy(Qt::StrongFocus);
  QObject::connect(
      canvas, &CanvasWidget::key_pressed, ctx,
      [this](int key, Qt::KeyboardModifiers modifiers) { on_canvas_key(key, modifiers); });
  // With the selector focused the arrows go to the room beside, above or below.
  CanvasWidget* selector = selector_->canvas();
  selector->setFocusPolicy(Qt::StrongFocus);
  // The room's frame goes round its rulers too, in the margin beside them.
  (new FocusFrame(canvas, view_->widget()))->setObjectName("room_focus_frame");
  (new FocusFrame(selector))->setObjectName("selector_focus_frame");
  set_tab_order();
  QObject::connect(selector, &CanvasWidget::key_pressed, ctx,
                   [this](int key, Qt::KeyboardModifiers modifiers) {
                     if (modifiers & ~Qt::KeypadModifier) return;
                     if (key == Qt::Key_Left) go_to_neighbour(-1, 0);
                     if (key == Qt::Key_Right) go_to_neighbour(1, 0);
                     if (key == Qt::Key_Up) go_to_neighbour(0, -1);
                     if (key == Qt::Key_Down) go_to_neighbour(0, 1);
                   });
  QObject::connect(canvas, &CanvasWidget::left_dragged, ctx,
                   [this](QPoint p) { on_canvas_drag(p); });
  QObject::connect(canvas, &CanvasWidget::left_released, ctx,
                   [this](QPoint p) { on_canvas_release(p); });
  QObject::connect(canvas, &CanvasWidget::hovered, ctx, [this](QPoint p) { on_mouse_hover(p); });
  QObject::connect(canvas, &CanvasWidget::pointer_left, ctx, [this] { on_mouse_leave(); });
  QObject::connect(level_view_combo_, &QComboBox::activated, ctx,
                   [this] { on_level_view_change(); });

  // Escape drops a drag in progress, or else the selection, whichever widget
  // of the main window has the focus.
  escape_hook_ = std::make_unique<EventHook>([this](QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != &root_) return false;
    // The menu bar, entered by Alt or a menu's letter, is left by Escape.
    if (qobject_cast<QMenuBar*>(widget)) return false;
    return cancel_gesture() || deselect_object();
  });
  qApp->installEventFilter(escape_hook_.get());

  // Keys are the focused field's before they are the tools': a letter typed
  // into a text or number field, a chooser or the Problems list stays there.
  // Undo and redo are the editor's wherever the focus is; a field's own undo
  // would take back only its text, not the edit it made.
  key_hook_ = std::make_unique<EventHook>([this](QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != &root_) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    if (pressed == undo_action_->shortcut() || redo_action_->shortcuts().contains(pressed))
      return true;
    const bool letter = !key->text().isEmpty() && key->text().at(0).isLetter() &&
                        !(key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    const bool takes_letters =
        qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
        qobject_cast<QComboBox*>(widget) || problems_->view()->isAncestorOf(widget) ||
        widget == problems_->view();
    if (letter && takes_letters) {
      event->accept();
      return true;
    }
    return false;
  });
  qApp->installEventFilter(key_hook_.get());

  // Closing the window asks before unsaved changes are lost; a clean exit
  // leaves no recovery file behind.
  close_hook_ = std::make_unique<EventHook>([this](QObject*, QEvent* event) {
    if (event->type() != QEvent::Close) return false;
    if (!maybe_keep_changes(tr("closing"))) {
      event->ignore();
      return true;
    }
    remember_window_geometry();
    recovery_job_->cancel();
    recovery_writer_->discard();
    return false;
  });
  root_.installEventFilter(close_hook_.get());
}

void TileMapEditor::set_tab_order() {
  // The room, the palette (one stop; its arrows go on), the selector, the
  // list, its buttons, the Level View chooser, then the field editor's fields.
  std::vector<QWidget*> order = {view_->canvas()};
  if (!palette_->actions().isEmpty())
    order.push_back(palette_->widgetForAction(palette_->actions().front()));
  order.push_back(selector_->canvas());
  order.push_back(list_->view());
  for (QPushButton* button : button_column_->findChildren<QPushButton*>()) order.push_back(button);
  order.push_back(level_view_combo_);
  // The field editor's fields keep their own order among themselves.
  QWidget* fields = fields_->widget();
  for (QWidget* next = fields->nextInFocusChain(); fields->isAncestorOf(next);
       next = next->nextInFocusChain())
    order.push_back(next);
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void TileMapEditor::choose_tool(Tool& tool) {
  cancel_gesture();
  view_->set_handles_visible(tool.shows_handles());
  show_message(QString());
  tool_ = &tool;
  tool.activate();
  show_tool_status();
  if (QAction* action = tool_action(tool)) action->setChecked(true);
  update_title();
}

ToolPalette* TileMapEditor::tool_palette() const { return palette_; }

QAction* TileMapEditor::tool_action(const Tool& tool) const {
  const auto found = tool_actions_.find(&tool);
  return found == tool_actions_.end() ? nullptr : found->second;
}

void TileMapEditor::set_tool(ToolPair pair) {
  if (Tool* tool = tools_->find(pair)) choose_tool(*tool);
}

void TileMapEditor::set_select_tool() { choose_tool(tools_->select()); }

void TileMapEditor::update_title() {
  const TitleName tool = tool_->title_name();
  std::optional<std::string> file_name;
  if (document_.file()) file_name = printable(document_.file()->filename().string(), 255);
  root_.setWindowTitle(QString::fromStdString(document_title(
      window_title(current_room_id(), tool.tool, tool.subtype), file_name, document_.modified())));
}

void TileMapEditor::on_document_changed(const DocumentChange& change) {
  if (change.refused) {
    show_message(QString::fromStdString(*change.refused));
    return;
  }
  // A finished action's message holds until the next edit or another room.
  if (change.objects_changed() || change.current_room) show_message(QString());
  if (change.objects_changed() || change.current_room) update_room_check();
  if (change.current_room || change.file) update_title();
  if (change.current_room || change.file) remember_room_shown();
  if (change.file) update_edit_actions();
  if (change.file) {
    // Unsaved changes are kept against a crash once the document rests.
    if (document_.modified()) {
      recovery_job_->start(RECOVERY_DELAY_MS);
    } else {
      recovery_job_->cancel();
      recovery_writer_->discard();
    }
  }
}

void TileMapEditor::update_room_check() {
  const int room = current_room_id();
  // A room outside 0 to 100 is never exported; it is checked on its own.
  std::optional<RoomCheck> unchecked;
  const RoomCheck& check = LiveCheck::checked(room)
                               ? check_->room(room)
                               : unchecked.emplace(check_room(room, rooms().objects(room)));
  const QString text = QString::fromStdString(room_check_text(
      check, check_->report().total_bytes, check_->report().first_room_past_capacity));
  room_check_label_->setText(text);
  room_check_label_->setToolTip(text);
}

int TileMapEditor::exported_room_bytes(int room) const { return check_->room(room).bytes; }

// Serves the field editor panel through the callback given in the constructor. A room that the
// live check does not cover is measured afresh on each call.
int TileMapEditor::current_room_bytes() const {
  const int room = current_room_id();
  if (!LiveCheck::checked(room)) return check_room(room, rooms().objects(room)).bytes;
  return check_->room(room).bytes;
}

void TileMapEditor::show_message(const QString& text) { message_label_->setText(text); }

void TileMapEditor::write_recovery() {
  // A copy of the pyramid: the worker makes its text and writes it while
  // the window goes on.
  if (document_.modified()) recovery_writer_->keep(rooms(), document_.file());
}

void TileMapEditor::finish_recovery_write() { recovery_writer_->wait(); }

namespace {

// "dungeon.json (/home/me/dungeon.json), kept 03/01/2027 10:33" with the
// time as the desktop's language writes it.
QString session_text(const RecoveredSession& session) {
  const QString when = QLocale::system().toString(
      QDateTime::fromMSecsSinceEpoch(session.modified_msecs), QLocale::ShortFormat);
  const QString name = session.original_path ? QStringLiteral("%1 (%2)").arg(
                                                   path_text(session.original_path->filename()),
                                                   path_text(*session.original_path))
                                             : TileMapEditor::tr("an untitled pyramid");
  return TileMapEditor::tr("%1, kept %2").arg(name, when);
}

}  // namespace

void TileMapEditor::offer_recovery() {
  const RecoveryScan scan = recovery_->orphans();
  recovery_notice_ = recovery_folder_notice(scan);
  if (scan.sessions.empty()) {
    show_start_notices();
    return;
  }
  const QString title = tr("Recover Unsaved Changes");
  // Every crashed session at once: one is restored, No (or Discard All)
  // throws them away.
  std::optional<std::size_t> chosen;
  if (scan.sessions.size() == 1) {
    if (dialogs_->ask_yes_no(
            &root_, title,
            tr("The editor did not close properly. Restore the unsaved changes to %1?"
               "\n\nNo discards them.")
                .arg(session_text(scan.sessions.front())),
            DefaultAnswer::yes))
      chosen = 0;
  } else {
    QStringList items;
    for (const RecoveredSession& session : scan.sessions) items << session_text(session);
    const std::optional<int> choice =
        dialogs_->ask_choice(&root_, title,
                             tr("The editor did not close properly in %1 sessions. Choose the "
                                "unsaved changes to restore; "
                                "the others are kept and offered at the next start. Discard All "
                                "throws all of them away.")
                                 .arg(scan.sessions.size()),
                             items, tr("Restore"), tr("Discard All"));
    if (choice) chosen = static_cast<std::size_t>(*choice);
  }
  if (!chosen) {
    for (const RecoveredSession& session : scan.sessions) RecoveryStore::remove(session);
    show_start_notices();
    return;
  }
  const RecoveredSession& session = scan.sessions[*chosen];
  try {
    Pyramid pyramid = load_pyramid_file(session.pyramid_file);
    document_.replace_pyramid(std::move(pyramid), session.original_path, /*modified=*/true);
    generate_all_tile_images();
    load_room(current_room_id());
    write_recovery();
    RecoveryStore::remove(session);
  } catch (const std::exception& e) {
    // The file is kept for another try.
    dialogs_->show_error(
        &root_, tr("Error"),
        tr("The unsaved changes could not be restored: %1").arg(QString::fromUtf8(e.what())));
  }
  show_start_notices();
}

void TileMapEditor::show_start_notices() {
  QStringList notices;
  for (const QString& notice : {original_notice_, recovery_notice_})
    if (!notice.isEmpty()) notices << notice;
  show_message(notices.join(QStringLiteral("; ")));
}

std::optional<int> TileMapEditor::selected_object_index() const {
  if (const auto index = document_.selection()) return static_cast<int>(*index);
  return std::nullopt;
}

int TileMapEditor::tile_width() const { return view_->tile_width(); }
int TileMapEditor::tile_height() const { return view_->tile_height(); }
const TileImageCache& TileMapEditor::tile_cache() const { return view_->tile_cache(); }
bool TileMapEditor::grid_visible() const { return grid_action_->isChecked(); }
bool TileMapEditor::coords_visible() const { return coords_action_->isChecked(); }
bool TileMapEditor::other_levels_dimmed() const { return dim_action_->isChecked(); }
bool TileMapEditor::neighbour_edges_shown() const { return edges_action_->isChecked(); }
// The level in the words the view's rules read, whatever language the chooser shows.
QString TileMapEditor::level_view() const {
  return QStringLiteral("Level %1").arg(level_view_combo_->currentIndex() + 1);
}
RoomCanvas* TileMapEditor::canvas() const { return view_->canvas(); }
CanvasWidget* TileMapEditor::coords_top_canvas() const { return view_->coords_top_canvas(); }
CanvasWidget* TileMapEditor::coords_left_canvas() const { return view_->coords_left_canvas(); }
void TileMapEditor::describe_room_view_for_screen_readers() {
  view_->canvas()->setAccessibleName(
      tr("Room view, %1 by %2 tiles").arg(GRID_WIDTH).arg(GRID_HEIGHT));
  view_->canvas()->setAccessibleDescription(
      tr("The current room as the game draws it; the tools draw and place objects here"));
  view_->coords_top_canvas()->setAccessibleName(tr("Column numbers"));
  view_->coords_top_canvas()->setAccessibleDescription(
      tr("Columns 1 to %1 of the room").arg(GRID_WIDTH));
  view_->coords_left_canvas()->setAccessibleName(tr("Row numbers"));
  view_->coords_left_canvas()->setAccessibleDescription(
      tr("Rows 1 to %1 of the room").arg(GRID_HEIGHT));
}

CanvasWidget* TileMapEditor::pyramid_canvas() const { return selector_->canvas(); }
ObjectListView* TileMapEditor::object_listbox() const { return list_->view(); }

void TileMapEditor::render_and_draw() { view_->render_and_draw(); }
void TileMapEditor::on_resize() { view_->on_resize(); }
void TileMapEditor::perform_resize() { view_->perform_resize(); }
void TileMapEditor::generate_all_tile_images() { view_->generate_all_tile_images(); }
void TileMapEditor::draw_pyramid_selector() { selector_->draw_pyramid_selector(); }

void TileMapEditor::view_options_changed() {
  ViewOptions options;
  options.grid_visible = grid_visible();
  options.coords_visible = coords_visible();
  options.view_level = view_level_from_text(level_view().toStdString());
  options.dim_other_levels = other_levels_dimmed();
  options.neighbour_edges = neighbour_edges_shown();
  view_->set_options(options);
  list_->set_view_level(options.view_level);
  if (map_) map_->set_view_level(options.view_level);
}

void TileMapEditor::update_ui_visibility() { view_options_changed(); }

void TileMapEditor::show_other_levels_dimmed(bool shown) {
  // The check mark is set before the options are collected, since view_options_changed() reads the
  // dimming from it.
  if (dim_action_->isChecked() != shown) dim_action_->setChecked(shown);
  view_options_changed();
}

// The gesture is cancelled while its own room is still loaded, and the selection follows the load
// because the index counts within the target room. An object in the current room needs no load.
void TileMapEditor::go_to_object(int room, std::size_t object) {
  cancel_gesture();
  if (room != current_room_id()) load_room(room);
  document_.select(object);
}

void TileMapEditor::show_pyramid_map() {
  if (!map_) {
    map_ = std::make_unique<PyramidMapWindow>(
        document_, &root_, [this](int room) { go_to_room(room); },
        [this](int room) { return room_mark(check_->report(), room); });
    map_->describe_rooms_with([this](int room) { return exported_room_bytes(room); });
    map_->set_view_level(view_->options().view_level);
    // Where the user left it last, or centred over the editor.
    QWidget* window = map_->window();
    if (!window->restoreGeometry(settings_->value(QLatin1String(MAP_GEOMETRY_KEY)).toByteArray()))
      window->move(root_.frameGeometry().center() - window->rect().center());
    map_hook_ = std::make_unique<EventHook>([this](QObject*, QEvent* event) {
      if (event->type() == QEvent::Hide || event->type() == QEvent::Move ||
          event->type() == QEvent::Resize)
        settings_->setValue(QLatin1String(MAP_GEOMETRY_KEY), map_->window()->saveGeometry());
      return false;
    });
    window->installEventFilter(map_hook_.get());
  }
  map_->show();
}

void TileMapEditor::on_level_view_change() { view_options_changed(); }

void TileMapEditor::open_start_files(const StartFiles& files) {
  if (files.pyramid) {
    if (is_game_file(*files.pyramid))
      open_game(*files.pyramid);
    else
      open_pyramid(*files.pyramid);
  }
  if (files.original) {
    open_original_game(*files.original);
  } else if (files.pyramid && !(original_notice_.isEmpty() && recovery_notice_.isEmpty())) {
    // What the start said about the remembered original and the recovery
    // folder outweighs the load's message.
    show_start_notices();
  }
}

void TileMapEditor::replace_rooms(Pyramid rooms) {
  document_.replace_pyramid(std::move(rooms), std::nullopt);
  disk_status_.reset();
  generate_all_tile_images();
  load_room(current_room_id());
}

}  // namespace brakmoor
