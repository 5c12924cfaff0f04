#pragma once
// Pictures of rooms drawn with the tile images: the room canvas's tile area,
// the whole pyramid, and a labelled sheet of every tile.

#include <optional>
#include <vector>

#include "model/pyramid.hpp"
#include "render/pixel_image.hpp"
#include "render/rasteriser.hpp"
#include "render/scaled_tiles.hpp"

namespace brakmoor {

// The tile widths of pictures when none is chosen: a room at the view's
// starting size (800 x 600 pixels), the whole pyramid small.
inline constexpr int ROOM_PICTURE_TILE_WIDTH = 20;
inline constexpr int MAP_PICTURE_TILE_WIDTH = 4;

// Places the image of every cell with its top-left corner at
// (x, y) + (column x tile width, row x tile height); unset cells show
// empty_0_0, and a cell whose piece has no image is left undrawn.
void paint_room_grid(PixelImage& picture, const RoomGrid& grid, const ScaledTiles& tiles, int x = 0,
                     int y = 0);

// The tile area of a room: 40 x 25 tiles at the tiles' size, on the room
// canvas's background "#222222" where a cell has no image. Empty when there
// are no tiles.
PixelImage room_picture(const RoomGrid& grid, const ScaledTiles& tiles);

// The pixels between two rooms of the pyramid map.
inline constexpr int MAP_GAP = 4;

// A rectangle of pixels.
struct PixelBox {
  int x = 0, y = 0, width = 0, height = 0;
  bool contains(int px, int py) const {
    return px >= x && px < x + width && py >= y && py < y + height;
  }
  bool operator==(const PixelBox&) const = default;
};

// The whole pyramid as the room selector lays it out: row L holds rooms L*L
// to L*L + 2L, centred, and room 100 sits beneath room 90. Each room is drawn
// as the view shows it at `view_level`, with `gap` pixels between rooms;
// with `numbers`, each room's number stands in its top-left corner.
PixelImage pyramid_map_picture(const Pyramid& rooms, int view_level, const ScaledTiles& tiles,
                               int gap = MAP_GAP, bool numbers = false);
// Draws one room again into its place on a map made with the same tiles and gap.
void paint_map_room(PixelImage& map, const Pyramid& rooms, int room, int view_level,
                    const ScaledTiles& tiles, int gap = MAP_GAP, bool numbers = false);
// Where room 0 to MAX_ROOMS lies on the map.
PixelBox map_room_box(int room, const ScaledTiles& tiles, int gap = MAP_GAP);
// Where its number's label lies: a dark patch in the room's top-left corner.
PixelBox map_number_box(int room, const ScaledTiles& tiles, int gap = MAP_GAP);
// The room drawn at a pixel of the map, or none between and beside the rooms.
std::optional<int> map_room_at(int x, int y, const ScaledTiles& tiles, int gap = MAP_GAP);
// The rooms of 0 to MAX_ROOMS whose drawing may change when the `changed`
// rooms change: those rooms, and each room that copies one of them, directly
// or through copies of copies. In ascending order.
std::vector<int> rooms_drawing(const Pyramid& rooms, const std::vector<int>& changed);

// Every tile of the catalogue assembled from its pieces at the tiles' size,
// each labelled with its name and key. Empty when there are no tiles.
PixelImage tile_sheet_picture(const ScaledTiles& tiles);

}  // namespace brakmoor
