// brakmoor-cli grid: print the room grid of one render pass.

#include "cli/command.hpp"
#include "render/room_render.hpp"

namespace brakmoor::cli {
namespace {

// Renders one room at one level and prints it row by row. The room number and level are parsed
// before the pyramid is loaded, so a bad argument is found without reading the file.
int run_grid(const std::vector<std::string>& argv) {
  Args args(argv, {"--level"});
  args.expect_positionals(2);
  const int room = parse_room_argument(args.positionals()[1]);
  const int level = args.int_option("--level", 1, 1, 4);
  auto pyramid = load_pyramid_or_report(args.positionals()[0]);
  if (!pyramid) return EXIT_FAILED;
  const RoomGrid grid = render_room_grid(*pyramid, room, level);
  std::string text;
  for (int row = 0; row < GRID_HEIGHT; ++row) {
    for (int column = 0; column < GRID_WIDTH; ++column) {
      // The blank goes before each column but the first, so a line does not end in one.
      if (column > 0) text += ' ';
      const ChunkId id = grid.at(row, column);
      // NO_CHUNK marks a cell that nothing drew; it gets a dot in place of a key, which keeps 40
      // entries in the line.
      text += id == NO_CHUNK ? std::string(".") : chunk_key(id);
    }
    text += '\n';
  }
  print_output(text);
  return EXIT_OK;
}

}  // namespace

const Command grid_command{
    "grid", "grid PYRAMID.json ROOM [--level N]",
    "Prints the room's tile grid as the editor's view builds it.",
    "\nROOM is 0 to 100. The default screen is drawn first (only its frame for\n"
    "room 100), then the room's objects, with the objects of levels up to N\n"
    "(1 to 4, default 1).\n"
    "Prints 25 lines of 40 chunk keys such as wall_0_0, separated by blanks;\n"
    "a cell that nothing drew is shown as '.', and the view draws it as\n"
    "empty_0_0. A room the file does not hold is drawn as an empty room.\n",
    run_grid};

}  // namespace brakmoor::cli
