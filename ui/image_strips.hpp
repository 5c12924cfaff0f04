#pragma once
// Rows of opaque images side by side (a room's tiles), kept composed as one
// image per row. Copying a row of pixels 40 tiles long at once is several
// times quicker than copying its 40 tiles one by one, so a canvas paints
// its tiles from these strips. A strip is composed again only where an
// image in it changed: each image is known by its cache key, which changes
// whenever its pixels are made anew.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <vector>

namespace brakmoor {

class ImageStrips {
 public:
  // Whether the image can be part of a strip: opaque, at one pixel per
  // device pixel, so that copying it into a strip and the strip onto the
  // canvas gives the pixels that drawing it there gives.
  static bool fits(const QImage& image);
  // Whether `next` placed at `next_at` continues a strip that ends with
  // `last` placed at `last_at`: right beside it, as tall, of the same format.
  static bool continues(QPoint last_at, const QImage& last, QPoint next_at, const QImage& next);

  // The strip of `images` placed side by side from `at`, composed anew where
  // they differ from the last strip asked for at that place.
  const QImage& strip(QPoint at, const std::vector<const QImage*>& images);

  // After a paint of `painted`: forgets the strips within it that it did
  // not ask for, as their rows are gone.
  void drop_unused_within(const QRect& painted);

 private:
  struct Strip {
    QPoint at;
    std::vector<qint64> keys;  // of the images, in order
    QImage image;
    bool used = false;
  };
  std::vector<Strip> strips_;
  std::size_t next_ = 0;  // where the next strip asked for is looked for first
};

}  // namespace brakmoor
