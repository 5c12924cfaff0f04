/*
 * Paints room grids and catalogue tiles into pixel images: a single room, a pyramid-shaped map of
 * the rooms, and a labelled sheet of tiles. The single picture and the map draw chunks through the
 * same grid painter. One slot calculation places the rooms for painting, numbering and hit
 * testing, so callers must pass the same tiles and gap to each or the boxes will not agree. A
 * separate search follows copy objects backwards to find which rooms draw a changed one.
 */
#include "render/room_picture.hpp"

#include <algorithm>
#include <string>

#include "model/constants.hpp"
#include "render/label_font.hpp"
#include "model/object_kinds.hpp"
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
  // The general formula would put room 100 in row 10 at column 9 - 10 + 0 = -1, off the left edge.
  if (room == MAX_ROOMS) return {9, 10};
  int row = 0;
  while ((row + 1) * (row + 1) <= room) ++row;
  // Room 7 lies in row 2, since 4 <= 7 < 9, and its column is 9 - 2 + (7 - 4) = 10.
  return {9 - row + (room - row * row), row};
}

}  // namespace

void paint_room_grid(PixelImage& picture, const RoomGrid& grid, const ScaledTiles& tiles, int x,
                     int y) {
  static const ChunkId empty_id = chunk_id_of_key(EMPTY_TILE_ID);
  for (int row = 0; row < GRID_HEIGHT; ++row) {
    for (int column = 0; column < GRID_WIDTH; ++column) {
      const ChunkId id = grid.at(row, column);
      // Cells that no object covered are painted as the empty tile. A chunk without an image is
      // skipped, so whatever was in the picture stays there.
      if (const PixelImage* image = tiles.image(id == NO_CHUNK ? empty_id : id))
        picture.draw(*image, x + column * tiles.tile_width(), y + row * tiles.tile_height());
    }
  }
}

PixelImage room_picture(const RoomGrid& grid, const ScaledTiles& tiles) {
  PixelImage picture(GRID_WIDTH * tiles.tile_width(), GRID_HEIGHT * tiles.tile_height(),
                     CANVAS_BACKGROUND);
  paint_room_grid(picture, grid, tiles);
  return picture;
}

namespace {

constexpr Rgb NUMBER_BACKGROUND = opaque(0x000000);
constexpr int NUMBER_PADDING = 1;
constexpr int MAP_COLUMNS = 19;  // the widest row, rooms 81 to 99
constexpr int MAP_ROWS = 11;     // ten rows and room 100

}  // namespace

// The gap separates rooms but belongs to no box. With 2 x 2 pixel tiles and a gap of 4, room 7 in
// column 10, row 2 starts at x = 10 * 84 = 840, y = 2 * 54 = 108.
PixelBox map_room_box(int room, const ScaledTiles& tiles, int gap) {
  const int width = GRID_WIDTH * tiles.tile_width();
  const int height = GRID_HEIGHT * tiles.tile_height();
  const Slot slot = pyramid_slot(room);
  return {slot.column * (width + gap), slot.row * (height + gap), width, height};
}

PixelBox map_number_box(int room, const ScaledTiles& tiles, int gap) {
  const PixelBox box = map_room_box(room, tiles, gap);
  const int width = label_text_width(std::to_string(room)) + 2 * NUMBER_PADDING;
  const int height = LABEL_GLYPH_HEIGHT + 2 * NUMBER_PADDING;
  return {box.x, box.y, std::min(width, box.width), std::min(height, box.height)};
}

void paint_map_room(PixelImage& map, const Pyramid& rooms, int room, int view_level,
                    const ScaledTiles& tiles, int gap, bool numbers) {
  const PixelBox box = map_room_box(room, tiles, gap);
  // Clearing the box first lets a room be repainted on an existing map; old pixels would otherwise
  // show through where a chunk has no image.
  map.fill(box.x, box.y, box.width, box.height, CANVAS_BACKGROUND);
  paint_room_grid(map, render_room_grid(rooms, room, view_level), tiles, box.x, box.y);
  if (!numbers) return;
  const PixelBox label = map_number_box(room, tiles, gap);
  map.fill(label.x, label.y, label.width, label.height, NUMBER_BACKGROUND);
  // The label is cut at the room's edge on tiny tiles rather than drawn over its neighbours.
  PixelImage text(label.width - NUMBER_PADDING, label.height - NUMBER_PADDING, NUMBER_BACKGROUND);
  // The text image is smaller than the label by one padding and is drawn one padding in, so it
  // ends flush with the label's far edges.
  draw_label_text(text, 0, 0, std::to_string(room), LABEL_COLOUR);
  if (!text.empty()) map.draw(text, label.x + NUMBER_PADDING, label.y + NUMBER_PADDING);
}

PixelImage pyramid_map_picture(const Pyramid& rooms, int view_level, const ScaledTiles& tiles,
                               int gap, bool numbers) {
  const int room_width = GRID_WIDTH * tiles.tile_width();
  const int room_height = GRID_HEIGHT * tiles.tile_height();
  if (room_width < 1) return {};
  // There is one gap fewer than there are columns or rows, so the last box ends exactly at the
  // picture's edge.
  PixelImage picture(MAP_COLUMNS * room_width + (MAP_COLUMNS - 1) * gap,
                     MAP_ROWS * room_height + (MAP_ROWS - 1) * gap, SHEET_BACKGROUND);
  for (int room = 0; room <= MAX_ROOMS; ++room)
    paint_map_room(picture, rooms, room, view_level, tiles, gap, numbers);
  return picture;
}

// Points in a gap or beside the pyramid's narrower rows give nullopt.
std::optional<int> map_room_at(int x, int y, const ScaledTiles& tiles, int gap) {
  if (tiles.tile_width() < 1) return std::nullopt;
  for (int room = 0; room <= MAX_ROOMS; ++room)
    if (map_room_box(room, tiles, gap).contains(x, y)) return room;
  return std::nullopt;
}

// The result holds the valid changed rooms and those that reach them through copies, ascending and
// without duplicates. Depth is not counted here, so a room can be listed although its copy chain
// is longer than the rasteriser draws.
std::vector<int> rooms_drawing(const Pyramid& rooms, const std::vector<int>& changed) {
  std::vector<bool> drawing(MAX_ROOMS + 1, false);
  for (int room : changed)
    if (room >= 0 && room <= MAX_ROOMS) drawing[static_cast<std::size_t>(room)] = true;
  // Each round adds the rooms that copy a room already found; copies go only
  // so deep, and a round that adds nothing ends the search.
  for (bool grew = true; grew;) {
    grew = false;
    for (int room = 0; room <= MAX_ROOMS; ++room) {
      // A room is marked at most once, which makes the search end even when rooms copy each other
      // in a circle.
      if (drawing[static_cast<std::size_t>(room)]) continue;
      for (const RoomObject& object : rooms.objects(room)) {
        if (!is_copy(object) || !object.target_room) continue;
        const std::int32_t target = *object.target_room;
        if (target >= 0 && target <= MAX_ROOMS && drawing[static_cast<std::size_t>(target)]) {
          // Later rooms in the same round already see this mark. If 5 copies 3 and 9 copies 5, one
          // round finds both; a chain running to lower numbers needs more rounds.
          drawing[static_cast<std::size_t>(room)] = true;
          grew = true;
          break;
        }
      }
    }
  }
  std::vector<int> result;
  for (int room = 0; room <= MAX_ROOMS; ++room)
    if (drawing[static_cast<std::size_t>(room)]) result.push_back(room);
  return result;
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
  // The extra 4 is the space between tile and text that text_top adds below.
  const int slot_height = max_rows * th + 2 * LINE + PAD + 4;
  // Rounds up so a partly filled last row gets its space: 9 tiles give (9 + 3) / 4 = 3 rows.
  const int rows = (static_cast<int>(catalogue.size()) + COLUMNS - 1) / COLUMNS;

  // Slots carry their padding on the right and bottom, so one more PAD supplies the left and top
  // margins.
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
    // Measured from the tallest tile rather than this one, which keeps the labels of a row on one
    // line.
    const int text_top = y + max_rows * th + 4;
    draw_label_text(picture, x, text_top, tile.name, LABEL_COLOUR);
    draw_label_text(picture, x, text_top + LINE, tile.key, LABEL_COLOUR);
  }
  return picture;
}

}  // namespace brakmoor
