#pragma once
// A picture in memory: rows of 32-bit pixels, top row first, each 0xffRRGGBB
// (opaque, red, green and blue from the high byte down). This is the layout
// of QImage's Format_RGB32, so the editor shows these pixels without copying.

#include <cstdint>
#include <vector>

namespace brakmoor {

using Rgb = std::uint32_t;

// The opaque pixel of a colour given as 0xRRGGBB.
constexpr Rgb opaque(std::uint32_t rgb) { return 0xff000000u | (rgb & 0xffffffu); }

class PixelImage {
 public:
  // No pixels at all: what a picture of nothing is.
  PixelImage() = default;
  // A width x height picture filled with one colour; no pixels when either is below 1.
  PixelImage(int width, int height, Rgb fill);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return pixels_.empty(); }

  Rgb pixel(int x, int y) const { return pixels_[index(x, y)]; }
  const Rgb* row(int y) const { return pixels_.data() + index(0, y); }
  Rgb* row(int y) { return pixels_.data() + index(0, y); }
  const Rgb* data() const { return pixels_.data(); }

  // Fills the rectangle of w x h pixels at (x, y), as far as it lies inside.
  void fill(int x, int y, int w, int h, Rgb colour);
  // Copies `image` with its top-left corner at (x, y), as far as it lies inside.
  void draw(const PixelImage& image, int x, int y);
  // The w x h pixels at (x, y), which must lie inside.
  PixelImage copy(int x, int y, int w, int h) const;

  bool operator==(const PixelImage&) const = default;

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<Rgb> pixels_;
};

}  // namespace brakmoor
