#include "export/export_error.hpp"

#include "model/constants.hpp"
#include "model/message_text.hpp"

namespace brakmoor {

std::string ExportError::message() const {
  std::string text;
  if (room >= 0) text += "room " + std::to_string(room) + ": ";
  if (!line.empty()) text += quote(line) + ": ";
  return text + reason;
}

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
  long long total = 0;
  for (int bytes : room_bytes) total += bytes;
  return ExportError{-1, "",
                     "the room data takes " + std::to_string(total) + " bytes, more than the " +
                         std::to_string(ROOM_DATA_CAPACITY) + " bytes available; from room " +
                         std::to_string(*first) + " on the data does not fit"};
}

}  // namespace brakmoor
