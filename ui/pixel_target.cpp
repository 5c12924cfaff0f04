#include "ui/pixel_target.hpp"

#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "ui/band_helpers.hpp"

namespace brakmoor {

namespace {

// Rows of a large window lie far apart in memory and mostly outside the
// processor's caches, and the processor does not fetch the next ones by
// itself: there, each row's lines are asked for this many rows before they
// are written. A target the caches hold gains nothing by it.
constexpr int PREFETCH_ROWS = 8;

// Larger than the last-level cache of most processors (what the system
// reports of it cannot be relied on in a virtual machine).
bool beyond_caches(qsizetype bytes) {
  constexpr qsizetype CACHED = 16 * 1024 * 1024;
  return bytes > CACHED;
}

// The row loops below are made twice, for processors with 256-bit moves
// and for the others, and the program picks one when it starts: a whole
// window's rows wait on their writes to memory, and a wide move carries
// twice the pixels of a narrow one through each write the processor holds
// open.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define WIDE_MOVES __attribute__((target_clones("avx2", "default")))
#else
#define WIDE_MOVES
#endif

// Runs of bytes moved as one value, at any address.
using Bytes32 = uchar __attribute__((vector_size(32), aligned(1)));
using Bytes16 = uchar __attribute__((vector_size(16), aligned(1)));

[[gnu::always_inline]] inline void move32(uchar* target, const uchar* source) {
  *reinterpret_cast<Bytes32*>(target) = *reinterpret_cast<const Bytes32*>(source);
}

// Copies one row of `width` pixels (`bytes` long), 32 bytes a move. A
// tile's row is short (up to 256 pixels in a large window), and a call of
// memcpy for each of them was most of a whole canvas's paint.
[[gnu::always_inline]] inline void copy_pixels(uchar* target, const uchar* source, int width, std::size_t bytes) {
  if (width >= 8 && width <= 256) {
    std::size_t at = 0;
    for (; at + 32 <= bytes; at += 32) move32(target + at, source + at);
    // The last pixels, as one more move that overlaps the one before.
    if (at < bytes) move32(target + bytes - 32, source + bytes - 32);
    return;
  }
  if (width >= 4 && width < 8) {
    *reinterpret_cast<Bytes16*>(target) = *reinterpret_cast<const Bytes16*>(source);
    *reinterpret_cast<Bytes16*>(target + bytes - 16) = *reinterpret_cast<const Bytes16*>(source + bytes - 16);
    return;
  }
  if (width < 4) {
    for (int column = 0; column < width; ++column)
      reinterpret_cast<quint32*>(target)[column] = reinterpret_cast<const quint32*>(source)[column];
    return;
  }
  std::memcpy(target, source, bytes);
}

WIDE_MOVES void copy_rows(const uchar* source, qsizetype source_line, uchar* target, qsizetype target_line,
                          int width, int height, bool prefetch) {
  const std::size_t bytes = static_cast<std::size_t>(width) * 4;
  int row = 0;
  if (prefetch)
    for (; row + PREFETCH_ROWS < height; ++row, source += source_line, target += target_line) {
      uchar* ahead = target + PREFETCH_ROWS * target_line;
      for (std::size_t at = 0; at < bytes; at += 64) __builtin_prefetch(ahead + at, 1);
      __builtin_prefetch(ahead + bytes - 1, 1);
      copy_pixels(target, source, width, bytes);
    }
  for (; row < height; ++row, source += source_line, target += target_line) copy_pixels(target, source, width, bytes);
}

// Fills rows of `width` pixels with `colour`, 32 bytes a move.
WIDE_MOVES void fill_rows(uchar* target, qsizetype target_line, QRgb colour, int width, int height) {
  using Eight = quint32 __attribute__((vector_size(32)));
  const Eight pixels = {colour, colour, colour, colour, colour, colour, colour, colour};
  const auto* eight = reinterpret_cast<const uchar*>(&pixels);
  const std::size_t bytes = static_cast<std::size_t>(width) * 4;
  for (int row = 0; row < height; ++row, target += target_line) {
    if (width < 8) {
      std::fill_n(reinterpret_cast<quint32*>(target), width, colour);
      continue;
    }
    std::size_t at = 0;
    for (; at + 32 <= bytes; at += 32) move32(target + at, eight);
    if (at < bytes) move32(target + bytes - 32, eight);
  }
}

bool is_target_format(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

std::optional<PixelTarget> PixelTarget::of(QPainter& painter) {
  QPaintEngine* engine = painter.paintEngine();
  if (engine == nullptr || engine->type() != QPaintEngine::Raster) return std::nullopt;
  QPaintDevice* device = engine->paintDevice();
  if (device == nullptr || device->devType() != QInternal::Image) return std::nullopt;
  auto* image = static_cast<QImage*>(device);
  // Writing into an image that shares its pixels would copy them first, and
  // the painter would go on painting into the old ones.
  if (!is_target_format(image->format()) || image->devicePixelRatio() != 1 || !image->isDetached())
    return std::nullopt;
  const QTransform transform = painter.deviceTransform();
  if (transform.type() > QTransform::TxTranslate || transform.dx() != std::floor(transform.dx()) ||
      transform.dy() != std::floor(transform.dy()))
    return std::nullopt;
  PixelTarget target;
  target.bits_ = image->bits();
  target.line_ = image->bytesPerLine();
  target.bounds_ = image->rect();
  target.format_ = image->format();
  target.prefetch_ = beyond_caches(image->sizeInBytes());
  target.offset_ = QPoint(static_cast<int>(transform.dx()), static_cast<int>(transform.dy()));
  const QRegion clip = engine->systemClip();
  target.allowed_ = clip.isEmpty() ? QRegion(image->rect()) : clip.intersected(image->rect());
  return target;
}

bool PixelTarget::covers(const QRect& area) const {
  const QRect on_image = area.translated(offset_);
  return allowed_.intersected(on_image) == QRegion(on_image);
}

PixelTarget::Span PixelTarget::span_of(const QRect& part) const {
  const QRect on_image = part.translated(offset_) & bounds_;
  if (on_image.isEmpty()) return {};
  return {nullptr, 0, bits_ + on_image.top() * line_ + on_image.left() * 4, on_image.width(), on_image.height()};
}

PixelTarget::Span PixelTarget::span_of(const QImage& image, QPoint top_left, const QRect& part) const {
  // The part of the image inside `part` and inside the target, in the target's pixels.
  const int left = std::max({top_left.x(), part.left()}) + offset_.x();
  const int top = std::max({top_left.y(), part.top()}) + offset_.y();
  const int right = std::min({top_left.x() + image.width() - 1, part.right()}) + offset_.x();
  const int bottom = std::min({top_left.y() + image.height() - 1, part.bottom()}) + offset_.y();
  const int first_column = std::max(left, bounds_.left());
  const int first_row = std::max(top, bounds_.top());
  const int width = std::min(right, bounds_.right()) - first_column + 1;
  const int height = std::min(bottom, bounds_.bottom()) - first_row + 1;
  if (width <= 0 || height <= 0) return {};
  const qsizetype source_line = image.bytesPerLine();
  const uchar* source = image.constBits() + (first_row - offset_.y() - top_left.y()) * source_line +
                        (first_column - offset_.x() - top_left.x()) * 4;
  return {source, source_line, bits_ + first_row * line_ + first_column * 4, width, height};
}

void PixelTarget::copy(const QImage& image, QPoint top_left, const QRect& part) const {
  const Span span = span_of(image, top_left, part);
  if (span.width <= 0) return;
  copy_rows(span.source, span.source_line, span.target, line_, span.width, span.height, prefetch_);
}

void PixelTarget::fill(const QRect& part, QRgb colour) const {
  const Span span = span_of(part);
  fill_rows(span.target, line_, colour, span.width, span.height);
}

void PixelTarget::copy_band(std::span<const PixelCopy> copies, const QRect& band) const {
  for (const PixelCopy& each : copies) {
    const QRect part = each.part & band;
    if (part.isEmpty()) continue;
    if (each.image != nullptr)
      copy(*each.image, each.top_left, part);
    else
      fill(part, each.colour);
  }
}

void PixelTarget::copy_all(std::span<const PixelCopy> copies, const QRect& area, BandHelpers* helpers) const {
  // Below about a megabyte of pixels, waking another thread costs more than
  // it saves (a drag repaints thin strips); a band is never thinner than this.
  constexpr qsizetype SHARED_PIXELS = 256 * 1024;
  constexpr int BAND_ROWS = 32;
  const qsizetype pixels = static_cast<qsizetype>(area.width()) * area.height();
  const int bands =
      helpers != nullptr && pixels >= SHARED_PIXELS ? std::min(helpers->count() + 1, area.height() / BAND_ROWS) : 1;
  if (bands <= 1) {
    copy_band(copies, area);
    return;
  }
  helpers->run(bands, [&](int i) {
    const int top = area.top() + area.height() * i / bands;
    const int bottom = area.top() + area.height() * (i + 1) / bands - 1;
    copy_band(copies, QRect(QPoint(area.left(), top), QPoint(area.right(), bottom)));
  });
}

void PixelTarget::copy_inked(const QImage& image, QPoint top_left, const QRect& part) const {
  const Span span = span_of(image, top_left, part);
  const uchar* source = span.source;
  uchar* target = span.target;
  for (int row = 0; row < span.height; ++row, source += span.source_line, target += line_) {
    const auto* from = reinterpret_cast<const quint32*>(source);
    auto* to = reinterpret_cast<quint32*>(target);
    for (int column = 0; column < span.width; ++column)
      if (qAlpha(from[column]) != 0) to[column] = from[column];
  }
}

const QImage& FadedBlends::of(const QImage& under, const QImage& over, QImage::Format format) {
  const Key key{under.cacheKey(), over.cacheKey(), format};
  if (const auto found = blends_.find(key); found != blends_.end()) return found->second;
  QImage blend = under.convertToFormat(format);
  {
    QPainter painter(&blend);
    painter.setOpacity(FADED_OPACITY);
    painter.drawImage(0, 0, over);
  }
  return blends_.emplace(key, std::move(blend)).first->second;
}

void FadedBlends::keep_few() {
  // A drag's preview meets a few dozen tiles of the room; a new tile size
  // or a long session of other tiles starts the blends afresh.
  constexpr std::size_t MANY_BLENDS = 256;
  if (blends_.size() >= MANY_BLENDS) blends_.clear();
}

}  // namespace brakmoor
