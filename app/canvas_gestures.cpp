// The gestures on the room canvas: the Select pointer's clicks and drags,
// the drawing tools' press, drag with its preview and release, a refused
// press told in the status bar, cancelling a drag, the arrow keys, and the
// cell under the pointer in the status bar.

#include <QLabel>
#include <QPen>
#include <string_view>

#include "app/tile_map_editor.hpp"
#include "model/object_kinds.hpp"
#include "ui/canvas_widget.hpp"
#include "ui/room_view.hpp"
#include "rules/hit_test.hpp"
#include "ui/select_gesture.hpp"

namespace brakmoor {

namespace {

// A one pixel line of PREVIEW_DASH_ON pixels drawn, PREVIEW_DASH_OFF left out.
QPen preview_pen(std::string_view colour) {
  QPen pen(colour_of(colour), 1);
  pen.setDashPattern({PREVIEW_DASH_ON, PREVIEW_DASH_OFF});
  return pen;
}

}  // namespace

void TileMapEditor::on_canvas_press(QPoint position, bool extend) {
  if (select_mode_) {
    show_message(QString());
    select_->press(position, extend);
    return;
  }
  std::optional<std::string_view> tool;
  if (active_tool_) tool = *active_tool_;
  PressOutcome outcome = press_outcome(tool, tool_subtype_, view_->cell_at(position));
  switch (outcome.kind) {
    case PressOutcome::deselect:
      deselect_object();
      break;
    case PressOutcome::ignore:
      // Said in the status bar, so that a refused click is not a silent one.
      if (!outcome.refusal.empty())
        show_message(QString::fromUtf8(outcome.refusal.data(), static_cast<qsizetype>(outcome.refusal.size())));
      break;
    case PressOutcome::place:
      show_message(QString());
      insert_object(std::move(*outcome.object));
      break;
    case PressOutcome::start_drag:
      show_message(QString());
      triangle_points_ = {outcome.cell};
      break;
  }
}

void TileMapEditor::on_canvas_drag(QPoint position) {
  if (select_mode_) {
    select_->drag(position);
    return;
  }
  if (triangle_points_.empty()) return;
  // The room under the preview stays as it is; only the preview is drawn anew.
  view_->clear_preview();
  draw_tool_preview(position);
}

void TileMapEditor::draw_tool_preview(QPoint position) {
  const Cell start = triangle_points_.front();
  const auto pointer = view_->cell_at(position);
  if (!pointer || !active_tool_) return;
  // The object's own tiles, half transparent, where the release would put
  // them; none when it would go after a level marker the view does not show.
  const RoomObject object = release_object(*active_tool_, tool_subtype_, start, *pointer);
  if (level_at(rooms().objects(current_room_id()), insertion_index(document_)) <= view_->options().view_level)
    view_->add_preview_objects(std::span(&object, 1));
  const int width = tile_width();
  const int height = tile_height();
  if (kind_of_type(*active_tool_) == Kind::triangle) {
    for (const PreviewLine& line : triangle_preview(start, *pointer, width, height))
      view_->add_preview_line({line.from.x, line.from.y}, {line.to.x, line.to.y}, preview_pen(line.colour));
    return;
  }
  const PreviewRect rect = rect_preview(start, position.x(), position.y(), width, height);
  view_->add_preview_rect({rect.corner.x, rect.corner.y}, {rect.pointer.x, rect.pointer.y},
                          preview_pen(rect.outline));
}

void TileMapEditor::on_canvas_release(QPoint position) {
  if (select_mode_) {
    select_->release(position);
    return;
  }
  if (triangle_points_.empty() || !active_tool_) return;
  const auto end = view_->cell_at(position);
  // Without a cell the drag stays pending.
  if (!end) return;
  RoomObject object = release_object(*active_tool_, tool_subtype_, triangle_points_.front(), *end);
  triangle_points_.clear();
  insert_object(std::move(object));
}

bool TileMapEditor::cancel_gesture() {
  if (select_->cancel()) return true;
  if (triangle_points_.empty()) return false;
  triangle_points_.clear();
  view_->clear_preview();
  return true;
}

void TileMapEditor::on_mouse_hover(QPoint position) {
  const auto cell = view_->cell_at(position);
  coords_label_->setText(QString::fromStdString(coords_text(cell)));
  // The pointer shows where a press would do nothing.
  Qt::CursorShape shape = Qt::ArrowCursor;
  if (select_mode_) {
    shape = select_->cursor_at(position);
  } else if (active_tool_ && cell) {
    const PressOutcome outcome = press_outcome(std::string_view(*active_tool_), tool_subtype_, cell);
    if (outcome.kind == PressOutcome::ignore) shape = Qt::ForbiddenCursor;
  }
  if (view_->canvas()->cursor().shape() != shape) view_->canvas()->setCursor(shape);
}

void TileMapEditor::on_mouse_leave() {
  coords_label_->setText(QString::fromStdString(coords_text(std::nullopt)));
}

}  // namespace brakmoor
