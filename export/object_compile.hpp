#pragma once
// One object's command line compiled as the export compiles it: the bytes it
// adds to its room, every piece of it that cannot be compiled, and what it
// adds to the room's count of items, doors and enemies. A room's check is the
// sum of its objects', so a check can be kept up to date one object at a time.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "export/line_compiler.hpp"
#include "model/room_object.hpp"

namespace brakmoor {

// A piece of an object's command line that stops the export, and why.
struct ObjectError {
  std::string line;
  std::string reason;
  bool operator==(const ObjectError&) const = default;
};

struct CompiledObject {
  std::uint32_t bytes = 0;          // the bytes it appends; a failing piece appends nothing
  std::vector<ObjectError> errors;  // in line order
  std::uint16_t items_and_doors = 0;
  std::uint16_t enemies = 0;
  bool snake = false;
  bool spider = false;
  bool copy = false;     // a copy or mirrored copy of a room
  bool outside = false;  // it draws cells outside the room (outside_room says which)
  bool operator==(const CompiledObject&) const = default;
};

// The cells an object draws outside the room, which the game may draw past
// the room's edge, as a warning's reason: "reaches columns 41 to 50 and rows
// 26 to 30, outside the room; the game may draw past its edge". Columns and
// rows are counted from 1, as the status bar shows them. A triangle's
// horizontal leg may reach past the sides, as its tool allows. Nothing for
// an object inside the room, one without cells, or one that cannot be
// exported anyway.
// The texts of that warning in the user's language, made once for a room
// whose objects may reach outside it.
struct OutsideTexts {
  OutsideTexts();
  std::string reaches;  // "reaches %1, outside the room; the game may draw past its edge"
  std::string column, columns, row, rows;  // "column %1", "columns %1 to %2", …
  std::string both;                        // "%1 and %2"
};
std::optional<std::string> outside_room(const RoomObject& object,
                                        const OutsideTexts& texts = OutsideTexts());
// Whether the object draws cells outside the room, as outside_room finds them.
bool reaches_outside(const RoomObject& object);

// Compiles the object's command line onto `out`. A line that holds "room"
// would be taken for a room header by the game's loader and is refused whole.
CompiledObject compile_object(LineCompiler& compiler, const RoomObject& object, Bytes& out);

}  // namespace brakmoor
