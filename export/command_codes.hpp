#pragma once
// The game's room-drawing commands: each keyword of the room script with the
// first byte its command starts with and the bytes that follow. The encoder
// writes commands from this table and the room reader reads them back by it.

#include <array>
#include <cstdint>
#include <string_view>

#include "export/decoder.hpp"

namespace brakmoor {

// How the numbers after the keyword become bytes.
enum class Operands : std::uint8_t {
  none,      // position word only
  width,     // position word, width byte
  height,    // position word, height byte
  rect,      // position word, packed size byte or raw width and height
  fire,      // position word, raw width and height
  ladder,    // position word (opcode by row), height byte
  triangle,  // position word, triangle byte
  enemy,     // kind byte, enemy position byte
  level,     // level byte
  copy,      // copy byte, room number
};

struct CommandInfo {
  std::string_view keyword;
  Operands operands;
  int code;  // opcode; raw opcode for rect; kind byte; first byte of level and copy
  CommandFamily family;
};

// A positioned command's opcode sits in the low six bits of its first byte.
inline constexpr int LAST_OPCODE = 25;
inline constexpr int LADDER_TOP_OPCODE = 22;
inline constexpr int TRIANGLE_MAX_SIZE = 15;  // the triangle byte's 4-bit size field
// The level byte is LEVEL_BASE + level - 1, for the game's levels 2 to 4.
inline constexpr int LEVEL_BASE = 48;

inline constexpr std::array<CommandInfo, 33> COMMANDS = {{
    {"space", Operands::rect, 0, CommandFamily::drawing},
    {"wall", Operands::rect, 2, CommandFamily::drawing},
    {"bricks", Operands::width, 4, CommandFamily::drawing},
    {"amulet", Operands::none, 5, CommandFamily::item},
    {"shield", Operands::none, 6, CommandFamily::item},
    {"sword", Operands::none, 7, CommandFamily::item},
    {"torch", Operands::none, 8, CommandFamily::item},
    {"key_r", Operands::none, 9, CommandFamily::item},
    {"key_b", Operands::none, 10, CommandFamily::item},
    {"key_w", Operands::none, 11, CommandFamily::item},
    {"door_r", Operands::none, 12, CommandFamily::door},
    {"door_b", Operands::none, 13, CommandFamily::door},
    {"door_w", Operands::none, 14, CommandFamily::door},
    {"rope", Operands::height, 15, CommandFamily::drawing},
    {"tube", Operands::height, 16, CommandFamily::drawing},
    {"chain", Operands::none, 17, CommandFamily::drawing},
    {"plat", Operands::width, 18, CommandFamily::drawing},
    {"tread_l", Operands::width, 19, CommandFamily::drawing},
    {"tread_r", Operands::width, 20, CommandFamily::drawing},
    {"ladder", Operands::ladder, 21, CommandFamily::drawing},
    {"wall_t", Operands::triangle, 23, CommandFamily::drawing},
    {"space_t", Operands::triangle, 24, CommandFamily::drawing},
    {"fire", Operands::fire, 25, CommandFamily::drawing},
    {"skull", Operands::enemy, 0x20, CommandFamily::enemy},
    {"b_skull", Operands::enemy, 0x21, CommandFamily::enemy},
    {"skull_f", Operands::enemy, 0x24, CommandFamily::enemy},
    {"b_skull_f", Operands::enemy, 0x25, CommandFamily::enemy},
    {"spider", Operands::enemy, 0x62, CommandFamily::enemy},
    {"snake", Operands::enemy, 0x63, CommandFamily::enemy},
    {"spider_f", Operands::enemy, 0x66, CommandFamily::enemy},
    {"level", Operands::level, LEVEL_BASE, CommandFamily::level},
    {"copy", Operands::copy, 0x3F, CommandFamily::copy},
    {"copy_m", Operands::copy, 0x3E, CommandFamily::copy},
}};

}  // namespace brakmoor
