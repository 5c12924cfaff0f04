#pragma once
// The room script: every object as one command line, a keyword and its
// numbers, and the whole pyramid as one text with a header before each room.

#include <optional>
#include <string>
#include <string_view>

#include "export/export_error.hpp"
#include "model/pyramid.hpp"

namespace brakmoor {

// The object's command line, e.g. "wall 1 6 40 2" or "skull 17 17".
// Coordinates are 1-based, and an enemy's row is that of its lower half.
std::string format_object_as_string(const RoomObject& object);

// The script of rooms 0 to MAX_ROOMS: "room N", the room's command lines and
// an empty line for each, then "room 101", joined by single line feeds with
// none at the end. Absent rooms are written empty; other room numbers are left out.
std::string build_room_script(const Pyramid& pyramid);

// Whether a script line would be taken for a room header when the script is
// cut into rooms: the header test is that the line contains "room".
inline bool looks_like_room_header(std::string_view line) {
  return line.find("room") != std::string_view::npos;
}

// The first object line of rooms 0 to MAX_ROOMS that would be taken for a
// room header, as the error that stops the export.
std::optional<ExportError> find_header_like_object_line(const Pyramid& pyramid);

// The error for an object line that would be taken for a room header.
ExportError header_like_line_error(int room, std::string line, EncodeTexts& texts);

}  // namespace brakmoor
