#pragma once
// A one pixel pen laid along rows and columns of pixels by fills and image
// copies instead of Qt's line drawer, which lays a line pixel by pixel and
// is many times slower: the grid, outlines and the dashed outline of a drag
// are such lines. A dash pattern of whole pixels is laid from the canvas's
// origin, so the dashes of a moving outline stand still along its sides.

#include <QColor>
#include <QImage>
#include <QPen>
#include <QRect>
#include <deque>
#include <optional>
#include <utility>

class QPainter;

namespace brakmoor {

class PixelTarget;

class HairlineInk {
 public:
  // The ink of a pen, or nothing when the pen is not a one pixel line of a
  // plain colour, solid or dashed in whole pixels.
  static std::optional<HairlineInk> of(const QPen& pen);

  // Inks the pixels of `part`, a row (across) or a column of pixels; an
  // opaque ink straight into the target's pixels when there is one.
  void lay(QPainter& painter, const QRect& part, bool across, const PixelTarget* target = nullptr);
  // The colour a solid opaque ink fills its pixels with; none for other inks.
  std::optional<QRgb> fill_colour() const {
    if (period_ != 0 || colour_.alpha() != 255) return std::nullopt;
    return colour_.rgba();
  }

 private:
  QColor colour_;
  // The dash pattern, one period and as much more as the longest line laid
  // so far, as a row and as a column; none for a solid pen.
  QImage across_;
  QImage down_;
  QList<qreal> pattern_;
  int period_ = 0;
};

// The inks of the pens a canvas draws with (few: the grid's, the
// highlight's, a drag's).
class HairlineInks {
 public:
  // The pen's ink, or null; valid until the next call.
  HairlineInk* of(const QPen& pen);

 private:
  std::deque<std::pair<QPen, std::optional<HairlineInk>>> inks_;
};

}  // namespace brakmoor
