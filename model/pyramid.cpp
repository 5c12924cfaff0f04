#include "model/pyramid.hpp"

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
  index_.emplace(room, rooms_.size());
  rooms_.push_back({room, {}});
  return rooms_.back().objects;
}

void Pyramid::set_room(std::int32_t room, ObjectList objects) { enter(room) = std::move(objects); }

}  // namespace brakmoor
