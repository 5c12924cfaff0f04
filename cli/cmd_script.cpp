// brakmoor-cli script: print the room script of a pyramid file.

#include "cli/command.hpp"
#include "export/room_script.hpp"

namespace brakmoor::cli {
namespace {

int run_script(const std::vector<std::string>& argv) {
  Args args(argv, {});
  args.expect_positionals(1);
  auto pyramid = load_pyramid_or_report(args.positionals()[0]);
  if (!pyramid) return EXIT_FAILED;
  std::string script = build_room_script(*pyramid);
  script += '\n';
  write_output(STANDARD_STREAM, script);  // one write; a FileError is reported by main, exit 1
  return EXIT_OK;
}

}  // namespace

const Command script_command{
    "script", "script PYRAMID.json", "Prints the room script that the export compiles.",
    "\nOne header \"room N\" per room from 0 to 100, the room's command lines and an\n"
    "empty line, then \"room 101\". Rooms the file lacks are written empty; rooms\n"
    "outside 0 to 100 are left out.\n",
    run_script};

}  // namespace brakmoor::cli
