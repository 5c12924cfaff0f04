// The pyramid room selector: one coloured, numbered square per room, and the
// press that makes the nearest room current.

#include <QBrush>
#include <QFont>
#include <QPen>

#include "app/tile_map_editor.hpp"
#include "ui/canvas_widget.hpp"
#include "ui/rules/selector_rules.hpp"

namespace brakmoor {

void TileMapEditor::draw_pyramid_selector() {
  pyramid_canvas_->delete_all();
  const double width = pyramid_canvas_->width();
  if (!selector_drawable(width)) return;
  const QFont font(PYRAMID_FONT_FAMILY, PYRAMID_FONT_SIZE);
  const QPen outline(colour_of(PYRAMID_OUTLINE_COLOR), 1);
  const CanvasWidget::Tag square_tag = pyramid_canvas_->tag("room_square");
  const CanvasWidget::Tag text_tag = pyramid_canvas_->tag("room_text");
  for (int room = 0; room <= MAX_ROOMS; ++room) {
    const SquareBox square = room_square(room, width);
    const std::string_view colour = square_colour(rooms_, room, current_room_id_);
    const CanvasWidget::Tag room_tag = pyramid_canvas_->tag("room_" + std::to_string(room));
    pyramid_canvas_->add_rect({square.x1, square.y1}, {square.x2, square.y2}, outline,
                              QBrush(colour_of(colour)),
                              {room_tag, square_tag});
    pyramid_canvas_->add_text({square.centre_x(), square.centre_y()}, QString::number(room), font,
                              Qt::black, {room_tag, text_tag});
  }
}

void TileMapEditor::on_pyramid_click(QPoint position) {
  deselect_object();
  // A selector that was never laid out holds no squares to choose from.
  if (pyramid_canvas_->items().empty()) return;
  const std::optional<int> room = pick_room(position.x(), position.y(), pyramid_canvas_->width());
  if (room && *room != current_room_id_) load_room(*room);
}

}  // namespace brakmoor
