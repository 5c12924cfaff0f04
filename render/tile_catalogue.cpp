// The tile catalogue: sprites expanded from their letter maps, and the
// numbering of their 8 x 8 pieces.

#include "render/tile_catalogue.hpp"

#include <cassert>
#include <stdexcept>

#include "model/constants.hpp"
#include "model/tile_keys.hpp"
#include "render/tile_art.hpp"

namespace brakmoor {
namespace {

// The palette is spread once into a table indexed by character code, so that a pixel costs one
// lookup instead of a search. Letters outside the palette keep an empty text there.
const std::string& colour_of_letter(char letter) {
  static const std::vector<std::string> colours = [] {
    std::vector<std::string> table(128);
    for (const auto& entry : tile_art::PALETTE)
      table[static_cast<unsigned char>(entry.letter)] = std::string(entry.colour);
    return table;
  }();
  // The mask keeps the subscript within the 128 entries, even where char is signed and the letter
  // negative.
  const std::string& colour = colours[static_cast<unsigned char>(letter) & 0x7f];
  if (colour.empty()) throw std::logic_error(std::string("tile art uses unknown letter ") + letter);
  return colour;
}

// Gives one colour text per letter, keeping the map's rows and columns.
Sprite expand(const tile_art::TileArt& art) {
  Sprite sprite;
  sprite.reserve(art.rows.size());
  for (std::string_view letters : art.rows) {
    std::vector<std::string> row;
    row.reserve(letters.size());
    for (char letter : letters) {
      // The swap comes before the lookup, because a letter such as X has no colour of its own.
      if (art.recolour_from != 0 && letter == art.recolour_from) letter = art.recolour_to;
      row.push_back(colour_of_letter(letter));
    }
    sprite.push_back(std::move(row));
  }
  return sprite;
}

// Where each tile's pieces sit in the numbering: its first id and its size
// in pieces, read from the letter maps alone. Numbering pieces needs no
// expanded sprite, so that a program that never draws never expands one.
struct PieceLayout {
  // Id of the piece at row 0, column 0; the others follow row by row.
  ChunkId first;
  int rows, columns;
};

// Runs a counter over the catalogue: the six one-piece tiles take ids 0 to 5, the amulet's four
// pieces 6 to 9, and the shield starts at 10.
const std::vector<PieceLayout>& piece_layout() {
  static const std::vector<PieceLayout> layout = [] {
    std::vector<PieceLayout> result;
    int next = 0;
    for (const auto& art : tile_art::catalogue_art()) {
      // The width is read from the first row alone, so a map's rows must all be equally long.
      const int rows = static_cast<int>(art.rows.size()) / SPRITE_DIMENSION;
      const int columns =
          art.rows.empty() ? 0 : static_cast<int>(art.rows.front().size()) / SPRITE_DIMENSION;
      result.push_back({static_cast<ChunkId>(next), rows, columns});
      next += rows * columns;
    }
    assert(next == CHUNK_COUNT);
    return result;
  }();
  return layout;
}

// Every piece in catalogue order.
struct ChunkTable {
  // Both lists are subscripted by chunk id and must grow together.
  std::vector<ChunkPixels> pieces;
  std::vector<std::string> keys;
};

// The first call expands every sprite, unlike piece_layout().
const ChunkTable& chunk_table() {
  static const ChunkTable table = [] {
    ChunkTable t;
    for (const Tile& tile : create_hardcoded_tile_definitions()) {
      for (int r = 0; r < tile.chunk_rows(); ++r) {
        for (int c = 0; c < tile.chunk_columns(); ++c) {
          // The size before the push is the new piece's id. The tile's address stays valid because
          // the definitions are built once and never changed.
          t.pieces.push_back({static_cast<ChunkId>(t.pieces.size()), &tile, r, c});
          t.keys.push_back(tile.key + "_" + std::to_string(r) + "_" + std::to_string(c));
        }
      }
    }
    assert(t.pieces.size() == CHUNK_COUNT);
    return t;
  }();
  return table;
}

}  // namespace

int Tile::chunk_rows() const { return static_cast<int>(sprite.size()) / SPRITE_DIMENSION; }

// The check comes first because front() needs at least one row.
int Tile::chunk_columns() const {
  return sprite.empty() ? 0 : static_cast<int>(sprite.front().size()) / SPRITE_DIMENSION;
}

const std::vector<Tile>& create_hardcoded_tile_definitions() {
  static const std::vector<Tile> tiles = [] {
    std::vector<Tile> result;
    for (const auto& art : tile_art::catalogue_art())
      result.push_back({std::string(art.key), std::string(art.name), expand(art)});
    return result;
  }();
  return tiles;
}

// A negative index marks an unknown key and gives nullptr.
const Tile* find_tile(std::string_view key) {
  int index = tile_index(key);
  return index < 0 ? nullptr
                   : &create_hardcoded_tile_definitions()[static_cast<std::size_t>(index)];
}

ChunkId chunk_id(int tile_index, int row, int column) {
  const auto& layout = piece_layout();
  if (tile_index < 0 || tile_index >= static_cast<int>(layout.size())) return NO_CHUNK;
  const PieceLayout& tile = layout[static_cast<std::size_t>(tile_index)];
  if (row < 0 || row >= tile.rows || column < 0 || column >= tile.columns) return NO_CHUNK;
  // For the amulet's piece at row 1, column 0 this is 6 + 1 * 2 + 0 = 8.
  return static_cast<ChunkId>(tile.first + row * tile.columns + column);
}

ChunkId chunk_id(std::string_view tile_key, int row, int column) {
  return chunk_id(tile_index(tile_key), row, column);
}

const std::string& chunk_key(ChunkId id) {
  static const std::string none;
  if (id < 0 || id >= CHUNK_COUNT) return none;
  return chunk_table().keys[static_cast<std::size_t>(id)];
}

// Searches the keys one by one and builds the piece table if needed; chunk_id() with a tile key
// does neither.
ChunkId chunk_id_of_key(std::string_view key) {
  const auto& keys = chunk_table().keys;
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (keys[i] == key) return static_cast<ChunkId>(i);
  return NO_CHUNK;
}

ChunkPixels chunk_pixels(ChunkId id) {
  if (id < 0 || id >= CHUNK_COUNT) throw std::out_of_range("no such tile piece");
  return chunk_table().pieces[static_cast<std::size_t>(id)];
}

// sx and sy count from 0 to 7 within the piece and are not checked. In the amulet's piece at row
// 1, column 0, the pixel (6, 5) is sprite row 13, column 6, which is blue.
const std::string& ChunkPixels::colour(int sx, int sy) const {
  return tile->sprite[static_cast<std::size_t>(row * SPRITE_DIMENSION + sy)]
                     [static_cast<std::size_t>(column * SPRITE_DIMENSION + sx)];
}

}  // namespace brakmoor
