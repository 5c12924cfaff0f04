// Tile images on screens of pixel ratio 1.5 and 2: made at the screen's own
// pixels and drawn onto it pixel for pixel, so no piece is scaled twice.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "images/tile_images.hpp"

namespace brakmoor {
namespace {

TEST(TilePixelRatio, TilesAreMadeAtTheScreensPixelsAndDrawnUnscaled) {
  struct Case {
    double ratio;
    QSize device_size;  // of a 20 x 24 tile
  };
  for (const Case& c : {Case{1.0, {20, 24}}, Case{1.5, {30, 36}}, Case{2.0, {40, 48}}}) {
    SCOPED_TRACE(c.ratio);
    TileImageCache cache;
    cache.generate(20, 24, c.ratio);
    EXPECT_EQ(cache.tile_width(), 20);
    EXPECT_EQ(cache.tile_height(), 24);
    EXPECT_EQ(cache.device_pixel_ratio(), c.ratio);
    const QImage* bricks = cache.image("bricks_0_0");
    const QImage* wall = cache.image("wall_0_0");
    ASSERT_NE(bricks, nullptr);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(bricks->size(), c.device_size);
    EXPECT_EQ(bricks->devicePixelRatio(), c.ratio);
    EXPECT_EQ(bricks->deviceIndependentSize(), QSizeF(20, 24));

    // The pieces follow the same block rule as tiles of the device size.
    TileImageCache device_sized;
    device_sized.generate(c.device_size.width(), c.device_size.height());
    QImage unscaled = *bricks;
    unscaled.setDevicePixelRatio(1.0);
    EXPECT_EQ(unscaled, *device_sized.image("bricks_0_0"));

    // Two by two cells drawn at their logical corners land on whole device
    // pixels, each tile exactly as made.
    QImage screen(c.device_size * 2, QImage::Format_RGB32);
    screen.setDevicePixelRatio(c.ratio);
    screen.fill(Qt::magenta);
    {
      QPainter painter(&screen);
      painter.drawImage(QPoint(0, 0), *bricks);
      painter.drawImage(QPoint(20, 0), *wall);
      painter.drawImage(QPoint(0, 24), *wall);
      painter.drawImage(QPoint(20, 24), *bricks);
    }
    const int w = c.device_size.width();
    const int h = c.device_size.height();
    for (int y = 0; y < 2 * h; ++y) {
      for (int x = 0; x < 2 * w; ++x) {
        const bool bricks_cell = (x < w) == (y < h);
        const QImage* tile = bricks_cell ? bricks : wall;
        ASSERT_EQ(screen.pixel(x, y), tile->pixel(x % w, y % h))
            << "device pixel " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace brakmoor
