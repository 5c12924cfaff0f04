#include "export/decoder.hpp"

#include <algorithm>
#include <charconv>
#include <climits>
#include <string>
#include <utility>

#include "export/command_codes.hpp"
#include "export/line_compiler.hpp"
#include "export/room_script.hpp"
#include "model/message_text.hpp"
#include "model/translation.hpp"

namespace brakmoor {
namespace {

static_assert(
    [] {
      for (std::size_t j = 0; j < Decoder::enemy_pos.size(); ++j)
        if (Decoder::enemy_pos[j] != ENEMY_X_POS[j] + 1) return false;
      return true;
    }(),
    "the enemy columns are the editor's snap columns, 1-based");

const CommandInfo* find_command(std::string_view keyword) {
  if (keyword.empty()) return nullptr;
  for (const auto& command : COMMANDS)  // the first letter rules out most entries cheaply
    if (command.keyword[0] == keyword[0] && command.keyword == keyword) return &command;
  return nullptr;
}

bool is_door(std::string_view keyword) {
  return keyword == "door_r" || keyword == "door_b" || keyword == "door_w";
}

// A token read as a whole number. `text` is kept for messages; a number too
// large for 64 bits is held at the nearest limit, which fails every range.
struct Number {
  std::int64_t value;
  std::string_view text;
};

using Word = EncodeTexts::Word;

std::string_view token_at(EncodeTexts& texts, std::span<const std::string_view> tokens,
                          std::size_t index, Word name) {
  if (index >= tokens.size()) {
    const EncodeTexts::Patterns& words = texts.patterns();
    throw EncodeError(fill_in(words.missing, {words.word(name)}));
  }
  return tokens[index];
}

Number number_at(EncodeTexts& texts, std::span<const std::string_view> tokens, std::size_t index,
                 Word name) {
  const std::string_view text = token_at(texts, tokens, index, name);
  std::string_view digits = text;
  if (digits.starts_with('+') || digits.starts_with('-')) digits.remove_prefix(1);
  const bool decimal = !digits.empty() && std::all_of(digits.begin(), digits.end(),
                                                      [](char c) { return c >= '0' && c <= '9'; });
  if (!decimal) {
    const EncodeTexts::Patterns& words = texts.patterns();
    throw EncodeError(fill_in(words.not_whole_number, {words.word(name), quote(text)}));
  }
  std::int64_t value = 0;
  const char* first = text.data() + (text.starts_with('+') ? 1 : 0);
  auto [end, ec] = std::from_chars(first, text.data() + text.size(), value);
  if (ec == std::errc::result_out_of_range) value = text.starts_with('-') ? LLONG_MIN : LLONG_MAX;
  return {value, text};
}

void require_range(EncodeTexts& texts, const Number& number, std::int64_t low, std::int64_t high,
                   Word name, Word range_name) {
  if (number.value >= low && number.value <= high) return;
  // The number as the command line gives it, which for an enemy's row is
  // not the cell the window shows: the message says whose number it is.
  const EncodeTexts::Patterns& words = texts.patterns();
  throw EncodeError(
      fill_in(words.outside, {words.word(name), printable(number.text), words.word(range_name),
                              std::to_string(low), std::to_string(high)}));
}

std::uint8_t byte_at(EncodeTexts& texts, std::span<const std::string_view> tokens,
                     std::size_t index, Word name) {
  const Number number = number_at(texts, tokens, index, name);
  require_range(texts, number, 0, 255, name, Word::byte_range);
  return static_cast<std::uint8_t>(number.value);
}

// Checks the column and row of a positioned command and forms its word.
std::array<std::uint8_t, 2> position_word(EncodeTexts& texts,
                                          std::span<const std::string_view> tokens) {
  const std::string_view keyword = tokens[0];
  const Number column = number_at(texts, tokens, 1, Word::column);
  const Number row = number_at(texts, tokens, 2, Word::row);
  require_range(texts, column, 1, GRID_WIDTH, Word::column, Word::columns);
  // A door's word points at the cell above it, so the top row cannot hold one.
  if (is_door(keyword))
    require_range(texts, row, 2, GRID_HEIGHT, Word::door_row, Word::rows);
  else
    require_range(texts, row, 1, GRID_HEIGHT, Word::row, Word::rows);
  return Decoder::GetTwoBytesForAddress(column.value, row.value, keyword);
}

// A wall or space rectangle at a 1-based cell: packed when both sizes fit a nibble.
void append_rect(Bytes& out, int raw_opcode, std::array<std::uint8_t, 2> position, std::uint8_t w,
                 std::uint8_t h) {
  if (w <= 15 && h <= 15) {
    Decoder::Loc(out, position, raw_opcode + 1);
    out.push_back(static_cast<std::uint8_t>(w * 16 + (h & 15)));
  } else {
    Decoder::Loc(out, position, raw_opcode);
    const std::array<std::uint8_t, 2> sizes = {w, h};
    Decoder::Dim(out, sizes, 2);
  }
}

struct Triangle {
  int opcode;       // 23 wall, 24 space
  int rect_opcode;  // the raw opcode of the matching rectangle
  int direction_code;
  int hd;  // +1 when the horizontal leg runs right, -1 left
  int vd;  // +1 when the vertical leg runs down, -1 up
};

// A triangle anchored at the 0-based cell (x, y). One larger than the size
// field holds becomes: a triangle of 15 (14 when that would leave a size-1
// rest, which draws nothing), the rectangle beneath it clipped to the room,
// and the rest of the staircase as a triangle anchored past the first.
void append_triangle(Bytes& out, const Triangle& t, std::int64_t x, std::int64_t y,
                     std::int64_t size) {
  if (size <= TRIANGLE_MAX_SIZE) {
    Decoder::Loc(out, Decoder::GetTwoBytesForAddress(x + 1, y + 1, ""), t.opcode);
    out.push_back(static_cast<std::uint8_t>(size + 16 * t.direction_code));
    return;
  }
  const std::int64_t a = size == TRIANGLE_MAX_SIZE + 1 ? TRIANGLE_MAX_SIZE - 1 : TRIANGLE_MAX_SIZE;
  append_triangle(out, t, x, y, a);

  // Rows far past the room are clipped anyway; the cap keeps the sums small.
  const std::int64_t reach = std::min<std::int64_t>(size - 1, 2 * GRID_HEIGHT);
  const std::int64_t left = std::max<std::int64_t>(std::min(x, x + (a - 1) * t.hd), 0);
  const std::int64_t right =
      std::min<std::int64_t>(std::max(x, x + (a - 1) * t.hd), GRID_WIDTH - 1);
  const std::int64_t top = std::max<std::int64_t>(std::min(y + a * t.vd, y + reach * t.vd), 0);
  const std::int64_t bottom =
      std::min<std::int64_t>(std::max(y + a * t.vd, y + reach * t.vd), GRID_HEIGHT - 1);
  if (left <= right && top <= bottom)
    append_rect(out, t.rect_opcode, Decoder::GetTwoBytesForAddress(left + 1, top + 1, ""),
                static_cast<std::uint8_t>(right - left + 1),
                static_cast<std::uint8_t>(bottom - top + 1));

  // The rest lies wholly beyond its anchor, so an anchor outside the room
  // means nothing of it is in the room.
  const std::int64_t rest_x = x + a * t.hd;
  const std::int64_t rest_y = y + a * t.vd;
  if (rest_x >= 0 && rest_x < GRID_WIDTH && rest_y >= 0 && rest_y < GRID_HEIGHT)
    append_triangle(out, t, rest_x, rest_y, size - a);
}

void append_triangle_command(EncodeTexts& texts, Bytes& out, const CommandInfo& command,
                             std::span<const std::string_view> tokens) {
  position_word(texts, tokens);  // checks the anchor cell
  const std::string_view dir = token_at(texts, tokens, 3, Word::direction);
  const Number size = number_at(texts, tokens, 4, Word::triangle_size);
  static constexpr std::array<std::string_view, 4> directions = {"ul", "ur", "dr", "dl"};
  const auto found = std::find(directions.begin(), directions.end(), dir);
  if (found == directions.end())
    throw EncodeError(fill_in(texts.patterns().bad_direction, {quote(dir)}));
  if (size.value < 1)
    throw EncodeError(fill_in(texts.patterns().size_below_one, {printable(size.text)}));
  Triangle t;
  t.opcode = command.code;
  t.rect_opcode = command.keyword == "wall_t" ? 2 : 0;
  t.direction_code = static_cast<int>(found - directions.begin());
  t.hd = dir[1] == 'r' ? 1 : -1;
  t.vd = dir[0] == 'd' ? 1 : -1;
  const std::int64_t x = number_at(texts, tokens, 1, Word::column).value - 1;
  const std::int64_t y = number_at(texts, tokens, 2, Word::row).value - 1;
  append_triangle(out, t, x, y, size.value);
}

void append_command(EncodeTexts& texts, Bytes& out, const CommandInfo& command,
                    std::span<const std::string_view> tokens) {
  switch (command.operands) {
    case Operands::none:
      Decoder::Loc(out, position_word(texts, tokens), command.code);
      return;
    case Operands::width:
    case Operands::height: {
      const auto position = position_word(texts, tokens);
      const std::uint8_t size = byte_at(
          texts, tokens, 3, command.operands == Operands::width ? Word::width : Word::height);
      Decoder::Loc(out, position, command.code);
      out.push_back(size);
      return;
    }
    case Operands::rect: {
      const auto position = position_word(texts, tokens);
      const std::uint8_t w = byte_at(texts, tokens, 3, Word::width);
      const std::uint8_t h = byte_at(texts, tokens, 4, Word::height);
      append_rect(out, command.code, position, w, h);
      return;
    }
    case Operands::fire: {
      const auto position = position_word(texts, tokens);
      const std::array<std::uint8_t, 2> sizes = {byte_at(texts, tokens, 3, Word::width),
                                                 byte_at(texts, tokens, 4, Word::height)};
      Decoder::Loc(out, position, command.code);
      Decoder::Dim(out, sizes, 2);
      return;
    }
    case Operands::ladder: {
      const auto position = position_word(texts, tokens);
      const std::uint8_t h = byte_at(texts, tokens, 3, Word::height);
      const bool top_row = number_at(texts, tokens, 2, Word::row).value <= 1;
      Decoder::Loc(out, position, top_row ? LADDER_TOP_OPCODE : command.code);
      out.push_back(h);
      return;
    }
    case Operands::triangle:
      append_triangle_command(texts, out, command, tokens);
      return;
    case Operands::enemy: {
      const Number column = number_at(texts, tokens, 1, Word::enemy_column);
      const Number row = number_at(texts, tokens, 2, Word::enemy_row);
      require_range(texts, column, 1, GRID_WIDTH, Word::enemy_column, Word::columns);
      require_range(texts, row, 9, 24, Word::enemy_row, Word::rows);
      out.push_back(static_cast<std::uint8_t>(command.code));
      out.push_back(static_cast<std::uint8_t>((row.value - 9) * 16 +
                                              Decoder::GetClosestEnemyIndex(column.value)));
      return;
    }
    case Operands::level: {
      const Number level = number_at(texts, tokens, 1, Word::level);
      // The level byte is 48 + level - 1. Only the game's levels 2 to 4 give
      // a level command ($31 to $33); other numbers would be read as another
      // command (level 16 as a copy, level 17 and up as positioned commands).
      require_range(texts, level, 2, 4, Word::level, Word::game_levels);
      out.push_back(static_cast<std::uint8_t>(command.code + level.value - 1));
      return;
    }
    case Operands::copy: {
      // The game looks the room up in its table of rooms 0 to 100; a larger
      // number would read past the table.
      const Number target = number_at(texts, tokens, 1, Word::room_number);
      require_range(texts, target, 0, MAX_ROOMS, Word::room_number, Word::rooms);
      const auto room = static_cast<std::uint8_t>(target.value);
      out.push_back(static_cast<std::uint8_t>(command.code));
      out.push_back(room);
      return;
    }
  }
}

void push_word(Bytes& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

}  // namespace

CommandFamily command_family(std::string_view keyword) {
  const CommandInfo* command = find_command(keyword);
  return command ? command->family : CommandFamily::none;
}

void split_tokens(std::string_view line, std::vector<std::string_view>& tokens) {
  const auto white = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  tokens.clear();
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && white(line[at])) ++at;
    const std::size_t start = at;
    while (at < line.size() && !white(line[at])) ++at;
    if (at > start) tokens.push_back(line.substr(start, at - start));
  }
}

std::vector<std::string_view> split_tokens(std::string_view line) {
  std::vector<std::string_view> tokens;
  split_tokens(line, tokens);
  return tokens;
}

Decoder::Decoder(std::string script, Bytes original)
    : data(std::move(script)), original_game(std::move(original)) {}

ExportResult Decoder::Export() {
  room_data.clear();
  n_bytes.clear();
  address_data.clear();
  hack.clear();
  try {
    CreateRoomData();
    CreateAddressData();
    CreateHack();
    return {CreateXEXFile(), std::nullopt};
  } catch (const ExportFailure& failure) {
    return {{}, failure.error()};
  } catch (const std::exception& e) {
    return {{}, ExportError{-1, "", e.what()}};
  }
}

void Decoder::CreateRoomData() {
  std::size_t mark = 0;
  int room = -1;  // rooms are told apart only by the order of their headers
  LineCompiler compiler;
  compiler.compile(data, room_data, [&](const ScriptLine& line) {
    if (line.header) {
      n_bytes.push_back(static_cast<int>(room_data.size() - mark));
      mark = room_data.size();
      ++room;
    } else if (line.error) {
      throw ExportFailure({room, std::string(line.text), line.error->what()});
    }
  });
  n_bytes.push_back(static_cast<int>(room_data.size() - mark));
  // n_bytes[0] holds what stands before the first room header, which the
  // game reads as the start of room 0.
  std::vector<int> room_bytes(n_bytes.size() > 1 ? n_bytes.begin() + 1 : n_bytes.begin(),
                              n_bytes.end());
  if (n_bytes.size() > 1) room_bytes.front() += n_bytes.front();
  if (auto error = capacity_error(room_bytes)) throw ExportFailure(std::move(*error));
}

void Decoder::CreateAddressData() {
  int address = bra;
  for (int count : n_bytes) {
    address += count;
    push_word(address_data, address);
  }
}

void Decoder::CreateHack() {
  const int table_end = baa + static_cast<int>(address_data.size()) - 1;
  push_word(hack, baa);
  push_word(hack, table_end);
  hack.insert(hack.end(), address_data.begin(), address_data.end());
  if (room_data.empty()) return;
  const int data_end = bra + static_cast<int>(room_data.size()) - 1;
  push_word(hack, bra);
  push_word(hack, data_end);
  hack.insert(hack.end(), room_data.begin(), room_data.end());
}

Bytes Decoder::CreateXEXFile() const {
  Bytes output;
  output.reserve(original_game.size() + hack.size());
  output.insert(output.end(), original_game.begin(), original_game.end());
  output.insert(output.end(), hack.begin(), hack.end());
  return output;
}

Bytes Decoder::GetBytes(std::span<const std::string_view> tokens) {
  Bytes out;
  AppendBytes(tokens, out);
  return out;
}

void Decoder::AppendBytes(std::span<const std::string_view> tokens, Bytes& out) {
  EncodeTexts texts;
  AppendBytes(tokens, out, texts);
}

void Decoder::AppendBytes(std::span<const std::string_view> tokens, Bytes& out,
                          EncodeTexts& texts) {
  if (tokens.empty()) return;
  const CommandInfo* command = find_command(tokens[0]);
  if (command == nullptr) return;  // not a game instruction: no bytes
  const std::size_t before = out.size();
  try {
    append_command(texts, out, *command, tokens);
  } catch (...) {
    out.resize(before);
    throw;
  }
}

std::array<std::uint8_t, 2> Decoder::GetTwoBytesForAddress(std::int64_t column, std::int64_t row,
                                                           std::string_view keyword) {
  if (is_door(keyword)) --row;
  const std::int64_t address = 0x3800 + (column - 1) + GRID_WIDTH * (row - 1);
  return {static_cast<std::uint8_t>((((address >> 8) - 0x38) * 64) & 0xFF),
          static_cast<std::uint8_t>(address & 0xFF)};
}

int Decoder::GetClosestEnemyIndex(std::int64_t column) {
  // Far columns are 100 or more from every entry either way; the clamp
  // keeps the differences small.
  const std::int64_t near = std::clamp<std::int64_t>(column, -1000, 1000);
  std::int64_t best = 100;
  int index = 0;
  for (std::size_t j = 0; j < enemy_pos.size(); ++j) {
    const std::int64_t distance = near > enemy_pos[j] ? near - enemy_pos[j] : enemy_pos[j] - near;
    if (distance < best) {
      best = distance;
      index = static_cast<int>(j);
    }
  }
  return index;
}

void Decoder::Loc(Bytes& out, std::array<std::uint8_t, 2> position, int opcode) {
  out.push_back(static_cast<std::uint8_t>(position[0] + opcode));
  out.push_back(position[1]);
}

void Decoder::Dim(Bytes& out, std::span<const std::uint8_t> sizes, std::size_t count) {
  out.insert(out.end(), sizes.begin(), sizes.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace brakmoor
