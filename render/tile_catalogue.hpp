#pragma once
// The tile catalogue: the name and pixel art of every tile the room preview
// can show, and the chunk keys of their 8 x 8 pieces.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brakmoor {

// A sprite: pixel rows from top to bottom, each a row of colour texts "#rrggbb".
using Sprite = std::vector<std::vector<std::string>>;

struct Tile {
  std::string key;   // tile key, e.g. "fire"
  std::string name;  // display name, e.g. "Fire"
  Sprite sprite;     // width and height are multiples of 8
  int chunk_rows() const;
  int chunk_columns() const;
};

// The catalogue in table order (31 tiles). Built once.
const std::vector<Tile>& create_hardcoded_tile_definitions();
inline const std::vector<Tile>& TILE_DATA() { return create_hardcoded_tile_definitions(); }
// The tile with this key, or nullptr.
const Tile* find_tile(std::string_view key);

// Pieces. Every 8 x 8 piece of every tile has a small number, its chunk id,
// in catalogue order (tile by tile, piece rows outer, piece columns inner).
using ChunkId = std::int16_t;
inline constexpr ChunkId NO_CHUNK = -1;
inline constexpr int CHUNK_COUNT = 88;

// The id of piece (row, column) of a tile, or NO_CHUNK when there is no such piece.
ChunkId chunk_id(std::string_view tile_key, int row, int column);
// The same by the tile's index in the catalogue (see tile_index in model/tile_keys.hpp).
ChunkId chunk_id(int tile_index, int row, int column);
// The chunk key of an id: tile key "_" row "_" column, e.g. "fire_1_3".
const std::string& chunk_key(ChunkId id);
// The id of a chunk key, or NO_CHUNK.
ChunkId chunk_id_of_key(std::string_view key);
// The 8 x 8 colours of a piece, rows outer.
struct ChunkPixels {
  ChunkId id;
  const Tile* tile;
  int row, column;  // piece position in the tile
  // The colour text of sprite pixel (sx, sy) of the piece, each 0 to 7.
  const std::string& colour(int sx, int sy) const;
};
ChunkPixels chunk_pixels(ChunkId id);

// The chunk drawn for unset cells.
inline constexpr std::string_view EMPTY_TILE_ID = "empty_0_0";

}  // namespace brakmoor
