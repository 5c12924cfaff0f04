/*
 * Turns the catalogue's pieces into pixel images of one chosen tile size. generate empties the
 * set, has scaled_piece draw each chunk id, and records the size last; empty and both image
 * lookups go by that size. The sprite colours are parsed from text once, into a flat table shared
 * by every ScaledTiles, so a change of size repeats only the scaling.
 */
#include "render/scaled_tiles.hpp"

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
  // Any other character counts as 0, so a malformed colour text still yields a colour.
  return 0;
}

// The pixel of a sprite colour "#rrggbb"; upper- and lower-case digits alike.
Rgb rgb_of_colour_text(const std::string& text) {
  std::uint32_t value = 0;
  for (std::size_t i = 1; i < 7 && i < text.size(); ++i)
    value = value * 16 + static_cast<std::uint32_t>(hex_digit(text[i]));
  return opaque(value);
}

// The colours of every piece, sprite rows outer, parsed once.
const std::vector<Rgb>& piece_colours() {
  static const std::vector<Rgb> colours = [] {
    // One flat run of pieces: with 64 pixels a piece, column 3 of row 1 in piece 2 is entry 2 * 64
    // + 1 * 8 + 3 = 139.
    std::vector<Rgb> table(static_cast<std::size_t>(CHUNK_COUNT * PIECE_PIXELS));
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
PixelImage scaled_piece(ChunkId id, int tile_width, int tile_height) {
  PixelImage image(tile_width, tile_height, opaque(0));
  const Rgb* colours = piece_colours().data() + id * PIECE_PIXELS;
  for (int sy = 0; sy < SPRITE_DIMENSION; ++sy) {
    for (int sx = 0; sx < SPRITE_DIMENSION; ++sx) {
      const Block block = block_bounds(sx, sy, tile_width, tile_height);
      // Below 8 pixels a side there are fewer image columns or rows than sprite ones, so some
      // sprite pixels get no place.
      if (block.empty()) continue;
      image.fill(block.x1, block.y1, block.x2 - block.x1, block.y2 - block.y1,
                 colours[sy * SPRITE_DIMENSION + sx]);
    }
  }
  return image;
}

}  // namespace

void ScaledTiles::clear() {
  for (PixelImage& image : images_) image = PixelImage();
  tile_width_ = 0;
  tile_height_ = 0;
}

void ScaledTiles::generate(int tile_width, int tile_height) {
  clear();
  if (tile_width < 1 || tile_height < 1) return;
  for (ChunkId id = 0; id < CHUNK_COUNT; ++id)
    images_[static_cast<std::size_t>(id)] = scaled_piece(id, tile_width, tile_height);
  tile_width_ = tile_width;
  tile_height_ = tile_height;
}

const PixelImage* ScaledTiles::image(ChunkId id) const {
  if (empty() || id < 0 || id >= CHUNK_COUNT) return nullptr;
  // Points into this object's own array: a later generate or clear changes the image behind the
  // pointer.
  return &images_[static_cast<std::size_t>(id)];
}

const PixelImage* ScaledTiles::image(std::string_view chunk_key) const {
  return image(chunk_id_of_key(chunk_key));
}

ScaledTiles tile_images_for_width(int tile_width) {
  ScaledTiles tiles;
  tiles.generate(tile_width, tile_height_for_width(tile_width));
  return tiles;
}

}  // namespace brakmoor
