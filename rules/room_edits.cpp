#include "rules/room_edits.hpp"

#include <algorithm>
#include <numeric>

#include "export/room_script.hpp"

namespace brakmoor {

namespace {

std::string named(std::string_view action, const RoomObject& object) {
  std::string label(action);
  label += ' ';
  label += format_object_as_string(object);
  return label;
}

// "{action} wall 1 6 40 2" for one object, "{action} 3 objects" for several.
std::string named(std::string_view action, std::span<const RoomObject> objects,
                  const std::vector<std::size_t>& indices) {
  if (indices.size() == 1) return named(action, objects[indices.front()]);
  return std::string(action) + ' ' + std::to_string(indices.size()) + " objects";
}

// The current selection, without indices past the end of the room.
ObjectSelection selection_of(const Document& document) {
  return document.selected().within(document.pyramid().objects(document.current_room()).size());
}

// Appends an edit made in place: moving a temporary Edit in trips a false
// "may be used uninitialized" in GCC 12's variant.
template <typename Change>
void add(std::vector<Edit>& edits, Change change) {
  edits.emplace_back().change.template emplace<Change>(std::move(change));
}

// Takes the objects at the ascending indices out of the room: each run of
// neighbours at once, from the last run up, so that each index still names
// its object.
void add_removal(std::vector<Edit>& edits, std::int32_t room,
                 const std::vector<std::size_t>& indices) {
  for (std::size_t end = indices.size(); end > 0;) {
    std::size_t begin = end - 1;
    while (begin > 0 && indices[begin - 1] + 1 == indices[begin]) --begin;
    add(edits, RemoveObjects{room, indices[begin], end - begin});
    end = begin;
  }
}

Edit grouped(std::vector<Edit> edits) {
  if (edits.size() == 1) return std::move(edits.front());
  return Edit{EditGroup{std::move(edits)}};
}

}  // namespace

std::size_t insertion_index(const Document& document) {
  if (const std::optional<std::size_t> selected = document.selection()) return *selected + 1;
  return document.pyramid().objects(document.current_room()).size();
}

PlannedEdit insert_edit(const Document& document, RoomObject object) {
  const std::size_t index = insertion_index(document);
  std::string label = named("Add", object);
  return {Edit{InsertObjects{document.current_room(), index, std::move(object)}}, std::move(label),
          ObjectSelection(index)};
}

std::optional<PlannedEdit> insert_objects_edit(const Document& document,
                                               std::vector<RoomObject> objects,
                                               std::string_view action) {
  if (objects.empty()) return std::nullopt;
  const std::size_t first = insertion_index(document);
  std::vector<std::size_t> indices(objects.size());
  std::iota(indices.begin(), indices.end(), first);
  std::string label = objects.size() == 1
                          ? named(action, objects.front())
                          : std::string(action) + ' ' + std::to_string(objects.size()) + " objects";
  Edit edit{InsertObjects{document.current_room(), first, std::move(objects)}};
  return PlannedEdit{std::move(edit), std::move(label), ObjectSelection(indices, indices.back())};
}

std::optional<PlannedEdit> delete_edit(const Document& document) {
  const ObjectSelection selected = selection_of(document);
  if (selected.empty()) return std::nullopt;
  const auto objects = document.pyramid().objects(document.current_room());
  std::vector<Edit> edits;
  add_removal(edits, document.current_room(), selected.indices());
  return PlannedEdit{grouped(std::move(edits)), named("Delete", objects, selected.indices()), {}};
}

std::optional<PlannedEdit> move_edit(const Document& document, int direction) {
  const ObjectSelection selected = selection_of(document);
  const auto objects = document.pyramid().objects(document.current_room());
  if (selected.empty()) return std::nullopt;
  const std::vector<std::size_t>& indices = selected.indices();
  if (direction < 0 && indices.front() == 0) return std::nullopt;
  if (direction > 0 && indices.back() + 1 >= objects.size()) return std::nullopt;
  std::vector<Edit> edits;
  std::vector<std::size_t> moved;
  // The object nearest the end it moves towards goes first, so that no two swap places.
  const auto move_one = [&](std::size_t index) {
    const std::size_t to = direction < 0 ? index - 1 : index + 1;
    add(edits, MoveObject{document.current_room(), index, to});
    moved.push_back(to);
  };
  if (direction < 0)
    std::for_each(indices.begin(), indices.end(), move_one);
  else
    std::for_each(indices.rbegin(), indices.rend(), move_one);
  const std::size_t lead = *selected.lead();
  return PlannedEdit{grouped(std::move(edits)),
                     named(direction < 0 ? "Move Up" : "Move Down", objects, indices),
                     ObjectSelection(moved, direction < 0 ? lead - 1 : lead + 1)};
}

PlannedEdit clear_room_edit(const Document& document) {
  return {Edit{ReplaceRoom{document.current_room(), ObjectList{}}},
          "Clear Room " + std::to_string(document.current_room()),
          {}};
}

std::optional<PlannedEdit> replace_edit(
    const Document& document, std::vector<std::pair<std::size_t, RoomObject>> replacements,
    std::string_view action) {
  const auto objects = document.pyramid().objects(document.current_room());
  std::vector<Edit> edits;
  std::vector<std::size_t> indices;
  std::vector<RoomObject> changed;
  for (auto& [index, object] : replacements) {
    if (index >= objects.size() || objects[index] == object) continue;
    indices.push_back(index);
    changed.push_back(object);
    add(edits, ReplaceObject{document.current_room(), index, std::move(object)});
  }
  if (edits.empty()) return std::nullopt;
  std::string label = changed.size() == 1
                          ? named(action, changed.front())
                          : std::string(action) + ' ' + std::to_string(changed.size()) + " objects";
  return PlannedEdit{grouped(std::move(edits)), std::move(label), selection_of(document)};
}

std::optional<PlannedEdit> reorder_edit(const Document& document, std::vector<std::size_t> rows,
                                        std::size_t before) {
  const auto objects = document.pyramid().objects(document.current_room());
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  while (!rows.empty() && rows.back() >= objects.size()) rows.pop_back();
  if (rows.empty()) return std::nullopt;
  before = std::min(before, objects.size());
  // Where the block starts once the rows are out: `before` less the rows above it.
  const auto above =
      static_cast<std::size_t>(std::lower_bound(rows.begin(), rows.end(), before) - rows.begin());
  const std::size_t target = before - above;

  std::vector<std::size_t> placed(rows.size());
  std::iota(placed.begin(), placed.end(), target);
  if (placed == rows) return std::nullopt;
  std::vector<Edit> edits;
  if (rows.size() == 1) {
    add(edits, MoveObject{document.current_room(), rows.front(), target});
  } else {
    // Out, then back in as one block, in their order, from its first place.
    add_removal(edits, document.current_room(), rows);
    ObjectList block;
    block.reserve(rows.size());
    for (std::size_t row : rows) block.push_back(objects[row]);
    add(edits, InsertObjects{document.current_room(), target, std::move(block)});
  }
  std::string label = rows.size() == 1 ? named("Reorder", objects[rows.front()])
                                       : "Reorder " + std::to_string(rows.size()) + " objects";
  return PlannedEdit{grouped(std::move(edits)), std::move(label),
                     ObjectSelection(placed, placed.back())};
}

}  // namespace brakmoor
