#include "render/block_bounds.hpp"

#include "model/constants.hpp"

namespace brakmoor {

Block block_bounds(int sx, int sy, int tile_width, int tile_height) {
  // Truncation, as a cast does, keeps the edges of neighbouring blocks shared.
  const double pw = tile_width / static_cast<double>(SPRITE_DIMENSION);
  const double ph = tile_height / static_cast<double>(SPRITE_DIMENSION);
  return {static_cast<int>(sx * pw), static_cast<int>(sy * ph), static_cast<int>((sx + 1) * pw),
          static_cast<int>((sy + 1) * ph)};
}

}  // namespace brakmoor
