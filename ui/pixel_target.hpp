#pragma once
// The canvas's own copies of opaque tiles straight into the pixels it paints
// into. Qt's image drawer copies a clipped tile row by row, a call for each
// row (a one pixel column of a drag's outline across a tile of 86 rows is 86
// calls, and the same again for the half transparent preview over it), so a
// canvas that repaints thin strips spends its time in calls. The copies are
// taken only where they give exactly Qt's pixels: an opaque 32-bit tile onto
// a 32-bit image, at whole pixels, one image pixel to one device pixel.
//
// A preview tile drawn half transparent over an opaque tile is copied from
// one image of the two blended, made once by Qt's own drawer in the target's
// format, so its pixels are the ones the two drawings leave.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>

class QPainter;

namespace brakmoor {

class BandHelpers;

// One step of a batch of copies: the pixels of `image`, placed with its
// top-left corner at `top_left`, that lie in `part`; without an image,
// `part` filled with the opaque `colour`.
struct PixelCopy {
  const QImage* image = nullptr;
  QPoint top_left;
  QRect part;
  QRgb colour = 0;
};

class PixelTarget {
 public:
  // The image the painter paints into, when copies there are exact; otherwise none.
  static std::optional<PixelTarget> of(QPainter& painter);

  // Whether an image's pixels are opaque 32-bit ones, and whether it has
  // one pixel per device pixel: both, and the target can copy it.
  static bool opaque(const QImage& image) { return image.format() == QImage::Format_RGB32; }
  static bool whole_pixels(const QImage& image) { return image.devicePixelRatio() == 1; }

  // Whether `area` (in the painter's coordinates) lies wholly where the painter may paint.
  bool covers(const QRect& area) const;

  // Copies the pixels of `image`, placed with its top-left corner at
  // `top_left`, that lie in `part` (both in the painter's coordinates).
  void copy(const QImage& image, QPoint top_left, const QRect& part) const;

  // Fills `part` with an opaque colour, as Qt's fill of it does.
  void fill(const QRect& part, QRgb colour) const;
  // Copies the pixels of `image`, placed at `top_left`, in `part` that are
  // not wholly transparent, when each of its pixels is wholly opaque or
  // wholly transparent (a dash pattern of an opaque pen): what Qt's drawing
  // of it leaves.
  void copy_inked(const QImage& image, QPoint top_left, const QRect& part) const;

  // Does the copies in their order, each inside `area`. A large area's
  // rows are shared among the threads of `helpers` (none: all here), a band
  // of rows each: a whole window's tiles are more than one processor's
  // writes to memory can carry in a frame.
  void copy_all(std::span<const PixelCopy> copies, const QRect& area, BandHelpers* helpers) const;

  QImage::Format format() const { return format_; }

 private:
  void copy_band(std::span<const PixelCopy> copies, const QRect& band) const;

  // Where `image` placed at `top_left` meets `part`, in the target's
  // pixels; empty when nowhere.
  struct Span {
    const uchar* source = nullptr;
    qsizetype source_line = 0;
    uchar* target = nullptr;
    int width = 0;
    int height = 0;
  };
  Span span_of(const QImage& image, QPoint top_left, const QRect& part) const;
  Span span_of(const QRect& part) const;

  uchar* bits_ = nullptr;
  qsizetype line_ = 0;  // bytes from one row of the image to the next
  QRect bounds_;  // the image's pixels
  QImage::Format format_ = QImage::Format_Invalid;
  bool prefetch_ = false;  // whether rows are asked for before they are written
  QPoint offset_;  // the painter's coordinates to the image's
  QRegion allowed_;  // where the painter may paint, in the image's coordinates
};

// Preview tiles blended half transparent over opaque tiles, kept by the two
// images they come from and the format they are made for.
class FadedBlends {
 public:
  // `over` drawn at half opacity on `under`, in `format`: the same pixels
  // as drawing `under` and then `over` at half opacity into an image of
  // that format.
  // The blend stays until the next `clear` or `keep_few`.
  const QImage& of(const QImage& under, const QImage& over, QImage::Format format);
  // Forgets every blend (the tiles were made again).
  void clear() { blends_.clear(); }
  // Forgets them when there are many: called before a paint, never
  // during one, which keeps the blends it copies.
  void keep_few();

 private:
  struct Key {
    qint64 under;
    qint64 over;
    QImage::Format format;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const {
      return std::hash<qint64>()(key.under * 1000003 + key.over) ^ static_cast<std::size_t>(key.format);
    }
  };
  std::unordered_map<Key, QImage, KeyHash> blends_;
};

// The opacity the canvas draws a preview tile at.
inline constexpr double FADED_OPACITY = 0.5;

}  // namespace brakmoor
