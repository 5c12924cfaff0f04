/*
 * Composes side-by-side images of equal height into one cached image per row. A caller groups
 * neighbours with fits and continues, asks strip for the composed row, and calls
 * drop_unused_within after the paint, which relies on the used flags that strip has set. The
 * reference strip returns points into a vector, so it must not be kept past the next call.
 */
#include "ui/image_strips.hpp"

#include <QPainter>
#include <optional>

namespace brakmoor {

bool ImageStrips::fits(const QImage& image) {
  return !image.isNull() && !image.hasAlphaChannel() && image.devicePixelRatio() == 1.0;
}

// Only `next` goes through fits here, so the first image of a run needs its own check.
bool ImageStrips::continues(QPoint last_at, const QImage& last, QPoint next_at, const QImage& next) {
  return fits(next) && next_at.y() == last_at.y() && next_at.x() == last_at.x() + last.width() &&
         next.height() == last.height() && next.format() == last.format();
}

const QImage& ImageStrips::strip(QPoint at, const std::vector<const QImage*>& images) {
  int width = 0;
  for (const QImage* image : images) width += image->width();
  const int height = images.front()->height();
  // Strips are asked for in the order they were last time.
  auto same_place = [&](const Strip& s) {
    return s.at == at && s.image.width() == width && s.image.height() == height &&
           s.image.format() == images.front()->format() && s.keys.size() == images.size();
  };
  Strip* found = nullptr;
  // Starts at next_ and wraps round: with 3 strips and next_ at 2, the order is 2, 0, 1.
  for (std::size_t k = 0; k < strips_.size() && found == nullptr; ++k) {
    Strip& candidate = strips_[(next_ + k) % strips_.size()];
    if (same_place(candidate)) {
      found = &candidate;
      next_ = (next_ + k + 1) % strips_.size();
    }
  }
  if (found == nullptr) {
    // Key 0 belongs to a null image, so each image of a new strip counts as changed and is drawn.
    strips_.push_back({at, std::vector<qint64>(images.size(), 0), QImage(width, height, images.front()->format())});
    found = &strips_.back();
    next_ = 0;
  }
  found->used = true;
  std::optional<QPainter> painter;
  int x = 0;
  for (std::size_t i = 0; i < images.size(); ++i) {
    const qint64 key = images[i]->cacheKey();
    if (found->keys[i] != key) {
      if (!painter) painter.emplace(&found->image).setCompositionMode(QPainter::CompositionMode_Source);
      painter->drawImage(QPoint(x, 0), *images[i]);
      found->keys[i] = key;
    }
    x += images[i]->width();
  }
  return found->image;
}

void ImageStrips::drop_unused_within(const QRect& painted) {
  std::erase_if(strips_, [&](const Strip& s) { return !s.used && painted.contains(QRect(s.at, s.image.size())); });
  for (Strip& s : strips_) s.used = false;
  next_ = 0;
}

}  // namespace brakmoor
