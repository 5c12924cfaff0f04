#pragma once
// Constants shared by the model, the drawing and the editor window.

#include <array>

namespace brakmoor {

inline constexpr int GRID_WIDTH = 40;   // room width in tiles: columns 0 to 39
inline constexpr int GRID_HEIGHT = 25;  // room height in tiles: rows 0 to 24
inline constexpr double PIXEL_ASPECT_RATIO = 1.2;
inline constexpr int MAX_ROOMS = 100;  // the pyramid holds rooms 0 to MAX_ROOMS
inline constexpr int COORDS_BAR_SIZE = 25;
inline constexpr int SPRITE_DIMENSION = 8;
inline constexpr int STATUS_BAR_HEIGHT = 25;
inline constexpr int PYRAMID_SQUARE_SIZE = 20;
inline constexpr int PYRAMID_SQUARE_PADDING = 2;
inline constexpr const char* PYRAMID_COLOR_CURRENT = "#FFD700";
inline constexpr const char* PYRAMID_COLOR_EMPTY = "#4a4a4a";
inline constexpr const char* PYRAMID_COLOR_NON_EMPTY = "#5c78a0";
inline constexpr const char* PYRAMID_FONT_FAMILY = "Arial";
inline constexpr int PYRAMID_FONT_SIZE = 8;

// The 16 columns (0-based) at which the game can place an enemy.
inline constexpr std::array<int, 16> ENEMY_X_POS = {2,  4,  6,  8,  10, 12, 16, 17,
                                                    20, 22, 26, 28, 30, 32, 34, 36};

// The bytes available for the room data of all rooms: $4000 up to the
// address table at $8F20.
inline constexpr int ROOM_DATA_CAPACITY = 0x8F20 - 0x4000;  // 20256

// Tile height for a tile width: the width times 1.2 with the fraction cut off.
constexpr int tile_height_for_width(int tile_width) { return tile_width * 6 / 5; }

}  // namespace brakmoor
