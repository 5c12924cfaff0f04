/*
 * Applies edits to a pyramid in place and builds, from the data each one displaces, the edit that
 * reverses it. apply_edit picks the apply_one overload for the kind of edit; the overloads check
 * room and indices before they change a list, and throw EditError when something does not fit. A
 * group runs its edits back through apply_edit, so groups can nest. Objects are moved between edit
 * and pyramid rather than copied, so an edit is used up by applying it. collect_rooms walks the
 * same structure without touching a pyramid.
 */
#include "model/edit.hpp"

#include <algorithm>
#include <utility>

#include "model/translation.hpp"

namespace brakmoor {

namespace {

ObjectList& present_room(Pyramid& pyramid, std::int32_t room) {
  ObjectList* list = pyramid.find(room);
  if (list == nullptr)
    throw EditError(fill_in(translated("Edits", "room %1 is absent"), {std::to_string(room)}));
  return *list;
}

// With `limit_extra` 1 the index just past the last object passes too, as an insertion at the end
// needs: a list of 3 then takes 0 to 3 instead of 0 to 2.
void check_index(const ObjectList& list, std::size_t index, std::size_t limit_extra = 0) {
  if (index >= list.size() + limit_extra)
    throw EditError(translated("Edits", "object index past the end of the room"));
}

auto at(ObjectList& list, std::size_t index) {
  return list.begin() + static_cast<std::ptrdiff_t>(index);
}

Edit apply_one(Pyramid& pyramid, InsertObjects& insert) {
  if (insert.objects.empty()) throw EditError(translated("Edits", "no objects to put in"));
  // Noted before enter() below makes the room present, since the undo depends on it. An absent
  // room has no objects yet, so 0 is the one index that fits.
  const bool entered = !pyramid.holds(insert.room);
  if (!entered)
    check_index(*pyramid.find(insert.room), insert.index, 1);
  else if (insert.index != 0)
    throw EditError(translated("Edits", "object index past the end of the room"));
  ObjectList& list = pyramid.enter(insert.room);
  list.insert(at(list, insert.index), std::make_move_iterator(insert.objects.begin()),
              std::make_move_iterator(insert.objects.end()));
  // Moving the objects out leaves the length of `insert.objects` as it was, so it still gives the
  // count.
  RemoveObjects undo{insert.room, insert.index, insert.objects.size()};
  if (!entered) return Edit{undo};
  // Undoing an insert that entered the room leaves the room absent again.
  EditGroup group;
  // The objects go first, because RemoveObjects needs the room to be present. Undoing this group
  // in turn puts the empty room back at its position and then refills it.
  group.edits.push_back(Edit{undo});
  group.edits.push_back(Edit{ReplaceRoom{insert.room, std::nullopt}});
  return Edit{std::move(group)};
}

Edit apply_one(Pyramid& pyramid, RemoveObjects& remove) {
  ObjectList& list = present_room(pyramid, remove.room);
  if (remove.count == 0) throw EditError(translated("Edits", "no objects to take out"));
  check_index(list, remove.index);
  // Compared by subtraction, as index + count could wrap round for a huge count. check_index has
  // made sure that index is below size: with 5 objects and index 3, a count up to 2 passes.
  if (remove.count > list.size() - remove.index)
    throw EditError(translated("Edits", "object index past the end of the room"));
  const auto first = at(list, remove.index), last = at(list, remove.index + remove.count);
  InsertObjects undo(remove.room, remove.index,
                     ObjectList(std::make_move_iterator(first), std::make_move_iterator(last)));
  list.erase(first, last);
  return Edit{std::move(undo)};
}

// Moving 1 to 3 in A B C D E rotates B C D into C D B and gives A C D B E; the undo moves 3 to 1.
// Equal indices change nothing but still return an edit.
Edit apply_one(Pyramid& pyramid, MoveObject& move) {
  ObjectList& list = present_room(pyramid, move.room);
  check_index(list, move.from);
  check_index(list, move.to);
  // A rotation keeps every other object in its order without reallocating.
  if (move.from < move.to)
    std::rotate(at(list, move.from), at(list, move.from + 1), at(list, move.to + 1));
  else if (move.to < move.from)
    std::rotate(at(list, move.to), at(list, move.from), at(list, move.from + 1));
  return Edit{MoveObject{move.room, move.to, move.from}};
}

Edit apply_one(Pyramid& pyramid, ReplaceObject& replace) {
  ObjectList& list = present_room(pyramid, replace.room);
  check_index(list, replace.index);
  // After the swap the edit holds the old object, so the same edit is its own undo.
  std::swap(list[replace.index], replace.object);
  return Edit{std::move(replace)};
}

Edit apply_one(Pyramid& pyramid, ReplaceRoom& replace) {
  // An undo left without objects makes the room absent again, which is right when the room was
  // absent before. Replacing an absent room by no list changes nothing.
  ReplaceRoom undo{replace.room, std::nullopt};
  if (const std::optional<std::size_t> position = pyramid.position_of(replace.room)) {
    // Read while the room is still there; once it is erased, its place in map order is lost.
    undo.position = *position;
    undo.objects = std::move(*pyramid.find(replace.room));
    if (replace.objects)
      *pyramid.find(replace.room) = std::move(*replace.objects);
    else
      pyramid.erase_room(replace.room);
  } else if (replace.objects) {
    pyramid.enter_at(replace.room, replace.position, std::move(*replace.objects));
  }
  return Edit{std::move(undo)};
}

Edit apply_one(Pyramid& pyramid, EditGroup& group) {
  EditGroup undo;
  // Reserved up front so that push_back need not allocate after an edit has been applied, when a
  // failure would lose that edit's undo.
  undo.edits.reserve(group.edits.size());
  std::size_t done = 0;
  try {
    for (; done < group.edits.size(); ++done)
      undo.edits.push_back(apply_edit(pyramid, std::move(group.edits[done])));
  } catch (...) {
    // Take back what was done, so a refused group changes nothing either.
    for (auto it = undo.edits.rbegin(); it != undo.edits.rend(); ++it)
      apply_edit(pyramid, std::move(*it));
    throw;
  }
  // Later edits may rely on earlier ones, so the undo has to run from the last back to the first.
  std::reverse(undo.edits.begin(), undo.edits.end());
  return Edit{std::move(undo)};
}

void collect_rooms(const Edit& edit, std::vector<std::int32_t>& rooms) {
  std::visit(
      [&rooms](const auto& change) {
        using T = std::decay_t<decltype(change)>;
        // A group has no room of its own, so this branch must be chosen at compile time for
        // `change.room` below to compile. Edits in rooms 4, 2 and 4 give 4, 2.
        if constexpr (std::is_same_v<T, EditGroup>) {
          for (const Edit& inner : change.edits) collect_rooms(inner, rooms);
        } else if (std::find(rooms.begin(), rooms.end(), change.room) == rooms.end()) {
          rooms.push_back(change.room);
        }
      },
      edit.change);
}

}  // namespace

Edit apply_edit(Pyramid& pyramid, Edit edit) {
  return std::visit([&pyramid](auto& change) { return apply_one(pyramid, change); }, edit.change);
}

std::vector<std::int32_t> rooms_touched(const Edit& edit) {
  std::vector<std::int32_t> rooms;
  collect_rooms(edit, rooms);
  return rooms;
}

}  // namespace brakmoor
