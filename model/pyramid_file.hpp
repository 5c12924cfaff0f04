#pragma once
// The pyramid file: the whole pyramid as one JSON text.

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
  using std::runtime_error::runtime_error;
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
