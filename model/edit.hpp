#pragma once
// Edits: the only way the editor changes the pyramid. An edit is a small
// value that applies itself to the pyramid and gives back the edit that
// undoes it, so the history holds what changed, never copies of the pyramid.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

#include "model/pyramid.hpp"

namespace brakmoor {

struct Edit;

// Puts a run of objects into a room's list, the first at `index`, in one
// move of the objects after them; an absent room is entered (last in map
// order) first.
struct InsertObjects {
  InsertObjects() = default;
  InsertObjects(std::int32_t room_, std::size_t index_, RoomObject object)
      : room(room_), index(index_) {
    objects.push_back(std::move(object));
  }
  InsertObjects(std::int32_t room_, std::size_t index_, ObjectList objects_)
      : room(room_), index(index_), objects(std::move(objects_)) {}
  std::int32_t room = 0;
  std::size_t index = 0;
  ObjectList objects;
};

// Takes the run of `count` objects from `index` on out of the room's list.
struct RemoveObjects {
  std::int32_t room = 0;
  std::size_t index = 0;
  std::size_t count = 1;
};

// Takes the object at `from` out and puts it back at `to` (an index of the
// list without it), shifting the objects between by one.
struct MoveObject {
  std::int32_t room = 0;
  std::size_t from = 0;
  std::size_t to = 0;
};

// Puts `object` in place of the object at `index`.
struct ReplaceObject {
  std::int32_t room = 0;
  std::size_t index = 0;
  RoomObject object;
};

// Puts a whole list in place of the room's list; no list makes the room
// absent. An absent room is entered at `position` in map order (last when
// past the end), so that undoing its removal puts it back in its place.
struct ReplaceRoom {
  std::int32_t room = 0;
  std::optional<ObjectList> objects;
  std::size_t position = static_cast<std::size_t>(-1);
};

// Several edits as one step, applied in order.
struct EditGroup {
  std::vector<Edit> edits;
};

struct Edit {
  std::variant<InsertObjects, RemoveObjects, MoveObject, ReplaceObject, ReplaceRoom, EditGroup>
      change;
};

// An edit that does not fit the pyramid (an index past the end, a room that
// is absent). Nothing has changed when it is thrown by a single edit.
class EditError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Applies the edit and returns the edit that undoes it.
Edit apply_edit(Pyramid& pyramid, Edit edit);

// The rooms whose lists an edit changes, each once, in first-touched order.
std::vector<std::int32_t> rooms_touched(const Edit& edit);

}  // namespace brakmoor
