// The drawing gestures on the room canvas: press, drag with its dashed
// preview, release, and the cell under the pointer in the status bar.

#include <QLabel>
#include <QPen>
#include <string_view>

#include "app/tile_map_editor.hpp"
#include "ui/canvas_widget.hpp"

namespace brakmoor {

namespace {

// A one pixel line of PREVIEW_DASH_ON pixels drawn, PREVIEW_DASH_OFF left out.
QPen preview_pen(std::string_view colour) {
  QPen pen(colour_of(colour), 1);
  // Qt counts dash lengths in pen widths, so the width of 1 above makes them pixels.
  pen.setDashPattern({PREVIEW_DASH_ON, PREVIEW_DASH_OFF});
  return pen;
}

}  // namespace

void TileMapEditor::on_canvas_press(QPoint position) {
  std::optional<std::string_view> tool;
  if (active_tool_) tool = *active_tool_;
  PressOutcome outcome =
      press_outcome(tool, tool_subtype_,
                    get_grid_coords(position.x(), position.y(), tile_width_, tile_height_));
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
      // The single stored cell marks a drag as pending, for any tool that drags and not just the
      // triangle; a new start replaces one left over.
      triangle_points_ = {outcome.cell};
      break;
  }
}

void TileMapEditor::on_canvas_drag(QPoint position) {
  if (triangle_points_.empty()) return;
  // Redrawing first wipes the preview of the previous motion, and the new one then lies on top of
  // the room.
  render_and_draw();
  const Cell start = triangle_points_.front();
  if (active_tool_ == "triangle") {
    const auto pointer = get_grid_coords(position.x(), position.y(), tile_width_, tile_height_);
    // Off the grid the triangle has no second cell, so the canvas stays redrawn without a preview.
    // The rectangle below takes the raw pointer position and needs no such test.
    if (!pointer) return;
    for (const PreviewLine& line : triangle_preview(start, *pointer, tile_width_, tile_height_))
      canvas_->add_line({line.from.x, line.from.y}, {line.to.x, line.to.y},
                        preview_pen(line.colour));
    return;
  }
  const PreviewRect rect = rect_preview(start, position.x(), position.y(), tile_width_, tile_height_);
  // No brush, so the tiles under the outline stay visible.
  canvas_->add_rect({rect.corner.x, rect.corner.y}, {rect.pointer.x, rect.pointer.y},
                    preview_pen(rect.outline), Qt::NoBrush);
}

void TileMapEditor::on_canvas_release(QPoint position) {
  if (triangle_points_.empty() || !active_tool_) return;
  const auto end = get_grid_coords(position.x(), position.y(), tile_width_, tile_height_);
  // Without a cell the drag stays pending.
  if (!end) return;
  // The pressed cell goes first and the released one second; the start is read here, before the
  // clear below ends the drag.
  RoomObject object = release_object(*active_tool_, tool_subtype_, triangle_points_.front(), *end);
  insert_object(std::move(object));
  triangle_points_.clear();
}

void TileMapEditor::on_mouse_hover(QPoint position) {
  const auto cell = get_grid_coords(position.x(), position.y(), tile_width_, tile_height_);
  coords_label_->setText(QString::fromStdString(coords_text(cell)));
}

void TileMapEditor::on_mouse_leave() {
  // An empty cell gives the same text as a pointer that is over the canvas but off the grid.
  coords_label_->setText(QString::fromStdString(coords_text(std::nullopt)));
}

}  // namespace brakmoor
