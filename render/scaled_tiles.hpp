#pragma once
// The tile images: every 8 x 8 piece of the catalogue scaled to the current
// tile size, kept under its chunk id as plain pixels. Made ahead of time, so
// that drawing a room only places ready images.

#include <array>
#include <string_view>

#include "render/pixel_image.hpp"
#include "render/tile_catalogue.hpp"

namespace brakmoor {

class ScaledTiles {
 public:
  // Replaces every image by a fresh one at the given size. A width or height
  // below 1 leaves the set empty.
  void generate(int tile_width, int tile_height);
  // Drops every image.
  void clear();

  // The image of a piece, or nullptr when the set holds none for it.
  const PixelImage* image(ChunkId id) const;
  // The image of a chunk key such as "wall_0_0", or nullptr.
  const PixelImage* image(std::string_view chunk_key) const;
  bool empty() const { return tile_width_ < 1; }
  // The size of the last generation that made images (0 x 0 when empty).
  int tile_width() const { return tile_width_; }
  int tile_height() const { return tile_height_; }

 private:
  std::array<PixelImage, CHUNK_COUNT> images_;
  int tile_width_ = 0;
  int tile_height_ = 0;
};

// Tile images at the given width and the view's height for it (the width
// times 1.2, the fraction cut off).
ScaledTiles tile_images_for_width(int tile_width);

}  // namespace brakmoor
