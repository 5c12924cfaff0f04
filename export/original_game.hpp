#pragma once
// The user's original game file: an Atari binary load file, which the export
// copies whole and appends the rooms to. It is the user's only copy of the
// game, so the export never writes over it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "export/decoder.hpp"
#include "model/file_io.hpp"

namespace brakmoor {

struct OriginalGame {
  Bytes bytes;
  std::optional<FileIdentity> file;  // the file read, when the bytes came from one
};

// Why the bytes cannot be an original game file, or nothing. A binary load
// file begins with $FF $FF; anything else (an empty file too) would give a
// new game file the game cannot load.
std::optional<std::string> original_game_problem(std::span<const std::uint8_t> bytes);

// The bytes of a game file without the segments an export appended at its
// end: the table at $8F20 to $8FED followed by the room data at $4000 whose
// end the table gives, or the table alone when every room was empty; each
// such pair from the last back, so that an export onto an exported file
// replaces its rooms and the file does not grow. Other files come back whole.
std::span<const std::uint8_t> without_exported_rooms(std::span<const std::uint8_t> bytes);

// The original game from what was read, without the segments an export
// appended; `name` names it in messages, as shown_path shows a file.
// Throws FileError when it is not a binary load file.
OriginalGame original_game_from(FileContents contents, const std::string& name);

// Reads the original game file. Throws FileError when it cannot be read or
// is not a binary load file.
OriginalGame read_original_game(const std::filesystem::path& path);

// Throws FileError when the target, named `shown_target` in the message, is
// the original game file itself: the same file, or another name of it.
void refuse_writing_over_original(const std::optional<FileIdentity>& original_file,
                                  const std::optional<FileIdentity>& target,
                                  const std::string& shown_target);

}  // namespace brakmoor
