/*
 * Generates a tile set for one width, deriving the height from that width.
 */
#include "cli/picture_output.hpp"

#include "model/constants.hpp"

namespace brakmoor::cli {

ScaledTiles tile_images_for_width(int tile_width) {
  ScaledTiles tiles;
  tiles.generate(tile_width, tile_height_for_width(tile_width));
  return tiles;
}

}  // namespace brakmoor::cli
