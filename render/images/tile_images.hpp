#pragma once
// The tile images: every 8 x 8 piece of the catalogue scaled to the current
// tile size, kept under its chunk id. Made ahead of time, so that drawing a
// room only places ready images.

#include <QImage>
#include <array>

#include "render/tile_catalogue.hpp"

namespace brakmoor {

class TileImageCache {
 public:
  // Replaces every image by a fresh one at the given size. A width or height
  // below 1 leaves the cache empty. On a screen of another pixel ratio the
  // images hold that many device pixels per tile pixel, so that the pieces
  // are scaled once, by whole pixels of the screen, and never again when drawn.
  void generate(int tile_width, int tile_height, double device_pixel_ratio = 1.0);
  // Drops every image.
  void clear();

  // The image of a piece, or nullptr when the cache holds none for it.
  const QImage* image(ChunkId id) const;
  // The image of a chunk key such as "wall_0_0", or nullptr.
  const QImage* image(std::string_view chunk_key) const;
  bool empty() const { return tile_width_ < 1; }
  // The size of the last generation that made images (0 x 0 when empty).
  int tile_width() const { return tile_width_; }
  int tile_height() const { return tile_height_; }
  double device_pixel_ratio() const { return device_pixel_ratio_; }

 private:
  std::array<QImage, CHUNK_COUNT> images_;
  int tile_width_ = 0;
  int tile_height_ = 0;
  double device_pixel_ratio_ = 1.0;
};

}  // namespace brakmoor
