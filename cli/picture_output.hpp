#pragma once
// What the picture commands of brakmoor-cli share: tile images at a chosen width.

#include "render/scaled_tiles.hpp"

namespace brakmoor::cli {

// Tile images at the given width and the view's height for it.
ScaledTiles tile_images_for_width(int tile_width);

}  // namespace brakmoor::cli
