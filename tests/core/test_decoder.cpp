// The room byte encoder: command lines to the game's room-drawing bytes.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "export/decoder.hpp"

using namespace brakmoor;

namespace {

// Splits the line with split_tokens before encoding, so the cases below cover the splitting as
// well, such as the one with a tab and leading blanks.
Bytes encode(const std::string& line) { return Decoder::GetBytes(split_tokens(line)); }

// Only EncodeError is caught, so an exception of another type fails the test. A line that encodes
// gives "(no error)", which equals none of the expected reasons and shows up as a mismatch.
std::string encode_error(const std::string& line) {
  try {
    encode(line);
  } catch (const EncodeError& e) {
    return e.what();
  }
  return "(no error)";
}

struct ByteCase {
  std::string line;
  Bytes bytes;
};

}  // namespace

TEST(Decoder, CommandLinesEncodeToTheGameBytes) {
  // For shapes the first byte holds the opcode in its low six bits and the top two bits of the
  // cell offset above them; the second byte holds the rest. "wall 1 6 40 2" lies at offset (6 - 1)
  // * 40 + 0 = 200, or 0xC8. Sides of at most 15 share one byte, as 15 by 15 gives 0xFF, while a
  // width of 16 needs the four-byte form with a different opcode. An enemy packs its row less 9
  // above its column index: "skull 17 17" gives row 8 and index 6, so 0x86.
  const std::vector<ByteCase> cases = {
      {"wall 1 6 40 2", {0x02, 0xC8, 0x28, 0x02}},
      {"space 11 6 6 2", {0x01, 0xD2, 0x62}},
      {"wall_t 4 13 dr 4", {0x57, 0xE3, 0x24}},
      {"ladder 20 9 10", {0x55, 0x53, 0x0A}},
      {"ladder 20 1 5", {0x16, 0x13, 0x05}},
      {"door_b 6 11", {0x4D, 0x6D}},
      {"skull 17 17", {0x20, 0x86}},
      {"spider 23 24", {0x62, 0xF9}},
      {"level 3", {0x32}},
      {"key_r 31 15", {0x89, 0x4E}},
      {"fire 13 23 8 3", {0xD9, 0x7C, 0x08, 0x03}},
      {"copy_m 12", {0x3E, 0x0C}},
      {"wall 1 1 15 15", {0x03, 0x00, 0xFF}},
      {"wall 1 1 16 1", {0x02, 0x00, 0x10, 0x01}},
      // The last cell of the room and the topmost door.
      {"tread_r 40 25 1", {0xD4, 0xE7, 0x01}},
      {"door_r 1 2", {0x0C, 0x00}},
      // The remaining opcodes and kind bytes.
      {"space 1 1 1 16", {0x00, 0x00, 0x01, 0x10}},
      {"bricks 2 1 5", {0x04, 0x01, 0x05}},
      {"amulet 1 1", {0x05, 0x00}},
      {"shield 1 1", {0x06, 0x00}},
      {"sword 1 1", {0x07, 0x00}},
      {"torch 1 1", {0x08, 0x00}},
      {"key_b 1 1", {0x0A, 0x00}},
      {"key_w 1 1", {0x0B, 0x00}},
      {"door_w 1 2", {0x0E, 0x00}},
      {"rope 1 1 3", {0x0F, 0x00, 0x03}},
      {"tube 1 1 3", {0x10, 0x00, 0x03}},
      {"chain 1 1", {0x11, 0x00}},
      {"plat 1 1 3", {0x12, 0x00, 0x03}},
      {"tread_l 1 1 3", {0x13, 0x00, 0x03}},
      {"space_t 1 1 ul 4", {0x18, 0x00, 0x04}},
      {"wall_t 1 1 ur 4", {0x17, 0x00, 0x14}},
      {"wall_t 1 1 dl 15", {0x17, 0x00, 0x3F}},
      {"b_skull 3 9", {0x21, 0x00}},
      {"skull_f 3 9", {0x24, 0x00}},
      {"b_skull_f 37 24", {0x25, 0xFF}},
      {"snake 5 10", {0x63, 0x11}},
      {"spider_f 3 9", {0x66, 0x00}},
      {"level 2", {0x31}},
      {"level 4", {0x33}},
      {"copy 0", {0x3F, 0x00}},
      // Field limits reached exactly, not beyond.
      {"copy 100", {0x3F, 0x64}},
      {"fire 1 1 255 0", {0x19, 0x00, 0xFF, 0x00}},
      {"skull 1 9", {0x20, 0x00}},
      {"skull 40 24", {0x20, 0xFF}},
      // White space of any run separates the tokens.
      {"  wall\t1  6 40 2 ", {0x02, 0xC8, 0x28, 0x02}},
  };
  // The bytes are compared whole, so an extra or missing byte fails too. The command text is
  // printed because the bytes alone would not tell which case broke.
  for (const auto& c : cases) EXPECT_EQ(encode(c.line), c.bytes) << c.line;
}

TEST(Decoder, ExampleRoomEncodesToTwentyBytes) {
  // AppendBytes adds to the same buffer line after line, so this also shows that nothing is put
  // between commands. Their lengths are 4, 3, 3, 3, 2, 2, 1 and 2, twenty in all.
  Bytes room;
  for (const char* line : {"wall 1 6 40 2", "space 11 6 6 2", "wall_t 4 13 dr 4", "ladder 20 9 10",
                           "door_b 6 11", "skull 17 17", "level 3", "key_r 31 15"})
    Decoder::AppendBytes(split_tokens(line), room);
  const Bytes expected = {0x02, 0xC8, 0x28, 0x02, 0x01, 0xD2, 0x62, 0x57, 0xE3, 0x24,
                          0x55, 0x53, 0x0A, 0x4D, 0x6D, 0x20, 0x86, 0x32, 0x89, 0x4E};
  EXPECT_EQ(room, expected);
}

TEST(Decoder, UnknownKeywordsGiveNoBytes) {
  // An unknown keyword is no error, and its arguments are not looked at: "mushroom x y z" would
  // otherwise fail on its numbers. Keywords are case-sensitive, so "Wall" is unknown as well.
  for (const char* line : {"frame_h 5 1", "frame_v 0 0", "Wall 1 1 1 1", "mushroom x y z", "x"})
    EXPECT_TRUE(encode(line).empty()) << line;
}

TEST(Decoder, ClosestEnemyIndexPrefersTheLowerIndexOnATie) {
  // Column 4 lies between 3, which gives index 0, and 5, which gives 1, and takes the lower.
  // Columns outside the room still get an answer: 136 gives the last index, 15, but from 137 on
  // the result falls back to 0, as it does for a million either way.
  const std::vector<std::pair<int, int>> cases = {
      {3, 0},   {4, 0},   {5, 1}, {17, 6},  {18, 7},   {19, 7},  {20, 8},       {25, 9},
      {37, 15}, {40, 15}, {1, 0}, {-96, 0}, {136, 15}, {137, 0}, {-1000000, 0}, {1000000, 0}};
  for (auto [column, index] : cases)
    EXPECT_EQ(Decoder::GetClosestEnemyIndex(column), index) << "column " << column;
}

TEST(Decoder, PositionWordCarriesTheCellOffset) {
  using Word = std::array<std::uint8_t, 2>;
  // The word leaves the low six bits of its first byte clear for the opcode. Cell (40, 25) is
  // offset 24 * 40 + 39 = 999 = 0x3E7, whose top bits 3 move up to 0xC0. The keyword matters
  // because a door counts its rows from 2: at (6, 11) it gets 9 * 40 + 5 = 365, a ladder 10 * 40 +
  // 5 = 405.
  EXPECT_EQ(Decoder::GetTwoBytesForAddress(1, 1, "wall"), (Word{0x00, 0x00}));
  EXPECT_EQ(Decoder::GetTwoBytesForAddress(40, 25, "wall"), (Word{0xC0, 0xE7}));
  EXPECT_EQ(Decoder::GetTwoBytesForAddress(6, 11, "door_b"), (Word{0x40, 0x6D}));  // offset 365
  EXPECT_EQ(Decoder::GetTwoBytesForAddress(6, 11, "ladder"), (Word{0x40, 0x95}));  // offset 405
}

TEST(Decoder, LinesThatDoNotFitNameTheReason) {
  // The wording is compared in full, so a changed message must be changed here too. When several
  // values are wrong the first one is named: "wall 0 0 1 1" reports the column, not the row. A
  // number too long for an integer is still reported as out of range with its digits kept, not as
  // something other than a number.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"skull 17 25", "enemy row 25 in the command line is outside rows 9 to 24"},
      {"skull 17 8", "enemy row 8 in the command line is outside rows 9 to 24"},
      {"skull 41 17", "enemy column 41 in the command line is outside columns 1 to 40"},
      {"skull 0 17", "enemy column 0 in the command line is outside columns 1 to 40"},
      {"door_r 5 1", "door row 1 in the command line is outside rows 2 to 25"},
      {"wall 41 1 2 2", "column 41 in the command line is outside columns 1 to 40"},
      {"wall 0 0 1 1", "column 0 in the command line is outside columns 1 to 40"},
      {"chain 1 26", "row 26 in the command line is outside rows 1 to 25"},
      {"wall 1 1 256 1", "width 256 in the command line is outside the byte range 0 to 255"},
      {"fire 1 1 3 -1", "height -1 in the command line is outside the byte range 0 to 255"},
      {"rope 1 1 300", "height 300 in the command line is outside the byte range 0 to 255"},
      {"copy 256", "room number 256 in the command line is outside the rooms 0 to 100"},
      {"copy_m -1", "room number -1 in the command line is outside the rooms 0 to 100"},
      {"level 5", "level 5 in the command line is outside the game's levels 2 to 4"},
      {"level 16", "level 16 in the command line is outside the game's levels 2 to 4"},
      {"copy 101", "room number 101 in the command line is outside the rooms 0 to 100"},
      {"level 1", "level 1 in the command line is outside the game's levels 2 to 4"},
      {"wall 1 1", "the width is missing"},
      {"wall 1 1 5", "the height is missing"},
      {"bricks 1", "the row is missing"},
      {"copy", "the room number is missing"},
      {"wall_t 1 1 dr", "the triangle size is missing"},
      {"wall_t 1 1", "the direction is missing"},
      {"wall 1.5 1 1 1", "the column \"1.5\" is not a whole number"},
      {"wall 1 1 x 1", "the width \"x\" is not a whole number"},
      {"skull 17 -", "the enemy row \"-\" is not a whole number"},
      {"wall 99999999999999999999 1 1 1",
       "column 99999999999999999999 in the command line is outside columns 1 to 40"},
      {"wall_t 1 1 xy 4", "the direction \"xy\" is not ul, ur, dl or dr"},
      {"space_t 1 1 DR 4", "the direction \"DR\" is not ul, ur, dl or dr"},
      {"wall_t 1 1 dr 0", "triangle size 0 is below 1"},
      {"wall_t 1 1 dr -3", "triangle size -3 is below 1"},
  };
  for (const auto& [line, reason] : cases) EXPECT_EQ(encode_error(line), reason) << line;
}

TEST(Decoder, FailedLineLeavesTheOutputAsItWas) {
  // The width 16 fits and only the height 999 fails, so a version that wrote bytes as it read the
  // values would leave some of them behind the 1, 2, 3.
  Bytes out = {1, 2, 3};
  EXPECT_THROW(Decoder::AppendBytes(split_tokens("wall 1 1 16 999"), out), EncodeError);
  EXPECT_EQ(out, (Bytes{1, 2, 3}));
}

// ---- Triangles of size 16 and more ----

namespace {

using Cell = std::pair<int, int>;  // (column, row), 0-based

// Cells outside the 40 by 25 room are dropped for the expected shape and the drawn one alike, so
// pieces are compared only by what shows. The set also hides overlaps between pieces.
void add_clipped(std::set<Cell>& cells, long column, long row) {
  if (column >= 0 && column < 40 && row >= 0 && row < 25)
    cells.insert({static_cast<int>(column), static_cast<int>(row)});
}

// The staircase of a triangle: row i from the anchor covers columns 0..i.
std::set<Cell> staircase(long x, long y, const std::string& dir, long size) {
  // The second letter of the direction gives the horizontal step and the first the vertical one:
  // "ul" runs left and up from the anchor, so both steps are -1.
  const long hd = dir[1] == 'r' ? 1 : -1;
  const long vd = dir[0] == 'd' ? 1 : -1;
  std::set<Cell> cells;
  for (long i = 0; i < size; ++i)
    for (long j = 0; j <= i; ++j) add_clipped(cells, x + j * hd, y + i * vd);
  return cells;
}

// What draw_pieces read back. The starting size 99 is above the 15 a triangle's four size bits can
// hold, so the first triangle replaces it.
struct Pieces {
  std::set<Cell> cells;
  int triangles = 0;
  int smallest_triangle = 99;
  bool only_shapes = true;  // nothing but triangles and rectangles of the same material
};

// Reads back the commands of a triangle line and draws their cells.
Pieces draw_pieces(const Bytes& bytes, int triangle_opcode) {
  // The order is that of the direction number in the upper half of a triangle's third byte, so it
  // must not be sorted or matched to the lists in the tests: "dr 4" encodes to 0x24, direction 2
  // and size 4.
  static const std::vector<std::string> directions = {"ul", "ur", "dr", "dl"};
  // The rectangle of the same material: packed opcode 3 goes with triangle opcode 23, and packed
  // opcode 1 with 24. The four-byte form is one lower in both cases.
  const int packed_rect = triangle_opcode == 23 ? 3 : 1;
  Pieces pieces;
  std::size_t at = 0;
  while (at + 2 < bytes.size()) {  // every piece is at least 3 bytes
    const int opcode = bytes[at] & 63;
    // Undoes the position word: the top two bits of the first byte count 256 each. For 0x83, 0x30
    // that is 2 * 256 + 48 = 560, which is column 0 of row 14.
    const int offset = (bytes[at] >> 6) * 256 + bytes[at + 1];
    const long x = offset % 40;
    const long y = offset / 40;
    if (opcode == triangle_opcode) {
      const int size = bytes[at + 2] & 15;
      const std::string& dir = directions[static_cast<std::size_t>(bytes[at + 2] >> 4)];
      const auto cells = staircase(x, y, dir, size);
      pieces.cells.insert(cells.begin(), cells.end());
      ++pieces.triangles;
      pieces.smallest_triangle = std::min(pieces.smallest_triangle, size);
      at += 3;
    } else if (opcode == packed_rect || opcode == packed_rect - 1) {
      const bool packed = opcode == packed_rect;
      // A four-byte rectangle cut short ends the loop with bytes left over, which the check after
      // the loop turns into a failure.
      if (!packed && at + 3 >= bytes.size()) break;
      const int w = packed ? bytes[at + 2] >> 4 : bytes[at + 2];
      const int h = packed ? bytes[at + 2] & 15 : bytes[at + 3];
      for (long r = 0; r < h; ++r)
        for (long c = 0; c < w; ++c) add_clipped(pieces.cells, x + c, y + r);
      at += packed ? 3 : 4;
    } else {
      pieces.only_shapes = false;
      break;
    }
  }
  // Catches bytes too few to form another piece, so a stray tail cannot pass unnoticed.
  if (at != bytes.size()) pieces.only_shapes = false;
  return pieces;
}

}  // namespace

TEST(TriangleSplit, SixteenBecomesFourteenARectangleAndTwo) {
  // Anchor (0, 0), down-right: triangle 14, the 14 x 2 block beneath it, then
  // the size-2 rest anchored at (14, 14).
  EXPECT_EQ(encode("wall_t 1 1 dr 16"),
            (Bytes{0x17, 0x00, 0x2E, 0x83, 0x30, 0xE2, 0x97, 0x3E, 0x22}));
}

// Sizes above 15 do not fit the four size bits and have to be split. Each split line is decoded
// again and compared with the staircase drawn directly, from anchors all over the room, so pieces
// that begin beyond its edge are covered too.
TEST(TriangleSplit, PiecesDrawTheSameStaircase) {
  const std::vector<std::string> directions = {"ul", "ur", "dl", "dr"};
  int compared = 0;
  for (const auto& dir : directions) {
    for (long size = 16; size <= 25; ++size) {
      for (long x = 0; x < 40; x += 3) {
        for (long y = 0; y < 25; ++y) {
          for (const char* kind : {"wall_t", "space_t"}) {
            const std::string line = std::string(kind) + " " + std::to_string(x + 1) + " " +
                                     std::to_string(y + 1) + " " + dir + " " + std::to_string(size);
            const Pieces pieces =
                draw_pieces(encode(line), kind == std::string("wall_t") ? 23 : 24);
            ASSERT_TRUE(pieces.only_shapes) << line;
            ASSERT_EQ(pieces.cells, staircase(x, y, dir, size)) << line;
            // This is why 16 is split as 14 and 2: taking 15 first would leave a piece of size 1.
            ASSERT_GE(pieces.smallest_triangle, 2) << line;  // a size-1 piece would not show
            ++compared;
          }
        }
      }
    }
  }
  // Guards against loops that silently run less often than meant. The column steps by 3 from 0 to
  // 39, which makes 14 values, and the product is 28000.
  EXPECT_EQ(compared, 4 * 10 * 14 * 25 * 2);
}

TEST(TriangleSplit, VeryLargeSizesStayBoundedAndExact) {
  for (long size : {26L, 31L, 40L, 64L, 1000L, 2147483647L}) {
    for (const char* dir : {"dr", "ul", "ur", "dl"}) {
      const std::string line = "wall_t 20 13 " + std::string(dir) + " " + std::to_string(size);
      const Bytes bytes = encode(line);
      // The number of bytes must not grow with the size, since the room stays the same however
      // large the triangle is.
      EXPECT_LT(bytes.size(), 40u) << line;
      // From this anchor no row past the 25th lies in the room, so a staircase of 100 shows the
      // same cells as a larger one. Without the cap the helper would walk about half the square of
      // 2147483647 cells.
      EXPECT_EQ(draw_pieces(bytes, 23).cells, staircase(19, 12, dir, std::min(size, 100L))) << line;
    }
  }
}
