#pragma once
// The pyramid: room numbers mapped to ordered object lists, in map order.
//
// A fresh pyramid holds rooms 0 to MAX_ROOMS. A load may leave rooms absent or
// bring rooms outside 0 to 100; both are kept as they are.

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/room_object.hpp"

namespace brakmoor {

using ObjectList = std::vector<RoomObject>;

class Pyramid {
 public:
  struct Room {
    std::int32_t number;
    ObjectList objects;
    bool operator==(const Room&) const = default;
  };

  Pyramid() = default;
  // 101 empty rooms, 0 to MAX_ROOMS, in ascending order.
  static Pyramid fresh();

  // Whether the map has an entry for the room.
  bool holds(std::int32_t room) const { return index_.contains(room); }
  // The room's list, or nullptr when the room is absent.
  const ObjectList* find(std::int32_t room) const;
  ObjectList* find(std::int32_t room);
  // The room's objects; an absent room reads as empty.
  std::span<const RoomObject> objects(std::int32_t room) const;
  // Whether the room holds at least one object (absent rooms are empty).
  bool is_non_empty(std::int32_t room) const { return !objects(room).empty(); }

  // The room's list, entering the room last with an empty list when absent.
  ObjectList& enter(std::int32_t room);
  // Replaces the room's list; a new room goes last, a known room keeps its place.
  void set_room(std::int32_t room, ObjectList objects);
  // Takes the room's entry out of the map; the other rooms keep their order.
  void erase_room(std::int32_t room);
  // Enters an absent room at a place in map order (past the end: last).
  void enter_at(std::int32_t room, std::size_t position, ObjectList objects);
  // The room's place in map order, or none when absent.
  std::optional<std::size_t> position_of(std::int32_t room) const;

  // The rooms in map order.
  const std::vector<Room>& rooms() const { return rooms_; }
  std::size_t size() const { return rooms_.size(); }

  bool operator==(const Pyramid& other) const { return rooms_ == other.rooms_; }

 private:
  std::vector<Room> rooms_;
  std::unordered_map<std::int32_t, std::size_t> index_;
};

}  // namespace brakmoor
