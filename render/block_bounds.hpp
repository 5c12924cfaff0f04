#pragma once
// Where each sprite pixel of an 8 x 8 piece lands in a scaled tile image:
// blocks with truncated edges, so that every image pixel is painted once.

#include <array>

namespace brakmoor {

struct Block {
  int x1, y1, x2, y2;  // image pixels [x1, x2) x [y1, y2); empty when x2 <= x1 or y2 <= y1
  bool empty() const { return x2 <= x1 || y2 <= y1; }
};

// The block of sprite pixel (sx, sy) in a tile of the given size.
Block block_bounds(int sx, int sy, int tile_width, int tile_height);

}  // namespace brakmoor
