#pragma once
// A report of what the export would make of a pyramid: the bytes of each
// room, the total against the space in the game, every error that would stop
// the export and warnings for the game's own limits on a room.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "export/export_error.hpp"
#include "model/pyramid.hpp"

namespace brakmoor {

// The most items and doors together, and the most enemies, a room can hold.
inline constexpr int MAX_ITEMS_AND_DOORS = 8;
inline constexpr int MAX_ENEMIES = 8;

struct RoomCheck {
  int room = 0;
  int bytes = 0;  // compiled bytes of the room's lines; a failing line counts nothing
  std::optional<ExportError> error;   // the room's first line that stops the export
  std::vector<std::string> warnings;  // e.g. "9 enemies, more than the 8 a room can hold"
};

// One room's objects, compiled on their own: fast enough for every change.
RoomCheck check_room(int room, std::span<const RoomObject> objects);

struct PyramidCheck {
  std::vector<RoomCheck> rooms;  // rooms 0 to MAX_ROOMS, in order
  int total_bytes = 0;
  std::vector<ExportError> errors;  // each room's first error, then the capacity
  bool exportable() const { return errors.empty(); }
};

// Every room from 0 to MAX_ROOMS; rooms outside that range are never exported.
PyramidCheck check_pyramid(const Pyramid& pyramid);

// The room data size of the whole pyramid, as check_pyramid counts it.
int room_data_size(const Pyramid& pyramid);

}  // namespace brakmoor
