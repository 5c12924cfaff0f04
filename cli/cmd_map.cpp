// brakmoor-cli map: the whole pyramid in one picture.

#include "cli/command.hpp"
#include "render/png_file.hpp"
#include "render/room_picture.hpp"
#include "render/scaled_tiles.hpp"

namespace brakmoor::cli {
namespace {

// Options are read before the pyramid is loaded, so a bad level or a lacking -o is found before
// any work is done.
int run_map(const std::vector<std::string>& argv) {
  Args args(argv, {"--level", "--tile", "-o"}, {"--numbers"});
  args.expect_positionals(1);
  const int level = args.int_option("--level", 1, 1, 4);
  const int tile_width = args.int_option("--tile", MAP_PICTURE_TILE_WIDTH, 1, 10);
  const std::string out = args.required_option("-o");
  auto pyramid = load_pyramid_or_report(args.positionals()[0]);
  if (!pyramid) return EXIT_FAILED;
  // The tiles are scaled once, and the same set serves every room in the picture.
  const ScaledTiles tiles = tile_images_for_width(tile_width);
  // The whole PNG is encoded in memory first, so the output is opened only when there is a
  // finished picture to write.
  write_output(out, encode_png(pyramid_map_picture(*pyramid, level, tiles, MAP_GAP,
                                                   args.flag("--numbers"))));
  return EXIT_OK;
}

}  // namespace

// By the rule in the text, row 3 holds rooms 9 to 15 and row 9 holds 81 to 99. Room 90 is the
// middle of row 9, so room 100 stands centred below it.
const Command map_command{
    "map", "map PYRAMID.json [--level N] [--tile W] [--numbers] -o OUT.png",
    "Draws every room of the pyramid, small, in one PNG picture.",
    "\nThe rooms are laid out as the room selector lays them out: row L holds\n"
    "rooms L*L to L*L + 2L, and room 100 stands beneath room 90. Each room is\n"
    "drawn as the editor's view shows it, at tile width W (1 to 10, default 4)\n"
    "with the objects of levels up to N (1 to 4, default 1). --numbers writes\n"
    "each room's number, white on black, in the room's top-left corner.\n"
    "OUT.png is replaced safely.\n",
    run_map};

}  // namespace brakmoor::cli
