#pragma once
// A small fixed-width bitmap font for the labels of generated pictures: no
// font files, no font library, the same pixels on every machine.

#include <string_view>

#include "render/pixel_image.hpp"

namespace brakmoor {

inline constexpr int LABEL_GLYPH_WIDTH = 6;
inline constexpr int LABEL_GLYPH_HEIGHT = 13;

// The width in pixels of a line of label text.
int label_text_width(std::string_view text);

// Writes a line of text with its top-left corner at (x, y), in `colour`, as
// far as it lies inside the picture. Characters outside printable ASCII are
// drawn as a box.
void draw_label_text(PixelImage& picture, int x, int y, std::string_view text, Rgb colour);

}  // namespace brakmoor
