// brakmoor-cli export: write a new game file from a pyramid and the original.

#include "cli/command.hpp"
#include "export/game_file.hpp"
#include "model/file_io.hpp"

namespace brakmoor::cli {
namespace {

int run_export(const std::vector<std::string>& argv) {
  Args args(argv, {"-o"});
  args.expect_positionals(2);
  const std::string out = args.required_option("-o");
  auto pyramid = load_pyramid_or_report(args.positionals()[0]);
  if (!pyramid) return EXIT_FAILED;
  Bytes original;
  try {
    const std::string text = read_whole_file(args.positionals()[1]);
    original.assign(text.begin(), text.end());
  } catch (const FileError& e) {
    report_error(args.positionals()[1] + ": " + e.what());
    return EXIT_FAILED;
  }
  const ExportResult result = export_pyramid(*pyramid, original);
  if (!result.ok()) {
    report_error("export: " + result.error->message());
    return EXIT_FAILED;
  }
  write_game_file(out, result.bytes);  // a FileError is reported by main, exit 1
  return EXIT_OK;
}

BRAKMOOR_COMMAND(Command{
    "export", "export PYRAMID.json ORIGINAL.xex -o OUT.xex",
    "Writes a new game file: the original with the pyramid's rooms appended.",
    "\nRooms 0 to 100 are compiled into room data at $4000 and a table of room\n"
    "addresses at $8F20, appended as two load segments to a copy of ORIGINAL.xex.\n"
    "A line that does not fit the game's bytes, or room data beyond 20256 bytes,\n"
    "stops the export with the room and line named, and nothing is written.\n"
    "OUT.xex is replaced atomically.\n",
    46, run_export});

}  // namespace
}  // namespace brakmoor::cli
