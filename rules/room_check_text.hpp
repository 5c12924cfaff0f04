#pragma once
// The text of the status bar's check label: the current room's compiled
// size and slot use, the pyramid's total against the space in the game, and the room's
// first problem, as `brakmoor-cli check` reports them.

#include <optional>
#include <string>
#include <vector>

#include "export/room_check.hpp"

namespace brakmoor {

// The room's use of the game's slots: "items and doors 3/8, enemies 9/8".
std::string slot_use_text(const RoomCheck& room);

// "Room 12: 143 bytes · items and doors 3/8, enemies 0/8 · pyramid 4210 of
// 20256", followed by the first of:
// the room's line that cannot be exported, the room's first warning, or a
// pyramid too large for the game, with the first room that does not fit.
std::string room_check_text(const RoomCheck& room, int pyramid_bytes,
                            std::optional<int> first_room_past_capacity = std::nullopt);

// What a change of a room does to the rooms that copy it: "Room 7 copies
// this room and changes with it", "Rooms 0, 3 and 7 copy this room and
// change with it"; "" for none.
std::string copying_rooms_text(const std::vector<int>& rooms);

}  // namespace brakmoor
