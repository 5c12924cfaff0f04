// brakmoor-cli export: write a new game file from a pyramid and the original.

#include "cli/command.hpp"
#include "export/game_file.hpp"
#include "export/original_game.hpp"
#include "model/file_io.hpp"

namespace brakmoor::cli {
namespace {

// Loads both inputs and builds the new game file in memory before any output is touched, so a
// failure up to that point leaves OUT.xex as it was.
int run_export(const std::vector<std::string>& argv) {
  Args args(argv, {"-o"});
  args.expect_positionals(2);
  const std::string out = args.required_option("-o");
  const std::string& pyramid_path = args.positionals()[0];
  const std::string& original_path = args.positionals()[1];
  // The first reader would use up the stream and leave nothing for the second, so this is refused
  // before either file is loaded.
  if (pyramid_path == STANDARD_STREAM && original_path == STANDARD_STREAM)
    throw UsageError{
        "standard input can be read only once: give PYRAMID.json or ORIGINAL.xex as a file"};
  auto pyramid = load_pyramid_or_report(pyramid_path);
  if (!pyramid) return EXIT_FAILED;
  auto original = load_original_or_report(original_path);
  if (!original) return EXIT_FAILED;
  const ExportResult result = export_pyramid(*pyramid, original->bytes);
  if (!result.ok()) {
    report_error("export: " + result.error->message());
    return EXIT_FAILED;
  }
  // A FileError, the original named as the output too, is reported by main, exit 1.
  if (out == STANDARD_STREAM) {
    // Standard output has no path to compare, but it may be redirected to a file, so the identity
    // of descriptor 1 is compared with the original's. This must come before the first byte is
    // written.
    refuse_writing_over_original(original->file, identity_of_descriptor(1), "standard output");
    // The view carries an explicit length because the game file is binary and may hold zero bytes.
    write_standard_output(
        std::string_view(reinterpret_cast<const char*>(result.bytes.data()), result.bytes.size()));
  } else {
    write_game_file(out, result.bytes, original->file);
  }
  return EXIT_OK;
}

}  // namespace

// The figures in the text belong together: $8F20 - $4000 = $4F20 = 20256, the room between the
// start of the room data and the address table.
const Command export_command{
    "export", "export PYRAMID.json ORIGINAL.xex -o OUT.xex",
    "Writes a new game file: the original with the pyramid's rooms appended.",
    "\nRooms 0 to 100 are compiled into room data at $4000 and a table of room\n"
    "addresses at $8F20, appended as two load segments to a copy of ORIGINAL.xex.\n"
    "A line that does not fit the game's bytes, or room data beyond 20256 bytes,\n"
    "stops the export with the room and line named, and nothing is written.\n"
    "ORIGINAL.xex must be an Atari binary load file (it begins with $FF $FF),\n"
    "and OUT.xex may not be ORIGINAL.xex itself under any of its names.\n"
    "OUT.xex is replaced safely, as every output is (see the README).\n",
    run_export};

}  // namespace brakmoor::cli
