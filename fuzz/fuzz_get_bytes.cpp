// Fuzz target: the room byte encoder on any command line. A line is either
// refused with EncodeError or encoded into well-formed game commands: each
// positioned command with an opcode of 0 to 25, a cell offset inside the room
// and its operand bytes; enemies, levels and copies in their own forms.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "export/decoder.hpp"
#include "fuzz/checks.hpp"
#include "model/constants.hpp"

namespace {

using namespace brakmoor;
using fuzz::expect;

// Operand bytes after the position word, by opcode 0 to 25.
constexpr int OPERANDS[26] = {2, 1, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0,
                              0, 0, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 2};
constexpr int DOOR_FIRST = 12, DOOR_LAST = 14;
constexpr int WALL_T = 23, SPACE_T = 24;

long long number(std::string_view token) {
  if (token.starts_with('+')) token.remove_prefix(1);
  long long value = 0;
  std::from_chars(token.data(), token.data() + token.size(), value);
  return value;
}

// Walks the positioned commands of one line's bytes. A triangle may come out
// as several triangles and rectangles; every other keyword as one command at
// the cell its column and row name.
void verify_positioned(const Bytes& bytes, std::span<const std::string_view> tokens) {
  const bool triangle = tokens[0] == "wall_t" || tokens[0] == "space_t";
  std::size_t at = 0;
  int commands = 0;
  while (at < bytes.size()) {
    expect(bytes.size() - at >= 2, "a position word is cut short");
    const int opcode = bytes[at] & 63;
    const int offset = (bytes[at] >> 6) * 256 + bytes[at + 1];
    expect(opcode <= 25, "a positioned command has an opcode above 25");
    expect(offset <= 999, "a cell offset lies outside the room");
    if (triangle) {
      expect(opcode == WALL_T || opcode == SPACE_T || opcode <= 3,
             "a triangle gave a command other than a triangle or a block");
    } else {
      long long row = number(tokens[2]);
      if (opcode >= DOOR_FIRST && opcode <= DOOR_LAST) --row;
      expect(offset == (number(tokens[1]) - 1) + GRID_WIDTH * (row - 1),
             "the cell offset is not the command's cell");
    }
    const std::size_t length = 2 + static_cast<std::size_t>(OPERANDS[opcode]);
    expect(bytes.size() - at >= length, "a command's operands are cut short");
    if (opcode == WALL_T || opcode == SPACE_T)
      expect(bytes[at + 2] < 64, "a triangle byte uses bits 6 and 7");
    at += length;
    ++commands;
  }
  expect(triangle ? commands >= 1 : commands == 1,
         "a command line gave the wrong number of commands");
}

void verify_command(const Bytes& bytes, std::span<const std::string_view> tokens) {
  switch (command_family(tokens[0])) {
    case CommandFamily::none:
      expect(bytes.empty(), "an unknown keyword gave bytes");
      return;
    case CommandFamily::drawing:
    case CommandFamily::item:
    case CommandFamily::door:
      verify_positioned(bytes, tokens);
      return;
    case CommandFamily::enemy:
      expect(bytes.size() == 2, "an enemy is not two bytes");
      expect((bytes[0] & 63) >= 32 && (bytes[0] & 63) <= 38,
             "an enemy kind byte is out of its range");
      return;
    case CommandFamily::level:
      expect(bytes.size() == 1, "a level marker is not one byte");
      return;
    case CommandFamily::copy:
      expect(bytes.size() == 2 && (bytes[0] == 0x3F || bytes[0] == 0x3E),
             "a copy is not $3F/$3E and a room");
      return;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string_view> tokens = split_tokens(line);
  if (tokens.empty()) return 0;  // the export skips lines without tokens

  // Appending to earlier bytes adds exactly the line's bytes, or nothing.
  const Bytes earlier = {0xAA, 0x55};
  Bytes appended = earlier;
  Bytes bytes;
  try {
    bytes = Decoder::GetBytes(tokens);
  } catch (const EncodeError& e) {
    fuzz::expect_fit_for_a_message(e.what());
    try {
      Decoder::AppendBytes(tokens, appended);
      fuzz::fail("AppendBytes took a line that GetBytes refused");
    } catch (const EncodeError&) {
      expect(appended == earlier, "a refused line left bytes behind");
    }
    return 0;
  }
  Decoder::AppendBytes(tokens, appended);
  expect(appended.size() == earlier.size() + bytes.size() &&
             std::equal(bytes.begin(), bytes.end(), appended.begin() + 2),
         "AppendBytes and GetBytes disagree");
  verify_command(bytes, tokens);
  return 0;
}
