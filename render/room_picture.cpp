#include "render/room_picture.hpp"

#include <algorithm>

#include "model/constants.hpp"
#include "render/label_font.hpp"
#include "render/room_render.hpp"

namespace brakmoor {
namespace {

constexpr Rgb CANVAS_BACKGROUND = opaque(0x222222);
constexpr Rgb SHEET_BACKGROUND = opaque(0x333333);
constexpr Rgb LABEL_COLOUR = opaque(0xffffff);

struct Slot {
  int column, row;
};

// Room n's place in the selector's layout, in rooms from the top-left of a
// 19-room-wide pyramid: row L holds rooms L*L to L*L + 2L, centred, and room
// 100 stands alone beneath room 90.
Slot pyramid_slot(int room) {
  if (room == MAX_ROOMS) return {9, 10};
  int row = 0;
  while ((row + 1) * (row + 1) <= room) ++row;
  return {9 - row + (room - row * row), row};
}

}  // namespace

void paint_room_grid(PixelImage& picture, const RoomGrid& grid, const ScaledTiles& tiles, int x, int y) {
  static const ChunkId empty_id = chunk_id_of_key(EMPTY_TILE_ID);
  for (int row = 0; row < GRID_HEIGHT; ++row) {
    for (int column = 0; column < GRID_WIDTH; ++column) {
      const ChunkId id = grid.at(row, column);
      if (const PixelImage* image = tiles.image(id == NO_CHUNK ? empty_id : id))
        picture.draw(*image, x + column * tiles.tile_width(), y + row * tiles.tile_height());
    }
  }
}

PixelImage room_picture(const RoomGrid& grid, const ScaledTiles& tiles) {
  PixelImage picture(GRID_WIDTH * tiles.tile_width(), GRID_HEIGHT * tiles.tile_height(), CANVAS_BACKGROUND);
  paint_room_grid(picture, grid, tiles);
  return picture;
}

PixelImage pyramid_map_picture(const Pyramid& rooms, int view_level, const ScaledTiles& tiles, int gap) {
  const int room_width = GRID_WIDTH * tiles.tile_width();
  const int room_height = GRID_HEIGHT * tiles.tile_height();
  if (room_width < 1) return {};
  constexpr int COLUMNS = 19;  // the widest row, rooms 81 to 99
  constexpr int ROWS = 11;     // ten rows and room 100
  PixelImage picture(COLUMNS * room_width + (COLUMNS - 1) * gap, ROWS * room_height + (ROWS - 1) * gap,
                     SHEET_BACKGROUND);
  for (int room = 0; room <= MAX_ROOMS; ++room) {
    const Slot slot = pyramid_slot(room);
    const int x = slot.column * (room_width + gap);
    const int y = slot.row * (room_height + gap);
    picture.fill(x, y, room_width, room_height, CANVAS_BACKGROUND);
    paint_room_grid(picture, render_room_grid(rooms, room, view_level), tiles, x, y);
  }
  return picture;
}

PixelImage tile_sheet_picture(const ScaledTiles& tiles) {
  constexpr int COLUMNS = 4;
  constexpr int PAD = 12;
  constexpr int LINE = LABEL_GLYPH_HEIGHT + 2;
  if (tiles.empty()) return {};
  const auto& catalogue = create_hardcoded_tile_definitions();
  const int tw = tiles.tile_width();
  const int th = tiles.tile_height();
  // Room for the widest and tallest tile (the fire: four pieces by two) and
  // the longest label.
  int max_columns = 1, max_rows = 1, label_width = 0;
  for (const Tile& tile : catalogue) {
    max_columns = std::max(max_columns, tile.chunk_columns());
    max_rows = std::max(max_rows, tile.chunk_rows());
    label_width = std::max({label_width, label_text_width(tile.name), label_text_width(tile.key)});
  }
  const int slot_width = std::max(max_columns * tw, label_width) + PAD;
  const int slot_height = max_rows * th + 2 * LINE + PAD + 4;
  const int rows = (static_cast<int>(catalogue.size()) + COLUMNS - 1) / COLUMNS;

  PixelImage picture(COLUMNS * slot_width + PAD, rows * slot_height + PAD, SHEET_BACKGROUND);
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    const Tile& tile = catalogue[i];
    const int index = static_cast<int>(i);
    const int x = PAD + index % COLUMNS * slot_width;
    const int y = PAD + index / COLUMNS * slot_height;
    for (int r = 0; r < tile.chunk_rows(); ++r)
      for (int c = 0; c < tile.chunk_columns(); ++c)
        if (const PixelImage* image = tiles.image(chunk_id(tile.key, r, c)))
          picture.draw(*image, x + c * tw, y + r * th);
    const int text_top = y + max_rows * th + 4;
    draw_label_text(picture, x, text_top, tile.name, LABEL_COLOUR);
    draw_label_text(picture, x, text_top + LINE, tile.key, LABEL_COLOUR);
  }
  return picture;
}

}  // namespace brakmoor
