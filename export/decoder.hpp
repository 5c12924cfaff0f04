#pragma once
// The room byte encoder and the game-file patch of one export.
//
// A Decoder takes the room script and the original game bytes, compiles every
// command line into the game's room-drawing bytes, builds the table of room
// start addresses and appends both as two load segments to the original bytes.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "export/export_error.hpp"
#include "model/constants.hpp"

namespace brakmoor {

using Bytes = std::vector<std::uint8_t>;

// The outcome of an export: the new game file, or why there is none.
struct ExportResult {
  Bytes bytes;                       // empty when the export failed
  std::optional<ExportError> error;  // set when the export failed
  bool ok() const { return !error.has_value(); }
};

// What a command keyword stands for in the game; used to count a room's
// items, doors and enemies.
enum class CommandFamily : std::uint8_t { none, drawing, item, door, enemy, level, copy };
CommandFamily command_family(std::string_view keyword);

// The tokens of a command line: cut at every run of white space, no empty tokens.
void split_tokens(std::string_view line, std::vector<std::string_view>& tokens);
std::vector<std::string_view> split_tokens(std::string_view line);

class Decoder {
 public:
  // The 16 enemy columns (1-based); entry j is the column of column index j.
  static constexpr std::array<int, 16> enemy_pos = {3,  5,  7,  9,  11, 13, 17, 18,
                                                    21, 23, 27, 29, 31, 33, 35, 37};
  static constexpr int bra = 0x4000;  // where the room data loads
  static constexpr int baa = 0x8F20;  // where the address table loads

  Decoder(std::string script, Bytes original);

  std::string data;          // the room script
  Bytes original_game;       // the original game file, copied unchanged
  Bytes room_data;           // the bytes of all rooms, room 0 first
  std::vector<int> n_bytes;  // byte count of each stretch between room headers
  Bytes address_data;        // the address table: little-endian words
  Bytes hack;                // the two segments appended to the original bytes

  // Runs the steps below in order and returns the new game file, or the
  // first error that stops the export. Never throws.
  ExportResult Export();

  // Cuts the script into rooms at the room headers and compiles every other
  // line. Throws ExportFailure naming the room and the line that cannot be
  // encoded, or when the room data exceeds ROOM_DATA_CAPACITY.
  void CreateRoomData();
  void CreateAddressData();
  // The address-table segment, then the room-data segment; the latter is
  // left out when there is no room data (an end below the start is no segment).
  void CreateHack();
  // The original bytes followed by the appended segments.
  Bytes CreateXEXFile() const;

  // The bytes of one command line; nothing for an unknown keyword. A triangle
  // of size 16 or more becomes several commands that draw the same cells.
  // Throws EncodeError for a line that does not fit the game's fields.
  static Bytes GetBytes(std::span<const std::string_view> tokens);
  // As GetBytes, appending to `out`; on error `out` is left as it was.
  static void AppendBytes(std::span<const std::string_view> tokens, Bytes& out);
  // The same with the texts of its errors kept from line to line.
  static void AppendBytes(std::span<const std::string_view> tokens, Bytes& out, EncodeTexts& texts);

  // The position word with opcode 0 for a 1-based column and row; a door's
  // word points at the cell above the door. Expects column 1..40 and row
  // 1..25 (2..25 for doors), which GetBytes checks first.
  static std::array<std::uint8_t, 2> GetTwoBytesForAddress(std::int64_t column, std::int64_t row,
                                                           std::string_view keyword);
  // The index of the nearest enemy column; the lower index wins a tie.
  static int GetClosestEnemyIndex(std::int64_t column);
  // Appends the position word with the opcode added to its first byte.
  static void Loc(Bytes& out, std::array<std::uint8_t, 2> position, int opcode);
  // Appends the first `count` size values as raw bytes.
  static void Dim(Bytes& out, std::span<const std::uint8_t> sizes, std::size_t count);
};

}  // namespace brakmoor
