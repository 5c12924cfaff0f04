#pragma once
// The pixel art of the tile catalogue as letter maps, one letter per sprite
// pixel and one text per sprite row. The palette turns letters into colours.

#include <array>
#include <string_view>
#include <vector>

namespace brakmoor::tile_art {

// Letter and colour text of the twelve colours the sprites use.
struct PaletteEntry {
  char letter;
  std::string_view colour;
};
inline constexpr std::array<PaletteEntry, 12> PALETTE = {{
    {'.', "#000000"},  // background and gaps
    {'R', "#ad5216"},  // brick red
    {'G', "#7f8e00"},  // mortar green
    {'B', "#006ec5"},  // blue
    {'W', "#aaa4ad"},  // grey white
    {'L', "#e0e7ff"},  // skull
    {'C', "#8effff"},  // fast skull, fast spider
    {'P', "#ffea8f"},  // fast bouncing skull
    {'Y', "#FFFF00"},  // treadmill caps (the one colour written in capitals)
    {'D', "#537900"},  // spider
    {'T', "#00799d"},  // snake
    {'F', "#0b6cba"},  // flecks in the fire
}};

// One tile of the catalogue: its key, its name and its letter map. Tiles that
// share a map with another colour name the letter to replace and its stand-in.
struct TileArt {
  std::string_view key;
  std::string_view name;
  std::vector<std::string_view> rows;
  char recolour_from = 0;
  char recolour_to = 0;
};

// The 31 tiles in catalogue order.
const std::vector<TileArt>& catalogue_art();

}  // namespace brakmoor::tile_art
