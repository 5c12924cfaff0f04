// The object list's commands and the Edit menu: selection, insertion,
// switching rooms, clearing, deleting, moving, the special commands, undo
// and redo. Each works out an edit and applies it to the document.

#include <QMainWindow>

#include "app/tile_map_editor.hpp"
#include "ui/room_selector.hpp"
#include "ui/rules/room_commands.hpp"

namespace brakmoor {

void TileMapEditor::apply_edit(Edit edit, std::string label, std::optional<std::size_t> selection) {
  try {
    document_.apply(std::move(edit), std::move(label), selection);
  } catch (const EditError&) {
    // An edit that no longer fits (a stale index) changes nothing.
  }
}

bool TileMapEditor::deselect_object() {
  document_.select(std::nullopt);
  return true;
}

void TileMapEditor::insert_object(RoomObject object) {
  PlannedEdit planned = insert_edit(document_, std::move(object));
  apply_edit(std::move(planned.edit), std::move(planned.label), planned.selection);
}

void TileMapEditor::load_room(int room) { document_.set_current_room(room); }

void TileMapEditor::clear_room() {
  const QString text = QStringLiteral("Revert Room %1 to default?").arg(current_room_id());
  if (!dialogs_->ask_yes_no(&root_, QStringLiteral("Clear Room"), text)) return;
  PlannedEdit planned = clear_room_edit(document_);
  apply_edit(std::move(planned.edit), std::move(planned.label), planned.selection);
}

void TileMapEditor::delete_object() {
  if (std::optional<PlannedEdit> planned = delete_edit(document_))
    apply_edit(std::move(planned->edit), std::move(planned->label), planned->selection);
}

void TileMapEditor::move_object(int direction) {
  if (std::optional<PlannedEdit> planned = move_edit(document_, direction))
    apply_edit(std::move(planned->edit), std::move(planned->label), planned->selection);
}

void TileMapEditor::add_special_command(const std::string& subtype) {
  const bool level = subtype == "level";
  const QString prompt = level ? QStringLiteral("Enter level number (2-4):")
                               : QStringLiteral("Enter room number for '%1':").arg(QString::fromStdString(subtype));
  const int smallest = level ? 2 : 0;
  const int largest = level ? 4 : MAX_ROOMS;
  const std::optional<int> number = dialogs_->ask_integer(&root_, QStringLiteral("Input"), prompt, smallest, largest);
  if (!number) return;
  insert_object(RoomObject::special(subtype, *number));
}

void TileMapEditor::undo() {
  triangle_points_.clear();
  document_.undo();
}

void TileMapEditor::redo() {
  triangle_points_.clear();
  document_.redo();
}

void TileMapEditor::on_pyramid_click(QPoint position) {
  deselect_object();
  const std::optional<int> room = selector_->room_at(position);
  if (room && *room != current_room_id()) load_room(*room);
}

}  // namespace brakmoor
