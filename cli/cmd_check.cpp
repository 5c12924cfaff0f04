// brakmoor-cli check: report what the export would make of a pyramid.

#include <iostream>

#include "cli/command.hpp"
#include "export/room_check.hpp"
#include "model/constants.hpp"

namespace brakmoor::cli {
namespace {

int run_check(const std::vector<std::string>& argv) {
  Args args(argv, {});
  args.expect_positionals(1);
  auto pyramid = load_pyramid_or_report(args.positionals()[0]);
  if (!pyramid) return EXIT_FAILED;
  const PyramidCheck report = check_pyramid(*pyramid);

  for (const RoomCheck& room : report.rooms)
    if (pyramid->is_non_empty(room.room))
      std::cout << "room " << room.room << ": " << room.bytes << " bytes\n";
  std::cout << "total: " << report.total_bytes << " of " << ROOM_DATA_CAPACITY
            << " bytes available\n";
  for (const ExportError& error : report.errors) std::cout << "error: " << error.message() << '\n';
  for (const RoomCheck& room : report.rooms)
    for (const std::string& warning : room.warnings)
      std::cout << "warning: room " << room.room << ": " << warning << '\n';

  if (report.exportable()) return EXIT_OK;
  report_error("check: " + std::to_string(report.errors.size()) +
               (report.errors.size() == 1 ? " error stops" : " errors stop") + " the export");
  return EXIT_FAILED;
}

BRAKMOOR_COMMAND(Command{
    "check", "check PYRAMID.json",
    "Reports room sizes, errors that would stop the export, and warnings.",
    "\nLists the compiled bytes of each non-empty room and the total against the\n"
    "20256 bytes available, every error that would stop the export (the first\n"
    "per room, and the capacity), and warnings for the game's limits: more than\n"
    "8 items and doors or 8 enemies in a room, a snake with a spider.\n"
    "Exit 1 when there are errors; warnings alone exit 0.\n",
    42, run_check});

}  // namespace
}  // namespace brakmoor::cli
