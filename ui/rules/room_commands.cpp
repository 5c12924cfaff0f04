/*
 * Plans edits of the current room without applying them. Each builder reads the current room and
 * selection from a const document and returns the edit together with its menu label and the
 * selection that should follow it. Delete and move return none when their request doesn't fit the
 * room, so a caller must test the result before applying it.
 */
#include "ui/rules/room_commands.hpp"

#include "export/room_script.hpp"

namespace brakmoor {

namespace {

std::string named(std::string_view action, const RoomObject& object) {
  std::string label(action);
  label += ' ';
  label += format_object_as_string(object);
  return label;
}

}  // namespace

// With object 2 of five selected the result is 3, and with nothing selected it is 5.
std::size_t insertion_index(const Document& document) {
  if (const std::optional<std::size_t> selected = document.selection()) return *selected + 1;
  return document.pyramid().objects(document.current_room()).size();
}

PlannedEdit insert_edit(const Document& document, RoomObject object) {
  const std::size_t index = insertion_index(document);
  // The label has to be built before the object is moved into the edit below.
  std::string label = named("Add", object);
  return {Edit{InsertObject{document.current_room(), index, std::move(object)}}, std::move(label), index};
}

std::optional<PlannedEdit> delete_edit(const Document& document) {
  const std::optional<std::size_t> selected = document.selection();
  const auto objects = document.pyramid().objects(document.current_room());
  // A selected index past the end of the list counts as no selection, which keeps the lookup for
  // the label in range.
  if (!selected || *selected >= objects.size()) return std::nullopt;
  return PlannedEdit{Edit{RemoveObject{document.current_room(), *selected}},
                     named("Delete", objects[*selected]), std::nullopt};
}

std::optional<PlannedEdit> move_edit(const Document& document, int direction) {
  const std::optional<std::size_t> selected = document.selection();
  const auto objects = document.pyramid().objects(document.current_room());
  if (!selected || *selected >= objects.size()) return std::nullopt;
  // Signed arithmetic lets a step up from index 0 come out as -1 and be refused, where an unsigned
  // index would wrap round.
  const long long target = static_cast<long long>(*selected) + direction;
  if (target < 0 || target >= static_cast<long long>(objects.size())) return std::nullopt;
  const auto to = static_cast<std::size_t>(target);
  return PlannedEdit{Edit{MoveObject{document.current_room(), *selected, to}},
                     named(direction < 0 ? "Move Up" : "Move Down", objects[*selected]), to};
}

PlannedEdit clear_room_edit(const Document& document) {
  return {Edit{ReplaceRoom{document.current_room(), ObjectList{}}},
          "Clear Room " + std::to_string(document.current_room()), std::nullopt};
}

}  // namespace brakmoor
