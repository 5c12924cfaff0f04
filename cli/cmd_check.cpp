// brakmoor-cli check: report what the export would make of a pyramid.

#include <string>

#include "cli/command.hpp"
#include "export/room_check.hpp"
#include "model/constants.hpp"

namespace brakmoor::cli {
namespace {

// Collects the whole report in one string, as text or JSON, and prints it once. Warnings never
// change the exit status.
int run_check(const std::vector<std::string>& argv) {
  Args args(argv, {}, {"--json"});
  args.expect_positionals(1);
  auto pyramid = load_pyramid_or_report(args.positionals()[0]);
  if (!pyramid) return EXIT_FAILED;
  const PyramidCheck report = check_pyramid(*pyramid);

  std::string text;
  if (args.flag("--json")) {
    text = check_report_json(report) + '\n';
  } else {
    // Only the size lines skip empty rooms; the passes for errors and warnings below go through
    // every room in the report.
    for (const RoomCheck& room : report.rooms)
      if (pyramid->is_non_empty(room.room))
        text +=
            "room " + std::to_string(room.room) + ": " + std::to_string(room.bytes) + " bytes\n";
    text += "total: " + std::to_string(report.total_bytes) + " of " +
            std::to_string(report.capacity) + " bytes available\n";
    // Separate passes over the same rooms fix the order: errors by room, then the capacity, then
    // warnings, so that what stops the export comes first.
    for (const RoomCheck& room : report.rooms)
      for (const RoomProblem& error : room.errors)
        text += problem_line(Severity::error, room.room, error) + '\n';
    // The capacity error is optional and belongs to the pyramid as a whole, so it is read only
    // when set and printed once.
    if (report.capacity_error) text += capacity_line(*report.capacity_error) + '\n';
    for (const RoomCheck& room : report.rooms)
      for (const RoomProblem& warning : room.warnings)
        text += problem_line(Severity::warning, room.room, warning) + '\n';
  }
  print_output(text);

  if (report.exportable()) return EXIT_OK;
  const std::size_t errors = report.error_count();
  // The report is already printed by now, so this summary stays apart from it and the JSON remains
  // one document. One error reads "1 error stops the export", three read "3 errors stop the
  // export".
  report_error("check: " + std::to_string(errors) +
               (errors == 1 ? " error stops" : " errors stop") + " the export");
  return EXIT_FAILED;
}

}  // namespace

// The help text spells out 20256 bytes, while the report prints its own capacity; a change to that
// limit must be made here too.
const Command check_command{
    "check", "check PYRAMID.json [--json]",
    "Reports room sizes, every error that would stop the export, and warnings.",
    "\nLists the compiled bytes of each non-empty room and the total against the\n"
    "20256 bytes available, every error that would stop the export (every line\n"
    "that cannot be encoded, with its room and object, and the capacity with the\n"
    "first room that no longer fits), and warnings for what the game cannot draw:\n"
    "more than 8 items and doors or 8 enemies in a room, a snake with a spider,\n"
    "each at the object that goes over the limit; an object that reaches outside\n"
    "the room; a copy whose chain of copies never ends (\"room 11 copies room 12,\n"
    "which copies room 11\").\n"
    "Objects are counted from 1, as the editor's object list shows them.\n"
    "\n"
    "--json prints the same report as one JSON document: for each room 0 to 100\n"
    "its bytes, errors and warnings (each with object, line and reason), then\n"
    "total_bytes, capacity, capacity_error, first_room_past_capacity, error_count\n"
    "and exportable.\n"
    "Exit 1 when there are errors; warnings alone exit 0.\n",
    run_check};

}  // namespace brakmoor::cli
