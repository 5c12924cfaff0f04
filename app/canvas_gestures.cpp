// The canvas's inputs, handed to the active tool: the press, the motion with
// the button held, the release, cancelling a gesture, the pointer at rest
// with its shape and the cell under it in the status bar, and the arrow keys.

#include "app/tile_map_editor.hpp"
#include "ui/room_canvas.hpp"
#include "ui/room_view.hpp"
#include "ui/tool.hpp"
#include "ui/tool_box.hpp"

namespace brakmoor {

void TileMapEditor::on_canvas_press(QPoint position, bool extend) {
  tool_->press(position, extend);
  show_tool_status();
}

void TileMapEditor::on_canvas_drag(QPoint position) {
  // The cell under the pointer follows the drag, the shape's size with it.
  coords_label_->setText(QString::fromStdString(coords_text(view_->cell_at(position))));
  tool_->move(position);
  show_tool_status();
}

void TileMapEditor::on_canvas_release(QPoint position) {
  tool_->release(position);
  show_tool_status();
}

bool TileMapEditor::cancel_gesture() {
  const bool cancelled = tool_->cancel();
  show_tool_status();
  return cancelled;
}

void TileMapEditor::show_tool_status() {
  if (tool_label_) tool_label_->setText(tool_->status_text());
}

void TileMapEditor::on_mouse_hover(QPoint position) {
  coords_label_->setText(QString::fromStdString(coords_text(view_->cell_at(position))));
  tool_->hover(position);
  const Qt::CursorShape shape = tool_->cursor_at(position);
  if (view_->canvas()->cursor().shape() != shape) view_->canvas()->setCursor(shape);
}

void TileMapEditor::on_mouse_leave() {
  coords_label_->setText(QString::fromStdString(coords_text(std::nullopt)));
  tool_->leave();
}

void TileMapEditor::on_canvas_key(int key, Qt::KeyboardModifiers modifiers) {
  if (tool_->key(key, modifiers)) {
    coords_label_->setText(QString::fromStdString(coords_text(tools_->host().cursor)));
    show_tool_status();
    return;
  }
  switch (key) {
    case Qt::Key_Left:
      nudge(-1, 0);
      break;
    case Qt::Key_Right:
      nudge(1, 0);
      break;
    case Qt::Key_Up:
      nudge(0, -1);
      break;
    case Qt::Key_Down:
      nudge(0, 1);
      break;
    default:
      break;
  }
}

}  // namespace brakmoor
