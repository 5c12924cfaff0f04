#include "rules/room_check_text.hpp"

#include "model/constants.hpp"
#include "model/message_text.hpp"

namespace brakmoor {

namespace {

constexpr const char* SEPARATOR = " \u00b7 ";

// The room's first problem, or "" when there is none.
std::string first_problem(const RoomCheck& room, int pyramid_bytes,
                          std::optional<int> first_room_past_capacity) {
  if (!room.errors.empty()) {
    // The label already names the room.
    const RoomProblem& error = room.errors.front();
    return "cannot be exported: " + quote(error.line) + ": " + error.reason;
  }
  if (!room.warnings.empty()) return "warning: " + room.warnings.front().reason;
  if (pyramid_bytes <= ROOM_DATA_CAPACITY) return {};
  if (first_room_past_capacity)
    return "the pyramid is too large to export: from room " +
           std::to_string(*first_room_past_capacity) + " on the data does not fit";
  return "the pyramid is too large to export";
}

}  // namespace

std::string slot_use_text(const RoomCheck& room) {
  return "items and doors " + std::to_string(room.items_and_doors) + "/" +
         std::to_string(MAX_ITEMS_AND_DOORS) + ", enemies " + std::to_string(room.enemies) + "/" +
         std::to_string(MAX_ENEMIES);
}

std::string room_check_text(const RoomCheck& room, int pyramid_bytes,
                            std::optional<int> first_room_past_capacity) {
  std::string text = "Room " + std::to_string(room.room) + ": " + std::to_string(room.bytes) +
                     (room.bytes == 1 ? " byte" : " bytes") + SEPARATOR + slot_use_text(room) +
                     SEPARATOR + "pyramid " + std::to_string(pyramid_bytes) + " of " +
                     std::to_string(ROOM_DATA_CAPACITY);
  const std::string problem = first_problem(room, pyramid_bytes, first_room_past_capacity);
  if (!problem.empty()) text += SEPARATOR + problem;
  return text;
}

std::string copying_rooms_text(const std::vector<int>& rooms) {
  if (rooms.empty()) return {};
  std::string text = rooms.size() == 1 ? "Room " : "Rooms ";
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    if (i > 0) text += i + 1 == rooms.size() ? " and " : ", ";
    text += std::to_string(rooms[i]);
  }
  return text + (rooms.size() == 1 ? " copies this room and changes with it"
                                   : " copy this room and change with it");
}

}  // namespace brakmoor
