#pragma once
// Pictures in test messages: their size, not a dump of their pixels.

#include <ostream>

#include "render/pixel_image.hpp"

namespace brakmoor {

inline void PrintTo(const PixelImage& picture, std::ostream* out) {
  *out << picture.width() << " x " << picture.height() << " picture";
}

}  // namespace brakmoor
