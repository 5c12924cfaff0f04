#pragma once
// The 31 tile keys of the tile catalogue, in catalogue order.

#include <array>
#include <string_view>

namespace brakmoor {

inline constexpr std::array<std::string_view, 31> TILE_KEYS = {
    "empty",          "wall",           "bricks",          "door_red",        "door_blue",
    "door_white",     "item_amulet",    "item_shield",     "item_sword",      "item_torch",
    "item_key_red",   "item_key_blue",  "item_key_white",  "enemy_skull",     "enemy_skull_f",
    "enemy_b_skull",  "enemy_b_skull_f", "enemy_spider",   "enemy_spider_f",  "enemy_snake",
    "rope",           "tube",           "chain",           "ladder",          "platform",
    "treadmill_left", "treadmill_right", "fire",           "frame_h",         "frame_v",
    "frame_bottom"};

// The index of a tile key in TILE_KEYS, or -1 when the text names no tile.
constexpr int tile_index(std::string_view key) {
  for (std::size_t i = 0; i < TILE_KEYS.size(); ++i)
    if (TILE_KEYS[i] == key) return static_cast<int>(i);
  return -1;
}
constexpr bool is_tile_key(std::string_view key) { return tile_index(key) >= 0; }

}  // namespace brakmoor
