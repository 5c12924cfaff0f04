/*
 * Scales every catalogue piece once, so that image() only hands out pointers to ready pictures.
 * Colour texts are parsed into one flat table, and generate() has scaled_piece paint each image
 * from it in device pixels. The cache counts as empty until generate() stores the tile size at its
 * end. Pointers from image() refer to slots that the next generate() or clear() overwrites.
 */
#include "render/images/tile_images.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/constants.hpp"
#include "render/block_bounds.hpp"

namespace brakmoor {
namespace {

constexpr int PIECE_PIXELS = SPRITE_DIMENSION * SPRITE_DIMENSION;

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}

// Skips the first character and reads up to six digits: "#ff8000" gives 0xffff8000. A character
// that is no hex digit counts as 0.
QRgb rgb_of_colour_text(const std::string& text) {
  unsigned value = 0;
  for (std::size_t i = 1; i < 7 && i < text.size(); ++i)
    value = value * 16 + static_cast<unsigned>(hex_digit(text[i]));
  return 0xff000000u | value;
}

// The colours of every piece, sprite rows outer, parsed once.
const std::vector<QRgb>& piece_colours() {
  static const std::vector<QRgb> colours = [] {
    std::vector<QRgb> table(static_cast<std::size_t>(CHUNK_COUNT * PIECE_PIXELS));
    for (ChunkId id = 0; id < CHUNK_COUNT; ++id) {
      const ChunkPixels piece = chunk_pixels(id);
      for (int sy = 0; sy < SPRITE_DIMENSION; ++sy)
        for (int sx = 0; sx < SPRITE_DIMENSION; ++sx)
          table[static_cast<std::size_t>(id * PIECE_PIXELS + sy * SPRITE_DIMENSION + sx)] =
              rgb_of_colour_text(piece.colour(sx, sy));
    }
    return table;
  }();
  return colours;
}

// One piece scaled by blocks with truncated edges: every image pixel takes the
// colour of one sprite pixel, and blocks that come out empty are skipped.
QImage scaled_piece(ChunkId id, int tile_width, int tile_height) {
  // QImage leaves new pixels uninitialised; the blocks together cover the whole image, so none
  // stays unset.
  QImage image(tile_width, tile_height, QImage::Format_RGB32);
  const QRgb* colours = piece_colours().data() + id * PIECE_PIXELS;
  for (int sy = 0; sy < SPRITE_DIMENSION; ++sy) {
    for (int sx = 0; sx < SPRITE_DIMENSION; ++sx) {
      const Block block = block_bounds(sx, sy, tile_width, tile_height);
      // At width 4 a sprite pixel spans half an image pixel: column 0 gives [0, 0) and is skipped,
      // column 1 gives [0, 1).
      if (block.empty()) continue;
      const QRgb colour = colours[sy * SPRITE_DIMENSION + sx];
      for (int y = block.y1; y < block.y2; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(line + block.x1, line + block.x2, colour);
      }
    }
  }
  return image;
}

}  // namespace

void TileImageCache::clear() {
  for (QImage& image : images_) image = QImage();
  tile_width_ = 0;
  tile_height_ = 0;
  device_pixel_ratio_ = 1.0;
}

void TileImageCache::generate(int tile_width, int tile_height, double device_pixel_ratio) {
  clear();
  if (tile_width < 1 || tile_height < 1) return;
  // Rounded to whole device pixels: 15 at ratio 1.5 is 22.5, so 23. The minimum of 1 keeps a small
  // ratio from giving an image without pixels.
  const int device_width = std::max(1, static_cast<int>(std::lround(tile_width * device_pixel_ratio)));
  const int device_height = std::max(1, static_cast<int>(std::lround(tile_height * device_pixel_ratio)));
  for (ChunkId id = 0; id < CHUNK_COUNT; ++id) {
    QImage& image = images_[static_cast<std::size_t>(id)];
    image = scaled_piece(id, device_width, device_height);
    // Lets Qt draw the larger image at its logical tile size.
    image.setDevicePixelRatio(device_pixel_ratio);
  }
  tile_width_ = tile_width;
  tile_height_ = tile_height;
  device_pixel_ratio_ = device_pixel_ratio;
}

const QImage* TileImageCache::image(ChunkId id) const {
  if (empty() || id < 0 || id >= CHUNK_COUNT) return nullptr;
  return &images_[static_cast<std::size_t>(id)];
}

const QImage* TileImageCache::image(std::string_view chunk_key) const {
  return image(chunk_id_of_key(chunk_key));
}

}  // namespace brakmoor
