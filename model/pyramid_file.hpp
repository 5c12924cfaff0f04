#pragma once
// The pyramid file: the whole pyramid as one JSON text.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "model/pyramid.hpp"

namespace brakmoor {

// A pyramid text that is refused; what() names the place and the reason,
// for example: room 5, object 3: "w" is missing.
class PyramidFileError : public std::runtime_error {
 public:
  // What is refused: a text that is not JSON, a room's value that is no
  // list, one object of a room's list, or anything else of the text.
  enum class Refused { not_json, room_not_a_list, object, other };

  // A refusal that `message` says whole.
  PyramidFileError(Refused refused, const std::string& message, std::int32_t room = 0);
  // A refusal of the object at `index` (from 0) of the room's list; what()
  // puts the place before the reason.
  PyramidFileError(std::int32_t room, std::size_t index, const std::string& reason);

  Refused refused() const { return refused_; }
  // The room of a refused room or object.
  std::int32_t room() const { return room_; }
  // The index of a refused object in its room's list.
  std::size_t object_index() const { return index_; }
  // What is wrong with a refused object, without its place; what() else.
  const std::string& reason() const { return reason_; }

 private:
  Refused refused_;
  std::int32_t room_ = 0;
  std::size_t index_ = 0;
  std::string reason_;
};

// Reads a pyramid from JSON text. Throws PyramidFileError for text that is not
// JSON, a top level that is not an object, a room name that is not a whole
// number, and content that could not be drawn, listed or exported.
Pyramid parse_pyramid(std::string_view text);

// The pyramid in the file's exact layout: two-space indentation, line feeds,
// pure ASCII, no line end after the final "}".
std::string format_pyramid(const Pyramid& pyramid);

// Reads and parses a file. Throws FileError or PyramidFileError.
Pyramid load_pyramid_file(const std::filesystem::path& path);
// Writes the pyramid file with write_file_safely. Throws FileError.
void save_pyramid_file(const std::filesystem::path& path, const Pyramid& pyramid);

}  // namespace brakmoor
