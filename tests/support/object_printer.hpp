#pragma once

#include <ostream>
#include <span>
#include <string>

#include "model/object_list_json.hpp"

namespace brakmoor {

// Readable failure messages for room objects: the object as the pyramid
// file writes it, on one line.
inline void PrintTo(const RoomObject& object, std::ostream* out) {
  const std::string text = format_object_list(std::span(&object, 1));
  bool blank = false;
  for (char c : text) {
    const bool space = c == ' ' || c == '\n';
    if (!space)
      *out << c;
    else if (!blank)
      *out << ' ';
    blank = space;
  }
}

}  // namespace brakmoor
