#include "ui/pixel_target.hpp"

#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

// Copies one row of `width` pixels (`bytes` long). A tile's row is short,
// and a call of memcpy for each of them was most of a whole canvas's paint.
inline void copy_pixels(uchar* target, const uchar* source, int width, std::size_t bytes) {
#ifdef __SSE2__
  if (width >= 4 && width <= 64) {
    std::size_t at = 0;
    for (; at + 16 <= bytes; at += 16)
      _mm_storeu_si128(reinterpret_cast<__m128i*>(target + at),
                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + at)));
    if (at < bytes)  // the last pixels, as one more copy that overlaps the one before
      _mm_storeu_si128(reinterpret_cast<__m128i*>(target + bytes - 16),
                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + bytes - 16)));
    return;
  }
#endif
  if (width < 4) {
    for (int column = 0; column < width; ++column)
      reinterpret_cast<quint32*>(target)[column] = reinterpret_cast<const quint32*>(source)[column];
    return;
  }
  std::memcpy(target, source, bytes);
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
  const uchar* source = span.source;
  const qsizetype source_line = span.source_line;
  uchar* target = span.target;
  const int width = span.width;
  const int height = span.height;
  const qsizetype target_line = line_;
  const std::size_t bytes = static_cast<std::size_t>(width) * 4;
  // Rows as long as a tile's are copied without a call each.
  const auto copy_row = [&] { copy_pixels(target, source, width, bytes); };
  int row = 0;
  if (prefetch_)
    for (; row + PREFETCH_ROWS < height; ++row, source += source_line, target += target_line) {
      uchar* ahead = target + PREFETCH_ROWS * target_line;
      for (std::size_t at = 0; at < bytes; at += 64) __builtin_prefetch(ahead + at, 1);
      __builtin_prefetch(ahead + bytes - 1, 1);
      copy_row();
    }
  for (; row < height; ++row, source += source_line, target += target_line) copy_row();
}

void PixelTarget::fill(const QRect& part, QRgb colour) const {
  const Span span = span_of(part);
  uchar* target = span.target;
  for (int row = 0; row < span.height; ++row, target += line_)
    std::fill_n(reinterpret_cast<quint32*>(target), span.width, colour);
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
  // A drag's preview meets a few dozen tiles of the room; a new tile size
  // or a long session of other tiles starts the blends afresh.
  constexpr std::size_t MANY_BLENDS = 256;
  if (blends_.size() >= MANY_BLENDS) blends_.clear();
  QImage blend = under.convertToFormat(format);
  {
    QPainter painter(&blend);
    painter.setOpacity(FADED_OPACITY);
    painter.drawImage(0, 0, over);
  }
  return blends_.emplace(key, std::move(blend)).first->second;
}

}  // namespace brakmoor
