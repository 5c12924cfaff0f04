#pragma once
// Pictures of rooms drawn with the tile images: the room canvas's tile area,
// the whole pyramid, and a labelled sheet of every tile.

#include <QImage>
#include <QPoint>

#include "model/pyramid.hpp"
#include "render/images/tile_images.hpp"
#include "render/rasteriser.hpp"

class QPainter;

namespace brakmoor {

// Places the image of every cell with its top-left corner at
// origin + (column x tile width, row x tile height); unset cells show
// empty_0_0, and a cell whose piece has no image is left undrawn.
void paint_room_grid(QPainter& painter, const RoomGrid& grid, const TileImageCache& tiles,
                     QPoint origin = {});

// The tile area of a room: 40 x 25 tiles at the cache's tile size, on the
// room canvas's background "#222222" where a cell has no image.
QImage room_picture(const RoomGrid& grid, const TileImageCache& tiles);

// The whole pyramid as the room selector lays it out: row L holds rooms L*L
// to L*L + 2L, centred, and room 100 sits beneath room 90. Each room is drawn
// as the view shows it at `view_level`, with `gap` pixels between rooms.
QImage pyramid_map_picture(const Pyramid& rooms, int view_level, const TileImageCache& tiles,
                           int gap = 4);

// Every tile of the catalogue assembled from its pieces at the cache's tile
// size, each labelled with its name and key. Needs a QGuiApplication (fonts).
QImage tile_sheet_picture(const TileImageCache& tiles);

}  // namespace brakmoor
