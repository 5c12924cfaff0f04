#include "app/tile_map_editor.hpp"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "model/constants.hpp"
#include "ui/canvas_widget.hpp"
#include "ui/event_hook.hpp"
#include "ui/rules/selector_rules.hpp"
#include "ui/rules/title_rule.hpp"

namespace brakmoor {

namespace {

constexpr const char* ROOM_CANVAS_BACKGROUND = "#222222";
constexpr const char* RULER_BACKGROUND = "#333";
constexpr const char* SELECTOR_BACKGROUND = "#333";
constexpr int LIST_WIDTH_CHARS = 35;
constexpr int LEVEL_CHOOSER_WIDTH_CHARS = 12;

}  // namespace

TileMapEditor::TileMapEditor(QMainWindow& root, EditorServices services)
    : root_(root),
      dialogs_(services.dialogs ? std::move(services.dialogs) : std::make_unique<QtDialogs>()),
      context_(std::make_unique<QObject>()),
      rooms_(Pyramid::fresh()),
      tile_height_(tile_height_for_width(20)),
      resize_job_(services.resize_timer ? std::move(services.resize_timer)
                                        : std::make_unique<QtOneShotTimer>()) {
  root_.setWindowTitle(QString::fromUtf8(EDITOR_NAME.data(), EDITOR_NAME.size()));
  // Ask for the maximised state; the window manager applies it once the
  // window is shown. Where no window manager does, the window still covers
  // the screen's available area.
  if (const QScreen* screen = root_.screen()) root_.setGeometry(screen->availableGeometry());
  root_.setWindowState(root_.windowState() | Qt::WindowMaximized);
  resize_job_->set_action([this] { perform_resize(); });

  setup_ui();
  generate_all_tile_images();
  // Show the window so that the layout settles and the widgets have their
  // real sizes before room 0 is drawn.
  root_.show();
  load_room(0);
  update_ui_visibility();
}

TileMapEditor::~TileMapEditor() = default;

void TileMapEditor::setup_ui() {
  auto* central = new QWidget(&root_);
  auto* window_grid = new QGridLayout(central);
  window_grid->setContentsMargins(0, 0, 0, 0);
  window_grid->setSpacing(0);
  window_grid->setRowStretch(1, 1);
  window_grid->setColumnStretch(0, 1);
  root_.setCentralWidget(central);

  create_menubar();

  auto* main_frame = new QWidget(central);
  auto* frame_grid = new QGridLayout(main_frame);
  frame_grid->setContentsMargins(10, 10, 10, 10);
  frame_grid->setSpacing(0);
  frame_grid->setRowStretch(0, 1);
  frame_grid->setColumnStretch(0, 1);
  frame_grid->addWidget(build_canvas_container(), 0, 0);
  frame_grid->addWidget(build_side_panel(), 0, 1);
  window_grid->addWidget(main_frame, 1, 0);

  auto* status_padding = new QHBoxLayout();
  status_padding->setContentsMargins(5, 0, 5, 5);
  status_padding->addWidget(build_status_bar());
  window_grid->addLayout(status_padding, 2, 0, 1, 2);

  wire_events();
}

QWidget* TileMapEditor::build_canvas_container() {
  auto* container = new QWidget();
  canvas_grid_ = new QGridLayout(container);
  canvas_grid_->setContentsMargins(0, 0, 0, 0);
  canvas_grid_->setSpacing(0);
  canvas_grid_->setRowStretch(1, 1);
  canvas_grid_->setColumnStretch(1, 1);

  coords_top_canvas_ = new CanvasWidget(QColor(RULER_BACKGROUND), container);
  coords_top_canvas_->setObjectName("coords_top_canvas");
  coords_top_canvas_->setFixedHeight(COORDS_BAR_SIZE);
  coords_top_canvas_->hide();
  coords_left_canvas_ = new CanvasWidget(QColor(RULER_BACKGROUND), container);
  coords_left_canvas_->setObjectName("coords_left_canvas");
  coords_left_canvas_->setFixedWidth(COORDS_BAR_SIZE);
  coords_left_canvas_->hide();

  canvas_ = new CanvasWidget(QColor(ROOM_CANVAS_BACKGROUND), container);
  canvas_->setObjectName("canvas");
  canvas_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  canvas_->setMinimumSize(1, 1);
  canvas_grid_->addWidget(canvas_, 1, 1);
  return container;
}

QWidget* TileMapEditor::build_side_panel() {
  auto* panel = new QWidget();
  panel->setObjectName("side_panel");
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(10, 10, 10, 10);
  grid->setSpacing(0);
  grid->setRowStretch(3, 1);
  grid->setColumnStretch(0, 1);

  pyramid_canvas_ = new CanvasWidget(QColor(SELECTOR_BACKGROUND), panel);
  pyramid_canvas_->setObjectName("pyramid_canvas");
  pyramid_canvas_->setFixedSize(PYRAMID_CANVAS_WIDTH, PYRAMID_CANVAS_HEIGHT);
  pyramid_canvas_->setMouseTracking(false);
  grid->addWidget(pyramid_canvas_, 0, 0, 1, 2, Qt::AlignHCenter);
  grid->setRowMinimumHeight(1, 10);  // the selector's padding below

  auto* list_label = new QLabel(QStringLiteral("Drawn Objects"), panel);
  list_label->setObjectName("drawn_objects_label");
  grid->addWidget(list_label, 2, 0, 1, 2, Qt::AlignLeft);

  object_listbox_ = new QListWidget(panel);
  object_listbox_->setObjectName("object_listbox");
  object_listbox_->setSelectionMode(QAbstractItemView::SingleSelection);
  object_listbox_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  object_listbox_->setMinimumWidth(
      object_listbox_->fontMetrics().horizontalAdvance(QLatin1Char('0')) * LIST_WIDTH_CHARS +
      2 * object_listbox_->frameWidth());
  grid->addWidget(object_listbox_, 3, 0);
  grid->addWidget(build_button_column(), 3, 1, Qt::AlignTop | Qt::AlignLeft);
  return panel;
}

QWidget* TileMapEditor::build_button_column() {
  auto* column = new QWidget();
  auto* stack = new QVBoxLayout(column);
  stack->setContentsMargins(10, 0, 0, 0);
  stack->setSpacing(0);

  // The buttons keep 2 px on their sides and between each other (4 px).
  auto* buttons = new QVBoxLayout();
  buttons->setContentsMargins(2, 0, 2, 0);
  buttons->setSpacing(4);
  const std::pair<const char*, const char*> labels[] = {{"Move Up", "move_up_button"},
                                                        {"Move Down", "move_down_button"},
                                                        {"Delete", "delete_button"},
                                                        {"Clear Room", "clear_room_button"}};
  std::vector<QPushButton*> made;
  for (const auto& [label, name] : labels) {
    auto* button = new QPushButton(QString::fromLatin1(label), column);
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
  auto* level_label = new QLabel(QStringLiteral("Level View:"), level_group);
  level_stack->addWidget(level_label, 0, Qt::AlignHCenter);
  level_view_combo_ = new QComboBox(level_group);
  level_view_combo_->setObjectName("level_view_chooser");
  level_view_combo_->setEditable(false);
  level_view_combo_->addItems({"Level 1", "Level 2", "Level 3", "Level 4"});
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
  coords_label_ = new QLabel(QString::fromStdString(coords_text(std::nullopt)), bar);
  coords_label_->setObjectName("coords_label");
  row->addWidget(coords_label_);
  row->addStretch(1);
  room_check_label_ = new QLabel(bar);
  room_check_label_->setObjectName("room_check_label");
  // A long problem text is cut rather than widening the window; the
  // tooltip holds all of it.
  room_check_label_->setMinimumWidth(1);
  room_check_label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  row->addWidget(room_check_label_);
  return bar;
}

void TileMapEditor::wire_events() {
  QObject* ctx = context_.get();
  QObject::connect(canvas_, &CanvasWidget::left_pressed, ctx, [this](QPoint p) { on_canvas_press(p); });
  QObject::connect(canvas_, &CanvasWidget::left_dragged, ctx, [this](QPoint p) { on_canvas_drag(p); });
  QObject::connect(canvas_, &CanvasWidget::left_released, ctx,
                   [this](QPoint p) { on_canvas_release(p); });
  QObject::connect(canvas_, &CanvasWidget::hovered, ctx, [this](QPoint p) { on_mouse_hover(p); });
  QObject::connect(canvas_, &CanvasWidget::pointer_left, ctx, [this] { on_mouse_leave(); });
  QObject::connect(canvas_, &CanvasWidget::resized, ctx, [this] { on_resize(); });
  QObject::connect(pyramid_canvas_, &CanvasWidget::left_pressed, ctx,
                   [this](QPoint p) { on_pyramid_click(p); });
  QObject::connect(object_listbox_, &QListWidget::itemSelectionChanged, ctx,
                   [this] { on_object_select(); });
  QObject::connect(level_view_combo_, &QComboBox::activated, ctx, [this] { on_level_view_change(); });

  // A right-button press on the list drops the selection and goes no further,
  // so the list does not select the row under the pointer.
  list_right_press_hook_ = std::make_unique<EventHook>([this](QObject*, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
      return false;
    if (static_cast<QMouseEvent*>(event)->button() != Qt::RightButton) return false;
    return deselect_object();
  });
  object_listbox_->viewport()->installEventFilter(list_right_press_hook_.get());

  // The Delete key in the list does what the "Delete" button does.
  list_delete_key_hook_ = std::make_unique<EventHook>([this](QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Delete) return false;
    delete_object();
    return true;
  });
  object_listbox_->installEventFilter(list_delete_key_hook_.get());

  // Escape drops the selection whichever widget of the main window has the focus.
  escape_hook_ = std::make_unique<EventHook>([this](QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != &root_) return false;
    return deselect_object();
  });
  qApp->installEventFilter(escape_hook_.get());
}

void TileMapEditor::set_tool(const std::string& tool_type, const std::string& subtype) {
  active_tool_ = tool_type;
  tool_subtype_ = subtype;
  triangle_points_.clear();
  update_title();
}

void TileMapEditor::update_title() {
  std::optional<std::string_view> tool;
  if (active_tool_) tool = *active_tool_;
  root_.setWindowTitle(QString::fromStdString(window_title(current_room_id_, tool, tool_subtype_)));
}

bool TileMapEditor::grid_visible() const { return grid_action_->isChecked(); }
bool TileMapEditor::coords_visible() const { return coords_action_->isChecked(); }
QString TileMapEditor::level_view() const { return level_view_combo_->currentText(); }

void TileMapEditor::replace_rooms(Pyramid rooms) {
  rooms_ = std::move(rooms);
  count_all_room_bytes();
  generate_all_tile_images();
  load_room(current_room_id_);
}

}  // namespace brakmoor
