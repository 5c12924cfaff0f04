#pragma once
// The editor's tile images: the core's scaled tiles seen as QImages that
// share their pixels, so the canvas draws them with no copy and no conversion.

#include <QImage>
#include <array>

#include "render/scaled_tiles.hpp"

namespace brakmoor {

// A QImage over the picture's own pixels, valid while the picture lives and
// keeps its size; reading it copies nothing.
QImage shared_qimage(const PixelImage& picture);

class TileImageCache {
 public:
  TileImageCache() = default;
  // The images point into the pixels of this cache: a copy would point into
  // the original's.
  TileImageCache(const TileImageCache&) = delete;
  TileImageCache& operator=(const TileImageCache&) = delete;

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
  bool empty() const { return tiles_.empty(); }
  // The size of the last generation that made images (0 x 0 when empty).
  int tile_width() const { return tile_width_; }
  int tile_height() const { return tile_height_; }
  double device_pixel_ratio() const { return device_pixel_ratio_; }
  // The pixels the images show (at the device pixel ratio's size).
  const ScaledTiles& tiles() const { return tiles_; }

 private:
  ScaledTiles tiles_;
  std::array<QImage, CHUNK_COUNT> images_;
  int tile_width_ = 0;
  int tile_height_ = 0;
  double device_pixel_ratio_ = 1.0;
};

}  // namespace brakmoor
