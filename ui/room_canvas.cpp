/*
 * Paints the room from layered cell grids and tile pixmaps, with canvas items between and over
 * them. show_cells and show_edges only store the new state and schedule a flush; damage_layers
 * turns the difference from the last compared state into rectangles to repaint, and paint_area
 * draws all layers within a given area. Until set_tiles has run the tile size is zero and no cell
 * is painted.
 */
#include "ui/room_canvas.hpp"

#include <QPainter>
#include <QRegion>
#include <algorithm>

#include "model/constants.hpp"

namespace brakmoor {

// The tags are taken in stacking order, because paint_area compares them with outline_tag_ to
// decide what lies over the preview. Members initialise in the order the class declares them, so
// that order counts too.
RoomCanvas::RoomCanvas(const QColor& background, QWidget* parent)
    : CanvasWidget(background, parent),
      grid_tag_(tag("grid")),
      highlight_tag_(tag("highlight")),
      handle_tag_(tag("handle")),
      outline_tag_(tag("preview_outline")),
      cursor_tag_(tag("cursor")) {}

void RoomCanvas::set_tiles(const TileImageCache& cache) {
  for (int id = 0; id < CHUNK_COUNT; ++id) {
    const QImage* image = cache.image(static_cast<ChunkId>(id));
    pixmaps_[static_cast<std::size_t>(id)] =
        image != nullptr ? QPixmap::fromImage(*image) : QPixmap();
  }
  tile_width_ = cache.tile_width();
  tile_height_ = cache.tile_height();
  // The grids may be unchanged while every tile is new, so comparing cells would find nothing to
  // repaint.
  damage_everything();
}

void RoomCanvas::show_cells(Layer layer, const RoomGrid& cells) {
  RoomGrid& held = layers_[index(layer)];
  if (held == cells) return;
  held = cells;
  schedule_flush();
}

void RoomCanvas::show_edges(std::vector<EdgeCell> edges) {
  if (edges == edges_) return;
  edges_ = std::move(edges);
  schedule_flush();
}

const QPixmap* RoomCanvas::pixmap(ChunkId id) const {
  // A tile the cache had no image for is held as a null pixmap and counts as absent, like an id
  // out of range.
  if (id < 0 || id >= CHUNK_COUNT || pixmaps_[static_cast<std::size_t>(id)].isNull())
    return nullptr;
  return &pixmaps_[static_cast<std::size_t>(id)];
}

void RoomCanvas::damage_layers(std::vector<QRect>& damage) {
  for (std::size_t layer = 0; layer < layers_.size(); ++layer) {
    if (layers_[layer] == shown_[layer]) continue;
    for (int row = 0; row < GRID_HEIGHT; ++row)
      for (int column = 0; column < GRID_WIDTH; ++column)
        if (layers_[layer].at(row, column) != shown_[layer].at(row, column))
          damage.emplace_back(column * tile_width_, row * tile_height_, tile_width_, tile_height_);
    shown_[layer] = layers_[layer];
  }
  if (edges_ != shown_edges_) {
    const auto damage_cell = [&](const EdgeCell& cell) {
      damage.emplace_back(cell.column * tile_width_, cell.row * tile_height_, tile_width_,
                          tile_height_);
    };
    // The lists are compared by position, and a differing entry damages both its new and its old
    // cell. With lists of 5 and 3 whose first 3 agree, only the last two cells are damaged.
    for (std::size_t i = 0; i < std::max(edges_.size(), shown_edges_.size()); ++i) {
      if (i < edges_.size() && i < shown_edges_.size() && edges_[i] == shown_edges_[i]) continue;
      if (i < edges_.size()) damage_cell(edges_[i]);
      if (i < shown_edges_.size()) damage_cell(shown_edges_[i]);
    }
    shown_edges_ = edges_;
  }
}

void RoomCanvas::paint_area(QPainter& painter, const QRect& area) {
  const QRect room(0, 0, GRID_WIDTH * tile_width_, GRID_HEIGHT * tile_height_);
  for (const QRect& bare : QRegion(area).subtracted(room)) painter.fillRect(bare, background());
  paint_cells(painter, area, Layer::room);
  painter.setOpacity(FADED_OPACITY);
  paint_cells(painter, area, Layer::dimmed);
  for (const EdgeCell& cell : edges_) {
    const QRect place(cell.column * tile_width_, cell.row * tile_height_, tile_width_,
                      tile_height_);
    if (const QPixmap* tile = pixmap(cell.chunk); tile != nullptr && place.intersects(area))
      painter.drawPixmap(place.topLeft(), *tile);
  }
  painter.setOpacity(1);
  // This relies on the items being ordered by their first tag: everything from the first match on
  // is painted after the preview's tiles.
  const auto over = std::find_if(items().begin(), items().end(),
                                 [this](const Item& item) { return item.tags[0] >= outline_tag_; });
  const auto split = static_cast<std::size_t>(over - items().begin());
  paint_items(painter, area, 0, split);
  painter.setOpacity(FADED_OPACITY);
  paint_cells(painter, area, Layer::preview);
  painter.setOpacity(1);
  paint_items(painter, area, split, items().size());
}

void RoomCanvas::paint_cells(QPainter& painter, const QRect& area, Layer layer) const {
  if (tile_width_ <= 0 || tile_height_ <= 0) return;
  // An area from x = -20 to 45 at 20-pixel tiles gives columns 0 to 2.
  const int first_column = std::max(0, area.left() / tile_width_);
  const int last_column = std::min(GRID_WIDTH - 1, area.right() / tile_width_);
  const int first_row = std::max(0, area.top() / tile_height_);
  const int last_row = std::min(GRID_HEIGHT - 1, area.bottom() / tile_height_);
  const RoomGrid& cells = layers_[index(layer)];
  for (int row = first_row; row <= last_row; ++row)
    for (int column = first_column; column <= last_column; ++column) {
      const QPoint corner(column * tile_width_, row * tile_height_);
      if (const QPixmap* tile = pixmap(cells.at(row, column)))
        painter.drawPixmap(corner, *tile);
      else if (layer == Layer::room)
        painter.fillRect(QRect(corner, QSize(tile_width_, tile_height_)), background());
    }
}

}  // namespace brakmoor
