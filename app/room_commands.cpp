// The object list's commands and the Edit menu: selection, insertion,
// switching rooms, clearing, deleting, moving, the special commands, undo
// and redo, and the clipboard. Each works out an edit and applies it to the
// document.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMainWindow>
#include <algorithm>
#include <numeric>

#include "app/tile_map_editor.hpp"
#include "model/object_kinds.hpp"
#include "model/object_list_json.hpp"
#include "model/pyramid_file.hpp"
#include "rules/selector_rules.hpp"
#include "ui/room_selector.hpp"
#include "ui/room_view.hpp"
#include "rules/hit_test.hpp"
#include "ui/tool.hpp"
#include "rules/object_moves.hpp"
#include "rules/room_check_text.hpp"
#include "export/live_check.hpp"

namespace brakmoor {

// Answers true even when nothing was selected. The Escape filter ends in cancel_gesture() ||
// deselect_object(), so the key counts as handled either way.
bool TileMapEditor::deselect_object() {
  document_.select(std::nullopt);
  return true;
}

// The hidden-level check reads the document's lead selection, so it runs after the edit has been
// applied. A changed object list also clears the status message (on_document_changed), so a
// message shown earlier would be lost.
void TileMapEditor::insert_object(RoomObject object) {
  document_.try_apply(insert_edit(document_, std::move(object)));
  tell_if_hidden();
}

void TileMapEditor::tell_if_hidden() {
  const std::optional<std::size_t> lead = document_.selection();
  if (!lead) return;
  const long long level = level_at(rooms().objects(current_room_id()), *lead);
  // An object at level 3 passes silently with Level View 3 or 4; with 1 or 2 the message is shown.
  if (level <= view_->options().view_level) return;
  // The single arg() fills both places marked %1, so the level is named twice.
  show_message(
      tr("The new object follows a level %1 marker: Level View %1 or higher shows it").arg(level));
}

void TileMapEditor::load_room(int room) { document_.set_current_room(room); }

QString TileMapEditor::copying_rooms_note() const {
  return QString::fromStdString(copying_rooms_text(check_->rooms_copying(current_room_id())));
}

// Nothing changes until the question is answered with yes. The note about rooms that copy this one
// goes into the question itself, so that it is read before the edit.
void TileMapEditor::clear_room() {
  QString text = tr("Revert Room %1 to default?").arg(current_room_id());
  if (const QString note = copying_rooms_note(); !note.isEmpty())
    text += QStringLiteral("\n\n%1.").arg(note);
  if (!dialogs_->ask_yes_no(&root_, tr("Clear Room"), text)) return;
  document_.try_apply(clear_room_edit(document_));
}

namespace {

// Whether taking the selected objects out changes what a copy of the room
// draws: copies leave items, enemies and doors out.
bool selection_is_drawn_by_copies(const Document& document) {
  const auto objects = document.pyramid().objects(document.current_room());
  return std::any_of(
      document.selected().indices().begin(), document.selected().indices().end(),
      [&](std::size_t index) { return index < objects.size() && !objects[index].is_movable(); });
}

}  // namespace

void TileMapEditor::delete_object() { take_out_selection(StepAction::delete_objects); }

// Shared by delete and cut. True means that the objects are gone from the room; an edit that could
// not be planned or was refused gives false, and cut then adds no message of its own.
bool TileMapEditor::take_out_selection(StepAction action) {
  std::optional<PlannedEdit> planned = delete_edit(document_, action);
  if (!planned) return false;
  // Worked out before the edit: afterwards the selected indices no longer point at the objects
  // taken out.
  const bool copied = selection_is_drawn_by_copies(document_);
  if (!document_.try_apply(std::move(*planned))) return false;
  if (copied) show_message(copying_rooms_note());
  return true;
}

// The Move Up button passes -1 and Move Down 1. When no move can be planned, the document is left
// alone.
void TileMapEditor::move_object(int direction) {
  if (std::optional<PlannedEdit> planned = move_edit(document_, direction))
    document_.try_apply(std::move(*planned));
}

void TileMapEditor::add_special_command(const std::string& subtype) {
  const SubtypeRow* row = find_subtype(Kind::special, subtype);
  if (row == nullptr) return;
  const QString prompt = QString::fromStdString(shown_kinds_text(row->prompt));
  const std::optional<int> number =
      dialogs_->ask_integer(&root_, tr("Input"), prompt, row->target.min, row->target.max);
  // Tests whether an answer came, not its value: a 0, where the range allows it, is still
  // inserted.
  if (!number) return;
  insert_object(RoomObject::special(subtype, *number));
}

// A drag under way started from the objects as they stand, so it is dropped before undo changes
// them.
void TileMapEditor::undo() {
  cancel_gesture();
  document_.undo();
}

void TileMapEditor::redo() {
  cancel_gesture();
  document_.redo();
}

void TileMapEditor::on_pyramid_click(QPoint position) {
  // A click that hits no room still drops the selection.
  deselect_object();
  if (const std::optional<int> room = selector_->room_at(position)) go_to_room(*room);
}

void TileMapEditor::go_to_neighbour(int columns, int rows) {
  if (const std::optional<int> room = neighbour_room(current_room_id(), columns, rows)) {
    go_to_room(*room);
    return;
  }
  // Columns are looked at first, so (0, -1) passes both column tests and reads "above".
  const QString side = columns < 0   ? tr("to the left of")
                       : columns > 0 ? tr("to the right of")
                       : rows < 0    ? tr("above")
                                     : tr("below");
  show_message(tr("The pyramid has no room %1 room %2").arg(side).arg(current_room_id()));
}

// Going to the room already shown only drops the selection.
void TileMapEditor::go_to_room(int room) {
  deselect_object();
  if (room != current_room_id()) load_room(room);
}

namespace {

// Returns copies, so callers may change them or use them after the originals have left the room.
ObjectList selected_objects(const Document& document) {
  const auto objects = document.pyramid().objects(document.current_room());
  ObjectList chosen;
  for (std::size_t index : document.selected().indices())
    if (index < objects.size()) chosen.push_back(objects[index]);
  return chosen;
}

}  // namespace

void TileMapEditor::copy() {
  const ObjectList chosen = selected_objects(document_);
  if (chosen.empty()) return;
  QApplication::clipboard()->setText(QString::fromStdString(format_object_list(chosen)));
  show_message(
      (chosen.size() == 1 ? tr("Copied 1 object") : tr("Copied %1 objects").arg(chosen.size())));
}

void TileMapEditor::cut() {
  const ObjectList chosen = selected_objects(document_);
  if (chosen.empty()) return;
  QApplication::clipboard()->setText(QString::fromStdString(format_object_list(chosen)));
  // On a refusal the message shown by on_document_changed stays, and the clipboard already holds
  // the objects.
  if (!take_out_selection(StepAction::cut)) return;
  const QString cut_text =
      chosen.size() == 1 ? tr("Cut 1 object") : tr("Cut %1 objects").arg(chosen.size());
  // The edit cleared the label, so text found here is the note take_out_selection put there about
  // copying rooms. It is joined on, since show_message replaces the whole text.
  const QString note = message_label_->text();
  show_message(note.isEmpty() ? cut_text : cut_text + QStringLiteral("; ") + note);
}

void TileMapEditor::paste() {
  const QString text = QApplication::clipboard()->text();
  ObjectList objects;
  try {
    // A text that does not parse ends the paste before the document is touched.
    objects = parse_object_list(text.toStdString());
  } catch (const PyramidFileError& e) {
    show_message(tr("Nothing to paste: %1").arg(QString::fromUtf8(e.what())));
    return;
  }
  // Objects from elsewhere are laid inside the room, as the tools lay them.
  std::size_t moved_in = 0;
  for (RoomObject& object : objects) {
    RoomObject inside = inside_room(object);
    if (inside == object) continue;
    object = std::move(inside);
    ++moved_in;
  }
  if (std::optional<PlannedEdit> planned =
          insert_objects_edit(document_, std::move(objects), StepAction::paste)) {
    // Nothing is said after a refusal, so that its reason stays in the status bar.
    if (!document_.try_apply(std::move(*planned))) return;
    if (moved_in > 0)
      show_message(moved_in == 1
                       ? tr("The pasted object reached outside the room: it was moved inside")
                       : tr("%1 pasted objects reached outside the room: they were moved inside")
                             .arg(moved_in));
    // Comes last: when it has something to say, its message replaces the one about objects moved
    // inside.
    tell_if_hidden();
  }
}

void TileMapEditor::duplicate() {
  // The copies go in after the selected object by the insertion rule, as a
  // paste would put them, one cell off the originals so that they show; the
  // clipboard is left as it is.
  ObjectList copies = selected_objects(document_);
  // One offset is worked out for the whole group, so the copies keep their places relative to each
  // other.
  const CellDelta offset = copy_offset(copies);
  for (RoomObject& object : copies) object = moved(object, offset);
  if (std::optional<PlannedEdit> planned =
          insert_objects_edit(document_, std::move(copies), StepAction::duplicate)) {
    document_.try_apply(std::move(*planned));
    tell_if_hidden();
  }
}

void TileMapEditor::select_all() {
  std::vector<std::size_t> all(rooms().objects(current_room_id()).size());
  // For three objects this gives 0, 1, 2.
  std::iota(all.begin(), all.end(), std::size_t{0});
  document_.select(ObjectSelection(std::move(all), document_.selection()));
}

void TileMapEditor::nudge(int columns, int rows) {
  const auto objects = rooms().objects(current_room_id());
  const auto moves = nudge_moves(objects, document_.selected().indices(), CellDelta{columns, rows});
  // Without moves nothing is shifted, not even part of the selection. An empty selection gets no
  // message, since no edge stopped it.
  if (!moves) {
    if (document_.selected().empty()) return;
    show_message(columns < 0   ? tr("Cannot move left: the selection is as far left as it may go")
                 : columns > 0 ? tr("Cannot move right: the selection is as far right as it may go")
                 : rows < 0    ? tr("Cannot move up: the selection is as high as it may go")
                               : tr("Cannot move down: the selection is as low as it may go"));
    return;
  }
  if (std::optional<PlannedEdit> planned = replace_edit(document_, *moves, StepAction::nudge)) {
    // A run of nudges is one step: anything else the document does between
    // two of them (another selection, an edit, undo) ends the run.
    planned->merge_key = "nudge";
    document_.try_apply(std::move(*planned));
  }
}

}  // namespace brakmoor
