/*
 * Builds the status texts about a room from its check result and the pyramid's byte count. Each
 * phrase is translated first and has its values filled in afterwards, so the placeholders must
 * survive translation. The check label joins size, slot use and pyramid total with a separator and
 * adds at most one problem; the text about copying rooms is built on its own.
 */
#include "rules/room_check_text.hpp"

#include "model/constants.hpp"
#include "model/message_text.hpp"
#include "model/translation.hpp"

namespace brakmoor {

namespace {

constexpr const char* SEPARATOR = " \u00b7 ";

// The room's first problem, or "" when there is none.
std::string first_problem(const RoomCheck& room, int pyramid_bytes,
                          std::optional<int> first_room_past_capacity) {
  // The order sets the rank: an error hides the warnings, and either of them hides a pyramid that
  // is too large.
  if (!room.errors.empty()) {
    // The label already names the room.
    const RoomProblem& error = room.errors.front();
    return fill_in(translated("Check", "cannot be exported: %1: %2"),
                   {quote(error.line), error.reason});
  }
  if (!room.warnings.empty())
    return fill_in(translated("Check", "warning: %1"), {room.warnings.front().reason});
  // A total equal to the capacity still fits. Past it, the room number only decides which of the
  // two sentences is used.
  if (pyramid_bytes <= ROOM_DATA_CAPACITY) return {};
  if (first_room_past_capacity)
    return fill_in(translated("Check",
                              "the pyramid is too large to export: from room %1 on the data "
                              "does not fit"),
                   {std::to_string(*first_room_past_capacity)});
  return translated("Check", "the pyramid is too large to export");
}

}  // namespace

std::string slot_use_text(const RoomCheck& room) {
  return fill_in(translated("Check", "items and doors %1/%2, enemies %3/%4"),
                 {std::to_string(room.items_and_doors), std::to_string(MAX_ITEMS_AND_DOORS),
                  std::to_string(room.enemies), std::to_string(MAX_ENEMIES)});
}

std::string room_check_text(const RoomCheck& room, int pyramid_bytes,
                            std::optional<int> first_room_past_capacity) {
  // Singular and plural are separate phrases; 0 bytes takes the plural.
  std::string text = fill_in(room.bytes == 1 ? translated("Check", "Room %1: %2 byte")
                                             : translated("Check", "Room %1: %2 bytes"),
                             {std::to_string(room.room), std::to_string(room.bytes)}) +
                     SEPARATOR + slot_use_text(room) + SEPARATOR +
                     fill_in(translated("Check", "pyramid %1 of %2"),
                             {std::to_string(pyramid_bytes), std::to_string(ROOM_DATA_CAPACITY)});
  const std::string problem = first_problem(room, pyramid_bytes, first_room_past_capacity);
  if (!problem.empty()) text += SEPARATOR + problem;
  return text;
}

std::string copying_rooms_text(const std::vector<int>& rooms) {
  if (rooms.empty()) return {};
  std::string list = std::to_string(rooms.front());
  if (rooms.size() > 1) {
    // Stops before the last room, which the "and" phrase adds: 0, 3 and 7 give "0, 3" here. With
    // two rooms the loop adds nothing.
    for (std::size_t i = 1; i + 1 < rooms.size(); ++i) list += ", " + std::to_string(rooms[i]);
    list = fill_in(translated("Check", "%1 and %2"), {list, std::to_string(rooms.back())});
  }
  return fill_in(rooms.size() == 1
                     ? translated("Check", "Room %1 copies this room and changes with it")
                     : translated("Check", "Rooms %1 copy this room and change with it"),
                 {list});
}

}  // namespace brakmoor
