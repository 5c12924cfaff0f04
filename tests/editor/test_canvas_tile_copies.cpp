// The canvas copies opaque tiles, and preview tiles blended with the tile
// under them, straight into the image it paints into. What it leaves must
// be exactly what Qt's own drawing of the same items leaves, in the formats
// of a window's pixels (an X server's premultiplied window and a plain one),
// wherever the canvas sits in the image and whatever part it repaints.

#include <QPainter>
#include <QRandomGenerator>
#include <QRegion>
#include <functional>
#include <initializer_list>

#include "editor_fixture.hpp"
#include "ui/canvas_widget.hpp"

namespace brakmoor::testing {
namespace {

constexpr QSize CANVAS(100, 70);
constexpr QSize TILE(16, 18);
const QColor GROUND(34, 34, 34);

QImage noise(QSize size, QImage::Format format, quint32 seed) {
  QImage image(size, format);
  QRandomGenerator random(seed);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) {
      const QRgb colour = random.generate();
      image.setPixel(x, y, format == QImage::Format_RGB32 ? (colour | 0xff000000u) : qPremultiply(colour));
    }
  return image;
}

// One drawing of the scene: the canvas's, or the same through Qt's drawer.
struct Scene {
  int columns = 5;
  int rows = 3;
  std::vector<QImage> tiles;  // 15 opaque tiles, laid in turn over the room's cells
  QImage preview = noise(TILE, QImage::Format_RGB32, 91);
  QImage see_through = noise(TILE, QImage::Format_ARGB32_Premultiplied, 92);
  QImage cover = noise(TILE, QImage::Format_RGB32, 93);
  QImage wide = noise(QSize(83, 7), QImage::Format_RGB32, 94);  // rows longer than a tile's
  QImage broad = noise(QSize(300, 5), QImage::Format_RGB32, 95);  // rows longer than a large window's tiles'
  QRect room;

  explicit Scene(int columns_ = 5, int rows_ = 3)
      : columns(columns_), rows(rows_), room(0, 0, columns_ * TILE.width(), rows_ * TILE.height()) {
    for (quint32 i = 0; i < 15; ++i) tiles.push_back(noise(TILE, QImage::Format_RGB32, i + 1));
  }
  QPoint cell(int column, int row) const { return {column * TILE.width(), row * TILE.height()}; }

  // Calls `image(top_left, image, faded)` and `box(corner, corner)` in drawing order.
  void draw(const std::function<void(QPoint, const QImage&, bool)>& image,
            const std::function<void(QPointF, QPointF)>& box) const {
    for (int i = 0; i < columns * rows; ++i) image(cell(i % columns, i / columns), tiles[static_cast<std::size_t>(i % 15)], false);
    image(cell(1, 1), preview, true);                     // right over a tile
    image(cell(2, 1) + QPoint(4, 3), preview, true);      // across four tiles
    image(cell(3, 2), see_through, true);                 // with an alpha channel
    image(cell(4, 0), cover, false);                      // an opaque tile over a tile...
    image(cell(4, 0), preview, true);                     // ...and a preview over both
    image(QPoint(86, 40), preview, true);                 // half over the ground
    image(QPoint(9, 58), wide, false);                    // over the ground below the room
    box(QPointF(2 * TILE.width() + 2, 2), QPointF(2 * TILE.width() + 9, 12));  // a filled box over a tile...
    image(cell(2, 0), preview, true);                     // ...and a preview over both
    // In a large room, previews across the rows where a shared paint's bands meet.
    if (rows > 15) image(cell(20, 15) + QPoint(3, 2), broad, false);
    for (const int row : {10, 21, 31})
      if (row < rows) {
        image(cell(9, row), preview, true);
        image(cell(7, row) + QPoint(5, 11), preview, true);
      }
  }
  void add_to(CanvasWidget& canvas) const {
    draw([&](QPoint at, const QImage& tile, bool faded) {
           faded ? canvas.add_faded_image(at, &tile) : canvas.add_image(at, &tile);
         },
         [&](QPointF a, QPointF b) { canvas.add_rect(a, b, Qt::NoPen, QColor(200, 40, 90)); });
    canvas.set_opaque_area(room);
  }
  // The scene drawn by Qt into `image` with the canvas's top-left corner at
  // `offset`, over each rectangle of `region` by itself, as the canvas paints.
  void paint_by_qt(QImage& image, QPoint offset, const QRegion& region) const {
    QPainter painter(&image);
    painter.translate(offset);
    for (const QRect& rect : region) {
      painter.setClipRect(rect);
      painter.setOpacity(1);
      for (const QRect& bare : QRegion(rect).subtracted(room)) painter.fillRect(bare, GROUND);
      draw(
          [&](QPoint at, const QImage& tile, bool faded) {
            painter.setOpacity(faded ? 0.5 : 1.0);
            painter.drawImage(at, tile);
          },
          [&](QPointF a, QPointF b) {
            painter.setOpacity(1);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(200, 40, 90));
            painter.drawRect(QRectF(a, b).normalized());
          });
    }
  }
};

using Parts = std::vector<std::pair<const char*, QRegion>>;

// The canvas rendered in both window formats, at each offset, over each
// part, holds exactly the pixels Qt's drawing of the scene leaves.
void expect_qts_pixels(CanvasWidget& canvas, const Scene& scene, QSize size, std::initializer_list<QPoint> offsets,
                       const Parts& parts) {
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
    for (const QPoint offset : offsets)
      for (const auto& [name, region] : parts) {
        SCOPED_TRACE(std::string(name) + (format == QImage::Format_RGB32 ? ", RGB32" : ", premultiplied") +
                     " at " + std::to_string(offset.x()) + "," + std::to_string(offset.y()));
        QImage ours(size + QSize(8, 8), format);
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

// The canvas rendered in both window formats over `region` holds the
// pixels of the same canvas rendered into an image of non-premultiplied
// pixels, where it leaves every item to Qt's drawer (opaque items only, so
// that the formats compare exactly).
void expect_qts_drawer_pixels(CanvasWidget& canvas, QSize size, const QRegion& region) {
  QImage qts(size, QImage::Format_ARGB32);
  qts.fill(Qt::white);
  canvas.render(&qts, QPoint(), region, QWidget::RenderFlags());
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
    QImage ours(size, format);
    ours.fill(Qt::white);
    canvas.render(&ours, QPoint(), region, QWidget::RenderFlags());
    EXPECT_TRUE(ours.convertToFormat(QImage::Format_RGB32) == qts.convertToFormat(QImage::Format_RGB32))
        << (format == QImage::Format_RGB32 ? "RGB32" : "premultiplied");
  }
}

TEST(CanvasTileCopies, TilesAndBlendedPreviewsAreQtsOwnPixels) {
  test_app();
  const Scene scene;
  CanvasWidget canvas(GROUND);
  canvas.resize(CANVAS);
  scene.add_to(canvas);
  expect_qts_pixels(canvas, scene, CANVAS, {QPoint(0, 0), QPoint(3, 1), QPoint(1, 7)},
                    {
                        {"all of it", QRegion(QRect(QPoint(0, 0), CANVAS))},
                        {"a column of pixels", QRegion(QRect(37, 0, 1, CANVAS.height()))},
                        {"a row of pixels", QRegion(QRect(0, 21, CANVAS.width(), 1))},
                        {"pieces", QRegion(QRect(5, 4, 30, 9)) + QRect(60, 30, 33, 30) + QRect(20, 40, 1, 20)},
                    });
}

// In a window larger than the processor's caches the rows are fetched
// ahead of their copies; the pixels stay the same.
TEST(CanvasTileCopies, TheSameInAWindowLargerThanTheCaches) {
  test_app();
  const Scene scene;
  CanvasWidget canvas(GROUND);
  canvas.resize(CANVAS);
  scene.add_to(canvas);
  for (const QRegion& region : {QRegion(QRect(QPoint(0, 0), CANVAS)), QRegion(QRect(37, 0, 1, CANVAS.height()))}) {
    QImage ours(2200, 2200, QImage::Format_ARGB32_Premultiplied);
    ASSERT_GT(ours.sizeInBytes(), 16 * 1024 * 1024);
    ours.fill(Qt::white);
    QImage qts = ours.copy();
    const QPoint offset(1901, 2107);
    canvas.render(&ours, offset, region, QWidget::RenderFlags());
    scene.paint_by_qt(qts, offset - region.boundingRect().topLeft(), region);
    EXPECT_TRUE(ours == qts);
  }
}

// A paint of a whole large window shares its rows among threads, a band
// each; the pixels are the same, where the bands meet too.
TEST(CanvasTileCopies, ALargePaintSharedAmongThreadsLeavesQtsOwnPixels) {
  test_app();
  const Scene scene(80, 40);
  const QSize size(1400, 760);  // past the size a paint is shared at
  CanvasWidget canvas(GROUND);
  canvas.resize(size);
  scene.add_to(canvas);
  expect_qts_pixels(canvas, scene, size, {QPoint(0, 0), QPoint(3, 1)},
                    {
                        {"all of it", QRegion(QRect(QPoint(0, 0), size))},
                        {"a large piece and a small one", QRegion(QRect(3, 5, 1390, 700)) + QRect(20, 720, 30, 20)},
                    });
}

// Lines and outlines of opaque pens are inked straight into the pixels too:
// the same pixels as the canvas painted into an image it leaves to Qt's
// drawer (one of non-premultiplied pixels), for solid and dashed pens, over
// tiles and over the ground.
TEST(CanvasTileCopies, OpaqueLinesInkTheSamePixelsAsQtsDrawer) {
  test_app();
  const Scene scene;
  CanvasWidget canvas(GROUND);
  canvas.resize(CANVAS);
  for (int i = 0; i < 15; ++i) canvas.add_image(scene.cell(i % 5, i / 5), &scene.tiles[static_cast<std::size_t>(i)]);
  canvas.set_opaque_area(scene.room);
  QPen dashed(QColor(255, 255, 255), 1);
  dashed.setDashPattern({4, 4});
  QPen dash_dot(QColor(250, 200, 0), 1);
  dash_dot.setDashPattern({3, 1, 1, 1});
  canvas.add_rect({3, 5}, {93, 61}, dashed, Qt::NoBrush);
  canvas.add_rect({70, 50}, {11, 2}, dash_dot, Qt::NoBrush);
  canvas.add_line({0, 30}, {99, 30}, QPen(QColor(72, 72, 72), 1));
  canvas.add_line({41, 69}, {41, 0}, dashed);
  canvas.add_line({55, 3}, {55, 66}, QPen(QColor(255, 0, 0, 128), 1));  // see-through: left to Qt
  for (const QRegion& region : {QRegion(QRect(QPoint(0, 0), CANVAS)), QRegion(QRect(41, 0, 1, 70)) + QRect(0, 28, 60, 4)})
    expect_qts_drawer_pixels(canvas, CANVAS, region);
}

// A grid of solid lines over a large room is filled by the threads that
// share the paint, in its place among the tiles; a dashed line after it,
// and the tiles after that, are painted as before.
TEST(CanvasTileCopies, TheGridOfALargeSharedPaintIsInkedInItsPlace) {
  test_app();
  const Scene scene(80, 40);
  const QSize size(1400, 760);
  CanvasWidget canvas(GROUND);
  canvas.resize(size);
  for (int i = 0; i < 80 * 40; ++i)
    canvas.add_image(scene.cell(i % 80, i / 80), &scene.tiles[static_cast<std::size_t>(i % 15)]);
  canvas.set_opaque_area(scene.room);
  const QPen grid(QColor(72, 72, 72), 1);
  for (int column = 0; column <= 80; column += 3)
    canvas.add_line({column * 16.0, 0}, {column * 16.0, 720}, grid);
  for (int row = 0; row <= 40; row += 3) canvas.add_line({0, row * 18.0}, {1280, row * 18.0}, grid);
  QPen dashed(QColor(255, 255, 255), 1);
  dashed.setDashPattern({4, 4});
  canvas.add_rect({30, 40}, {1300, 600}, dashed, Qt::NoBrush);
  for (int i = 0; i < 40; ++i) canvas.add_image(scene.cell(i, 20), &scene.tiles[static_cast<std::size_t>(i % 7)]);
  expect_qts_drawer_pixels(canvas, size, QRegion(QRect(QPoint(0, 0), size)));
}

// The blends are made again when a tile under a preview changes its pixels.
TEST(CanvasTileCopies, AChangedTileIsBlendedAnew) {
  test_app();
  Scene scene;
  CanvasWidget canvas(GROUND);
  canvas.resize(CANVAS);
  scene.add_to(canvas);
  QImage ours(CANVAS, QImage::Format_ARGB32_Premultiplied);
  canvas.render(&ours, QPoint(), QRegion(QRect(QPoint(0, 0), CANVAS)), QWidget::RenderFlags());
  scene.tiles[6].fill(QColor(10, 200, 30));  // the tile under the first preview, in place
  canvas.damage_everything();
  canvas.render(&ours, QPoint(), QRegion(QRect(QPoint(0, 0), CANVAS)), QWidget::RenderFlags());
  QImage qts(CANVAS, QImage::Format_ARGB32_Premultiplied);
  scene.paint_by_qt(qts, QPoint(), QRegion(QRect(QPoint(0, 0), CANVAS)));
  EXPECT_EQ(ours, qts);
}

}  // namespace
}  // namespace brakmoor::testing
