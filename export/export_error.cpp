/*
 * Builds the texts an export reports when it stops, and measures the rooms' data against
 * ROOM_DATA_CAPACITY. The size check adds up byte counts in room order and returns an ExportError
 * with neither room nor line, so message() gives back its reason unchanged.
 */
#include "export/export_error.hpp"

#include "model/constants.hpp"
#include "model/message_text.hpp"
#include "model/translation.hpp"

namespace brakmoor {

// Room 0 is a real room, so only a negative number means that no room is named.
std::string ExportError::message() const {
  if (room >= 0 && !line.empty())
    return fill_in(translated("Export", "room %1: %2: %3"),
                   {std::to_string(room), quote(line), reason});
  if (room >= 0)
    return fill_in(translated("Export", "room %1: %2"), {std::to_string(room), reason});
  if (!line.empty()) return fill_in(translated("Export", "%1: %2"), {quote(line), reason});
  return reason;
}

// An end exactly at the capacity still fits. With the capacity of 20256, rooms of 20000, 256 and 1
// bytes end at 20000, 20256 and 20257, so room 2 is returned.
std::optional<int> first_room_past_capacity(std::span<const int> room_bytes) {
  long long end = 0;
  for (std::size_t room = 0; room < room_bytes.size(); ++room) {
    end += room_bytes[room];
    if (end > ROOM_DATA_CAPACITY) return static_cast<int>(room);
  }
  return std::nullopt;
}

std::optional<ExportError> capacity_error(std::span<const int> room_bytes) {
  const std::optional<int> first = first_room_past_capacity(room_bytes);
  if (!first) return std::nullopt;
  // A second pass is needed for the total, because the search above stops at the first room that
  // does not fit.
  long long total = 0;
  for (int bytes : room_bytes) total += bytes;
  return ExportError{
      -1, "",
      fill_in(translated("Export",
                         "the room data takes %1 bytes, more than the %2 bytes "
                         "available; from room %3 on the data does not fit"),
              {std::to_string(total), std::to_string(ROOM_DATA_CAPACITY), std::to_string(*first)})};
}

// The entries of words must stand in the order of the Word enumerators, since word() indexes by
// their value; swapping two would name the wrong field in an error.
EncodeTexts::Patterns::Patterns()
    : missing(translated("Export", "the %1 is missing")),
      not_whole_number(translated("Export", "the %1 %2 is not a whole number")),
      outside(translated("Export", "%1 %2 in the command line is outside %3 %4 to %5")),
      bad_direction(translated("Export", "the direction %1 is not ul, ur, dl or dr")),
      size_below_one(translated("Export", "triangle size %1 is below 1")),
      room_header(
          translated("Export", "the line contains \"room\" and would be taken for a room header")),
      words{
          translated("Export", "column"),
          translated("Export", "row"),
          translated("Export", "door row"),
          translated("Export", "width"),
          translated("Export", "height"),
          translated("Export", "direction"),
          translated("Export", "triangle size"),
          translated("Export", "enemy column"),
          translated("Export", "enemy row"),
          translated("Export", "level"),
          translated("Export", "room number"),
          translated("Export", "columns"),
          translated("Export", "rows"),
          translated("Export", "the byte range"),
          translated("Export", "the game's levels"),
          translated("Export", "the rooms"),
      } {}

}  // namespace brakmoor
