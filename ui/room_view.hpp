#pragma once
// The room view: the room canvas framed by its two rulers, the tile images at
// the current tile size, and the resize debounce that fits the tiles to the
// canvas. It draws the current room of the document with the default screen
// under it, the grid overlay and the selection highlight.

#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "model/document.hpp"
#include "images/tile_images.hpp"
#include "render/rasteriser.hpp"
#include "ui/canvas_widget.hpp"
#include "ui/room_canvas.hpp"
#include "ui/event_hook.hpp"
#include "ui/one_shot_timer.hpp"
#include "rules/canvas_tools.hpp"
#include "rules/object_moves.hpp"

class QGridLayout;
class QScrollBar;

namespace brakmoor {

// The squares drawn on a selected object's resize handles, in pixels, and
// how far from a handle's centre a press still takes it.
inline constexpr int HANDLE_SIZE = 7;
inline constexpr int HANDLE_REACH = 6;

struct ViewOptions {
  bool grid_visible = false;
  bool coords_visible = true;
  int view_level = 1;  // 1 to 4
  // Draws what the view level hides, half transparent over the room.
  bool dim_other_levels = false;
  // Draws the facing edge of each neighbouring room, dimmed, one cell deep
  // around the room.
  bool neighbour_edges = false;
};

class RoomView {
 public:
  RoomView(const Document& document, std::unique_ptr<OneShotTimer> resize_timer);
  ~RoomView();
  RoomView(const RoomView&) = delete;
  RoomView& operator=(const RoomView&) = delete;

  // The canvas and its rulers in one container, owned by the caller's layout.
  QWidget* widget() const { return container_; }

  const ViewOptions& options() const { return options_; }
  // New options: places or removes the rulers and redraws the room.
  void set_options(const ViewOptions& options);

  // One full pass: tiles of the default screen and the current room, grid
  // overlay, selection highlight; a drawing's preview goes. The canvas
  // repaints only what differs from what it shows.
  void render_and_draw();
  // The same pass with `objects` in place of the current room's, and the
  // highlight on the selected ones among them: a move or a resize in progress.
  void render_preview(std::span<const RoomObject> objects, const ObjectSelection& selection);
  void draw_grid_overlay();
  void draw_highlight();
  // The resize handles of the one selected object (Select mode), or none.
  void set_handles_visible(bool visible);
  bool handles_visible() const { return handles_visible_; }
  // The rulers' labels at the current tile size.
  void draw_coordinates();
  // Restarts the resize debounce.
  void on_resize();
  // Fits the tiles to the canvas (the debounce's action); a zoomed view
  // keeps its tiles and scrolls within the new size.
  void perform_resize();
  void generate_all_tile_images();

  // Zoom: tiles `steps` steps wider (positive) or narrower about a point of
  // the canvas widget, so that the room under it stays under it; the
  // room then scrolls (scroll bars, the wheel, a middle-button drag) and
  // the rulers follow. Without a point, about the pointer when it is over
  // the canvas, else about the canvas's centre.
  void zoom_by(int steps, QPoint about);
  void zoom_by(int steps);
  // Back to the tiles that fit the room into the canvas, the default.
  void fit_room();
  bool zoomed() const { return zoom_width_.has_value(); }

  QScrollBar* horizontal_scroll_bar() const { return across_; }
  QScrollBar* vertical_scroll_bar() const { return down_; }

  // Takes away the preview of a drag (tiles and outline); the room stays.
  void clear_preview();
  // The dashed preview of a drag in progress, drawn over the room.
  void add_preview_line(QPointF from, QPointF to, const QPen& pen);
  void add_preview_rect(QPointF corner1, QPointF corner2, const QPen& pen);
  // The tiles of objects not yet in the room, half transparent, exactly where
  // they would be drawn.
  void add_preview_objects(std::span<const RoomObject> objects);
  // An outline around one cell over everything (the keyboard's cell
  // cursor), or none; a zoomed room scrolls to show the cell.
  void show_cell_outline(std::optional<Cell> cell);
  // The pixel position of a point given in cells.
  QPointF pixel_of(double column, double row) const;
  // The handle of `object` under a canvas pixel, or none.
  std::optional<Handle> handle_at(QPoint position, const RoomObject& object) const;

  // The cell under a canvas pixel, or none outside the room.
  std::optional<Cell> cell_at(QPoint position) const;

  RoomCanvas* canvas() const { return canvas_; }
  CanvasWidget* coords_top_canvas() const { return coords_top_; }
  CanvasWidget* coords_left_canvas() const { return coords_left_; }
  int tile_width() const { return tile_width_; }
  int tile_height() const { return tile_height_; }
  const TileImageCache& tile_cache() const { return tile_cache_; }

 private:
  void place_rulers();
  // New tiles, the room and the rulers drawn at them.
  void set_tile_width(int width);
  // The scroll bars' ranges for the room at its tiles in the canvas, and
  // the canvas and rulers shown from their values.
  void update_scrolling();
  void follow_scroll_bars();
  // Scrolls a zoomed room as little as shows all of `area` (in the room's pixels).
  void scroll_into_view(const QRect& area);
  // Cells around the room shown for the neighbours' edges: 1 or 0.
  int margin() const { return options_.neighbour_edges ? 1 : 0; }
  void draw_neighbour_edges();
  // The wheel (zoom with Ctrl, else scrolling) and the middle-button drag.
  bool on_canvas_event(QEvent* event);
  void draw_highlight_of(std::span<const RoomObject> objects, const ObjectSelection& selection);
  void add_outline(CanvasWidget::Item item);

  const Document& document_;
  ViewOptions options_;
  TileImageCache tile_cache_;
  int tile_width_ = 20;
  int tile_height_ = 24;
  bool handles_visible_ = false;
  std::unique_ptr<OneShotTimer> resize_job_;
  QPointer<EventHook> first_paint_hook_;  // until the canvas is first painted
  QPointer<EventHook> pan_hook_;
  std::optional<int> zoom_width_;   // none: the tiles fit the canvas
  int wheel_rest_ = 0;              // a wheel's turn short of a zoom step
  std::optional<QPoint> pan_from_;  // where a middle-button drag was pressed
  QPoint pan_origin_;
  QScrollBar* across_ = nullptr;
  QScrollBar* down_ = nullptr;
  QWidget* container_ = nullptr;
  QGridLayout* grid_ = nullptr;
  RoomCanvas* canvas_ = nullptr;
  CanvasWidget* coords_top_ = nullptr;
  CanvasWidget* coords_left_ = nullptr;
  Subscription subscription_;
};

}  // namespace brakmoor
