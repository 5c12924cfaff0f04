/*
 * Sums compiled objects into room reports, and those into a pyramid's total, capacity error and
 * JSON text. check_room compiles the objects and hands them to summarise_room, which counts slots
 * with SlotUse and calls slot_warnings when a limit is passed. Objects and compiled results are
 * matched by index, so the two lists must have the same length and order. Errors count against
 * exportability; warnings do not.
 */
#include "export/room_check.hpp"

#include <nlohmann/json.hpp>
#include <string_view>

#include "export/room_script.hpp"
#include "model/message_text.hpp"

namespace brakmoor {
namespace {

}  // namespace

// Snakes and spiders are counted, not flagged, so that taking away one of two snakes leaves 1 and
// the room still has a snake.
void SlotUse::add(const CompiledObject& object, int sign) {
  items_and_doors += sign * object.items_and_doors;
  enemies += sign * object.enemies;
  snakes += sign * (object.snake ? 1 : 0);
  spiders += sign * (object.spider ? 1 : 0);
}

// The limits are inclusive: 8 enemies pass, 9 do not. One snake with one spider is over a limit
// however few enemies there are.
bool SlotUse::over_a_limit() const {
  return items_and_doors > MAX_ITEMS_AND_DOORS || enemies > MAX_ENEMIES || (snakes > 0 && spiders > 0);
}

std::vector<RoomProblem> slot_warnings(std::span<const RoomObject> objects, std::span<const CompiledObject> compiled) {
  int items_and_doors = 0, enemies = 0;
  bool snake = false, spider = false;
  std::optional<std::size_t> too_many_items, too_many_enemies, pair;
  for (std::size_t index = 0; index < compiled.size(); ++index) {
    const CompiledObject& object = compiled[index];
    const int items_before = items_and_doors, enemies_before = enemies;
    items_and_doors += object.items_and_doors;
    enemies += object.enemies;
    // The counts never fall here, so a limit is crossed at most once. An object can add more than
    // one when line feeds split its text: going from 7 to 9 still marks that object. The message
    // gives the room's final count, so with 10 single items the ninth is marked and the text says
    // 10.
    if (items_before <= MAX_ITEMS_AND_DOORS && items_and_doors > MAX_ITEMS_AND_DOORS) too_many_items = index;
    if (enemies_before <= MAX_ENEMIES && enemies > MAX_ENEMIES) too_many_enemies = index;
    snake = snake || object.snake;
    spider = spider || object.spider;
    // Marks the object that completes the pair, which may bring both itself; further snakes or
    // spiders leave the mark in place.
    if (snake && spider && !pair) pair = index;
  }
  std::vector<RoomProblem> warnings;
  auto warn = [&](std::size_t object, std::string reason) {
    warnings.push_back({object, format_object_as_string(objects[object]), std::move(reason)});
  };
  if (too_many_items)
    warn(*too_many_items, std::to_string(items_and_doors) + " items and doors, more than the " +
                              std::to_string(MAX_ITEMS_AND_DOORS) + " a room can hold");
  if (too_many_enemies)
    warn(*too_many_enemies, std::to_string(enemies) + " enemies, more than the " + std::to_string(MAX_ENEMIES) +
                                " a room can hold");
  if (pair) warn(*pair, "a snake and a spider in the same room, which the game does not allow");
  return warnings;
}

namespace {

nlohmann::ordered_json problems_json(const std::vector<RoomProblem>& problems) {
  auto list = nlohmann::ordered_json::array();
  for (const RoomProblem& p : problems)
    list.push_back({{"object", p.object + 1}, {"line", p.line}, {"reason", p.reason}});
  return list;
}

}  // namespace

RoomCheck summarise_room(int room, std::span<const RoomObject> objects, std::span<const CompiledObject> compiled) {
  RoomCheck check;
  check.room = room;
  SlotUse use;
  for (std::size_t index = 0; index < compiled.size(); ++index) {
    check.bytes += static_cast<int>(compiled[index].bytes);
    // Walking in index order leaves the errors sorted by object, which first_error relies on when
    // it takes the front one.
    for (const ObjectError& error : compiled[index].errors) check.errors.push_back({index, error.line, error.reason});
    use.add(compiled[index]);
  }
  check.items_and_doors = use.items_and_doors;
  check.enemies = use.enemies;
  if (use.over_a_limit()) check.warnings = slot_warnings(objects, compiled);
  return check;
}

RoomCheck check_room(int room, std::span<const RoomObject> objects) {
  LineCompiler compiler;
  Bytes scratch;
  std::vector<CompiledObject> compiled;
  compiled.reserve(objects.size());
  for (const RoomObject& object : objects) {
    scratch.clear();
    compiled.push_back(compile_object(compiler, object, scratch));
  }
  return summarise_room(room, objects, compiled);
}

std::size_t PyramidCheck::error_count() const {
  std::size_t count = capacity_error ? 1 : 0;
  for (const RoomCheck& room : rooms) count += room.errors.size();
  return count;
}

std::optional<ExportError> PyramidCheck::first_error() const {
  for (const RoomCheck& room : rooms)
    if (!room.errors.empty()) return ExportError{room.room, room.errors.front().line, room.errors.front().reason};
  return capacity_error;
}

PyramidCheck check_pyramid(const Pyramid& pyramid) {
  PyramidCheck report;
  report.rooms.reserve(MAX_ROOMS + 1);
  for (int room = 0; room <= MAX_ROOMS; ++room) {
    report.rooms.push_back(check_room(room, pyramid.objects(room)));
    report.total_bytes += report.rooms.back().bytes;
  }
  report.capacity_error = capacity_error(static_cast<std::size_t>(report.total_bytes));
  return report;
}

void recheck_room(PyramidCheck& report, const Pyramid& pyramid, int room) {
  // A report without exactly MAX_ROOMS + 1 rooms, such as a default one, is left unchanged, and so
  // is any report when the room is out of range.
  if (room < 0 || room > MAX_ROOMS || report.rooms.size() != MAX_ROOMS + 1) return;
  RoomCheck& check = report.rooms[static_cast<std::size_t>(room)];
  // The old bytes must leave the total before the check is overwritten: with 100 in all and a room
  // going from 20 to 14, the total becomes 80, then 94.
  report.total_bytes -= check.bytes;
  check = check_room(room, pyramid.objects(room));
  report.total_bytes += check.bytes;
  report.capacity_error = capacity_error(static_cast<std::size_t>(report.total_bytes));
}

int room_data_size(const Pyramid& pyramid) {
  int total = 0;
  for (int room = 0; room <= MAX_ROOMS; ++room) total += check_room(room, pyramid.objects(room)).bytes;
  return total;
}

std::string problem_text(int room, const RoomProblem& problem) {
  return "room " + std::to_string(room) + ", object " + std::to_string(problem.object + 1) + ": " +
         quote(problem.line) + ": " + problem.reason;
}

std::string check_report_json(const PyramidCheck& report) {
  nlohmann::ordered_json rooms = nlohmann::ordered_json::array();
  for (const RoomCheck& room : report.rooms)
    rooms.push_back({{"room", room.room},
                     {"bytes", room.bytes},
                     {"errors", problems_json(room.errors)},
                     {"warnings", problems_json(room.warnings)}});
  nlohmann::ordered_json document = {
      {"rooms", std::move(rooms)},
      {"total_bytes", report.total_bytes},
      {"capacity", report.capacity},
      {"capacity_error", report.capacity_error ? nlohmann::ordered_json(report.capacity_error->message()) : nullptr},
      {"error_count", report.error_count()},
      {"exportable", report.exportable()},
  };
  // The true argument escapes non-ASCII characters; the replace handler substitutes invalid UTF-8
  // in an object's text, where the default handler would throw.
  return document.dump(2, ' ', true, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace brakmoor
