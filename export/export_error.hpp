#pragma once
// Why a pyramid cannot be turned into a game file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

namespace brakmoor {

// One reason that stops the export. The editor shows message() in a message
// box; brakmoor-cli prints it.
struct ExportError {
  int room = -1;       // the room at fault, -1 when no single room is (capacity)
  std::string line;    // the command line at fault, empty when none
  std::string reason;  // e.g. "enemy row 25 in the command line is outside rows 9 to 24"

  // room 4: "skull 17 25": enemy row 25 in the command line is outside rows 9 to 24
  std::string message() const;
  bool operator==(const ExportError&) const = default;
};

// The rooms' data lies in room order: the first room whose data ends past
// ROOM_DATA_CAPACITY, from `room_bytes[i]` of room i. That room and every
// later one do not fit. Nothing while all fit.
std::optional<int> first_room_past_capacity(std::span<const int> room_bytes);

// Room data beyond ROOM_DATA_CAPACITY, which would overwrite the address table
// when the game loads: "the room data takes N bytes, more than the 20256 bytes
// available; from room 57 on the data does not fit". Nothing while it fits.
std::optional<ExportError> capacity_error(std::span<const int> room_bytes);

// The texts of the encoder's errors in the user's language. They are asked
// of the catalogue all at once the first time a line fails, and kept while
// their holder lives (a check, an export), so that a room of many failing
// lines asks once, however many lines fail.
class EncodeTexts {
 public:
  // The fields a line's error names, and the ranges they must lie in.
  enum class Word : std::uint8_t {
    column,
    row,
    door_row,
    width,
    height,
    direction,
    triangle_size,
    enemy_column,
    enemy_row,
    level,
    room_number,
    columns,
    rows,
    byte_range,
    game_levels,
    rooms,
  };
  static constexpr std::size_t WORDS = static_cast<std::size_t>(Word::rooms) + 1;

  struct Patterns {
    Patterns();
    std::string missing;           // "the %1 is missing"
    std::string not_whole_number;  // "the %1 %2 is not a whole number"
    std::string outside;           // "%1 %2 in the command line is outside %3 %4 to %5"
    std::string bad_direction;     // "the direction %1 is not ul, ur, dl or dr"
    std::string size_below_one;    // "triangle size %1 is below 1"
    std::string room_header;       // a line that would be taken for a room header
    std::array<std::string, WORDS> words;
    const std::string& word(Word w) const { return words[static_cast<std::size_t>(w)]; }
  };

  const Patterns& patterns() { return patterns_ ? *patterns_ : patterns_.emplace(); }

 private:
  std::optional<Patterns> patterns_;
};

// A command line that does not fit the game's room bytes; what() is the reason.
class EncodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Carries an ExportError out of the steps of an export; Decoder::Export
// catches it, so it never leaves the export.
class ExportFailure : public std::runtime_error {
 public:
  explicit ExportFailure(ExportError error)
      : std::runtime_error(error.message()), error_(std::move(error)) {}
  const ExportError& error() const { return error_; }

 private:
  ExportError error_;
};

}  // namespace brakmoor
