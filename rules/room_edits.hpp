#pragma once
// The room commands as edits of the document: the insertion rule, delete,
// move up and down, clear room, paste, reorder and changes of objects in
// place, and the names the Edit menu gives them.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "model/document.hpp"

namespace brakmoor {

// What a step does to its objects, as the Edit menu and the history name it:
// "Paste wall 1 6 40 2" for one object, "Paste 3 objects" for several.
enum class StepAction : std::uint8_t {
  add,
  paste,
  duplicate,
  delete_objects,
  cut,
  move_up,
  move_down,
  reorder,
  change,
  move,
  resize,
  nudge,
};

// The insertion rule: directly after the selected object (the lead of
// several), or at the end.
std::size_t insertion_index(const Document& document);

// "Add wall 1 6 40 2": the object goes in by the insertion rule and is selected.
PlannedEdit insert_edit(const Document& document, RoomObject object);
// The objects in order by the insertion rule, all selected, the last one the
// lead: "Paste wall 1 6 40 2" or "Paste 3 objects" for StepAction::paste.
// None for no objects.
std::optional<PlannedEdit> insert_objects_edit(const Document& document,
                                               std::vector<RoomObject> objects, StepAction action);
// "Delete …" (or "Cut …") of the selected objects; none without a
// selection. Nothing stays selected.
std::optional<PlannedEdit> delete_edit(const Document& document,
                                       StepAction action = StepAction::delete_objects);
// "Move Up …" (-1) or "Move Down …" (+1) of the selected objects, each past
// its neighbour; none without a selection or when one would pass either end.
// The moved objects stay selected.
std::optional<PlannedEdit> move_edit(const Document& document, int direction);
// "Clear Room N": the current room's list made empty (an absent room is entered).
PlannedEdit clear_room_edit(const Document& document);

// New versions of objects of the current room, each by its index, as one
// step named by the action ("Move wall 1 6 40 2", "Move 3 objects"); the
// selection is kept. None when nothing changes.
std::optional<PlannedEdit> replace_edit(
    const Document& document, std::vector<std::pair<std::size_t, RoomObject>> replacements,
    StepAction action);

// The rows taken out of the current room's list and put back together, in
// their order, before the object that stood at `before` (the end when past
// it): the drop of a dragged selection of list rows. The moved rows end up
// selected. None when the order does not change.
std::optional<PlannedEdit> reorder_edit(const Document& document, std::vector<std::size_t> rows,
                                        std::size_t before);

}  // namespace brakmoor
