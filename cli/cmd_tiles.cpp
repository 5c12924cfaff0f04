// brakmoor-cli tiles: a labelled sheet of every tile, for checking the art.

#include "cli/command.hpp"
#include "render/png_file.hpp"
#include "render/room_picture.hpp"
#include "render/scaled_tiles.hpp"

namespace brakmoor::cli {
namespace {

// Draws the tile sheet from the tile images alone, so it takes no positional argument and reads no
// pyramid file. The PNG is complete in memory before the write begins.
int run_tiles(const std::vector<std::string>& argv) {
  Args args(argv, {"--tile", "-o"});
  args.expect_positionals(0);
  const int tile_width = args.int_option("--tile", 40, 1, 200);
  // The output has no default: even standard output must be asked for, as "-o -".
  const std::string out = args.required_option("-o");
  const ScaledTiles tiles = tile_images_for_width(tile_width);
  write_output(out, encode_png(tile_sheet_picture(tiles)));
  return EXIT_OK;
}

}  // namespace

const Command tiles_command{
    "tiles", "tiles [--tile W] -o OUT.png",
    "Draws every tile of the catalogue, labelled, in one PNG picture.",
    "\nEach tile is put together from its pieces as the editor scales them for\n"
    "tile width W (1 to 200, default 40; the height is W * 1.2 with the\n"
    "fraction cut off), with its name and key beneath. OUT.png is replaced\n"
    "safely.\n",
    run_tiles};

}  // namespace brakmoor::cli
