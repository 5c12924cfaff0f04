// brakmoor-cli import: the rooms of a game file as a pyramid file.

#include "cli/command.hpp"
#include "export/game_rooms.hpp"
#include "export/original_game.hpp"
#include "model/file_io.hpp"
#include "model/pyramid_file.hpp"

namespace brakmoor::cli {
namespace {

// Reads the game file, reports every problem found in it, then decides whether to write. The
// output is not touched until the pyramid text is complete.
int run_import(const std::vector<std::string>& argv) {
  Args args(argv, {"-o"}, {"--partial"});
  args.expect_positionals(1);
  const std::string out = args.required_option("-o");
  const std::string& game_path = args.positionals()[0];
  const std::string shown = shown_argument(game_path);
  FileContents game;
  try {
    // Standard input is read with an explicit byte limit. Both readers return the file's identity
    // with its bytes, and the checks before writing need it.
    game = game_path == STANDARD_STREAM ? read_standard_input(MAX_GAME_FILE_BYTES)
                                        : read_game_file(game_path);
  } catch (const FileError& e) {
    report_error(e.what());  // it names the file
    return EXIT_FAILED;
  }
  const GameRooms rooms = read_game_rooms(
      {reinterpret_cast<const std::uint8_t*>(game.bytes.data()), game.bytes.size()});
  // The flag counts only if at least one room could be read. With --partial and no readable room
  // this is false, so the command refuses below rather than write an empty pyramid.
  const bool partial = args.flag("--partial") && rooms.any_read();
  // Problems are listed before the decision to stop, so a refused file still shows them all. The
  // note about an empty room is added only when writing goes ahead.
  for (const GameFileProblem& problem : rooms.problems)
    report_error("import: " + shown + ": " + problem.message() +
                 (partial ? " (the room is left empty)" : ""));
  // A complete file passes with or without the flag. The hint about --partial is given only when
  // using it would produce something.
  if (!rooms.complete() && !partial) {
    report_error("import: " + shown + ": nothing was written" +
                 (rooms.any_read() ? "; --partial writes the rooms that could be read" : ""));
    return EXIT_FAILED;
  }
  // The pyramid file goes anywhere but over the game file it was read from.
  const std::string text = format_pyramid(rooms.pyramid);
  if (out == STANDARD_STREAM) {
    refuse_writing_over_original(game.identity, identity_of_descriptor(1), "standard output");
    write_standard_output(text);
  } else {
    // Compares file identities rather than the two arguments, so a different spelling of the path
    // does not hide that both name one file. The write call below receives only the path and text,
    // so the check has to come first.
    refuse_writing_over_original(game.identity, identity_of(out), shown_path(out));
    write_file_safely(out, text);
  }
  return EXIT_OK;
}

}  // namespace

const Command import_command{
    "import", "import GAME.xex -o PYRAMID.json [--partial]",
    "Reads the rooms of a game file back into a pyramid file.",
    "\nGAME.xex is an Atari binary load file: the original game, or a game file\n"
    "that an export wrote. Its segments are loaded in file order, as the game's\n"
    "loader loads them; the table of rooms at $8F20 gives where each of rooms 0\n"
    "to 100 begins and ends, and each room's byte code is read back into the\n"
    "objects that draw it, written as a pyramid file in the editor's layout.\n"
    "A file that cannot be read writes nothing and exits 1, with every problem\n"
    "on standard error: the room, the byte's offset in the file, its address\n"
    "and value, and what is wrong (a byte that starts no command, a command that\n"
    "runs past its room's end, a table that goes backwards or points at bytes\n"
    "the file does not load).\n"
    "\n"
    "  --partial  writes the rooms that could be read, leaves the others empty,\n"
    "             lists them on standard error and exits 0\n"
    "\n"
    "What the bytes do not hold comes back as the value that draws the same: a\n"
    "ladder two columns wide, a rope or tube one, bricks, platforms and\n"
    "treadmills one row high. PYRAMID.json is replaced safely, as every output\n"
    "is (see the README), and is never GAME.xex itself.\n",
    run_import};

}  // namespace brakmoor::cli
