/*
 * Draws every room small into one kept picture, shows it scaled in a window of its own and turns a
 * click back into a room. Document changes arrive through a subscription: a visible window has the
 * affected rooms repainted into the picture, while a hidden one is marked stale and drawn whole
 * when next shown. Outlines of the current room and of rooms with problems are not part of the
 * picture but are asked for at each paint, so they need just a window update.
 */
#include "ui/pyramid_map_window.hpp"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QScreen>
#include <numeric>

#include "model/constants.hpp"
#include "ui/accessible_rooms.hpp"
#include "images/tile_images.hpp"
#include "ui/canvas_widget.hpp"
#include "render/room_picture.hpp"

namespace brakmoor {

namespace {

// Paints the map scaled to fit, its shape kept, and reports clicks in the
// map's own pixels.
class MapCanvas : public QWidget {
 public:
  using Outlines = std::function<std::vector<std::pair<QRect, QColor>>()>;
  // The picture is held by reference: it must outlive the canvas, and a repaint shows whatever has
  // been drawn into it since. Qt::Window gives the canvas a window of its own although it has a
  // parent.
  MapCanvas(const PixelImage& picture, QWidget* parent, std::function<void(QPoint)> clicked)
      : QWidget(parent, Qt::Window), picture_(picture), clicked_(std::move(clicked)) {
    // Qt then does not clear the background, so paintEvent has to fill the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  void set_outlines(Outlines outlines) { outlines_ = std::move(outlines); }

  // Where the map stands in the window, inside its margin.
  QRect target() const {
    if (picture_.empty()) return {};
    const QSize room =
        size().shrunkBy(QMargins(PyramidMapWindow::MARGIN, PyramidMapWindow::MARGIN,
                                 PyramidMapWindow::MARGIN, PyramidMapWindow::MARGIN));
    // An 800 by 400 picture with 400 by 400 left inside the margins becomes 400 by 200, and is
    // then centred in the window.
    const QSize fitted =
        QSize(picture_.width(), picture_.height()).scaled(room, Qt::KeepAspectRatio);
    return QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
  }
  // A box of the map's pixels in the window's.
  QRect in_window(int x, int y, int w, int h) const {
    const QRect area = target();
    if (area.isEmpty()) return {};
    const auto sx = [&](int v) { return area.x() + v * area.width() / picture_.width(); };
    const auto sy = [&](int v) { return area.y() + v * area.height() / picture_.height(); };
    // The far edge is one pixel before the place where the next box would start, so boxes that
    // touch on the map neither overlap nor leave a gap after rounding. With a 300 pixel wide
    // picture shown 100 wide at x 10, a box at 30 of width 60 covers 20 to 39.
    return QRect(QPoint(sx(x), sy(y)), QPoint(sx(x + w) - 1, sy(y + h) - 1));
  }

  std::optional<QPoint> map_point(QPoint position) const {
    const QRect area = target();
    if (area.isEmpty() || !area.contains(position)) return std::nullopt;
    // The result stays inside the picture: for a 300 pixel wide picture shown 100 wide, the last
    // column, 99, gives 297.
    return QPoint((position.x() - area.x()) * picture_.width() / area.width(),
                  (position.y() - area.y()) * picture_.height() / area.height());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x33, 0x33, 0x33));
    if (picture_.empty()) return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target(), shared_qimage(picture_));
    if (!outlines_) return;
    for (const auto& [box, colour] : outlines_()) {
      painter.setPen(QPen(colour, 2));
      painter.setBrush(Qt::NoBrush);
      // The pen reaches one pixel to either side of its path, so shrinking the box by one keeps
      // the whole outline inside it.
      painter.drawRect(box.adjusted(1, 1, -1, -1));
    }
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) clicked_(event->position().toPoint());
  }

 private:
  const PixelImage& picture_;
  std::function<void(QPoint)> clicked_;
  Outlines outlines_;
};

}  // namespace

PyramidMapWindow::PyramidMapWindow(const Document& document, QWidget* parent,
                                   std::function<void(int)> go_to,
                                   std::function<RoomMark(int)> mark_of)
    : document_(document), go_to_(std::move(go_to)), mark_of_(std::move(mark_of)) {
  // The tiles come first, because the room boxes that set the window's size below are measured
  // from them.
  tiles_.generate(MAP_TILE_WIDTH, tile_height_for_width(MAP_TILE_WIDTH));
  window_ = new MapCanvas(picture_, parent, [this](QPoint position) {
    if (const std::optional<int> room = room_at(position)) go_to_(*room);
  });
  window_->setObjectName("pyramid_map");
  window_->setWindowTitle(tr("Pyramid Map"));
  window_->setAccessibleName(tr("Pyramid map"));
  window_->setAccessibleDescription(
      tr("Every room drawn small, laid out as the room selector lays them out; click a room to go "
         "to it"));
  window_->setMinimumSize(200, 100);
  // As large as the map, or as large as the screen allows with its shape kept.
  const PixelBox last = map_room_box(MAX_ROOMS, tiles_);
  // The last room's box gives the map's height and the box of the room before it the width.
  const PixelBox right = map_room_box(MAX_ROOMS - 1, tiles_);
  QSize size(right.x + right.width + 2 * MARGIN, last.y + last.height + 2 * MARGIN);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // The window may take nine tenths of the free screen: with 2000 by 1000 free, a 3000 by 1000
    // map is scaled into 1800 by 900 and opens at 1800 by 600.
    const QSize room = screen->availableGeometry().size() * 9 / 10;
    if (size.width() > room.width() || size.height() > room.height())
      size = size.scaled(room, Qt::KeepAspectRatio);
  }
  window_->resize(size);
  static_cast<MapCanvas*>(window_.data())->set_outlines([this] {
    std::vector<std::pair<QRect, QColor>> boxes;
    // The current room's outline at the room's edge, a problem's inside it,
    // so that a current room with problems shows both.
    const std::int32_t current = document_.current_room();
    // A current room with problems is listed twice, so the colour is compared as well as the room.
    // The 2 pixel outline at the edge and the inset of 3 leave one pixel between the two.
    for (const Outline& outline : outlines())
      boxes.emplace_back(outline.room == current && outline.colour == QColor(PYRAMID_COLOR_CURRENT)
                             ? room_rect(outline.room)
                             : room_rect(outline.room).adjusted(3, 3, -3, -3),
                         outline.colour);
    return boxes;
  });
  subscription_ = document_.subscribe([this](const DocumentChange& change) { follow(change); });
}

void PyramidMapWindow::describe_rooms_with(std::function<int(int)> bytes_of) {
  // Marks, sizes and the current room are read when the function is called, so nothing spoken is
  // stored here that could grow old.
  make_rooms_accessible(
      window_, [this, bytes_of = std::move(bytes_of)](int room) -> std::optional<AccessibleRoom> {
        if (picture_.empty()) return std::nullopt;  // never drawn yet
        return spoken_room(room, document_.pyramid().objects(room).size(), bytes_of(room),
                           room == document_.current_room(),
                           mark_of_ ? mark_of_(room) : RoomMark::none, room_rect(room));
      });
}

// The rectangle is in the window's pixels and changes with its size; it is empty until the picture
// has been drawn.
QRect PyramidMapWindow::room_rect(int room) const {
  const PixelBox box = map_room_box(room, tiles_);
  return static_cast<const MapCanvas*>(window_.data())
      ->in_window(box.x, box.y, box.width, box.height);
}

std::vector<PyramidMapWindow::Outline> PyramidMapWindow::outlines() const {
  std::vector<Outline> result;
  for (int room = 0; room <= MAX_ROOMS; ++room) {
    const RoomMark mark = mark_of_ ? mark_of_(room) : RoomMark::none;
    if (mark != RoomMark::none)
      result.push_back({room, colour_of(mark == RoomMark::errors ? PROBLEM_ERROR_COLOR
                                                                 : PROBLEM_WARNING_COLOR)});
  }
  const std::int32_t current = document_.current_room();
  // A current room outside the map's range gets no outline. It is added last, so it is painted
  // after the problem outlines.
  if (current >= 0 && current <= MAX_ROOMS)
    result.push_back({current, QColor(PYRAMID_COLOR_CURRENT)});
  return result;
}

// The window belongs to the main window, which may outlive the map; it shows the map's pixels.
PyramidMapWindow::~PyramidMapWindow() {
  // Ended before the window goes, because follow asks the window whether it is visible.
  subscription_.end();
  delete window_.data();
}

std::optional<int> PyramidMapWindow::room_at(QPoint position) const {
  const std::optional<QPoint> point =
      static_cast<const MapCanvas*>(window_.data())->map_point(position);
  if (!point) return std::nullopt;
  return map_room_at(point->x(), point->y(), tiles_);
}

void PyramidMapWindow::show() {
  // Drawn before the window appears, so that its first paint already has the current picture.
  if (stale_) draw_all();
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void PyramidMapWindow::set_view_level(int level) {
  if (level == view_level_) return;
  view_level_ = level;
  // A hidden window keeps this mark until show; a visible one is redrawn at once, which clears it.
  stale_ = true;
  if (window_->isVisible()) draw_all();
}

void PyramidMapWindow::follow(const DocumentChange& change) {
  // The outlines follow the current room and every room's problems.
  if (change.current_room && window_->isVisible()) window_->update();
  if (!change.objects_changed()) return;
  // One mark is enough for any number of changes missed while hidden, as show then redraws all
  // rooms.
  if (!window_->isVisible()) {
    stale_ = true;
    return;
  }
  if (change.pyramid_replaced)
    draw_all();
  else
    draw(rooms_drawing(document_.pyramid(),
                       std::vector<int>(change.rooms.begin(), change.rooms.end())));
}

void PyramidMapWindow::draw_all() {
  picture_ = pyramid_map_picture(document_.pyramid(), view_level_, tiles_, MAP_GAP, true);
  last_drawn_.resize(MAX_ROOMS + 1);
  // Room numbers run from 0 to MAX_ROOMS inclusive, so a whole drawing records MAX_ROOMS + 1 of
  // them.
  std::iota(last_drawn_.begin(), last_drawn_.end(), 0);
  stale_ = false;
  window_->update();
}

// Paints over single rooms in the picture draw_all made, so that picture must already exist and
// have been drawn at the same view level; the other rooms keep their pixels.
void PyramidMapWindow::draw(const std::vector<int>& rooms) {
  for (int room : rooms)
    paint_map_room(picture_, document_.pyramid(), room, view_level_, tiles_, MAP_GAP, true);
  last_drawn_ = rooms;
  window_->update();
}

}  // namespace brakmoor
