// brakmoor-cli render: one room as a PNG picture, as the editor's canvas shows it.

#include "cli/command.hpp"
#include "render/png_file.hpp"
#include "render/room_picture.hpp"
#include "render/scaled_tiles.hpp"
#include "render/room_render.hpp"

namespace brakmoor::cli {
namespace {

// Turns a room of a pyramid file into PNG bytes and writes them. Room, options and output name are
// checked before the input is opened, so a usage error costs no reading. Grid, picture and
// encoding are then built in memory, and the one write comes last.
int run_render(const std::vector<std::string>& argv) {
  Args args(argv, {"--level", "--tile", "-o"});
  args.expect_positionals(2);
  const int room = parse_room_argument(args.positionals()[1]);
  const int level = args.int_option("--level", 1, 1, 4);
  const int tile_width = args.int_option("--tile", ROOM_PICTURE_TILE_WIDTH, 1, 100);
  const std::string out = args.required_option("-o");
  // The loader has already printed the reason for a failure, so the exit status is all that is
  // left to give.
  auto pyramid = load_pyramid_or_report(args.positionals()[0]);
  if (!pyramid) return EXIT_FAILED;
  const ScaledTiles tiles = tile_images_for_width(tile_width);
  // The inner calls finish first, so an exception while drawing or encoding leaves before
  // write_output touches OUT.
  write_output(out, encode_png(room_picture(render_room_grid(*pyramid, room, level), tiles)));
  return EXIT_OK;
}

}  // namespace

const Command render_command{
    "render", "render PYRAMID.json ROOM [--level N] [--tile W] -o OUT.png",
    "Draws one room's tile area as a PNG picture.",
    "\nThe picture is what the editor's canvas shows of room ROOM (0 to 100) at\n"
    "tile width W (1 to 100, default 20; the tile height is W * 1.2 with the\n"
    "fraction cut off): 40 x 25 tiles over the default screen, with the objects\n"
    "of levels up to N (1 to 4, default 1). OUT.png is replaced safely.\n",
    run_render};

}  // namespace brakmoor::cli
