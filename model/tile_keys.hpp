/*
 * Turns a tile's text key into its catalogue index, with the grouping of keys by length done at
 * compile time. TILE_KEYS is the single source: the table of rows is built from it, and tile_index
 * searches only the row for the text's own length. is_tile_key is the same lookup reduced to yes
 * or no.
 */
#pragma once
// The 31 tile keys of the tile catalogue, in catalogue order.

#include <array>
#include <string_view>

namespace brakmoor {

// A key's position is the number tile_index returns, so inserting or moving a key shifts the
// numbers of those after it.
inline constexpr std::array<std::string_view, 31> TILE_KEYS = {"empty",
                                                               "wall",
                                                               "bricks",
                                                               "door_red",
                                                               "door_blue",
                                                               "door_white",
                                                               "item_amulet",
                                                               "item_shield",
                                                               "item_sword",
                                                               "item_torch",
                                                               "item_key_red",
                                                               "item_key_blue",
                                                               "item_key_white",
                                                               "enemy_skull",
                                                               "enemy_skull_f",
                                                               "enemy_b_skull",
                                                               "enemy_b_skull_f",
                                                               "enemy_spider",
                                                               "enemy_spider_f",
                                                               "enemy_snake",
                                                               "rope",
                                                               "tube",
                                                               "chain",
                                                               "ladder",
                                                               "platform",
                                                               "treadmill_left",
                                                               "treadmill_right",
                                                               "fire",
                                                               "frame_h",
                                                               "frame_v",
                                                               "frame_bottom"};

// The indices of the tile keys of each length, -1 after the last, so that a
// lookup compares with a few keys at most (the rasteriser looks up every object).
inline constexpr std::size_t LONGEST_TILE_KEY = 15;
// Row 4 becomes 1, 20, 21, 27 (wall, rope, tube, fire), then -1. The fullest rows use four of
// their eight places. A ninth key of one length, or a key longer than LONGEST_TILE_KEY, would
// index past an array during constant evaluation and stop the build.
inline constexpr auto TILE_KEYS_BY_LENGTH = [] {
  std::array<std::array<int, 8>, LONGEST_TILE_KEY + 1> table{};
  // Zero cannot mark a free place, since it is the index of "empty".
  for (auto& keys : table) keys.fill(-1);
  for (std::size_t i = 0; i < TILE_KEYS.size(); ++i) {
    auto& keys = table[TILE_KEYS[i].size()];
    std::size_t free = 0;
    while (keys[free] >= 0) ++free;
    keys[free] = static_cast<int>(i);
  }
  return table;
}();

// The index of a tile key in TILE_KEYS, or -1 when the text names no tile.
constexpr int tile_index(std::string_view key) {
  // Keeps the row index below in range; an empty text passes and finds row 0, which holds no keys.
  if (key.size() > LONGEST_TILE_KEY) return -1;
  for (int i : TILE_KEYS_BY_LENGTH[key.size()]) {
    // The used places of a row come first, so the first -1 ends the search; cast to an index it
    // would reach far outside TILE_KEYS.
    if (i < 0) break;
    if (TILE_KEYS[static_cast<std::size_t>(i)] == key) return i;
  }
  return -1;
}
// "walls" has the length of "empty" and "chain", so it is compared with both before the row ends.
static_assert(tile_index("empty") == 0 && tile_index("frame_bottom") == 30 &&
              tile_index("walls") == -1);
constexpr bool is_tile_key(std::string_view key) { return tile_index(key) >= 0; }

}  // namespace brakmoor
