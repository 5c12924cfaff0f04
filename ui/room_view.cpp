// The room view: the render pass, grid overlay, highlight, rulers, ruler
// visibility, the resize debounce and the tile size rule.

#include <QAction>
#include <QComboBox>
#include <QFont>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QLabel>
#include <QPen>

#include "app/tile_map_editor.hpp"
#include "model/constants.hpp"
#include "render/room_render.hpp"
#include "ui/canvas_widget.hpp"
#include "ui/rules/ruler_rules.hpp"
#include "ui/rules/view_rules.hpp"

namespace brakmoor {

namespace {

constexpr const char* GRID_COLOR = "#484848";
constexpr const char* HIGHLIGHT_COLOR = "#FFD700";
constexpr int HIGHLIGHT_WIDTH = 2;
constexpr const char* RULER_TEXT_COLOR = "white";
constexpr const char* RULER_FONT_FAMILY = "Arial";
constexpr int RULER_FONT_SIZE = 8;

ChunkId empty_chunk() {
  static const ChunkId id = chunk_id_of_key(EMPTY_TILE_ID);
  return id;
}

}  // namespace

void TileMapEditor::render_and_draw() {
  draw_background();
  const int view_level = view_level_from_text(level_view().toStdString());
  const RoomGrid grid = render_room_grid(rooms_, current_room_id_, view_level);
  for (int row = 0; row < GRID_HEIGHT; ++row) {
    for (int column = 0; column < GRID_WIDTH; ++column) {
      ChunkId id = grid.at(row, column);
      if (id == NO_CHUNK) id = empty_chunk();
      // A piece missing from the cache leaves its cell undrawn.
      if (const QImage* image = tile_cache_.image(id))
        canvas_->add_image(QPoint(column * tile_width_, row * tile_height_), image);
    }
  }
  draw_grid_overlay();
  draw_highlight();
}

void TileMapEditor::draw_background() { canvas_->delete_all(); }

void TileMapEditor::draw_grid_overlay() {
  if (!grid_visible()) return;
  const CanvasWidget::Tags tags{canvas_->tag("grid"), CanvasWidget::NO_TAG};
  const QPen pen{QColor(GRID_COLOR), 1};
  const double width = GRID_WIDTH * tile_width_;
  const double height = GRID_HEIGHT * tile_height_;
  for (int column = 0; column <= GRID_WIDTH; ++column) {
    const double x = column * tile_width_;
    canvas_->add_line({x, 0}, {x, height}, pen, tags);
  }
  for (int row = 0; row <= GRID_HEIGHT; ++row) {
    const double y = row * tile_height_;
    canvas_->add_line({0, y}, {width, y}, pen, tags);
  }
}

void TileMapEditor::draw_highlight() {
  const CanvasWidget::Tag highlight = canvas_->tag("highlight");
  canvas_->delete_tag(highlight);
  if (!selected_object_index_) return;
  const auto objects = rooms_.objects(current_room_id_);
  const int index = *selected_object_index_;
  if (index < 0 || static_cast<std::size_t>(index) >= objects.size()) return;
  const std::optional<CellBox> box = get_bbox(objects[static_cast<std::size_t>(index)]);
  if (!box) return;
  canvas_->add_rect(QPointF(box->x1 * tile_width_, box->y1 * tile_height_),
                    QPointF(box->x2 * tile_width_, box->y2 * tile_height_),
                    QPen(QColor(HIGHLIGHT_COLOR), HIGHLIGHT_WIDTH), Qt::NoBrush,
                    {highlight, CanvasWidget::NO_TAG});
}

void TileMapEditor::draw_coordinates() {
  coords_top_canvas_->delete_all();
  coords_left_canvas_->delete_all();
  const QFont font(RULER_FONT_FAMILY, RULER_FONT_SIZE);
  const QColor colour(RULER_TEXT_COLOR);
  const double middle = COORDS_BAR_SIZE / 2.0;
  // On small tiles the labels are thinned out so that they never run together.
  const QFontMetricsF metrics(font, coords_top_canvas_);
  const double gap = metrics.horizontalAdvance(QLatin1Char(' '));
  const auto text_width = [&](int n) { return metrics.horizontalAdvance(QString::number(n)); };
  const auto text_height = [&](int) { return metrics.height(); };
  for (const int n : ruler_numbers(tile_width_, GRID_WIDTH, text_width, gap))
    coords_top_canvas_->add_text({(n - 1) * tile_width_ + tile_width_ / 2.0, middle},
                                 QString::number(n), font, colour);
  for (const int n : ruler_numbers(tile_height_, GRID_HEIGHT, text_height, gap))
    coords_left_canvas_->add_text({middle, (n - 1) * tile_height_ + tile_height_ / 2.0},
                                  QString::number(n), font, colour);
}

void TileMapEditor::update_ui_visibility() {
  if (coords_visible()) {
    canvas_grid_->addWidget(coords_top_canvas_, 0, 1);
    canvas_grid_->addWidget(coords_left_canvas_, 1, 0);
    coords_top_canvas_->show();
    coords_left_canvas_->show();
    draw_coordinates();
  } else {
    // The freed space goes to the room canvas, whose size change runs
    // through the resize debounce like any other.
    canvas_grid_->removeWidget(coords_top_canvas_);
    canvas_grid_->removeWidget(coords_left_canvas_);
    coords_top_canvas_->hide();
    coords_left_canvas_->hide();
  }
  render_and_draw();
}

void TileMapEditor::on_resize() {
  resize_job_->cancel();
  resize_job_->start(RESIZE_DEBOUNCE_MS);
}

void TileMapEditor::perform_resize() {
  const std::optional<int> new_width = tile_width_for_canvas(canvas_->width(), canvas_->height());
  if (!new_width || *new_width == tile_width_) return;
  tile_width_ = *new_width;
  tile_height_ = tile_height_for_width(tile_width_);
  generate_all_tile_images();
  render_and_draw();
  draw_coordinates();
}

void TileMapEditor::generate_all_tile_images() {
  // The canvas refers to the cached images; drop its items before they go.
  canvas_->delete_all();
  tile_cache_.generate(tile_width_, tile_height_);
}

}  // namespace brakmoor
