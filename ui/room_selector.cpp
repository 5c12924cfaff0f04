/*
 * Draws the rooms as numbered squares on a fixed-size canvas and keeps them in step with the
 * document. The last drawing's colours and marks are recorded, and a document change leads to a
 * full redraw only if the current room changed, the pyramid was replaced or a square would now
 * look different. Drawing, picking and the screen reader's items all work from the canvas width,
 * so they agree on where a square lies. The constructor draws nothing; the first drawing has to be
 * called for.
 */
#include "ui/room_selector.hpp"

#include <QBrush>
#include <QFont>
#include <QPen>

#include "ui/accessible_rooms.hpp"

namespace brakmoor {

namespace {
constexpr const char* SELECTOR_BACKGROUND = "#333";
}  // namespace

RoomSelector::RoomSelector(Document& document, std::function<void(QPoint)> pressed,
                           std::function<RoomMark(int)> mark_of)
    : document_(document), mark_of_(std::move(mark_of)) {
  // The canvas is made without a parent and is not deleted by this class; it belongs to the widget
  // tree it is placed in.
  canvas_ = new CanvasWidget(QColor(SELECTOR_BACKGROUND));
  canvas_->setObjectName("pyramid_canvas");
  canvas_->setFixedSize(PYRAMID_CANVAS_WIDTH, PYRAMID_CANVAS_HEIGHT);
  canvas_->setMouseTracking(false);
  canvas_->setAccessibleName(tr("Room selector"));
  canvas_->setAccessibleDescription(tr(
      "The pyramid's 101 rooms; the current room gold, rooms with objects blue, empty rooms grey"));
  QObject::connect(canvas_, &CanvasWidget::left_pressed, canvas_, std::move(pressed));
  // The handler captures this, so the selector has to stay at one address. The two flags are
  // tested first and spare the comparison of squares when a redraw is due anyway.
  subscription_ = document.subscribe([this](const DocumentChange& change) {
    if (change.current_room || change.pyramid_replaced || squares_changed(change.rooms))
      draw_pyramid_selector();
  });
}

void RoomSelector::describe_rooms_with(std::function<int(int)> bytes_of) {
  make_rooms_accessible(
      canvas_, [this, bytes_of = std::move(bytes_of)](int room) -> std::optional<AccessibleRoom> {
        if (canvas_->items().empty()) return std::nullopt;
        const SquareBox square = room_square(room, canvas_->width());
        // The rectangle is rounded outwards to whole pixels: a square from 10.4 to 29.6 is
        // reported as 10 to 30.
        return spoken_room(
            room, document_.pyramid().objects(room).size(), bytes_of(room),
            room == document_.current_room(), mark_of(room),
            QRectF(QPointF(square.x1, square.y1), QPointF(square.x2, square.y2)).toAlignedRect());
      });
}

std::optional<int> RoomSelector::room_at(QPoint position) const {
  if (canvas_->items().empty()) return std::nullopt;
  return pick_room(position.x(), position.y(), canvas_->width());
}

bool RoomSelector::squares_changed(const std::vector<std::int32_t>& rooms) const {
  // An edit recolours a square only when its room becomes empty or stops
  // being so, and marks it only when its problems come or go; other edits
  // leave the selector as it is. A room's marks may change with an edit of
  // another: a chain of copies through it, or the data of the rooms before it.
  for (std::int32_t room : rooms) {
    // Numbers outside the pyramid have no entry in the drawn arrays and must not index them.
    if (room < 0 || room > MAX_ROOMS) continue;
    const auto at = static_cast<std::size_t>(room);
    if (drawn_colours_[at] != square_colour(document_.pyramid(), room, document_.current_room()))
      return true;
  }
  // A change that names no rooms ends here, without a call of mark_of for each room.
  if (rooms.empty()) return false;
  for (int room = 0; room <= MAX_ROOMS; ++room)
    if (drawn_marks_[static_cast<std::size_t>(room)] != mark_of(room)) return true;
  return false;
}

void RoomSelector::draw_pyramid_selector() {
  for (int room = 0; room <= MAX_ROOMS; ++room) {
    // The array keeps views, not copies, so square_colour has to return text that outlives the
    // drawing.
    drawn_colours_[static_cast<std::size_t>(room)] =
        square_colour(document_.pyramid(), room, document_.current_room());
    drawn_marks_[static_cast<std::size_t>(room)] = mark_of(room);
  }
  // The old squares go before the width is checked, so a canvas too narrow to draw on is left
  // empty and room_at returns none.
  canvas_->delete_all();
  const double width = canvas_->width();
  if (!selector_drawable(width)) return;
  const QFont font(PYRAMID_FONT_FAMILY, PYRAMID_FONT_SIZE);
  const QPen outline(colour_of(PYRAMID_OUTLINE_COLOR), 1);
  const CanvasWidget::Tag square_tag = canvas_->tag("room_square");
  const CanvasWidget::Tag text_tag = canvas_->tag("room_text");
  const CanvasWidget::Tag error_tag = canvas_->tag("room_error");
  const CanvasWidget::Tag warning_tag = canvas_->tag("room_warning");
  for (int room = 0; room <= MAX_ROOMS; ++room) {
    const SquareBox square = room_square(room, width);
    const std::string_view colour = drawn_colours_[static_cast<std::size_t>(room)];
    const CanvasWidget::Tag room_tag = canvas_->tag("room_" + std::to_string(room));
    canvas_->add_rect({square.x1, square.y1}, {square.x2, square.y2}, outline,
                      QBrush(colour_of(colour)), {room_tag, square_tag});
    if (const RoomMark mark = drawn_marks_[static_cast<std::size_t>(room)];
        mark != RoomMark::none) {
      const bool errors = mark == RoomMark::errors;
      const SquareBox box = mark_box(square);
      // The mark has no fill, so the square's colour stays visible inside it.
      canvas_->add_rect({box.x1, box.y1}, {box.x2, box.y2},
                        QPen(colour_of(errors ? PROBLEM_ERROR_COLOR : PROBLEM_WARNING_COLOR), 2),
                        Qt::NoBrush, {room_tag, errors ? error_tag : warning_tag});
    }
    canvas_->add_text({square.centre_x(), square.centre_y()}, QString::number(room), font,
                      Qt::black, {room_tag, text_tag});
  }
}

}  // namespace brakmoor
