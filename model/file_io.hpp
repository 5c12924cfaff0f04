#pragma once
// Whole-file reading and writing. Writes are atomic: the text goes to a
// temporary file in the target's folder, which replaces the target only once
// everything is written, so a failed write never destroys an earlier file.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brakmoor {

// A file that could not be read or written; what() is the reason for the user.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the whole file as bytes. Throws FileError.
std::string read_whole_file(const std::filesystem::path& path);

// Writes the bytes to the path, atomically for regular files. A path that is an
// existing device (such as /dev/null) is written in place. Throws FileError.
void write_file_atomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace brakmoor
