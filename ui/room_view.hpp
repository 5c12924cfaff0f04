#pragma once
// The room view: the room canvas framed by its two rulers, the tile images at
// the current tile size, and the resize debounce that fits the tiles to the
// canvas. It draws the current room of the document with the default screen
// under it, the grid overlay and the selection highlight.

#include <QPointF>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "model/document.hpp"
#include "render/images/tile_images.hpp"
#include "ui/canvas_widget.hpp"
#include "ui/one_shot_timer.hpp"
#include "ui/rules/canvas_tools.hpp"

class QGridLayout;

namespace brakmoor {

struct ViewOptions {
  bool grid_visible = false;
  bool coords_visible = true;
  int view_level = 1;  // 1 to 4
};

class RoomView {
 public:
  RoomView(const Document& document, std::unique_ptr<OneShotTimer> resize_timer);
  RoomView(const RoomView&) = delete;
  RoomView& operator=(const RoomView&) = delete;

  // The canvas and its rulers in one container, owned by the caller's layout.
  QWidget* widget() const { return container_; }

  const ViewOptions& options() const { return options_; }
  // New options: places or removes the rulers and redraws the room.
  void set_options(const ViewOptions& options);

  // One full pass: tiles of the default screen and the current room, grid
  // overlay, selection highlight.
  void render_and_draw();
  void draw_grid_overlay();
  void draw_highlight();
  // The rulers' labels at the current tile size.
  void draw_coordinates();
  // Restarts the resize debounce.
  void on_resize();
  // Fits the tiles to the canvas (the debounce's action).
  void perform_resize();
  void generate_all_tile_images();

  // The dashed preview of a drag in progress, drawn over the room.
  void add_preview_line(QPointF from, QPointF to, const QPen& pen);
  void add_preview_rect(QPointF corner1, QPointF corner2, const QPen& pen);

  // The cell under a canvas pixel, or none outside the room.
  std::optional<Cell> cell_at(QPoint position) const;

  CanvasWidget* canvas() const { return canvas_; }
  CanvasWidget* coords_top_canvas() const { return coords_top_; }
  CanvasWidget* coords_left_canvas() const { return coords_left_; }
  int tile_width() const { return tile_width_; }
  int tile_height() const { return tile_height_; }
  const TileImageCache& tile_cache() const { return tile_cache_; }

 private:
  void place_rulers();

  const Document& document_;
  ViewOptions options_;
  TileImageCache tile_cache_;
  int tile_width_ = 20;
  int tile_height_ = 24;
  std::unique_ptr<OneShotTimer> resize_job_;
  QWidget* container_ = nullptr;
  QGridLayout* grid_ = nullptr;
  CanvasWidget* canvas_ = nullptr;
  CanvasWidget* coords_top_ = nullptr;
  CanvasWidget* coords_left_ = nullptr;
};

}  // namespace brakmoor
