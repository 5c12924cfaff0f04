// The room canvas paints its cells from tile pixmaps and its items over
// them, one rectangle of the damage at a time. What it leaves must be
// exactly what Qt's drawing of the whole scene leaves, layer after layer,
// in the formats of a window's pixels (an X server's premultiplied window
// and a plain one), wherever the canvas sits in the image and whatever part
// of it is repainted.

#include <QPainter>
#include <QRandomGenerator>
#include <QRegion>
#include <initializer_list>

#include "editor_fixture.hpp"
#include "model/constants.hpp"
#include "ui/room_canvas.hpp"

namespace brakmoor::testing {
namespace {

constexpr int TILE_WIDTH = 16;
constexpr int TILE_HEIGHT = 18;
// Room of 640 x 450, and the ground right of and below it.
constexpr QSize CANVAS(GRID_WIDTH* TILE_WIDTH + 23, GRID_HEIGHT* TILE_HEIGHT + 17);
const QColor GROUND(34, 34, 34);

// A room canvas showing every kind of thing it paints, and the same scene
// drawn by Qt's painter, layer after layer, with nothing left out.
struct Scene {
  TileImageCache tiles;
  std::array<RoomGrid, 3> layers;
  std::vector<CanvasWidget::Item> grid_lines;
  std::vector<CanvasWidget::Item> highlight;
  std::vector<CanvasWidget::Item> handles;
  std::vector<CanvasWidget::Item> outline;

  explicit Scene(quint32 seed) {
    tiles.generate(TILE_WIDTH, TILE_HEIGHT);
    QRandomGenerator random(seed);
    const auto chunk = [&] { return static_cast<ChunkId>(random.bounded(CHUNK_COUNT)); };
    for (ChunkId& cell : layers[0].cells) cell = random.bounded(20) == 0 ? NO_CHUNK : chunk();
    for (ChunkId& cell : layers[1].cells) cell = random.bounded(8) == 0 ? chunk() : NO_CHUNK;
    for (int row = 5; row < 12; ++row)
      for (int column = 3; column < 14; ++column) layers[2].at(row, column) = chunk();
    const QPen grid(QColor(72, 72, 72), 1);
    for (int column = 0; column <= GRID_WIDTH; column += 3)
      grid_lines.push_back(CanvasWidget::line_item({column * 16.0, 0}, {column * 16.0, 450}, grid));
    for (int row = 0; row <= GRID_HEIGHT; row += 4)
      grid_lines.push_back(CanvasWidget::line_item({0, row * 18.0}, {640, row * 18.0}, grid));
    highlight.push_back(CanvasWidget::rect_item({48, 90}, {96, 162}, QPen(QColor("#FFD700"), 2)));
    for (const QPointF centre : {QPointF(48, 90), QPointF(96, 162)})
      handles.push_back(CanvasWidget::rect_item(centre - QPointF(3.5, 3.5),
                                                centre + QPointF(3.5, 3.5), QPen(Qt::black, 1),
                                                QColor("#FFD700")));
    QPen dashed(Qt::white, 1);
    dashed.setDashPattern({4, 4});
    outline.push_back(CanvasWidget::rect_item({211, 190}, {57, 95},
                                              dashed));  // pressed at its bottom right corner
    QPen yellow(Qt::yellow, 1);
    yellow.setDashPattern({4, 4});
    outline.push_back(
        CanvasWidget::line_item({300, 20}, {420, 200}, yellow));  // a triangle's slanting side
  }

  void show_on(RoomCanvas& canvas) const {
    canvas.set_tiles(tiles);
    canvas.show_cells(RoomCanvas::Layer::room, layers[0]);
    canvas.show_cells(RoomCanvas::Layer::dimmed, layers[1]);
    canvas.show_cells(RoomCanvas::Layer::preview, layers[2]);
    // Given top layer first: the canvas keeps its layers' order.
    canvas.replace_tagged(canvas.outline_tag(), outline);
    canvas.replace_tagged(canvas.handle_tag(), handles);
    canvas.replace_tagged(canvas.highlight_tag(), highlight);
    canvas.replace_tagged(canvas.grid_tag(), grid_lines);
  }

  static void draw(QPainter& painter, const CanvasWidget::Item& item) {
    painter.setPen(item.style.pen);
    painter.setBrush(item.style.brush);
    if (item.kind == CanvasWidget::ItemKind::line) {
      painter.drawLine(item.p1, item.p2);
    } else if (item.style.pen.style() == Qt::SolidLine) {
      painter.drawRect(QRectF(item.p1, item.p2).normalized());
    } else {
      // A dashed outline: two sides from each corner.
      const QPointF a = item.p1, b = item.p2;
      painter.drawLine(a, QPointF(b.x(), a.y()));
      painter.drawLine(a, QPointF(a.x(), b.y()));
      painter.drawLine(b, QPointF(a.x(), b.y()));
      painter.drawLine(b, QPointF(b.x(), a.y()));
    }
  }
  void draw_cells(QPainter& painter, const RoomGrid& cells, bool room) const {
    for (int row = 0; row < GRID_HEIGHT; ++row)
      for (int column = 0; column < GRID_WIDTH; ++column) {
        const QPoint corner(column * TILE_WIDTH, row * TILE_HEIGHT);
        if (const QImage* tile = tiles.image(cells.at(row, column)))
          painter.drawImage(corner, *tile);
        else if (room)
          painter.fillRect(QRect(corner, QSize(TILE_WIDTH, TILE_HEIGHT)), GROUND);
      }
  }
  // The scene drawn by Qt into `image` with the canvas's top-left corner at
  // `offset`, over each rectangle of `region` by itself.
  void paint_by_qt(QImage& image, QPoint offset, const QRegion& region) const {
    QPainter painter(&image);
    painter.translate(offset);
    for (const QRect& rect : region) {
      painter.setClipRect(rect);
      painter.fillRect(rect, GROUND);
      painter.setOpacity(1);
      draw_cells(painter, layers[0], true);
      painter.setOpacity(0.5);
      draw_cells(painter, layers[1], false);
      painter.setOpacity(1);
      for (const auto* items : {&grid_lines, &highlight, &handles})
        for (const CanvasWidget::Item& item : *items) draw(painter, item);
      painter.setOpacity(0.5);
      draw_cells(painter, layers[2], false);
      painter.setOpacity(1);
      for (const CanvasWidget::Item& item : outline) draw(painter, item);
    }
  }
};

using Parts = std::vector<std::pair<const char*, QRegion>>;

// The canvas rendered in both window formats, at each offset, over each
// part, holds exactly the pixels Qt's drawing of the scene leaves.
void expect_qts_pixels(RoomCanvas& canvas, const Scene& scene,
                       std::initializer_list<QPoint> offsets, const Parts& parts) {
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
    for (const QPoint offset : offsets)
      for (const auto& [name, region] : parts) {
        SCOPED_TRACE(std::string(name) +
                     (format == QImage::Format_RGB32 ? ", RGB32" : ", premultiplied") + " at " +
                     std::to_string(offset.x()) + "," + std::to_string(offset.y()));
        QImage ours(CANVAS + QSize(8, 8), format);
        ours.fill(Qt::white);
        QImage qts = ours.copy();
        canvas.render(&ours, offset, region, QWidget::RenderFlags());
        // render() puts the region's top-left corner at the offset.
        const QPoint origin = offset - region.boundingRect().topLeft();
        scene.paint_by_qt(qts, origin, region);
        const auto first_difference = [&] {
          for (int y = 0; y < ours.height(); ++y)
            for (int x = 0; x < ours.width(); ++x)
              if (ours.pixel(x, y) != qts.pixel(x, y))
                return std::to_string(x - origin.x()) + "," + std::to_string(y - origin.y());
          return std::string("none");
        };
        ASSERT_TRUE(ours == qts) << "first different pixel of the canvas at " << first_difference();
      }
}

TEST(RoomCanvasPaint, EveryLayerInItsOrderIsQtsOwnDrawingOverAnyPart) {
  test_app();
  const Scene scene(7);
  RoomCanvas canvas(GROUND);
  canvas.resize(CANVAS);
  scene.show_on(canvas);
  expect_qts_pixels(canvas, scene, {QPoint(0, 0), QPoint(3, 1)},
                    {
                        {"all of it", QRegion(QRect(QPoint(0, 0), CANVAS))},
                        {"a column of pixels", QRegion(QRect(37, 0, 1, CANVAS.height()))},
                        {"a row of pixels", QRegion(QRect(0, 93, CANVAS.width(), 1))},
                        {"pieces across cells and the ground",
                         QRegion(QRect(5, 4, 30, 9)) + QRect(60, 30, 33, 30) +
                             QRect(20, 140, 1, 20) + QRect(600, 430, 60, 30)},
                    });
}

// Any rectangles of damage, wherever they fall, paint what a whole paint does.
TEST(RoomCanvasPaint, RandomPartsPaintWhatTheWholePaintLeaves) {
  test_app();
  for (const quint32 seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    const Scene scene(seed);
    RoomCanvas canvas(GROUND);
    canvas.resize(CANVAS);
    scene.show_on(canvas);
    QImage whole(CANVAS, QImage::Format_ARGB32_Premultiplied);
    canvas.render(&whole, QPoint(), QRegion(QRect(QPoint(0, 0), CANVAS)), QWidget::RenderFlags());
    QRandomGenerator random(seed * 31);
    QImage pieced = whole.copy();
    pieced.fill(Qt::magenta);
    // Pieces that cover the canvas between them, painted in turn.
    for (int y = 0; y < CANVAS.height();) {
      const int height = 1 + random.bounded(40);
      for (int x = 0; x < CANVAS.width();) {
        const int width = 1 + random.bounded(90);
        const QRect piece = QRect(x, y, width, height) & QRect(QPoint(0, 0), CANVAS);
        canvas.render(&pieced, piece.topLeft(), QRegion(piece), QWidget::RenderFlags());
        x += width;
      }
      y += height;
    }
    EXPECT_TRUE(pieced == whole);
  }
}

// A cell that changes is painted from its new tile, and a tile size that
// changes paints every cell at the new size.
TEST(RoomCanvasPaint, ChangedCellsAndANewTileSizeArePaintedAnew) {
  test_app();
  Scene scene(11);
  RoomCanvas canvas(GROUND);
  canvas.resize(CANVAS);
  scene.show_on(canvas);
  QImage ours(CANVAS, QImage::Format_ARGB32_Premultiplied);
  canvas.render(&ours, QPoint(), QRegion(QRect(QPoint(0, 0), CANVAS)), QWidget::RenderFlags());
  scene.layers[0].at(6, 5) = 3;
  scene.layers[2].at(6, 5) = NO_CHUNK;
  scene.layers[1].at(20, 30) = 7;
  canvas.show_cells(RoomCanvas::Layer::room, scene.layers[0]);
  canvas.show_cells(RoomCanvas::Layer::dimmed, scene.layers[1]);
  canvas.show_cells(RoomCanvas::Layer::preview, scene.layers[2]);
  canvas.render(&ours, QPoint(), QRegion(QRect(QPoint(0, 0), CANVAS)), QWidget::RenderFlags());
  QImage qts(CANVAS, QImage::Format_ARGB32_Premultiplied);
  scene.paint_by_qt(qts, QPoint(), QRegion(QRect(QPoint(0, 0), CANVAS)));
  EXPECT_EQ(ours, qts);

  TileImageCache smaller;
  smaller.generate(TILE_WIDTH / 2, TILE_HEIGHT / 2);
  canvas.set_tiles(smaller);
  canvas.render(&ours, QPoint(), QRegion(QRect(QPoint(0, 0), CANVAS)), QWidget::RenderFlags());
  const QImage cell =
      ours.copy(QRect(5 * TILE_WIDTH / 2, 6 * TILE_HEIGHT / 2, TILE_WIDTH / 2, TILE_HEIGHT / 2));
  EXPECT_EQ(cell.convertToFormat(QImage::Format_RGB32),
            smaller.image(3)->convertToFormat(QImage::Format_RGB32));
}

}  // namespace
}  // namespace brakmoor::testing
