// The tile catalogue, its chunk numbering and the block bounds of scaling.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/tile_keys.hpp"
#include "render/block_bounds.hpp"
#include "render/tile_catalogue.hpp"

namespace brakmoor {
namespace {

// One expected catalogue entry. The letters in colours go through colour_of and are compared as a
// set, so their order and any repeats make no difference.
struct TileRow {
  const char* key;
  const char* name;
  int width, height;    // in sprite pixels
  const char* colours;  // the colours the sprite uses, as letters
};

// Letters of the palette, as in the colour column of the catalogue.
std::string colour_of(char letter) {
  // Colours are compared as text, so case counts: yellow is written in capitals here because the
  // sprites spell it that way, while the other colours are in lower case.
  switch (letter) {
    case '.':
      return "#000000";
    case 'R':
      return "#ad5216";
    case 'G':
      return "#7f8e00";
    case 'B':
      return "#006ec5";
    case 'W':
      return "#aaa4ad";
    case 'L':
      return "#e0e7ff";
    case 'C':
      return "#8effff";
    case 'P':
      return "#ffea8f";
    case 'Y':
      return "#FFFF00";
    case 'D':
      return "#537900";
    case 'T':
      return "#00799d";
    case 'F':
      return "#0b6cba";
  }
  // A letter missing from the switch puts "?" into the expected set, so a mistyped letter in
  // kTable shows up as a failed comparison.
  return "?";
}

// The order is part of the test: entry i is compared with tile i of the catalogue and with
// TILE_KEYS[i]. With 31 rows the valid tile indices run from 0 to 30, which the ChunkIds tests
// rely on.
const std::vector<TileRow> kTable = {
    {"empty", "Empty Space", 8, 8, "."},
    {"wall", "Wall", 8, 8, "RG"},
    {"bricks", "Bricks", 8, 8, ".RG"},
    {"door_red", "Red Door", 8, 8, "R"},
    {"door_blue", "Blue Door", 8, 8, "RB"},
    {"door_white", "White Door", 8, 8, "RW"},
    {"item_amulet", "Amulet", 16, 16, ".RGB"},
    {"item_shield", "Shield", 16, 16, ".R"},
    {"item_sword", "Sword", 16, 16, ".RW"},
    {"item_torch", "Torch", 16, 16, ".RB"},
    {"item_key_red", "Red Key", 16, 16, ".R"},
    {"item_key_blue", "Blue Key", 16, 16, ".B"},
    {"item_key_white", "White Key", 16, 16, ".W"},
    {"enemy_skull", "Skull", 16, 16, ".L"},
    {"enemy_skull_f", "Fast Skull", 16, 16, ".C"},
    {"enemy_b_skull", "Bouncing Skull", 16, 16, ".L"},
    {"enemy_b_skull_f", "Fast Bouncing Skull", 16, 16, ".P"},
    {"enemy_spider", "Spider", 16, 16, ".D"},
    {"enemy_spider_f", "Fast Spider", 16, 16, ".C"},
    {"enemy_snake", "Snake", 16, 16, ".T"},
    {"rope", "Rope", 8, 16, ".W"},
    {"tube", "Tube", 8, 8, ".RW"},
    {"chain", "Chain", 8, 8, ".R"},
    {"ladder", "Ladder", 16, 16, ".RGB"},
    {"platform", "Disappearing Platform", 8, 8, ".RB"},
    {"treadmill_left", "Treadmill Left", 24, 8, ".RBY"},
    {"treadmill_right", "Treadmill Right", 24, 8, ".RBY"},
    {"fire", "Fire", 32, 16, ".RF"},
    {"frame_h", "Horizontal Frame", 8, 8, ".RGB"},
    {"frame_v", "Vertical Frame", 8, 8, "RB"},
    {"frame_bottom", "Bottom Frame", 8, 8, ".RGB"},
};

// find_tile gives nullptr for an unknown key and nothing here checks for it, so every helper built
// on this one needs a key that is in the catalogue.
const Sprite& sprite(std::string_view key) { return find_tile(key)->sprite; }

// The sprite as letters, for comparing shapes.
std::vector<std::string> letters(std::string_view key) {
  std::vector<std::string> rows;
  for (const auto& row : sprite(key)) {
    std::string text;
    for (const auto& colour : row) {
      char letter = '?';
      // Looks the letter up backwards through colour_of. The twelve colours differ, so at most one
      // letter matches; a colour outside the palette stays '?'. A letter added to colour_of must
      // be added here too.
      for (char l : std::string_view(".RGBWLCPYDTF"))
        if (colour_of(l) == colour) letter = l;
      text += letter;
    }
    rows.push_back(text);
  }
  return rows;
}

// Which pixels are not black.
std::vector<std::string> shape(std::string_view key) {
  auto rows = letters(key);
  for (auto& row : rows)
    for (char& c : row) c = c == '.' ? '.' : '#';
  // Everything but black becomes '#', even an unknown '?', so ".RR." and ".BB." both give ".##."
  // and sprites that differ only in colour compare equal.
  return rows;
}

TEST(TileCatalogue, HasEveryTileInOrderWithNameSizeAndColours) {
  const auto& tiles = create_hardcoded_tile_definitions();
  // These two are assertions because the loop below indexes both lists by positions of kTable and
  // must not run past a shorter one.
  ASSERT_EQ(tiles.size(), kTable.size());
  ASSERT_EQ(TILE_KEYS.size(), kTable.size());
  for (std::size_t i = 0; i < kTable.size(); ++i) {
    const TileRow& row = kTable[i];
    const Tile& tile = tiles[i];
    SCOPED_TRACE(row.key);
    EXPECT_EQ(tile.key, row.key);
    EXPECT_EQ(TILE_KEYS[i], row.key);
    EXPECT_EQ(tile.name, row.name);
    ASSERT_EQ(static_cast<int>(tile.sprite.size()), row.height);
    std::set<std::string> used;
    for (const auto& pixels : tile.sprite) {
      ASSERT_EQ(static_cast<int>(pixels.size()), row.width);
      used.insert(pixels.begin(), pixels.end());
    }
    std::set<std::string> expected;
    for (char letter : std::string_view(row.colours)) expected.insert(colour_of(letter));
    // Equal sets rule out both a missing and an extra colour: "wall" lists only R and G, so a
    // single black pixel in it would fail.
    EXPECT_EQ(used, expected);
    // A chunk is 8 by 8 pixels, so the 32 by 16 fire has 2 chunk rows and 4 chunk columns.
    EXPECT_EQ(tile.chunk_rows(), row.height / 8);
    EXPECT_EQ(tile.chunk_columns(), row.width / 8);
    // Compares addresses: find_tile must return the catalogue's own element, not an equal copy.
    EXPECT_EQ(find_tile(row.key), &tile);
  }
  EXPECT_EQ(find_tile("stone"), nullptr);
}

TEST(TileCatalogue, StructuralPiecesPlayTheirRoles) {
  const auto ladder = letters("ladder");
  EXPECT_EQ(ladder[2], "BBGGGGGGGGGGGGBB");   // the top's lip between the rails
  EXPECT_EQ(ladder[8], "BBBBBBBBBBBBBBBB");   // the rung on the first row of the plain segment
  EXPECT_EQ(letters("rope")[0], "WWWWWWWW");  // the bar on top of the rope

  const auto left = letters("treadmill_left");
  const auto right = letters("treadmill_right");
  // Only rows 3 and 4 tell the two belts apart. Yellow fills columns 0 and 1 of the left one and
  // columns 22 and 23 of the right one, with blue at the opposite end.
  for (int row : {3, 4}) {
    EXPECT_EQ(left[row].substr(0, 2), "YY");
    EXPECT_EQ(left[row].substr(22), "BB");
    EXPECT_EQ(right[row].substr(0, 2), "BB");
    EXPECT_EQ(right[row].substr(22), "YY");
  }
  for (int row = 0; row < 8; ++row) {
    // Columns 8 to 15 are the middle chunk of three, which must match on rows 3 and 4 as well.
    EXPECT_EQ(left[row].substr(8, 8), right[row].substr(8, 8))
        << "middle pieces differ on row " << row;
    if (row != 3 && row != 4) {
      EXPECT_EQ(left[row], right[row]);
    }
  }
  EXPECT_EQ(letters("item_amulet")[13], "......BBBB......");
  EXPECT_EQ(letters("fire")[6], "RRRRRRRR..FFRR....RRRR......RR..");
}

TEST(TileCatalogue, PairsShareOneShape) {
  EXPECT_EQ(shape("item_key_red"), shape("item_key_blue"));
  EXPECT_EQ(shape("item_key_red"), shape("item_key_white"));
  EXPECT_EQ(shape("enemy_skull"), shape("enemy_skull_f"));
  EXPECT_EQ(shape("enemy_b_skull"), shape("enemy_b_skull_f"));
  EXPECT_EQ(shape("enemy_spider"), shape("enemy_spider_f"));
  // Both of these use only black and L, so their shape is all that tells them apart.
  EXPECT_NE(shape("enemy_skull"), shape("enemy_b_skull"));
}

// The rows and columns that hold any colour, as [first, last].
struct Extent {
  // The starting values lie outside a 16 by 16 sprite, so the first coloured pixel replaces all
  // four. A wholly black sprite would keep 99 and -1.
  int top = 99, bottom = -1, left = 99, right = -1;
};
Extent extent(std::string_view key) {
  Extent e;
  const auto rows = shape(key);
  // The bounds are fixed, so the sprite must be at least 16 by 16; the 8-pixel tiles cannot be
  // measured here.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      if (rows[y][x] == '#') {
        e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
        e.left = std::min(e.left, x), e.right = std::max(e.right, x);
      }
  return e;
}

TEST(TileCatalogue, DrawnItemsAndEnemiesKeepTheirDescribedShapes) {
  struct Case {
    const char* key;
    int top, bottom, left, right;  // -1: not part of the description
  };
  for (const Case& c : std::vector<Case>{{"item_shield", 1, 13, 0, 14},
                                         {"item_sword", 0, 15, 2, 13},
                                         {"item_torch", 1, 13, 2, 13},
                                         {"item_key_red", 1, 14, 2, 15},
                                         {"enemy_skull", 5, 15, -1, -1},
                                         {"enemy_b_skull", 2, 15, -1, -1},
                                         {"enemy_spider", 6, 15, 0, 15},
                                         {"enemy_snake", 3, 15, 2, 15}}) {
    SCOPED_TRACE(c.key);
    const Extent e = extent(c.key);
    EXPECT_EQ(e.top, c.top);
    EXPECT_EQ(e.bottom, c.bottom);
    // Only left and right can be left out with -1; top and bottom are compared for every case.
    if (c.left >= 0) {
      EXPECT_EQ(e.left, c.left);
    }
    if (c.right >= 0) {
      EXPECT_EQ(e.right, c.right);
    }
  }
  const auto shield = letters("item_shield");
  EXPECT_EQ(shield[2], "RR..RRRRRRR..RR.");
  EXPECT_EQ(shield[3], "RRRR.......RRRR.");
  const auto sword = letters("item_sword");
  EXPECT_EQ(sword[0], ".......WW.......");
  EXPECT_EQ(sword[5], "......WWWW......");
  EXPECT_EQ(sword[11], "..RRRRRRRRRRRR..");
  EXPECT_EQ(sword[14], "......RRRR......");
  const auto key = letters("item_key_red");
  EXPECT_EQ(key[3], "..RRRR......RRRR");    // widest, open in the middle
  EXPECT_EQ(key[11].substr(6, 4), "RRRR");  // a tooth beside the shaft
  EXPECT_EQ(letters("item_torch")[4].find('B'), 7u);
  const auto b_skull = letters("enemy_b_skull");
  EXPECT_NE(b_skull[6].find("L...L"), std::string::npos);  // eye holes
  EXPECT_NE(b_skull[12].find("L.L"), std::string::npos);   // teeth
}

TEST(ChunkIds, NumberEveryPieceInCatalogueOrder) {
  // Rebuilds the numbering independently: tile by tile, then row by row, then column by column.
  // The six one-chunk tiles take ids 0 to 5, so item_amulet_0_0 is 6, item_amulet_0_1 is 7 and
  // item_amulet_1_0 is 8.
  std::vector<std::string> keys;
  for (const Tile& tile : create_hardcoded_tile_definitions())
    for (int r = 0; r < tile.chunk_rows(); ++r)
      for (int c = 0; c < tile.chunk_columns(); ++c)
        keys.push_back(tile.key + "_" + std::to_string(r) + "_" + std::to_string(c));
  ASSERT_EQ(keys.size(), static_cast<std::size_t>(CHUNK_COUNT));
  for (ChunkId id = 0; id < CHUNK_COUNT; ++id) {
    EXPECT_EQ(chunk_key(id), keys[static_cast<std::size_t>(id)]);
    EXPECT_EQ(chunk_id_of_key(keys[static_cast<std::size_t>(id)]), id);
    // Takes the id apart into tile, row and column and puts it together again, so chunk_pixels and
    // chunk_id must agree on every id.
    const ChunkPixels piece = chunk_pixels(id);
    EXPECT_EQ(chunk_id(piece.tile->key, piece.row, piece.column), id);
  }
  EXPECT_EQ(chunk_key(chunk_id("fire", 1, 3)), "fire_1_3");
  EXPECT_EQ(chunk_key(chunk_id("treadmill_right", 0, 2)), "treadmill_right_0_2");
  EXPECT_EQ(chunk_key(chunk_id("rope", 1, 0)), "rope_1_0");
  EXPECT_EQ(chunk_id(tile_index("ladder"), 1, 1), chunk_id("ladder", 1, 1));
  EXPECT_EQ(chunk_key(chunk_id_of_key(EMPTY_TILE_ID)), "empty_0_0");
}

TEST(ChunkIds, PiecesThatDoNotExistHaveNone) {
  // Most of these lie one step outside a tile: empty has one chunk, rope one column, and fire has
  // rows 0 and 1 only.
  EXPECT_EQ(chunk_id("empty", 0, 1), NO_CHUNK);
  EXPECT_EQ(chunk_id("rope", 0, 1), NO_CHUNK);
  EXPECT_EQ(chunk_id("fire", 2, 0), NO_CHUNK);
  EXPECT_EQ(chunk_id("fire", -1, 0), NO_CHUNK);
  EXPECT_EQ(chunk_id("stone", 0, 0), NO_CHUNK);
  EXPECT_EQ(chunk_id(-1, 0, 0), NO_CHUNK);
  // The last tile has index 30, so 31 is one past the end.
  EXPECT_EQ(chunk_id(31, 0, 0), NO_CHUNK);
  EXPECT_EQ(chunk_id_of_key("fire_0_4"), NO_CHUNK);
  // A key must be spelled as chunk_key writes it: the leading zero is refused although wall_0_0
  // exists.
  EXPECT_EQ(chunk_id_of_key("wall_00_0"), NO_CHUNK);
  EXPECT_EQ(chunk_key(NO_CHUNK), "");
}

TEST(ChunkIds, PiecePixelsComeFromTheirPartOfTheSprite) {
  const ChunkPixels body = chunk_pixels(chunk_id("fire", 1, 3));
  // colour takes the column first, counted within the piece: 3 * 8 + 7 is sprite column 31, and 1
  // * 8 + 0 is row 8.
  EXPECT_EQ(body.colour(7, 0), "#0b6cba");  // fire row 8, column 31
  EXPECT_EQ(body.colour(5, 0), "#ad5216");
  const ChunkPixels cap = chunk_pixels(chunk_id("treadmill_left", 0, 0));
  EXPECT_EQ(cap.colour(0, 3), "#FFFF00");
}

// Block starts and widths of one axis of a tile `size` pixels wide.
std::vector<std::pair<int, int>> axis_blocks(int size) {
  std::vector<std::pair<int, int>> blocks;
  for (int s = 0; s < 8; ++s) {
    // Only x is of interest, so the row and the height are fixed. x2 is exclusive, which makes x2
    // - x1 the width, 0 for a dropped column.
    const Block b = block_bounds(s, 0, size, 8);
    blocks.emplace_back(b.x1, b.x2 - b.x1);
  }
  return blocks;
}

TEST(BlockBounds, TruncatedEdgesAtTheWorkedSizes) {
  using Blocks = std::vector<std::pair<int, int>>;
  // Block s starts at s * 20 / 8 rounded down and ends where the next begins: block 3 starts at 60
  // / 8 = 7 and ends at 80 / 8 = 10, so it is 3 wide.
  EXPECT_EQ(axis_blocks(20),
            (Blocks{{0, 2}, {2, 3}, {5, 2}, {7, 3}, {10, 2}, {12, 3}, {15, 2}, {17, 3}}));
  for (int sy = 0; sy < 8; ++sy) {
    const Block b = block_bounds(0, sy, 20, 24);
    EXPECT_EQ(b.y1, 3 * sy);
    EXPECT_EQ(b.y2 - b.y1, 3);
  }
  // 4 x 4: only sprite columns and rows 1, 3, 5 and 7 remain, one pixel each.
  for (int s = 0; s < 8; ++s) {
    const Block b = block_bounds(s, s, 4, 4);
    // At 4 pixels an even s starts and ends on the same pixel: block 2 runs from 8 / 8 = 1 to 12 /
    // 8 = 1, while block 3 runs from 1 to 2.
    EXPECT_EQ(b.empty(), s % 2 == 0) << s;
    if (s % 2 == 1) {
      EXPECT_EQ(b.x1, s / 2);
      EXPECT_EQ(b.x2, s / 2 + 1);
      EXPECT_EQ(b.y1, s / 2);
      EXPECT_EQ(b.y2, s / 2 + 1);
    }
  }
  // 7 x 8: sprite column 0 is dropped, every row stays.
  EXPECT_EQ(axis_blocks(7),
            (Blocks{{0, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}));
  // No width on one axis is enough to make the whole block empty, even though the row has its full
  // height.
  EXPECT_TRUE(block_bounds(0, 3, 7, 8).empty());
  EXPECT_FALSE(block_bounds(1, 0, 7, 8).empty());
}

TEST(BlockBounds, EveryImagePixelIsPaintedOnce) {
  for (int size = 1; size <= 80; ++size) {
    // Each block must start where the last one ended, from 0 up to size, which leaves neither gaps
    // nor overlaps. Sizes below 8 pass with empty blocks in between.
    int next = 0;
    for (int s = 0; s < 8; ++s) {
      const Block b = block_bounds(s, 0, size, 8);
      ASSERT_EQ(b.x1, next) << "size " << size;
      ASSERT_GE(b.x2, b.x1);
      next = b.x2;
    }
    EXPECT_EQ(next, size);
  }
}

}  // namespace
}  // namespace brakmoor
