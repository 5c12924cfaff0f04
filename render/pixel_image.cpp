/*
 * Works on rectangles of a row-by-row pixel vector, clipping each to the picture before touching a
 * row.
 */
#include "render/pixel_image.hpp"

#include <algorithm>

namespace brakmoor {

PixelImage::PixelImage(int width, int height, Rgb fill) {
  if (width < 1 || height < 1) return;
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
  width_ = width;
  height_ = height;
}

void PixelImage::fill(int x, int y, int w, int h, Rgb colour) {
  const int left = std::max(x, 0), right = std::min(x + w, width_);
  const int top = std::max(y, 0), bottom = std::min(y + h, height_);
  // A rectangle wholly to one side has left >= right, which would give std::fill a reversed range.
  for (int line = top; line < bottom && left < right; ++line)
    std::fill(row(line) + left, row(line) + right, colour);
}

void PixelImage::draw(const PixelImage& image, int x, int y) {
  const int left = std::max(x, 0), right = std::min(x + image.width_, width_);
  const int top = std::max(y, 0), bottom = std::min(y + image.height_, height_);
  for (int line = top; line < bottom && left < right; ++line) {
    // Skips the source pixels clipped away: at x = -3, left is 0 and reading starts at source
    // column 3.
    const Rgb* from = image.row(line - y) + (left - x);
    std::copy(from, from + (right - left), row(line) + left);
  }
}

PixelImage PixelImage::copy(int x, int y, int w, int h) const {
  PixelImage part(w, h, 0);
  // The negative offset brings pixel (x, y) to the part's corner.
  part.draw(*this, -x, -y);
  return part;
}

}  // namespace brakmoor
