#pragma once
// Pictures of rooms drawn with the tile images: the room canvas's tile area,
// the whole pyramid, and a labelled sheet of every tile.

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

// The whole pyramid as the room selector lays it out: row L holds rooms L*L
// to L*L + 2L, centred, and room 100 sits beneath room 90. Each room is drawn
// as the view shows it at `view_level`, with `gap` pixels between rooms.
PixelImage pyramid_map_picture(const Pyramid& rooms, int view_level, const ScaledTiles& tiles,
                               int gap = 4);

// Every tile of the catalogue assembled from its pieces at the tiles' size,
// each labelled with its name and key. Empty when there are no tiles.
PixelImage tile_sheet_picture(const ScaledTiles& tiles);

}  // namespace brakmoor
