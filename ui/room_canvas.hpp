#pragma once
// The room canvas: the room's cells painted from tile pixmaps at the screen's
// pixel ratio, and over them the canvas items of the room view (the grid
// overlay, the highlight, the resize handles, a drag's outline).
//
// The view hands over whole grids of cells; the canvas keeps the grids it
// last showed and asks Qt to repaint only the cells that differ, so a pass
// that changes one wall repaints that wall's cells, and a drag repaints the
// cells its preview gains or loses.

#include <QPixmap>
#include <array>
#include <vector>

#include "images/tile_images.hpp"
#include "render/rasteriser.hpp"
#include "ui/canvas_widget.hpp"

namespace brakmoor {

// The opacity of a tile drawn half transparent (a preview, a hidden level).
inline constexpr double FADED_OPACITY = 0.5;

class RoomCanvas : public CanvasWidget {
  Q_OBJECT

 public:
  // The grids of cells the canvas paints, bottom first: the room's tiles;
  // those the view level hides, faded over them; the tiles of a drawing in
  // progress, faded over the grid overlay, the highlight and the handles.
  enum class Layer { room, dimmed, preview };

  explicit RoomCanvas(const QColor& background, QWidget* parent = nullptr);

  // Takes the tiles (their size and pixel ratio) from the cache and paints
  // everything anew.
  void set_tiles(const TileImageCache& cache);
  // What the cells of a layer show; NO_CHUNK leaves a cell of a faded layer
  // bare, and paints the background in a cell of the room.
  void show_cells(Layer layer, const RoomGrid& cells);
  const RoomGrid& cells(Layer layer) const { return layers_[index(layer)]; }

  // A cell of a neighbouring room drawn faded just outside the room, at a
  // column or row of -1 or one past the room's last.
  struct EdgeCell {
    int column = 0;
    int row = 0;
    ChunkId chunk = NO_CHUNK;
    bool operator==(const EdgeCell&) const = default;
  };
  void show_edges(std::vector<EdgeCell> edges);
  const std::vector<EdgeCell>& edges() const { return edges_; }

  // The tags of the canvas items, bottom first; those from `outline_tag`
  // on are drawn over the preview's tiles.
  Tag grid_tag() const { return grid_tag_; }
  Tag highlight_tag() const { return highlight_tag_; }
  Tag handle_tag() const { return handle_tag_; }
  Tag outline_tag() const { return outline_tag_; }
  Tag cursor_tag() const { return cursor_tag_; }

 protected:
  void paint_area(QPainter& painter, const QRect& area) override;
  void damage_layers(std::vector<QRect>& damage) override;

 private:
  static std::size_t index(Layer layer) { return static_cast<std::size_t>(layer); }
  void paint_cells(QPainter& painter, const QRect& area, Layer layer) const;
  const QPixmap* pixmap(ChunkId id) const;

  std::array<QPixmap, CHUNK_COUNT> pixmaps_;
  int tile_width_ = 0;
  int tile_height_ = 0;
  std::array<RoomGrid, 3> layers_;
  std::array<RoomGrid, 3> shown_;  // as the last comparison left them
  std::vector<EdgeCell> edges_;
  std::vector<EdgeCell> shown_edges_;
  Tag grid_tag_;
  Tag highlight_tag_;
  Tag handle_tag_;
  Tag outline_tag_;
  Tag cursor_tag_;
};

}  // namespace brakmoor
