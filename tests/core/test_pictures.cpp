// Tile images, room pictures and the labelled tile sheet, as plain pixels.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/constants.hpp"
#include "render/label_font.hpp"
#include "render/room_picture.hpp"
#include "render/room_render.hpp"
#include "render/scaled_tiles.hpp"
#include "tests/support/pixel_image_print.hpp"

namespace brakmoor {
namespace {

// Laid down before painting, so that a pixel still in this colour afterwards is one the painter
// left alone.
constexpr Rgb CANVAS = opaque(0x222222);
// The expected background of the room map's gaps and empty slots and of the tile sheet. The tests
// compare pixels exactly, so this value must be the one the renderer fills with.
constexpr Rgb SHEET = opaque(0x333333);

// Skips the first character and reads the rest as hexadecimal, so "#ff0000" gives
// opaque(0xff0000). std::stoul takes digits in either case, so a sprite's colours may be spelled
// either way.
Rgb rgb(const std::string& colour) {
  return opaque(static_cast<std::uint32_t>(std::stoul(colour.substr(1), nullptr, 16)));
}

ScaledTiles tiles_at(int width, int height) {
  ScaledTiles tiles;
  tiles.generate(width, height);
  return tiles;
}

// The sprite pixel of a piece that lands on each image column (or row) at a
// size, from the block starts of the truncated edges.
void expect_piece_image(const char* key, int width, int height, const std::vector<int>& columns,
                        const std::vector<int>& rows) {
  const ScaledTiles tiles = tiles_at(width, height);
  const ChunkId id = chunk_id_of_key(key);
  const PixelImage* image = tiles.image(id);
  // A failed ASSERT leaves this helper but not the test that called it, so the caller still goes
  // on to its next key. The null check has to come before the image is used.
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->width(), width);
  ASSERT_EQ(image->height(), height);
  const ChunkPixels piece = chunk_pixels(id);
  // columns[x] and rows[y] name the sprite pixel expected at an image pixel. The indexing is
  // unchecked, so the lists need at least width and height entries.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      ASSERT_EQ(image->pixel(x, y), rgb(piece.colour(columns[x], rows[y])))
          << key << " at " << width << "x" << height << " pixel " << x << "," << y;
}

// Sprite pixel s covers the image from s * size / 8 up to (s + 1) * size / 8, both cut to whole
// numbers. At 20 across the edges are 0, 2, 5, 7, 10 and so on, hence blocks of 2 and 3. At 4
// across, sprite pixel 0 runs from 0 to 0 and vanishes, while pixel 1 runs from 0 to 1 and fills
// image column 0.
TEST(ScaledTiles, ScalePiecesByTruncatedBlocks) {
  // 20 x 24: blocks of 2, 3, 2, 3, ... pixels across and 3 down.
  const std::vector<int> across20 = {0, 0, 1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 5, 5, 5, 6, 6, 7, 7, 7};
  std::vector<int> down24;
  for (int s = 0; s < 8; ++s) down24.insert(down24.end(), 3, s);
  for (const char* key :
       {"wall_0_0", "fire_1_3", "ladder_0_1", "enemy_snake_1_0", "treadmill_left_0_0"})
    expect_piece_image(key, 20, 24, across20, down24);
  // 4 x 4 keeps sprite columns and rows 1, 3, 5 and 7.
  expect_piece_image("bricks_0_0", 4, 4, {1, 3, 5, 7}, {1, 3, 5, 7});
  expect_piece_image("item_amulet_0_0", 4, 4, {1, 3, 5, 7}, {1, 3, 5, 7});
  // 7 x 8 drops sprite column 0 and keeps every row.
  expect_piece_image("frame_h_0_0", 7, 8, {1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7});
  expect_piece_image("chain_0_0", 7, 8, {1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7});
  // The one tile spelled in upper case: the treadmill's yellow caps.
  EXPECT_EQ(tiles_at(8, 8).image("treadmill_left_0_0")->pixel(0, 3), opaque(0xffff00));
}

TEST(ScaledTiles, GenerationsAtASizeOrNone) {
  ScaledTiles tiles;
  EXPECT_TRUE(tiles.empty());
  EXPECT_EQ(tiles.image("empty_0_0"), nullptr);
  tiles.generate(20, 24);
  for (ChunkId id = 0; id < CHUNK_COUNT; ++id) {
    ASSERT_NE(tiles.image(id), nullptr);
    EXPECT_EQ(tiles.image(id)->width(), 20);
    EXPECT_EQ(tiles.image(id)->height(), 24);
  }
  // Compares pointers, not pixels: the key text and the chunk number must lead to the same stored
  // image. The fire has rows 0 and 1, so a key for row 2 finds nothing.
  EXPECT_EQ(tiles.image("fire_1_3"), tiles.image(chunk_id("fire", 1, 3)));
  EXPECT_EQ(tiles.image("fire_2_0"), nullptr);
  EXPECT_EQ(tiles.image(NO_CHUNK), nullptr);
  // The first pair meets the 20 x 24 images made above, so it shows that a size without area drops
  // an earlier generation instead of leaving it in place.
  for (auto [width, height] : std::vector<std::pair<int, int>>{{0, 0}, {5, 0}, {0, 6}, {-3, 4}}) {
    tiles.generate(width, height);
    EXPECT_TRUE(tiles.empty()) << width << " x " << height;
    EXPECT_EQ(tiles.image("wall_0_0"), nullptr);
    EXPECT_EQ(tiles.tile_width(), 0);
  }
}

TEST(RoomPicture, PlacesEveryCellAndShowsUnsetCellsAsEmptySpace) {
  const ScaledTiles tiles = tiles_at(20, 24);
  RoomGrid grid;
  // The grid is addressed by row and then column, the picture by x and then y. This last cell
  // therefore lands at x = 39 * 20 = 780 and y = 24 * 24 = 576, the bottom right corner of the 800
  // x 600 picture.
  grid.at(24, 39) = chunk_id("wall", 0, 0);
  grid.at(10, 3) = chunk_id("enemy_spider", 1, 1);
  const PixelImage picture = room_picture(grid, tiles);
  ASSERT_EQ(picture.width(), 800);
  ASSERT_EQ(picture.height(), 600);
  EXPECT_EQ(picture.copy(39 * 20, 24 * 24, 20, 24), *tiles.image("wall_0_0"));
  EXPECT_EQ(picture.copy(3 * 20, 10 * 24, 20, 24), *tiles.image("enemy_spider_1_1"));
  // Cells that hold NO_CHUNK must come out as the empty tile, not as unpainted background.
  for (int row = 0; row < GRID_HEIGHT; ++row) {
    for (int column = 0; column < GRID_WIDTH; ++column) {
      if (grid.at(row, column) == NO_CHUNK) {
        ASSERT_EQ(picture.copy(column * 20, row * 24, 20, 24), *tiles.image("empty_0_0"))
            << row << "," << column;
      }
    }
  }
  // Without images there is no picture, and painting places nothing.
  EXPECT_TRUE(room_picture(grid, ScaledTiles()).empty());
  // With no images the painter must leave what is already on the canvas, so the whole canvas is
  // compared with an untouched one.
  PixelImage canvas(100, 100, CANVAS);
  paint_room_grid(canvas, grid, ScaledTiles());
  EXPECT_EQ(canvas, PixelImage(100, 100, CANVAS));
}

TEST(RoomPicture, PaintingIsClippedToThePicture) {
  const ScaledTiles tiles = tiles_at(4, 4);
  RoomGrid grid;
  grid.cells.fill(chunk_id("wall", 0, 0));
  PixelImage small(30, 10, CANVAS);
  // The grid would cover 160 x 100 pixels, so it runs past the right and bottom edges as well.
  // Shifted by -2, the first tile loses its two left columns: picture column 0 shows tile column
  // 2, and the next whole tile starts at x = 2. The three rows above y = 3 keep the canvas colour.
  paint_room_grid(small, grid, tiles, -2, 3);
  EXPECT_EQ(small.copy(0, 0, 30, 3), PixelImage(30, 3, CANVAS));
  EXPECT_EQ(small.copy(2, 3, 4, 4), *tiles.image("wall_0_0"));
  EXPECT_EQ(small.pixel(0, 3), tiles.image("wall_0_0")->pixel(2, 0));
}

TEST(PyramidMap, LaysOutTheRoomsAsTheSelectorDoes) {
  const ScaledTiles tiles = tiles_at(4, 4);
  Pyramid rooms = Pyramid::fresh();
  rooms.set_room(81, {RoomObject::dragged("rect", "wall", 0, 5, 40, 20)});
  const int gap = 3;
  const PixelImage map = pyramid_map_picture(rooms, 1, tiles, gap);
  // A room is 40 x 25 cells, so tiles of 4 x 4 give 160 x 100 pixels. Nineteen slots across have
  // 18 gaps between them, and eleven rows have 10.
  const int w = 160, h = 100;
  ASSERT_EQ(map.width(), 19 * w + 18 * gap);
  ASSERT_EQ(map.height(), 11 * h + 10 * gap);
  auto room_at = [&](int slot_x, int slot_y) {
    return map.copy(slot_x * (w + gap), slot_y * (h + gap), w, h);
  };
  // Draws a room by itself through the single-room path, so the map is checked against the same
  // tiles and the same third argument that the map was given.
  auto expected = [&](int room) { return room_picture(render_room_grid(rooms, room, 1), tiles); };
  // Row r, from 0 to 9, starts with room r * r in slot 9 - r and holds 2r + 1 rooms. Row 9 thus
  // runs from room 81 in slot 0 to room 99 in slot 18, and room 100 stands alone in the middle
  // below.
  EXPECT_EQ(room_at(9, 0), expected(0));
  EXPECT_EQ(room_at(8, 1), expected(1));
  EXPECT_EQ(room_at(0, 9), expected(81));
  EXPECT_EQ(room_at(18, 9), expected(99));
  EXPECT_EQ(room_at(9, 10), expected(100));
  // Room 90 is directly above room 100. Neither holds objects, so this shows that the two pictures
  // can be told apart and that the check on room 100 means something.
  EXPECT_NE(expected(100), expected(90));
  EXPECT_NE(room_at(0, 9), room_at(1, 9));  // room 81 is walled
  EXPECT_EQ(map.pixel(w, 0), SHEET);        // the gap between slots
  EXPECT_EQ(map.pixel(0, 0), SHEET);        // no room in the top-left slot
  EXPECT_TRUE(pyramid_map_picture(rooms, 1, ScaledTiles()).empty());
}

TEST(PyramidMap, NumbersChangeOnlyTheirPatchInEachRoomsCorner) {
  for (const int tile : {1, 4}) {
    SCOPED_TRACE(tile);
    const ScaledTiles tiles = tiles_at(tile, tile_height_for_width(tile));
    Pyramid rooms = Pyramid::fresh();
    rooms.set_room(0, {RoomObject::dragged("rect", "empty", 0, 0, 40, 25)});
    const PixelImage plain = pyramid_map_picture(rooms, 1, tiles);
    const PixelImage numbered = pyramid_map_picture(rooms, 1, tiles, MAP_GAP, true);
    // Indexed by room number. Rooms run from 0 to MAX_ROOMS inclusive, hence one entry more than
    // MAX_ROOMS.
    std::vector<bool> room_differs(MAX_ROOMS + 1, false);
    for (int y = 0; y < plain.height(); ++y)
      for (int x = 0; x < plain.width(); ++x) {
        if (plain.pixel(x, y) == numbered.pixel(x, y)) continue;
        // The gap is left to its default here, and in the plain map too, while the numbered map is
        // given MAP_GAP. The two must agree, or pixels would be credited to the wrong room.
        const std::optional<int> room = map_room_at(x, y, tiles);
        ASSERT_TRUE(room) << x << "," << y;
        ASSERT_TRUE(map_number_box(*room, tiles).contains(x, y)) << x << "," << y;
        room_differs[static_cast<std::size_t>(*room)] = true;
      }
    // The loop shows that nothing outside the number boxes changed. This adds that each room's
    // number did change at least one pixel, room 0 with its cleared background included.
    EXPECT_EQ(std::count(room_differs.begin(), room_differs.end(), true), MAX_ROOMS + 1);
  }
}

TEST(PyramidMap, RedrawingTheRoomsAChangeReachesGivesTheWholeNewMap) {
  const ScaledTiles tiles = tiles_at(2, 2);
  Pyramid rooms = Pyramid::fresh();
  // 20 copies 10, which mirrors 5; 40 copies 20; 60 copies nothing that changes.
  rooms.set_room(20, {RoomObject::special("copy", 10)});
  rooms.set_room(
      10, {RoomObject::special("copy_m", 5), RoomObject::dragged("rect", "wall", 0, 20, 3, 3)});
  rooms.set_room(40, {RoomObject::special("copy", 20), RoomObject::special("copy", 150)});
  rooms.set_room(60, {RoomObject::special("copy", 61)});
  PixelImage map = pyramid_map_picture(rooms, 2, tiles, MAP_GAP, true);
  // The copies are followed through other copies: 10 draws 5, 20 draws 10 and 40 draws 20, so a
  // change in 5 reaches them all. Room 60 copies 61 and stays out.
  EXPECT_EQ(rooms_drawing(rooms, {5}), (std::vector<int>{5, 10, 20, 40}));
  // Numbers that are no room on the map, such as 150 and -1, are dropped from the result.
  EXPECT_EQ(rooms_drawing(rooms, {40, 150, -1}), (std::vector<int>{40}));

  // The map was drawn before this change, so repainting just the rooms that draw 5 has to bring it
  // fully up to date. A room missed by rooms_drawing would keep its old pixels and fail the
  // comparison.
  rooms.set_room(5, {RoomObject::dragged("rect", "wall", 1, 6, 8, 9)});
  for (int room : rooms_drawing(rooms, {5}))
    paint_map_room(map, rooms, room, 2, tiles, MAP_GAP, true);
  EXPECT_EQ(map, pyramid_map_picture(rooms, 2, tiles, MAP_GAP, true));
  // The top left pixel of a room's box belongs to that room, so map_room_box and map_room_at agree
  // at the edge.
  EXPECT_EQ(map_room_at(map_room_box(57, tiles).x, map_room_box(57, tiles).y, tiles), 57);
  EXPECT_EQ(map_room_at(0, 0, tiles), std::nullopt);
}

// Compares row by row through raw row pointers without checking bounds. The caller must keep the
// part wholly inside the picture at (x, y), as the loop limits in find_part do.
bool matches_at(const PixelImage& picture, const PixelImage& part, int x, int y) {
  for (int row = 0; row < part.height(); ++row)
    if (!std::equal(part.row(row), part.row(row) + part.width(), picture.row(y + row) + x))
      return false;
  return true;
}

// Where `part` stands in `picture`, or (-1, -1).
std::pair<int, int> find_part(const PixelImage& picture, const PixelImage& part) {
  // Searches from the top down and from left to right, so the first match is the topmost one. A
  // part larger than the picture never enters the loops and gives (-1, -1).
  for (int y = 0; y + part.height() <= picture.height(); ++y)
    for (int x = 0; x + part.width() <= picture.width(); ++x)
      if (matches_at(picture, part, x, y)) return {x, y};
  return {-1, -1};
}

// A label as the sheet writes it, on the sheet's background.
PixelImage label(const std::string& text) {
  // The background is part of what find_part compares, so a label is found just where the sheet
  // has the same text in white on SHEET.
  PixelImage picture(label_text_width(text), LABEL_GLYPH_HEIGHT, SHEET);
  draw_label_text(picture, 0, 0, text, opaque(0xffffff));
  return picture;
}

TEST(TileSheet, ShowsEveryTileWholeAndLabelledBeneath) {
  const ScaledTiles tiles = tiles_at(40, 48);
  const PixelImage sheet = tile_sheet_picture(tiles);
  ASSERT_GE(sheet.width(), 4 * 160);
  ASSERT_GE(sheet.height(), 8 * 96);
  // The fire stands whole in its slot: its four flame pieces side by side
  // over its four body pieces. (Its body pieces are alike, and the first is
  // plain red like the red door; its first flame piece is found only here.)
  const auto [fire_x, fire_y] = find_part(sheet, *tiles.image("fire_0_0"));
  // Stops before copying from a position of -1 when the fire was not found.
  ASSERT_GE(fire_x, 0);
  for (int row = 0; row < 2; ++row)
    for (int piece = 0; piece < 4; ++piece)
      EXPECT_EQ(sheet.copy(fire_x + 40 * piece, fire_y + 48 * row, 40, 48),
                *tiles.image(chunk_id("fire", row, piece)))
          << row << "," << piece;
  // Its name and key stand beneath it, at its left edge, the key below the name.
  const auto [name_x, name_y] = find_part(sheet, label("Fire"));
  EXPECT_EQ(name_x, fire_x);
  // The fire is two tiles of 48 high, so its slot ends at fire_y + 96 and the name must start
  // below that.
  EXPECT_GT(name_y, fire_y + 96);
  const auto [key_x, key_y] = find_part(sheet, label("fire"));
  EXPECT_EQ(key_x, fire_x);
  EXPECT_GE(key_y, name_y + LABEL_GLYPH_HEIGHT);
  // The longest labels fit whole, at small tiles too.
  const PixelImage small = tile_sheet_picture(tiles_at(4, 4));
  for (const char* text :
       {"Disappearing Platform", "Fast Bouncing Skull", "enemy_b_skull_f", "treadmill_right"})
    EXPECT_GE(find_part(small, label(text)).first, 0) << text;
  EXPECT_TRUE(tile_sheet_picture(ScaledTiles()).empty());
}

TEST(LabelFont, EveryPrintableCharacterHasItsOwnGlyph) {
  std::vector<PixelImage> glyphs;
  // '~' is 126, so the last increment gives 127, which still fits a signed char, and the loop
  // ends.
  for (char c = ' '; c <= '~'; ++c) {
    PixelImage glyph = label(std::string(1, c));
    ASSERT_EQ(glyph.width(), LABEL_GLYPH_WIDTH);
    // Glyphs are stored from the space onwards, so index `other` stands for the character ' ' +
    // other.
    for (std::size_t other = 0; other < glyphs.size(); ++other)
      EXPECT_NE(glyph, glyphs[other])
          << "'" << c << "' looks like '" << static_cast<char>(' ' + other) << "'";
    glyphs.push_back(std::move(glyph));
  }
  EXPECT_EQ(glyphs.front(), PixelImage(LABEL_GLYPH_WIDTH, LABEL_GLYPH_HEIGHT, SHEET));  // the blank
  // Anything else shows as one box, never as nothing.
  const PixelImage box = label("\t");
  EXPECT_NE(box, glyphs.front());
  // This byte is negative where char is signed, so the lookup has to send values below the space
  // to the box as well as those above '~'.
  EXPECT_EQ(label("\xc3"), box);
  // Text is clipped at the picture's edges.
  PixelImage edge(8, 5, SHEET);
  // Starting at (-3, -4) leaves label columns 3 to 10 and rows 4 to 8 on the 8 x 5 picture, which
  // is the piece copied below.
  draw_label_text(edge, -3, -4, "WW", opaque(0xffffff));
  EXPECT_EQ(label("WW").copy(3, 4, 8, 5), edge);
}

TEST(PixelImage, FillsDrawsAndCopiesWithinItsEdges) {
  PixelImage picture(6, 4, opaque(0));
  // Asks for columns -2 to 1 and rows 1 to 10, of which columns 0 and 1 and rows 1 to 3 exist.
  picture.fill(-2, 1, 4, 10, opaque(0xff0000));
  PixelImage stamp(3, 3, opaque(0x00ff00));
  // The stamp covers columns 4 to 6 and rows -1 to 1, so a 2 x 2 piece of it remains in the top
  // right corner.
  picture.draw(stamp, 4, -1);
  const std::vector<std::string> expected = {"....GG", "RR..GG", "RR....", "RR...."};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) {
      const char c = expected[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      EXPECT_EQ(picture.pixel(x, y), c == 'R'   ? opaque(0xff0000)
                                     : c == 'G' ? opaque(0x00ff00)
                                                : opaque(0))
          << x << "," << y;
    }
  EXPECT_EQ(picture.copy(4, 0, 2, 2), PixelImage(2, 2, opaque(0x00ff00)));
  // A size without area in either direction makes an empty image, and a negative one is treated
  // like zero.
  EXPECT_TRUE(PixelImage(0, 5, 0).empty());
  EXPECT_TRUE(PixelImage(5, -1, 0).empty());
}

}  // namespace
}  // namespace brakmoor
