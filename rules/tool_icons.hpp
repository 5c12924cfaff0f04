#pragma once
// The pictures of the tool palette's buttons: each drawing tool's own object,
// made by the tool's rules from a small drag or a click and drawn by the
// rasteriser with the tile images, cut to the cells it covers.

#include <vector>

#include "render/pixel_image.hpp"
#include "render/scaled_tiles.hpp"
#include "rules/canvas_tools.hpp"

namespace brakmoor {

// The objects a tool's picture shows: what a drag over 2 x 2 cells, or a
// click, makes; a tool of space is shown cut out of a block of wall.
std::vector<RoomObject> tool_sample(ToolPair tool);

// The sample drawn with the tiles, cut to the cells it covers, two rows at most.
PixelImage tool_picture(ToolPair tool, const ScaledTiles& tiles);

}  // namespace brakmoor
