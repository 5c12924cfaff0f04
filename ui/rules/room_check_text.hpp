#pragma once
// The text of the status bar's check label: the current room's compiled
// size, the pyramid's total against the space in the game, and the room's
// first problem, as `brakmoor-cli check` reports them.

#include <string>

#include "export/room_check.hpp"

namespace brakmoor {

// "Room 12: 143 bytes · pyramid 4210 of 20256", followed by the first of:
// the room's line that cannot be exported, the room's first warning, or a
// pyramid too large for the game.
std::string room_check_text(const RoomCheck& room, int pyramid_bytes);

}  // namespace brakmoor
