// The pixel art of the tile catalogue.

#include "render/tile_art.hpp"

namespace brakmoor::tile_art {
namespace {

using Rows = std::vector<std::string_view>;

// The art is laid out one row of pixels a line.
// clang-format off

// Empty Space.
const Rows& empty_art() {
  // A dot is a palette letter like the others, so this tile expands to 64 black pixels rather than
  // to no image. It stands first in the catalogue, which gives its only piece id 0.
  static const Rows rows = {
      "........",
      "........",
      "........",
      "........",
      "........",
      "........",
      "........",
      "........",
  };
  return rows;
}

// Wall.
const Rows& wall_art() {
  // Each course is three brick rows closed by a mortar row, so stacked walls repeat without a
  // break. A brick cut by the tile's edge has four pixels at the right and two at the left of the
  // next tile, the same six as the whole brick below.
  static const Rows rows = {
      "RRGGRRRR",
      "RRGGRRRR",
      "RRGGRRRR",
      "GGGGGGGG",
      "RRRRRRGG",
      "RRRRRRGG",
      "RRRRRRGG",
      "GGGGGGGG",
  };
  return rows;
}

// Bricks.
const Rows& bricks_art() {
  // The joints sit in the same columns as the wall's, but the courses are two rows high. The two
  // rows of dots must stay: with six rows the division by 8 would give no piece row, and the tile
  // would lose its piece.
  static const Rows rows = {
      "RRGGRRRR",
      "RRGGRRRR",
      "GGGGGGGG",
      "RRRRRRGG",
      "RRRRRRGG",
      "GGGGGGGG",
      "........",
      "........",
  };
  return rows;
}

// Red Door.
const Rows& door_red_art() {
  // No edge column is drawn, so red doors placed side by side or stacked merge into one plain
  // area.
  static const Rows rows = {
      "RRRRRRRR",
      "RRRRRRRR",
      "RRRRRRRR",
      "RRRRRRRR",
      "RRRRRRRR",
      "RRRRRRRR",
      "RRRRRRRR",
      "RRRRRRRR",
  };
  return rows;
}

// Blue Door.
const Rows& door_blue_art() {
  // The red columns 6 and 7 act as a right-hand edge, which keeps neighbouring blue doors apart.
  static const Rows rows = {
      "BBBBBBRR",
      "BBBBBBRR",
      "BBBBBBRR",
      "BBBBBBRR",
      "BBBBBBRR",
      "BBBBBBRR",
      "BBBBBBRR",
      "BBBBBBRR",
  };
  return rows;
}

// White Door.
const Rows& door_white_art() {
  // The split is that of the blue door, six columns and then two red ones, with W in place of B.
  static const Rows rows = {
      "WWWWWWRR",
      "WWWWWWRR",
      "WWWWWWRR",
      "WWWWWWRR",
      "WWWWWWRR",
      "WWWWWWRR",
      "WWWWWWRR",
      "WWWWWWRR",
  };
  return rows;
}

// Amulet.
const Rows& amulet_art() {
  // Sixteen by sixteen letters give four pieces, numbered row by row: 6 and 7 for the upper half,
  // 8 and 9 for the lower. The blue band in row 13 therefore lies in pieces 8 and 9.
  static const Rows rows = {
      "................",
      "......GGGG......",
      "....GGGGGGGG....",
      "....RRRRRRRR....",
      "....RRRRRRRR....",
      "....GGGGGGGG....",
      "......RRRR......",
      "......RRRR......",
      "......RRRR......",
      "......RRRR......",
      "......RRRR......",
      "......RRRR......",
      "......RRRR......",
      "......BBBB......",
      "......RRRR......",
      "......RRRR......",
  };
  return rows;
}

// Rope.
const Rows& rope_art() {
  // Two pieces, one above the other. The lower one begins and ends with its strand in columns 2
  // and 3, where the upper one also ends, so repeating the lower piece continues the rope.
  static const Rows rows = {
      "WWWWWWWW",
      "WWWWWWWW",
      "..WWWW..",
      "....WW..",
      "....WW..",
      "..WW....",
      "..WW....",
      "..WW....",
      "..WW....",
      "..WW....",
      "....WW..",
      "....WW..",
      "....WW..",
      "....WW..",
      "..WW....",
      "..WW....",
  };
  return rows;
}

// Tube.
const Rows& tube_art() {
  // All rows are alike, so stacked tubes join at any height.
  static const Rows rows = {
      "..WWWWRR",
      "..WWWWRR",
      "..WWWWRR",
      "..WWWWRR",
      "..WWWWRR",
      "..WWWWRR",
      "..WWWWRR",
      "..WWWWRR",
  };
  return rows;
}

// Chain.
const Rows& chain_art() {
  // A link crosses the tile border: it opens in rows 4 to 7 and closes in rows 0 and 1 of the
  // chain tile beneath. Changing the first or last rows breaks the join.
  static const Rows rows = {
      "..RR..RR",
      "..RRRRRR",
      "....RR..",
      "....RR..",
      "..RRRRRR",
      "..RR..RR",
      "..RR..RR",
      "..RR..RR",
  };
  return rows;
}

// Ladder.
const Rows& ladder_art() {
  // The upper two pieces hold brickwork between the blue rails. The lower two start with the rung
  // in row 8, so repeating them downwards gives a rung every eight pixels and no further bricks.
  static const Rows rows = {
      "BBGGRRRRRRGGRRBB",
      "BBGGRRRRRRGGRRBB",
      "BBGGGGGGGGGGGGBB",
      "BBRRRRGGRRRRRRBB",
      "BBRRRRGGRRRRRRBB",
      "BB............BB",
      "BB............BB",
      "BB............BB",
      "BBBBBBBBBBBBBBBB",
      "BB............BB",
      "BB............BB",
      "BB............BB",
      "BB............BB",
      "BB............BB",
      "BB............BB",
      "BB............BB",
  };
  return rows;
}

// Disappearing Platform.
const Rows& platform_art() {
  // Only the upper four rows carry the platform; the dots below fill the map up to one whole
  // piece.
  static const Rows rows = {
      "BBRRBBRR",
      "..BBRRBB",
      "BB..RR..",
      "BBRRBBRR",
      "........",
      "........",
      "........",
      "........",
  };
  return rows;
}

// Treadmill Left.
const Rows& treadmill_left_art() {
  // One piece high and three wide, ids 71 to 73: a left end with the yellow cap, a middle and a
  // right end with the blue cap.
  static const Rows rows = {
      "........BB......BB......",
      "........BB......BB......",
      "....RRRRRRRRRRRRRRRR....",
      "YYRRRRRRRRRRRRRRRRRRRRBB",
      "YYRRRRRRRRRRRRRRRRRRRRBB",
      "....RRRRRRRRRRRRRRRR....",
      "......BB......BB........",
      "......BB......BB........",
  };
  return rows;
}

// Treadmill Right.
const Rows& treadmill_right_art() {
  // Only rows 3 and 4 differ from the left treadmill, where the caps change places. This needs a
  // map of its own, since a recolour replaces one letter throughout and cannot swap Y with B.
  static const Rows rows = {
      "........BB......BB......",
      "........BB......BB......",
      "....RRRRRRRRRRRRRRRR....",
      "BBRRRRRRRRRRRRRRRRRRRRYY",
      "BBRRRRRRRRRRRRRRRRRRRRYY",
      "....RRRRRRRRRRRRRRRR....",
      "......BB......BB........",
      "......BB......BB........",
  };
  return rows;
}

// Fire.
const Rows& fire_art() {
  // Two rows of four pieces, ids 77 to 84. In the lower half the first piece is plain red, while
  // the other three are identical, each with its flecks in columns 6 and 7 of its top two rows.
  static const Rows rows = {
      "................................",
      "......RR........................",
      "....RR..........................",
      "..RRRR......RR..RR..............",
      "RRRRRR......RR..RRRR............",
      "RRRRRRRR....RR..RRRRRR..........",
      "RRRRRRRR..FFRR....RRRR......RR..",
      "..RRRRRR..FFRRRR..RRRRRR....RRRR",
      "RRRRRRRRRRRRRRFFRRRRRRFFRRRRRRFF",
      "RRRRRRRRRRRRRRFFRRRRRRFFRRRRRRFF",
      "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR",
      "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR",
      "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR",
      "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR",
      "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR",
      "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR",
  };
  return rows;
}

// Horizontal Frame.
const Rows& frame_h_art() {
  // Each row is a single letter from edge to edge, so the frame runs on sideways without a seam.
  static const Rows rows = {
      "BBBBBBBB",
      "GGGGGGGG",
      "RRRRRRRR",
      "BBBBBBBB",
      "........",
      "........",
      "........",
      "........",
  };
  return rows;
}

// Vertical Frame.
const Rows& frame_v_art() {
  // The rows are identical, so the frame runs on downwards without a seam.
  static const Rows rows = {
      "BBRRRRBB",
      "BBRRRRBB",
      "BBRRRRBB",
      "BBRRRRBB",
      "BBRRRRBB",
      "BBRRRRBB",
      "BBRRRRBB",
      "BBRRRRBB",
  };
  return rows;
}

// Bottom Frame.
const Rows& frame_bottom_art() {
  // The band fills rows 1 to 7, thicker than the horizontal frame's four rows, and also repeats
  // sideways without a seam.
  static const Rows rows = {
      "........",
      "BBBBBBBB",
      "BBBBBBBB",
      "GGGGGGGG",
      "RRRRRRRR",
      "GGGGGGGG",
      "BBBBBBBB",
      "BBBBBBBB",
  };
  return rows;
}

// Shield: side rims, top and bottom rims, and an inner panel.
const Rows& shield_art() {
  // Rims and panel are both R, so only the dots between them show the shape: in row 4 the rims are
  // columns 0, 1, 13 and 14 and the panel columns 4 to 10. The last column stays blank, which puts
  // the middle at column 7.
  static const Rows rows = {
      "................",
      "..RRRRRRRRRRR...",
      "RR..RRRRRRR..RR.",
      "RRRR.......RRRR.",
      "RR..RRRRRRR..RR.",
      "RR..RRRRRRR..RR.",
      "RR..RRRRRRR..RR.",
      "RR..RRRRRRR..RR.",
      "RR..RRRRRRR..RR.",
      "RR..RRRRRRR..RR.",
      "RR..RRRRRRR..RR.",
      "RRRR.......RRRR.",
      "RR..RRRRRRR..RR.",
      "..RRRRRRRRRRR...",
      "................",
      "................",
  };
  return rows;
}

// Sword: grey blade with a pointed tip, red cross-guard and grip.
const Rows& sword_art() {
  // The blade is centred on the border between columns 7 and 8, so the left and right pieces each
  // hold half of it and must be placed side by side.
  static const Rows rows = {
      ".......WW.......",
      "......WWWW......",
      "......WWWW......",
      "......WWWW......",
      "......WWWW......",
      "......WWWW......",
      "......WWWW......",
      "......WWWW......",
      "......WWWW......",
      "......WWWW......",
      "......WWWW......",
      "..RRRRRRRRRRRR..",
      "..RRRRRRRRRRRR..",
      "......RRRR......",
      "......RRRR......",
      "......RRRR......",
  };
  return rows;
}

// Torch: red flame with a blue spot, a banded collar and a blue base.
const Rows& torch_art() {
  // The flame's blue spot covers columns 7 and 8 and is thus shared by the two upper pieces; the
  // collar and base lie in the lower two.
  static const Rows rows = {
      "................",
      ".......RR.......",
      "......RRRR......",
      ".....RRRRRR.....",
      "....RRRBBRRR....",
      "....RRRRRRRR....",
      "....RRRRRRRR....",
      "....RRRRRRRR....",
      ".....RRRRRR.....",
      "......RRRR......",
      "..BBRRBBBBRRBB..",
      ".....BBBBBB.....",
      "................",
      "......BBRR......",
      "................",
      "................",
  };
  return rows;
}

// The three keys share one shape, drawn in red; the blue and white keys recolour it.
const Rows& key_art() {
  // Only R and dots may appear here. A recolour replaces every R, so a detail meant to stay red
  // would turn blue or white with the rest of the key.
  static const Rows rows = {
      "................",
      "......RRRRRR....",
      "....RRRRRRRRRR..",
      "..RRRR......RRRR",
      "..RRRR......RRRR",
      "....RRRRRRRRRR..",
      "......RRRRRR....",
      "........RR......",
      "........RR......",
      "........RR......",
      "........RR......",
      "......RRRR......",
      "........RR......",
      "......RRRR......",
      "........RR......",
      "................",
  };
  return rows;
}

// Skull in profile, facing right: eye socket, nose hole and teeth at the front;
// X stands for the skull colour.
const Rows& skull_art() {
  // X is not in the palette, so each tile using this map must name X as the letter to replace;
  // otherwise expanding it throws. The blank rows at the top make the skull rest on the bottom
  // edge.
  static const Rows rows = {
      "................",
      "................",
      "................",
      "................",
      "................",
      "....XXXXXXX.....",
      "..XXXXXXXXXXX...",
      ".XXXXXXXXXXXXX..",
      "XXXXXXXXX..XXXX.",
      "XXXXXXXXX..XXXXX",
      "XXXXXXXXXXXXX.XX",
      ".XXXXXXXXXXXXXXX",
      "..XXXXXXXXXXXXX.",
      "....XXXXX.X.X.X.",
      ".....XXXXXXXXX..",
      "......XXXXXXX...",
  };
  return rows;
}

// Bouncing skull, facing front, with eye holes and teeth; X stands for its colour.
const Rows& b_skull_art() {
  // X needs a replacement here too. The eye holes end in row 7, the last row of the upper pieces,
  // and the nose and teeth belong to the lower ones.
  static const Rows rows = {
      "................",
      "................",
      ".....XXXXXX.....",
      "...XXXXXXXXXX...",
      "..XXXXXXXXXXXX..",
      ".XXXXXXXXXXXXXX.",
      ".XXX...XX...XXX.",
      ".XXX...XX...XXX.",
      ".XXXXXXXXXXXXXX.",
      "..XXXXX..XXXXX..",
      "...XXXXXXXXXX...",
      "....XXXXXXXX....",
      "....X.X.X.X.X...",
      "....X.X.X.X.X...",
      "....XXXXXXXXX...",
      ".....XXXXXXX....",
  };
  return rows;
}

// Spider with its legs spread; X stands for its colour.
const Rows& spider_art() {
  // Rows 0 to 5 are blank, so the upper pieces show only the raised legs and the top of the body.
  // Each row mirrors itself about the middle.
  static const Rows rows = {
      "................",
      "................",
      "................",
      "................",
      "................",
      "................",
      "..X..........X..",
      "...X..XXXX..X...",
      "X...XXXXXXXX...X",
      ".X.XXXXXXXXXX.X.",
      "..XXXXXXXXXXXX..",
      ".X.XXXXXXXXXX.X.",
      "X...XXXXXXXX...X",
      "...X..XXXX..X...",
      "..X..........X..",
      ".X............X.",
  };
  return rows;
}

// Coiled snake: head loop at the top, body down the left, tail rising at the right; X stands for its colour.
const Rows& snake_art() {
  // The single dot inside the head, row 5 column 6, is the eye. The left-hand body crosses from
  // the upper to the lower piece at row 8, in columns 2 to 5.
  static const Rows rows = {
      "................",
      "................",
      "................",
      "......XXXX......",
      "....XXXXXXXX....",
      "....XX.XXXXX....",
      "....XXXXXXXX....",
      "....XXXX..XX....",
      "..XXXX..........",
      "..XXXX..........",
      "..XXXX..........",
      "..XXXX..........",
      "..XXXX.......XX.",
      "..XXXX......XXXX",
      "..XXXXXXXXXXXXX.",
      "...XXXXXXXXXXX..",
  };
  return rows;
}

// clang-format on

}  // namespace

// A tile's position in this list is the index that chunk_id() and find_tile() subscript with, so
// the order must agree with tile_index(). Piece ids are counted along it as well: a tile inserted
// in the middle shifts the ids of all tiles after it.
const std::vector<TileArt>& catalogue_art() {
  // Each entry copies its list of rows, but the views still point at string literals, which last
  // as long as the program. Entries without the last two letters keep 0 there, meaning no
  // recolour; the blue key's 'R', 'B' turns every R of the shared map into B.
  static const std::vector<TileArt> tiles = {
      {"empty", "Empty Space", empty_art()},
      {"wall", "Wall", wall_art()},
      {"bricks", "Bricks", bricks_art()},
      {"door_red", "Red Door", door_red_art()},
      {"door_blue", "Blue Door", door_blue_art()},
      {"door_white", "White Door", door_white_art()},
      {"item_amulet", "Amulet", amulet_art()},
      {"item_shield", "Shield", shield_art()},
      {"item_sword", "Sword", sword_art()},
      {"item_torch", "Torch", torch_art()},
      {"item_key_red", "Red Key", key_art()},
      {"item_key_blue", "Blue Key", key_art(), 'R', 'B'},
      {"item_key_white", "White Key", key_art(), 'R', 'W'},
      {"enemy_skull", "Skull", skull_art(), 'X', 'L'},
      {"enemy_skull_f", "Fast Skull", skull_art(), 'X', 'C'},
      {"enemy_b_skull", "Bouncing Skull", b_skull_art(), 'X', 'L'},
      {"enemy_b_skull_f", "Fast Bouncing Skull", b_skull_art(), 'X', 'P'},
      {"enemy_spider", "Spider", spider_art(), 'X', 'D'},
      {"enemy_spider_f", "Fast Spider", spider_art(), 'X', 'C'},
      {"enemy_snake", "Snake", snake_art(), 'X', 'T'},
      {"rope", "Rope", rope_art()},
      {"tube", "Tube", tube_art()},
      {"chain", "Chain", chain_art()},
      {"ladder", "Ladder", ladder_art()},
      {"platform", "Disappearing Platform", platform_art()},
      {"treadmill_left", "Treadmill Left", treadmill_left_art()},
      {"treadmill_right", "Treadmill Right", treadmill_right_art()},
      {"fire", "Fire", fire_art()},
      {"frame_h", "Horizontal Frame", frame_h_art()},
      {"frame_v", "Vertical Frame", frame_v_art()},
      {"frame_bottom", "Bottom Frame", frame_bottom_art()},
  };
  return tiles;
}

}  // namespace brakmoor::tile_art
