#pragma once
// What the picture commands of brakmoor-cli share: a headless Qt set-up
// (fonts for labels, no display needed) and tile images at a chosen width.

#include "render/images/tile_images.hpp"

namespace brakmoor::cli {

// Starts Qt once, on the off-screen platform: the tool never shows a window,
// so it runs the same with or without a display.
void start_headless_gui();

// Tile images at the given width and the view's height for it.
TileImageCache tile_images_for_width(int tile_width);

}  // namespace brakmoor::cli
