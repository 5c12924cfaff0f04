// The drawing gestures on the room canvas: press, drag with its dashed
// preview, release, and the cell under the pointer in the status bar.

#include <QLabel>
#include <QPen>
#include <string_view>

#include "app/tile_map_editor.hpp"
#include "ui/canvas_widget.hpp"
#include "ui/room_view.hpp"

namespace brakmoor {

namespace {

// A one pixel line of PREVIEW_DASH_ON pixels drawn, PREVIEW_DASH_OFF left out.
QPen preview_pen(std::string_view colour) {
  QPen pen(colour_of(colour), 1);
  pen.setDashPattern({PREVIEW_DASH_ON, PREVIEW_DASH_OFF});
  return pen;
}

}  // namespace

void TileMapEditor::on_canvas_press(QPoint position) {
  std::optional<std::string_view> tool;
  if (active_tool_) tool = *active_tool_;
  PressOutcome outcome = press_outcome(tool, tool_subtype_, view_->cell_at(position));
  switch (outcome.kind) {
    case PressOutcome::deselect:
      deselect_object();
      break;
    case PressOutcome::ignore:
      break;
    case PressOutcome::place:
      insert_object(std::move(*outcome.object));
      break;
    case PressOutcome::start_drag:
      triangle_points_ = {outcome.cell};
      break;
  }
}

void TileMapEditor::on_canvas_drag(QPoint position) {
  if (triangle_points_.empty()) return;
  render_and_draw();
  const Cell start = triangle_points_.front();
  const int width = tile_width();
  const int height = tile_height();
  if (active_tool_ == "triangle") {
    const auto pointer = view_->cell_at(position);
    if (!pointer) return;
    for (const PreviewLine& line : triangle_preview(start, *pointer, width, height))
      view_->add_preview_line({line.from.x, line.from.y}, {line.to.x, line.to.y}, preview_pen(line.colour));
    return;
  }
  const PreviewRect rect = rect_preview(start, position.x(), position.y(), width, height);
  view_->add_preview_rect({rect.corner.x, rect.corner.y}, {rect.pointer.x, rect.pointer.y},
                          preview_pen(rect.outline));
}

void TileMapEditor::on_canvas_release(QPoint position) {
  if (triangle_points_.empty() || !active_tool_) return;
  const auto end = view_->cell_at(position);
  // Without a cell the drag stays pending.
  if (!end) return;
  RoomObject object = release_object(*active_tool_, tool_subtype_, triangle_points_.front(), *end);
  insert_object(std::move(object));
  triangle_points_.clear();
}

void TileMapEditor::on_mouse_hover(QPoint position) {
  const auto cell = view_->cell_at(position);
  coords_label_->setText(QString::fromStdString(coords_text(cell)));
}

void TileMapEditor::on_mouse_leave() {
  coords_label_->setText(QString::fromStdString(coords_text(std::nullopt)));
}

}  // namespace brakmoor
