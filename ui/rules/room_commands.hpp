#pragma once
// The room commands as edits of the document: the insertion rule, delete,
// move up and down, clear room, and the names the Edit menu gives them.

#include <optional>
#include <string>

#include "model/document.hpp"

namespace brakmoor {

// An edit with the name of its step and the selection it leaves.
struct PlannedEdit {
  Edit edit;
  std::string label;
  std::optional<std::size_t> selection;
};

// The insertion rule: directly after the selected object, or at the end.
std::size_t insertion_index(const Document& document);

// "Add wall 1 6 40 2": the object goes in by the insertion rule and is selected.
PlannedEdit insert_edit(const Document& document, RoomObject object);
// "Delete …" of the selected object; none without a selection. Nothing stays selected.
std::optional<PlannedEdit> delete_edit(const Document& document);
// "Move Up …" (-1) or "Move Down …" (+1) of the selected object; none without
// a selection or past either end. The moved object stays selected.
std::optional<PlannedEdit> move_edit(const Document& document, int direction);
// "Clear Room N": the current room's list made empty (an absent room is entered).
PlannedEdit clear_room_edit(const Document& document);

}  // namespace brakmoor
