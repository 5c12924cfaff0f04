/*
 * Turns an export failure into one line of text and checks the room data's size against its limit.
 */
#include "export/export_error.hpp"

#include "model/constants.hpp"
#include "model/message_text.hpp"

namespace brakmoor {

std::string ExportError::message() const {
  std::string text;
  // Room 0 is a real room, so only a negative number drops the prefix.
  if (room >= 0) text += "room " + std::to_string(room) + ": ";
  if (!line.empty()) text += quote(line) + ": ";
  return text + reason;
}

std::optional<ExportError> capacity_error(std::size_t room_data_bytes) {
  // Data that fills the capacity exactly still fits.
  if (room_data_bytes <= static_cast<std::size_t>(ROOM_DATA_CAPACITY)) return std::nullopt;
  return ExportError{-1, "",
                     "the room data takes " + std::to_string(room_data_bytes) + " bytes, more than the " +
                         std::to_string(ROOM_DATA_CAPACITY) + " bytes available"};
}

}  // namespace brakmoor
