#pragma once
// The rooms of a game file, read back from its room byte code.
//
// The game finds its rooms through the table of 103 words at $8F20: room k
// is the bytes from word k up to word k + 1, for rooms 0 to 100. Each
// command is told by its whole first byte and read back into the object
// that the export would compile into the same bytes; what the bytes do not
// hold (a ladder's width, a rope's, a line's height) gets the value that
// draws the same.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "export/load_file.hpp"
#include "model/file_io.hpp"
#include "model/pyramid.hpp"

namespace brakmoor {

// Where the table of room addresses loads, and its length in words.
inline constexpr std::uint32_t ROOM_TABLE_ADDRESS = 0x8F20;
inline constexpr std::uint32_t ROOM_TABLE_WORDS = 103;

// Why a room, or the whole file, cannot be read: the room (none for the
// file or its table), where in the file and in memory, and the byte there.
struct GameFileProblem {
  std::optional<int> room;
  std::optional<std::size_t> offset;     // in the file
  std::optional<std::uint32_t> address;  // in the game's memory
  std::optional<std::uint8_t> byte;
  std::string what;
  // "room 7, file offset 1234, address $B4A2, byte $FF: starts no command".
  std::string message() const;
};

struct GameRooms {
  Pyramid pyramid;  // rooms 0 to MAX_ROOMS, in order; a room that cannot be read is empty
  // One problem for each room that cannot be read, in room order; or, when
  // no room can be read at all (no binary load file, no table), the one
  // problem of the file, which names no room.
  std::vector<GameFileProblem> problems;
  bool complete() const { return problems.empty(); }
  // Whether some rooms were read (the file and its table were).
  bool any_read() const { return problems.empty() || problems.front().room.has_value(); }
};

// Reads a game file whole: regular files only, at most MAX_GAME_FILE_BYTES.
// Throws FileError.
FileContents read_game_file(const std::filesystem::path& path);

// Whether the regular file at the path begins as a binary load file does
// ($FF $FF), which no pyramid file does; false for one that cannot be read.
bool is_game_file(const std::filesystem::path& path);

// Reads every room of a loaded game file.
GameRooms read_game_rooms(const LoadFile& file);
// Reads the bytes as a binary load file, then its rooms; a file that is no
// binary load file gives its problem. Never throws but for lack of memory.
GameRooms read_game_rooms(std::span<const std::uint8_t> bytes);

}  // namespace brakmoor
