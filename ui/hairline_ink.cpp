#include "ui/hairline_ink.hpp"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/pixel_target.hpp"

namespace brakmoor {

namespace {

// The dash pattern repeated from its start over at least `length` pixels.
QImage dash_row(const QList<qreal>& pattern, int period, QRgb ink, int length) {
  const int width = (length / period + 2) * period;
  QImage row(width, 1, QImage::Format_ARGB32_Premultiplied);
  row.fill(Qt::transparent);
  auto* pixels = reinterpret_cast<QRgb*>(row.bits());
  for (int start = 0; start < width; start += period) {
    int at = start;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
      const int dash = static_cast<int>(pattern[i]);
      if (i % 2 == 0) std::fill(pixels + at, pixels + at + dash, ink);
      at += dash;
    }
  }
  return row;
}

QImage as_column(const QImage& row) {
  QImage column(1, row.width(), QImage::Format_ARGB32_Premultiplied);
  const auto* pixels = reinterpret_cast<const QRgb*>(row.constBits());
  for (int y = 0; y < row.width(); ++y) *reinterpret_cast<QRgb*>(column.scanLine(y)) = pixels[y];
  return column;
}

int floor_mod(int value, int period) { return ((value % period) + period) % period; }

}  // namespace

std::optional<HairlineInk> HairlineInk::of(const QPen& pen) {
  if (pen.style() == Qt::NoPen || pen.widthF() > 1 || pen.brush().style() != Qt::SolidPattern) return std::nullopt;
  HairlineInk ink;
  ink.colour_ = pen.color();
  if (pen.style() == Qt::SolidLine) return ink;
  const QList<qreal> pattern = pen.dashPattern();
  if (pen.dashOffset() != 0 || pattern.isEmpty() || pattern.size() % 2 != 0) return std::nullopt;
  for (const qreal length : pattern) {
    if (length < 0 || length != std::floor(length)) return std::nullopt;
    ink.period_ += static_cast<int>(length);
  }
  constexpr int LONGEST_PERIOD = 256;
  if (ink.period_ == 0 || ink.period_ > LONGEST_PERIOD) return std::nullopt;
  ink.pattern_ = pattern;
  // Long enough for a canvas's width or height as a start.
  constexpr int FIRST_LENGTH = 2048;
  ink.across_ = dash_row(pattern, ink.period_, qPremultiply(ink.colour_.rgba()), FIRST_LENGTH);
  ink.down_ = as_column(ink.across_);
  return ink;
}

void HairlineInk::lay(QPainter& painter, const QRect& part, bool across, const PixelTarget* target) {
  if (part.isEmpty()) return;
  if (target != nullptr && colour_.alpha() != 255) target = nullptr;
  if (period_ == 0) {
    if (target != nullptr)
      target->fill(part, *fill_colour());
    else
      painter.fillRect(part, colour_);
    return;
  }
  // A view into the pattern from where the part starts in it: an image
  // copy, which Qt does in one call, where a texture fill of a tall column
  // is handed to worker threads line by line.
  const int length = across ? part.width() : part.height();
  const int offset = floor_mod(across ? part.left() : part.top(), period_);
  if (across_.width() < offset + length) {
    // Grown to twice the need, so that a growing outline makes it seldom.
    across_ = dash_row(pattern_, period_, qPremultiply(colour_.rgba()), 2 * (offset + length));
    down_ = as_column(across_);
  }
  const QImage view = across ? QImage(across_.constBits() + offset * 4, length, 1, across_.bytesPerLine(),
                                      across_.format())
                              : QImage(down_.constBits() + offset * down_.bytesPerLine(), 1, length,
                                      down_.bytesPerLine(), down_.format());
  if (target != nullptr)
    target->copy_inked(view, part.topLeft(), part);
  else
    painter.drawImage(part.topLeft(), view);
}

HairlineInk* HairlineInks::of(const QPen& pen) {
  for (auto& [known, ink] : inks_)
    if (known == pen) return ink ? &*ink : nullptr;
  constexpr std::size_t MANY_PENS = 64;
  if (inks_.size() >= MANY_PENS) inks_.clear();
  auto& [known, ink] = inks_.emplace_back(pen, HairlineInk::of(pen));
  return ink ? &*ink : nullptr;
}

}  // namespace brakmoor
