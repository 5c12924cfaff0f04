/*
 * Keeps the rooms in a vector in map order, with a hash map from room number to vector position
 * beside it. Lookups go through the hash map, so a change to the vector's order must be matched
 * there: appending adds one entry, while inserting or erasing also renumbers the rooms behind.
 */
#include "model/pyramid.hpp"

#include <algorithm>

#include "model/constants.hpp"

namespace brakmoor {

Pyramid Pyramid::fresh() {
  Pyramid p;
  for (int room = 0; room <= MAX_ROOMS; ++room) p.enter(room);
  return p;
}

const ObjectList* Pyramid::find(std::int32_t room) const {
  auto it = index_.find(room);
  return it == index_.end() ? nullptr : &rooms_[it->second].objects;
}

ObjectList* Pyramid::find(std::int32_t room) {
  auto it = index_.find(room);
  return it == index_.end() ? nullptr : &rooms_[it->second].objects;
}

std::span<const RoomObject> Pyramid::objects(std::int32_t room) const {
  const ObjectList* list = find(room);
  return list ? std::span<const RoomObject>(*list) : std::span<const RoomObject>();
}

ObjectList& Pyramid::enter(std::int32_t room) {
  if (ObjectList* list = find(room)) return *list;
  // The size before the push is the new room's position.
  index_.emplace(room, rooms_.size());
  rooms_.push_back({room, {}});
  // Adding or erasing rooms later can invalidate this reference.
  return rooms_.back().objects;
}

void Pyramid::set_room(std::int32_t room, ObjectList objects) { enter(room) = std::move(objects); }

void Pyramid::enter_at(std::int32_t room, std::size_t position, ObjectList objects) {
  // A room already held keeps its list and place; the passed objects are dropped.
  if (holds(room)) return;
  position = std::min(position, rooms_.size());
  // Runs before the new entry is added, which would otherwise be shifted too. Inserting at 1 of 3
  // moves slots 1 and 2 to 2 and 3.
  for (auto& [number, slot] : index_)
    if (slot >= position) ++slot;
  rooms_.insert(rooms_.begin() + static_cast<std::ptrdiff_t>(position),
                Room{room, std::move(objects)});
  index_.emplace(room, position);
}

std::optional<std::size_t> Pyramid::position_of(std::int32_t room) const {
  auto it = index_.find(room);
  if (it == index_.end()) return std::nullopt;
  return it->second;
}

void Pyramid::erase_room(std::int32_t room) {
  auto it = index_.find(room);
  if (it == index_.end()) return;
  // Copied out first, as erasing the entry invalidates the iterator.
  const std::size_t position = it->second;
  index_.erase(it);
  rooms_.erase(rooms_.begin() + static_cast<std::ptrdiff_t>(position));
  for (auto& [number, slot] : index_)
    if (slot > position) --slot;
}

}  // namespace brakmoor
