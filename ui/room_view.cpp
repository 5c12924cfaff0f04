/*
 * Shows the current room on a canvas with rulers and scroll bars, and maps points to cells and
 * handles. A document change runs render_and_draw, which hands the canvas fresh grids and replaces
 * the overlay and highlight. Canvas resizes pass through a debounce to perform_resize, which
 * chooses a tile width; set_tile_width then remakes the tiles and draws everything again. A zoom
 * width overrides fitting until fit_room clears it. The scroll bars hold the scroll position:
 * wheel, panning and zooming set them, and follow_scroll_bars passes their values to the canvas
 * and rulers.
 */
#include "ui/room_view.hpp"

#include <QFont>
#include <QFontMetricsF>
#include <QApplication>
#include <QCursor>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPen>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

#include "model/constants.hpp"
#include "render/room_render.hpp"
#include "ui/event_hook.hpp"
#include "rules/canvas_tools.hpp"
#include "rules/ruler_rules.hpp"
#include "rules/selector_rules.hpp"
#include "rules/view_rules.hpp"

namespace brakmoor {

namespace {

constexpr const char* ROOM_CANVAS_BACKGROUND = "#222222";
constexpr const char* RULER_BACKGROUND = "#333";
constexpr const char* GRID_COLOR = "#484848";
constexpr const char* HIGHLIGHT_COLOR = "#FFD700";
constexpr int HIGHLIGHT_WIDTH = 2;
constexpr const char* HANDLE_OUTLINE = "#000000";
constexpr const char* CELL_OUTLINE_COLOR = "#00BFFF";
constexpr int CELL_OUTLINE_WIDTH = 2;
constexpr const char* RULER_TEXT_COLOR = "white";
constexpr const char* RULER_FONT_FAMILY = "Arial";
constexpr int RULER_FONT_SIZE = 8;

// The id is looked up on the first call and kept for the later ones.
ChunkId empty_chunk() {
  static const ChunkId id = chunk_id_of_key(EMPTY_TILE_ID);
  return id;
}

}  // namespace

// A null resize_timer stands for a QtOneShotTimer; passing another lets the caller control when
// the debounce fires.
RoomView::RoomView(const Document& document, std::unique_ptr<OneShotTimer> resize_timer)
    : document_(document),
      tile_height_(tile_height_for_width(20)),
      resize_job_(resize_timer ? std::move(resize_timer) : std::make_unique<QtOneShotTimer>()) {
  resize_job_->set_action([this] { perform_resize(); });
  // The neighbours' edges are shown from the start on a screen with room for them.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QSize available = screen->availableGeometry().size();
    options_.neighbour_edges = neighbour_edges_by_default(available.width(), available.height());
  }
  // The handler uses the canvas created further down, so the document must not change before the
  // constructor has finished.
  subscription_ = document_.subscribe([this](const DocumentChange& change) {
    if (change.objects_changed() || change.selection || change.current_room) render_and_draw();
  });

  container_ = new QWidget();
  grid_ = new QGridLayout(container_);
  grid_->setContentsMargins(0, 0, 0, 0);
  grid_->setSpacing(0);
  // The canvas sits in cell (1, 1) and takes all spare space; row 0 and column 0 are for the
  // rulers, row 2 and column 2 for the scroll bars.
  grid_->setRowStretch(1, 1);
  grid_->setColumnStretch(1, 1);

  // The rulers join the layout only in place_rulers; until then they are hidden children that take
  // no space from the canvas.
  coords_top_ = new CanvasWidget(QColor(RULER_BACKGROUND), container_);
  coords_top_->setObjectName("coords_top_canvas");
  coords_top_->setFixedHeight(COORDS_BAR_SIZE);
  coords_top_->hide();
  coords_left_ = new CanvasWidget(QColor(RULER_BACKGROUND), container_);
  coords_left_->setObjectName("coords_left_canvas");
  coords_left_->setFixedWidth(COORDS_BAR_SIZE);
  coords_left_->hide();

  canvas_ = new RoomCanvas(QColor(ROOM_CANVAS_BACKGROUND), container_);
  canvas_->setObjectName("canvas");
  canvas_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  canvas_->setMinimumSize(1, 1);
  grid_->addWidget(canvas_, 1, 1);
  // The window keeps room for the whole room at usable tiles, and the rulers.
  const CanvasSize usable = canvas_size_for_tile_width(MIN_USABLE_TILE_WIDTH);
  container_->setMinimumSize(usable.width + COORDS_BAR_SIZE, usable.height + COORDS_BAR_SIZE);
  across_ = new QScrollBar(Qt::Horizontal, container_);
  across_->setObjectName("room_scroll_across");
  across_->hide();
  grid_->addWidget(across_, 2, 1);
  down_ = new QScrollBar(Qt::Vertical, container_);
  down_->setObjectName("room_scroll_down");
  down_->hide();
  grid_->addWidget(down_, 1, 2);
  for (QScrollBar* bar : {across_, down_})
    QObject::connect(bar, &QScrollBar::valueChanged, canvas_, [this] { follow_scroll_bars(); });
  // The scroll ranges follow the new size at once, still with the old tiles; only the costly refit
  // waits for the debounce.
  QObject::connect(canvas_, &CanvasWidget::resized, canvas_, [this] {
    update_scrolling();
    on_resize();
  });
  pan_hook_ = new EventHook([this](QObject*, QEvent* event) { return on_canvas_event(event); });
  pan_hook_->setParent(canvas_);
  canvas_->installEventFilter(pan_hook_);
  // The first frame already shows the tiles fitted to the canvas's real
  // size; the debounce serves the resizes that follow.
  first_paint_hook_ = new EventHook([this](QObject*, QEvent* event) {
    if (event->type() == QEvent::Paint) {
      // The hook removes itself first so that it acts on one paint only, and uses deleteLater
      // because its own code is still running. Cancelling the job drops a pending refit that
      // perform_resize makes needless. Returning false lets the paint go on with the fitted tiles.
      canvas_->removeEventFilter(first_paint_hook_);
      first_paint_hook_->deleteLater();
      resize_job_->cancel();
      perform_resize();
    }
    return false;
  });
  first_paint_hook_->setParent(canvas_);
  canvas_->installEventFilter(first_paint_hook_);
}

// The hook calls into the view: it goes with it when the canvas outlives it.
RoomView::~RoomView() {
  // The pointers read null once a hook is gone, after the first paint or with the canvas, and
  // deleting null does nothing.
  delete first_paint_hook_.data();
  delete pan_hook_.data();
}

void RoomView::set_options(const ViewOptions& options) {
  // Compared before options_ is overwritten. The neighbours' edges take up a margin around the
  // room, so switching them calls for another tile width.
  const bool refit = options.neighbour_edges != options_.neighbour_edges;
  options_ = options;
  place_rulers();
  render_and_draw();
  if (refit) perform_resize();
}

void RoomView::render_and_draw() {
  // Moved to a screen of another pixel ratio, the tiles are made anew for it.
  if (!tile_cache_.empty() && tile_cache_.device_pixel_ratio() != canvas_->devicePixelRatioF())
    generate_all_tile_images();
  render_preview(document_.pyramid().objects(document_.current_room()), document_.selected());
  draw_neighbour_edges();
}

// With the option off, or no neighbour on any side, an empty list goes to the canvas and removes
// the edges shown before.
void RoomView::draw_neighbour_edges() {
  std::vector<RoomCanvas::EdgeCell> edges;
  if (options_.neighbour_edges) {
    const Pyramid& pyramid = document_.pyramid();
    const int room = document_.current_room();
    // Each neighbour's facing column or row, and where it lies beside the room.
    const auto add = [&](int columns, int rows) {
      const std::optional<int> neighbour = neighbour_room(room, columns, rows);
      if (!neighbour) return;
      const RoomGrid grid =
          render_room_grid(pyramid, *neighbour, pyramid.objects(*neighbour), options_.view_level);
      // A bare cell of the neighbour becomes the empty tile, so the edge has no gaps where the
      // canvas background would show.
      const auto cell = [&](int column, int row) {
        const ChunkId chunk = grid.at(row, column);
        return chunk == NO_CHUNK ? empty_chunk() : chunk;
      };
      // The facing line is the neighbour's side that touches this room. For the left neighbour,
      // columns = -1, its last column GRID_WIDTH - 1 is placed at column -1; for the right one its
      // column 0 is placed at GRID_WIDTH.
      if (columns != 0) {
        const int facing = columns < 0 ? GRID_WIDTH - 1 : 0;
        const int beside = columns < 0 ? -1 : GRID_WIDTH;
        for (int row = 0; row < GRID_HEIGHT; ++row)
          edges.push_back({beside, row, cell(facing, row)});
      } else {
        const int facing = rows < 0 ? GRID_HEIGHT - 1 : 0;
        const int beside = rows < 0 ? -1 : GRID_HEIGHT;
        for (int column = 0; column < GRID_WIDTH; ++column)
          edges.push_back({column, beside, cell(column, facing)});
      }
    };
    add(-1, 0);
    add(1, 0);
    add(0, -1);
    add(0, 1);
  }
  canvas_->show_edges(std::move(edges));
}

// The objects need not be the document's own: a caller can show a changed list in the current room
// without editing the document. Neighbour edges are left as they are.
void RoomView::render_preview(std::span<const RoomObject> objects,
                              const ObjectSelection& selection) {
  RoomGrid grid =
      render_room_grid(document_.pyramid(), document_.current_room(), objects, options_.view_level);
  // Stays bare when dimming is off, and showing it then clears what an earlier pass had dimmed.
  RoomGrid dimmed;
  if (options_.dim_other_levels) {
    const RoomGrid every =
        render_room_grid(document_.pyramid(), document_.current_room(), objects, EVERY_LEVEL);
    // This has to run before the bare cells of grid are filled below, while NO_CHUNK still tells
    // an undrawn cell from one showing the empty tile.
    for (const HiddenCell& cell : hidden_cells(grid, every))
      dimmed.at(cell.row, cell.column) = cell.chunk == NO_CHUNK ? empty_chunk() : cell.chunk;
  }
  // A cell nothing is drawn in shows empty space.
  for (ChunkId& cell : grid.cells)
    if (cell == NO_CHUNK) cell = empty_chunk();
  canvas_->show_cells(RoomCanvas::Layer::room, grid);
  canvas_->show_cells(RoomCanvas::Layer::dimmed, dimmed);
  // A pass shows the room as it is: a drawing's preview goes with it.
  clear_preview();
  draw_grid_overlay();
  draw_highlight_of(objects, selection);
}

// Calls add up: the objects are rendered on a grid of their own and laid over the present preview.
// If one call fills cells 1 to 3 and the next 3 to 5, cell 3 shows the later tile and the others
// stay, until clear_preview.
void RoomView::add_preview_objects(std::span<const RoomObject> objects) {
  RoomGrid grid;
  render_object_list(document_.pyramid(), objects, grid, false, false, 0, options_.view_level);
  RoomGrid preview = canvas_->cells(RoomCanvas::Layer::preview);
  for (std::size_t i = 0; i < grid.cells.size(); ++i)
    if (grid.cells[i] != NO_CHUNK) preview.cells[i] = grid.cells[i];
  canvas_->show_cells(RoomCanvas::Layer::preview, preview);
}

void RoomView::clear_preview() {
  canvas_->show_cells(RoomCanvas::Layer::preview, RoomGrid());
  canvas_->delete_tag(canvas_->outline_tag());
}

// No cell means an empty item list, which takes the old outline away. Column 3 at 20-pixel tiles
// is outlined from x = 60 to 80.
void RoomView::show_cell_outline(std::optional<Cell> cell) {
  std::vector<CanvasWidget::Item> outline;
  if (cell)
    outline.push_back(CanvasWidget::rect_item(
        pixel_of(cell->column, cell->row), pixel_of(cell->column + 1, cell->row + 1),
        QPen(QColor(CELL_OUTLINE_COLOR), CELL_OUTLINE_WIDTH)));
  canvas_->replace_tagged(canvas_->cursor_tag(), std::move(outline));
  if (cell)
    scroll_into_view(
        QRect(cell->column * tile_width_, cell->row * tile_height_, tile_width_, tile_height_));
}

void RoomView::scroll_into_view(const QRect& area) {
  // A fitted room lies wholly in view, so there is nothing to scroll.
  if (!zoom_width_) return;
  // Moves a bar by the least amount that brings the area in. With the bar at 100 and 200 pixels
  // shown, an area from 290 to 309 sets it to 309 - 200 + 1 = 110, so pixel 309 is the last one
  // visible.
  const auto show = [](QScrollBar* bar, int first, int last, int shown) {
    if (first < bar->value())
      bar->setValue(first);
    else if (last >= bar->value() + shown)
      bar->setValue(last - shown + 1);
  };
  show(across_, area.left(), area.right(), canvas_->width());
  show(down_, area.top(), area.bottom(), canvas_->height());
}

// The result counts from the corner of the room's first cell and leaves out the scroll origin.
// Fractions of a cell are allowed.
QPointF RoomView::pixel_of(double column, double row) const {
  return {column * tile_width_, row * tile_height_};
}

// The position is compared with pixel_of directly, so it must be in the room's pixels, scrolling
// included. Where handles lie close together, the first in the order of resize_handles wins.
std::optional<Handle> RoomView::handle_at(QPoint position, const RoomObject& object) const {
  for (const HandlePoint& point : resize_handles(object)) {
    const QPointF centre = pixel_of(point.column, point.row);
    if (std::abs(position.x() - centre.x()) <= HANDLE_REACH &&
        std::abs(position.y() - centre.y()) <= HANDLE_REACH)
      return point.handle;
  }
  return std::nullopt;
}

void RoomView::set_handles_visible(bool visible) {
  // Without a change of state, the highlight's items need no rebuilding.
  if (visible == handles_visible_) return;
  handles_visible_ = visible;
  draw_highlight();
}

void RoomView::draw_grid_overlay() {
  std::vector<CanvasWidget::Item> lines;
  if (options_.grid_visible) {
    const QPen pen{QColor(GRID_COLOR), 1};
    const double width = GRID_WIDTH * tile_width_;
    const double height = GRID_HEIGHT * tile_height_;
    // The bound is inclusive to draw the closing line at the room's right side; the rows do the
    // same at the bottom.
    for (int column = 0; column <= GRID_WIDTH; ++column) {
      const double x = column * tile_width_;
      lines.push_back(CanvasWidget::line_item({x, 0}, {x, height}, pen));
    }
    for (int row = 0; row <= GRID_HEIGHT; ++row) {
      const double y = row * tile_height_;
      lines.push_back(CanvasWidget::line_item({0, y}, {width, y}, pen));
    }
  }
  canvas_->replace_tagged(canvas_->grid_tag(), std::move(lines));
}

void RoomView::draw_highlight() {
  draw_highlight_of(document_.pyramid().objects(document_.current_room()), document_.selected());
}

void RoomView::draw_highlight_of(std::span<const RoomObject> objects,
                                 const ObjectSelection& selection) {
  std::vector<CanvasWidget::Item> boxes;
  const QPen pen(QColor(HIGHLIGHT_COLOR), HIGHLIGHT_WIDTH);
  for (std::size_t index : selection.indices()) {
    // The selection may name objects that the list passed in does not hold, as render_preview
    // accepts any list; such indices are skipped.
    if (index >= objects.size()) continue;
    if (const std::optional<CellBox> box = get_bbox(objects[index]))
      boxes.push_back(
          CanvasWidget::rect_item(pixel_of(box->x1, box->y1), pixel_of(box->x2, box->y2), pen));
  }
  canvas_->replace_tagged(canvas_->highlight_tag(), std::move(boxes));
  std::vector<CanvasWidget::Item> handles;
  // Handles belong to a single object, so a selection of several shows boxes only. The index is
  // checked again because the loop above merely skips bad ones.
  if (handles_visible_ && selection.size() == 1 && selection.indices().front() < objects.size()) {
    for (const HandlePoint& point : resize_handles(objects[selection.indices().front()])) {
      const QPointF centre = pixel_of(point.column, point.row);
      const QPointF half(HANDLE_SIZE / 2.0, HANDLE_SIZE / 2.0);
      handles.push_back(CanvasWidget::rect_item(
          centre - half, centre + half, QPen(QColor(HANDLE_OUTLINE), 1), QColor(HIGHLIGHT_COLOR)));
    }
  }
  // Replacing runs even with an empty list, which removes handles left from an earlier selection.
  canvas_->replace_tagged(canvas_->handle_tag(), std::move(handles));
}

void RoomView::draw_coordinates() {
  coords_top_->delete_all();
  coords_left_->delete_all();
  const QFont font(RULER_FONT_FAMILY, RULER_FONT_SIZE);
  const QColor colour(RULER_TEXT_COLOR);
  const double middle = COORDS_BAR_SIZE / 2.0;
  // On small tiles the labels are thinned out so that they never run together.
  const QFontMetricsF metrics(font, coords_top_);
  const double gap = metrics.horizontalAdvance(QLatin1Char(' '));
  const auto text_width = [&](int n) { return metrics.horizontalAdvance(QString::number(n)); };
  // Down the left ruler the labels stack, so it is their height, the same for every number, that
  // decides how many fit.
  const auto text_height = [&](int) { return metrics.height(); };
  // Numbers count from 1 and stand at the middle of their cell: at 20-pixel tiles, 3 is centred at
  // 2 * 20 + 10 = 50.
  for (const int n : ruler_numbers(tile_width_, GRID_WIDTH, text_width, gap))
    coords_top_->add_text({(n - 1) * tile_width_ + tile_width_ / 2.0, middle}, QString::number(n),
                          font, colour);
  for (const int n : ruler_numbers(tile_height_, GRID_HEIGHT, text_height, gap))
    coords_left_->add_text({middle, (n - 1) * tile_height_ + tile_height_ / 2.0},
                           QString::number(n), font, colour);
}

void RoomView::place_rulers() {
  if (options_.coords_visible) {
    grid_->addWidget(coords_top_, 0, 1);
    grid_->addWidget(coords_left_, 1, 0);
    coords_top_->show();
    coords_left_->show();
    // Otherwise the labels are drawn only when the tile width is set, so options that switch the
    // rulers on need them drawn here.
    draw_coordinates();
  } else {
    // The freed space goes to the room canvas, whose size change runs
    // through the resize debounce like any other.
    grid_->removeWidget(coords_top_);
    grid_->removeWidget(coords_left_);
    coords_top_->hide();
    coords_left_->hide();
  }
}

void RoomView::on_resize() {
  // Each resize restarts the wait, so a window being dragged refits once, after its size has been
  // still for RESIZE_DEBOUNCE_MS.
  resize_job_->cancel();
  resize_job_->start(RESIZE_DEBOUNCE_MS);
}

// A zoom width takes precedence over fitting. If no width can be found for the canvas, the present
// tiles stay.
void RoomView::perform_resize() {
  const std::optional<int> new_width =
      zoom_width_ ? zoom_width_
                  : tile_width_for_canvas(canvas_->width(), canvas_->height(), margin());
  if (new_width && *new_width != tile_width_) set_tile_width(*new_width);
  // Needed even at an unchanged tile width, since the scroll ranges also depend on the canvas
  // size.
  update_scrolling();
}

// The order matters: the height follows from the width, the tiles are made for both, and making
// them deletes the canvas items, so the drawing comes last.
void RoomView::set_tile_width(int width) {
  tile_width_ = width;
  tile_height_ = tile_height_for_width(tile_width_);
  generate_all_tile_images();
  render_and_draw();
  draw_coordinates();
}

void RoomView::zoom_by(int steps, QPoint about) {
  const int width = zoomed_tile_width(tile_width_, steps);
  // The point of the room under `about`, in cells, stays there.
  const QPoint at = about + canvas_->origin();
  // Taken before set_tile_width changes the tile size. With the origin at 50 and about at 100,
  // 20-pixel tiles give cell 7.5; at 30 pixels that point lies at 225, and the bar is set to 225 -
  // 100 = 125, which keeps it under the pointer.
  const QPointF cells(at.x() / double(tile_width_), at.y() / double(tile_height_));
  // Set even when the width stays the same, so that from now on the room no longer refits to the
  // window.
  zoom_width_ = width;
  if (width != tile_width_) set_tile_width(width);
  // The ranges have to be widened first, because a scroll bar clamps a value to its present range.
  update_scrolling();
  across_->setValue(static_cast<int>(std::lround(cells.x() * tile_width_)) - about.x());
  down_->setValue(static_cast<int>(std::lround(cells.y() * tile_height_)) - about.y());
}

void RoomView::zoom_by(int steps) {
  const QPoint pointer = canvas_->mapFromGlobal(QCursor::pos());
  // A zoom made while the pointer is elsewhere keeps the middle of the canvas in place.
  zoom_by(steps, canvas_->rect().contains(pointer) ? pointer : canvas_->rect().center());
}

void RoomView::fit_room() {
  zoom_width_.reset();
  perform_resize();
}

void RoomView::update_scrolling() {
  // Only a zoomed room scrolls: fitted, it lies wholly in the canvas, from
  // the neighbours' edges before its first cell when they are shown.
  const auto fit = [this](QScrollBar* bar, int cells, int cell, int shown) {
    const int first = -margin() * cell;
    // With a margin of 1, 40 cells of 20 pixels and 600 shown, the range starts at -20 and reach
    // is 42 * 20 - 600 = 240. At its end, 220, the view ends at 820, just past the neighbour's
    // edge.
    const int reach = zoom_width_ ? std::max(0, (cells + 2 * margin()) * cell - shown) : 0;
    // At a reach of 0 the range is one value, which pins a fitted room at its margin.
    bar->setRange(first, first + reach);
    bar->setPageStep(std::max(1, shown));
    bar->setSingleStep(cell);
    bar->setVisible(reach > 0);
  };
  fit(across_, GRID_WIDTH, tile_width_, canvas_->width());
  fit(down_, GRID_HEIGHT, tile_height_, canvas_->height());
  // Called outright, since a bar whose value did not change sends no signal.
  follow_scroll_bars();
}

void RoomView::follow_scroll_bars() {
  const QPoint origin(across_->value(), down_->value());
  canvas_->set_origin(origin);
  // Each ruler follows one direction only, so its labels stay beside their cells without leaving
  // the bar.
  coords_top_->set_origin({origin.x(), 0});
  coords_left_->set_origin({0, origin.y()});
}

// Returns true for the events it has dealt with: every wheel turn, and the middle button's press,
// release and drag. Other mouse events give false.
bool RoomView::on_canvas_event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Wheel: {
      const auto* wheel = static_cast<QWheelEvent*>(event);
      const QPoint angle = wheel->angleDelta();
      constexpr int NOTCH = 120;  // one step of a wheel, in eighths of a degree
      if (wheel->modifiers() & Qt::ControlModifier) {
        // Fine wheels report parts of a notch, which are summed: three turns of 50 make 150, one
        // step with 30 left over. The remainder keeps its sign, so turning back works alike.
        wheel_rest_ += angle.y();
        const int steps = wheel_rest_ / NOTCH;
        wheel_rest_ %= NOTCH;
        if (steps != 0) zoom_by(steps, wheel->position().toPoint());
        return true;
      }
      // Shift turns the wheel's scrolling across, as in every editor.
      const bool across = (wheel->modifiers() & Qt::ShiftModifier) || angle.y() == 0;
      // A sideways turn comes in x alone; with Shift, the turn of an ordinary wheel still comes in
      // y and moves the horizontal bar.
      const int turned = across && angle.y() == 0 ? angle.x() : angle.y();
      QScrollBar* bar = across ? across_ : down_;
      // Multiplying before dividing keeps turns smaller than a notch. One notch of -120 with 3
      // lines and a step of 20 moves the bar forward by 60.
      bar->setValue(bar->value() -
                    turned * QApplication::wheelScrollLines() * bar->singleStep() / NOTCH);
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint position = mouse->position().toPoint();
      if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::MiddleButton) {
        // The start point and origin are kept for the whole drag, so each move is worked out from
        // them and no error builds up.
        pan_from_ = position;
        pan_origin_ = canvas_->origin();
        return true;
      }
      if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::MiddleButton) {
        pan_from_.reset();
        return true;
      }
      if (event->type() == QEvent::MouseMove && pan_from_ &&
          (mouse->buttons() & Qt::MiddleButton)) {
        // The room follows the pointer: pressed at 200 with the origin at 50 and moved to 170, the
        // origin becomes 50 + 30 = 80. Setting the bars rather than the canvas keeps the result
        // within the scroll range.
        const QPoint to = pan_origin_ - (position - *pan_from_);
        across_->setValue(to.x());
        down_->setValue(to.y());
        return true;
      }
      return false;
    }
    default:
      return false;
  }
}

// Leaves the canvas without items, so a caller has to draw the room afterwards, as render_and_draw
// and set_tile_width do.
void RoomView::generate_all_tile_images() {
  // Every item and cell lies at the old tile size: the view draws them anew.
  canvas_->delete_all();
  canvas_->show_cells(RoomCanvas::Layer::preview, RoomGrid());
  tile_cache_.generate(tile_width_, tile_height_, canvas_->devicePixelRatioF());
  // The canvas holds pixmaps of its own, so it has to take them over after each generation.
  canvas_->set_tiles(tile_cache_);
}

// Replacing drops all items of the tag, so the earlier pieces are copied first and put back with
// the new one. An outline of several lines grows this way until clear_preview.
void RoomView::add_outline(CanvasWidget::Item item) {
  std::vector<CanvasWidget::Item> outline;
  for (const CanvasWidget::Item* each : canvas_->items_tagged("preview_outline"))
    outline.push_back(*each);
  outline.push_back(std::move(item));
  canvas_->replace_tagged(canvas_->outline_tag(), std::move(outline));
}

void RoomView::add_preview_line(QPointF from, QPointF to, const QPen& pen) {
  add_outline(CanvasWidget::line_item(from, to, pen));
}

void RoomView::add_preview_rect(QPointF corner1, QPointF corner2, const QPen& pen) {
  add_outline(CanvasWidget::rect_item(corner1, corner2, pen));
}

// No scroll origin is added here, so the position has to be given in the room's pixels.
std::optional<Cell> RoomView::cell_at(QPoint position) const {
  return get_grid_coords(position.x(), position.y(), tile_width_, tile_height_);
}

}  // namespace brakmoor
