/*
 * Plans changes to the current room without making them: each public planner reads the document
 * and returns the edit together with its undo name and the selection that fits the room
 * afterwards. Planners that may find nothing to do return no plan, so that no empty step is made.
 * Several edits are collected with add and folded into one by grouped; their indices count on the
 * earlier edits of the group having been applied, so the order within a group must be kept.
 */
#include "rules/room_edits.hpp"

#include <algorithm>
#include <iterator>
#include <numeric>

#include "export/room_script.hpp"
#include "model/translation.hpp"

namespace brakmoor {

namespace {

// The names of a step of each action, for one object (the object's line
// fills in) and for several (their number fills in), in StepAction order.
struct StepNames {
  const char* one;
  const char* several;
};
// The rows are looked up by the action's number and hold the untranslated texts; named translates
// them at each use.
constexpr StepNames STEP_NAMES[] = {
    {TRANSLATABLE("Undo", "Add %1"), TRANSLATABLE("Undo", "Add %1 objects")},
    {TRANSLATABLE("Undo", "Paste %1"), TRANSLATABLE("Undo", "Paste %1 objects")},
    {TRANSLATABLE("Undo", "Duplicate %1"), TRANSLATABLE("Undo", "Duplicate %1 objects")},
    {TRANSLATABLE("Undo", "Delete %1"), TRANSLATABLE("Undo", "Delete %1 objects")},
    {TRANSLATABLE("Undo", "Cut %1"), TRANSLATABLE("Undo", "Cut %1 objects")},
    {TRANSLATABLE("Undo", "Move Up %1"), TRANSLATABLE("Undo", "Move Up %1 objects")},
    {TRANSLATABLE("Undo", "Move Down %1"), TRANSLATABLE("Undo", "Move Down %1 objects")},
    {TRANSLATABLE("Undo", "Reorder %1"), TRANSLATABLE("Undo", "Reorder %1 objects")},
    {TRANSLATABLE("Undo", "Change %1"), TRANSLATABLE("Undo", "Change %1 objects")},
    {TRANSLATABLE("Undo", "Move %1"), TRANSLATABLE("Undo", "Move %1 objects")},
    {TRANSLATABLE("Undo", "Resize %1"), TRANSLATABLE("Undo", "Resize %1 objects")},
    {TRANSLATABLE("Undo", "Nudge %1"), TRANSLATABLE("Undo", "Nudge %1 objects")},
};
// This checks the number of rows, not their order. An action added after nudge needs its own row
// and has to take nudge's place here, or names_of would index past the table.
static_assert(std::size(STEP_NAMES) == static_cast<std::size_t>(StepAction::nudge) + 1,
              "one row of names for each action");

const StepNames& names_of(StepAction action) {
  return STEP_NAMES[static_cast<std::size_t>(action)];
}

// "Paste wall 1 6 40 2": the object as its line of the room script.
std::string named(StepAction action, const RoomObject& object) {
  return fill_in(translated("Undo", names_of(action).one), {format_object_as_string(object)});
}

// "Paste 3 objects".
std::string named(StepAction action, std::size_t count) {
  return fill_in(translated("Undo", names_of(action).several), {std::to_string(count)});
}

// One object by its line, several by their number.
std::string named(StepAction action, std::span<const RoomObject> objects,
                  const std::vector<std::size_t>& indices) {
  // The indices refer to the list as it is before the edit, so `objects` must be the document's
  // unchanged list.
  if (indices.size() == 1) return named(action, objects[indices.front()]);
  return named(action, indices.size());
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
  // For 1, 2 and 5 this removes one object at 5, then two at 1; starting with the lower run would
  // have shifted the object at 5 to 3. The indices must be ascending and free of duplicates, as a
  // repeated one would take out a neighbour too.
  for (std::size_t end = indices.size(); end > 0;) {
    std::size_t begin = end - 1;
    while (begin > 0 && indices[begin - 1] + 1 == indices[begin]) --begin;
    add(edits, RemoveObjects{room, indices[begin], end - begin});
    end = begin;
  }
}

Edit grouped(std::vector<Edit> edits) {
  // A lone edit goes without a group around it. Callers return before this point when they have no
  // edits.
  if (edits.size() == 1) return std::move(edits.front());
  return Edit{EditGroup{std::move(edits)}};
}

}  // namespace

std::size_t insertion_index(const Document& document) {
  // New objects go right after the selected one, or to the end of the list when there is none.
  if (const std::optional<std::size_t> selected = document.selection()) return *selected + 1;
  return document.pyramid().objects(document.current_room()).size();
}

PlannedEdit insert_edit(const Document& document, RoomObject object) {
  const std::size_t index = insertion_index(document);
  // The label is made first because the object is moved into the edit on the next line.
  std::string label = named(StepAction::add, object);
  return {Edit{InsertObjects{document.current_room(), index, std::move(object)}}, std::move(label),
          ObjectSelection(index)};
}

std::optional<PlannedEdit> insert_objects_edit(const Document& document,
                                               std::vector<RoomObject> objects, StepAction action) {
  if (objects.empty()) return std::nullopt;
  const std::size_t first = insertion_index(document);
  std::vector<std::size_t> indices(objects.size());
  // Three objects inserted at 4 are selected as 4, 5 and 6, with the last one as the lead.
  std::iota(indices.begin(), indices.end(), first);
  std::string label =
      objects.size() == 1 ? named(action, objects.front()) : named(action, objects.size());
  Edit edit{InsertObjects{document.current_room(), first, std::move(objects)}};
  return PlannedEdit{std::move(edit), std::move(label), ObjectSelection(indices, indices.back())};
}

std::optional<PlannedEdit> delete_edit(const Document& document, StepAction action) {
  const ObjectSelection selected = selection_of(document);
  if (selected.empty()) return std::nullopt;
  const auto objects = document.pyramid().objects(document.current_room());
  std::vector<Edit> edits;
  add_removal(edits, document.current_room(), selected.indices());
  // The document still holds the objects here, so the label can name them although the plan
  // removes them. Nothing is selected afterwards.
  return PlannedEdit{grouped(std::move(edits)), named(action, objects, selected.indices()), {}};
}

std::optional<PlannedEdit> move_edit(const Document& document, int direction) {
  const ObjectSelection selected = selection_of(document);
  const auto objects = document.pyramid().objects(document.current_room());
  if (selected.empty()) return std::nullopt;
  const std::vector<std::size_t>& indices = selected.indices();
  // If the foremost object is already at the end it would move towards, the whole move is refused;
  // letting the others go on would close the gaps between them.
  if (direction < 0 && indices.front() == 0) return std::nullopt;
  if (direction > 0 && indices.back() + 1 >= objects.size()) return std::nullopt;
  std::vector<Edit> edits;
  std::vector<std::size_t> moved;
  // The object nearest the end it moves towards goes first, so that no two swap places.
  const auto move_one = [&](std::size_t index) {
    // Moving 2 and 3 down runs 3 to 4 and then 2 to 3. In the other order, 2 to 3 would push the
    // second object back to 2, and 3 to 4 would move the first one again.
    const std::size_t to = direction < 0 ? index - 1 : index + 1;
    add(edits, MoveObject{document.current_room(), index, to});
    moved.push_back(to);
  };
  if (direction < 0)
    std::for_each(indices.begin(), indices.end(), move_one);
  else
    std::for_each(indices.rbegin(), indices.rend(), move_one);
  // The lead shifts by one like every selected object, so it stays on the same object.
  const std::size_t lead = *selected.lead();
  return PlannedEdit{
      grouped(std::move(edits)),
      named(direction < 0 ? StepAction::move_up : StepAction::move_down, objects, indices),
      ObjectSelection(moved, direction < 0 ? lead - 1 : lead + 1)};
}

// Gives a plan even when the room is already empty, unlike the planners that return an optional.
PlannedEdit clear_room_edit(const Document& document) {
  return {Edit{ReplaceRoom{document.current_room(), ObjectList{}}},
          fill_in(translated("Undo", "Clear Room %1"), {std::to_string(document.current_room())}),
          {}};
}

std::optional<PlannedEdit> replace_edit(
    const Document& document, std::vector<std::pair<std::size_t, RoomObject>> replacements,
    StepAction action) {
  const auto objects = document.pyramid().objects(document.current_room());
  std::vector<Edit> edits;
  std::vector<std::size_t> indices;
  std::vector<RoomObject> changed;
  for (auto& [index, object] : replacements) {
    // Objects equal to what the room holds are dropped, so a drag or resize that ends where it
    // began leaves no undo step.
    if (index >= objects.size() || objects[index] == object) continue;
    indices.push_back(index);
    // Copied before the move below empties it; a single change is thus named by the object's new
    // state, not its old one.
    changed.push_back(object);
    add(edits, ReplaceObject{document.current_room(), index, std::move(object)});
  }
  if (edits.empty()) return std::nullopt;
  std::string label =
      changed.size() == 1 ? named(action, changed.front()) : named(action, changed.size());
  return PlannedEdit{grouped(std::move(edits)), std::move(label), selection_of(document)};
}

std::optional<PlannedEdit> reorder_edit(const Document& document, std::vector<std::size_t> rows,
                                        std::size_t before) {
  const auto objects = document.pyramid().objects(document.current_room());
  // The steps below need ascending rows without duplicates: pop_back drops those past the end,
  // lower_bound counts those above the target, and add_removal finds the runs.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  while (!rows.empty() && rows.back() >= objects.size()) rows.pop_back();
  if (rows.empty()) return std::nullopt;
  before = std::min(before, objects.size());
  // Where the block starts once the rows are out: `before` less the rows above it.
  const auto above =
      static_cast<std::size_t>(std::lower_bound(rows.begin(), rows.end(), before) - rows.begin());
  // `before` counts in the list as it stands. For rows 1 and 4 dropped before 6, both lie above,
  // so the target is 4 and the block ends up at 4 and 5, just ahead of the old row 6.
  const std::size_t target = before - above;

  std::vector<std::size_t> placed(rows.size());
  std::iota(placed.begin(), placed.end(), target);
  // Dropping a block on itself changes nothing: rows 2 and 3 dropped before 2, 3 or 4 all give
  // target 2 and the same places.
  if (placed == rows) return std::nullopt;
  std::vector<Edit> edits;
  if (rows.size() == 1) {
    // `target` is already the index the object ends up at, as MoveObject is used in move_edit too.
    add(edits, MoveObject{document.current_room(), rows.front(), target});
  } else {
    // Out, then back in as one block, in their order, from its first place.
    add_removal(edits, document.current_room(), rows);
    ObjectList block;
    block.reserve(rows.size());
    // Reads by the old rows still work although the removals are already planned, because the
    // document itself has not changed.
    for (std::size_t row : rows) block.push_back(objects[row]);
    add(edits, InsertObjects{document.current_room(), target, std::move(block)});
  }
  std::string label = rows.size() == 1 ? named(StepAction::reorder, objects[rows.front()])
                                       : named(StepAction::reorder, rows.size());
  return PlannedEdit{grouped(std::move(edits)), std::move(label),
                     ObjectSelection(placed, placed.back())};
}

}  // namespace brakmoor
