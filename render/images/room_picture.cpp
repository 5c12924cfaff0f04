/*
 * Paints cached tile images into new RGB32 pictures. paint_room_grid is the shared step:
 * room_picture calls it once at the top-left corner, and pyramid_map_picture calls it for each
 * room at an offset taken from pyramid_slot. tile_sheet_picture walks the catalogue instead,
 * measuring every tile and label before it sizes the sheet. Sizes come from the cache, so it has
 * to be generated first.
 */
#include "render/images/room_picture.hpp"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "model/constants.hpp"
#include "render/room_render.hpp"

namespace brakmoor {
namespace {

const QColor CANVAS_BACKGROUND("#222222");
const QColor SHEET_BACKGROUND("#333333");

// Room n's place in the selector's layout, in rooms from the top-left of a
// 19-room-wide pyramid: row L holds rooms L*L to L*L + 2L, centred, and room
// 100 stands alone beneath room 90.
QPoint pyramid_slot(int room) {
  // Taken as an ordinary room, 100 would open row 10 at column 9 - 10 = -1, outside the picture.
  if (room == MAX_ROOMS) return {9, 10};
  int row = 0;
  while ((row + 1) * (row + 1) <= room) ++row;
  // Row L starts 9 - L slots in. Room 90 is in row 9, as 81 <= 90 < 100, and lands at (0 + 9, 9),
  // right above room 100.
  return {9 - row + (room - row * row), row};
}

}  // namespace

void paint_room_grid(QPainter& painter, const RoomGrid& grid, const TileImageCache& tiles,
                     QPoint origin) {
  // The key is looked up on the first call only, and the id reused for later grids.
  static const ChunkId empty_id = chunk_id_of_key(EMPTY_TILE_ID);
  for (int row = 0; row < GRID_HEIGHT; ++row) {
    for (int column = 0; column < GRID_WIDTH; ++column) {
      const ChunkId id = grid.at(row, column);
      if (const QImage* image = tiles.image(id == NO_CHUNK ? empty_id : id))
        painter.drawImage(origin + QPoint(column * tiles.tile_width(), row * tiles.tile_height()),
                          *image);
    }
  }
}

QImage room_picture(const RoomGrid& grid, const TileImageCache& tiles) {
  QImage picture(GRID_WIDTH * tiles.tile_width(), GRID_HEIGHT * tiles.tile_height(),
                 QImage::Format_RGB32);
  // The picture is null when a side is 0, as with an empty cache, or when its memory cannot be
  // had; a QPainter cannot draw on it.
  if (picture.isNull()) return picture;
  picture.fill(CANVAS_BACKGROUND);
  QPainter painter(&picture);
  paint_room_grid(painter, grid, tiles);
  return picture;
}

QImage pyramid_map_picture(const Pyramid& rooms, int view_level, const TileImageCache& tiles,
                           int gap) {
  const int room_width = GRID_WIDTH * tiles.tile_width();
  const int room_height = GRID_HEIGHT * tiles.tile_height();
  constexpr int COLUMNS = 19;  // the widest row, rooms 81 to 99
  constexpr int ROWS = 11;     // ten rows and room 100
  // Gaps lie only between rooms, so 19 columns have 18. With 16-pixel tiles and a gap of 4, the
  // width is 19 * 640 + 18 * 4 = 12232.
  QImage picture(COLUMNS * room_width + (COLUMNS - 1) * gap, ROWS * room_height + (ROWS - 1) * gap,
                 QImage::Format_RGB32);
  if (picture.isNull()) return picture;
  picture.fill(SHEET_BACKGROUND);
  QPainter painter(&picture);
  for (int room = 0; room <= MAX_ROOMS; ++room) {
    const QPoint slot = pyramid_slot(room);
    const QPoint origin(slot.x() * (room_width + gap), slot.y() * (room_height + gap));
    // Backs the room first, so that a cell without an image shows the canvas colour, and the sheet
    // colour is left to the gaps and unused slots.
    painter.fillRect(QRect(origin, QSize(room_width, room_height)), CANVAS_BACKGROUND);
    paint_room_grid(painter, render_room_grid(rooms, room, view_level), tiles, origin);
  }
  return picture;
}

QImage tile_sheet_picture(const TileImageCache& tiles) {
  constexpr int COLUMNS = 4;
  constexpr int PAD = 12;
  const auto& catalogue = create_hardcoded_tile_definitions();
  const int tw = tiles.tile_width();
  const int th = tiles.tile_height();
  if (tiles.empty()) return {};
  // Room for the widest and tallest tile (the fire: four pieces by two).
  int max_columns = 1, max_rows = 1;
  for (const Tile& tile : catalogue) {
    max_columns = std::max(max_columns, tile.chunk_columns());
    max_rows = std::max(max_rows, tile.chunk_rows());
  }
  QFont font("Arial");
  font.setPixelSize(13);
  const QFontMetrics metrics(font);
  int label_width = 0;
  for (const Tile& tile : catalogue)
    label_width = std::max({label_width, metrics.horizontalAdvance(QString::fromStdString(tile.name)),
                            metrics.horizontalAdvance(QString::fromStdString(tile.key))});
  const int slot_width = std::max(max_columns * tw, label_width) + PAD;
  const int line = metrics.height();
  // From the top: the pieces, 4 pixels, a line each for name and key, then the padding.
  const int slot_height = max_rows * th + 2 * line + PAD + 4;
  // Rounds up, so that a part-filled last row counts: 31 tiles would need (31 + 3) / 4 = 8 rows.
  const int rows = (static_cast<int>(catalogue.size()) + COLUMNS - 1) / COLUMNS;

  QImage picture(COLUMNS * slot_width + PAD, rows * slot_height + PAD, QImage::Format_RGB32);
  picture.fill(SHEET_BACKGROUND);
  QPainter painter(&picture);
  painter.setFont(font);
  painter.setPen(Qt::white);
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    const Tile& tile = catalogue[i];
    const int index = static_cast<int>(i);
    // Fills row by row: index 6 goes to column 6 % 4 = 2 of row 6 / 4 = 1.
    const QPoint origin(PAD + index % COLUMNS * slot_width, PAD + index / COLUMNS * slot_height);
    for (int r = 0; r < tile.chunk_rows(); ++r)
      for (int c = 0; c < tile.chunk_columns(); ++c)
        if (const QImage* image = tiles.image(chunk_id(tile.key, r, c)))
          painter.drawImage(origin + QPoint(c * tw, r * th), *image);
    // Measured from the tallest tile, not this one, so that labels line up across a row.
    const int text_top = origin.y() + max_rows * th + 4;
    painter.drawText(QRect(origin.x(), text_top, slot_width - PAD, line), Qt::AlignLeft,
                     QString::fromStdString(tile.name));
    painter.drawText(QRect(origin.x(), text_top + line, slot_width - PAD, line), Qt::AlignLeft,
                     QString::fromStdString(tile.key));
  }
  return picture;
}

}  // namespace brakmoor
