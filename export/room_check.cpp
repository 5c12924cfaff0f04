/*
 * Each room is compiled on its own, object by object, into a RoomCheck with its bytes, errors and
 * warnings; what depends on several rooms is then added on top. check_pyramid and recheck_room
 * share that order: fresh room reports first, then add_copy_chains, which merges chain warnings
 * into them, then settle_capacity, which derives the totals from the rooms' bytes. The chain step
 * adds to the warnings it finds, so it needs reports that hold no chain warnings yet. The
 * remaining functions turn a finished report into text or JSON.
 */
#include "export/room_check.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string_view>

#include "export/room_script.hpp"
#include "model/message_text.hpp"
#include "model/object_kinds.hpp"
#include "model/translation.hpp"

namespace brakmoor {

// Snakes and spiders are counted rather than flagged so that a share can be taken away again: with
// two snakes in a room, removing one leaves 1, and the room still has a snake. A negative sign
// must be given the same compiled object that was added, or the sums drift.
void SlotUse::add(const CompiledObject& object, int sign) {
  items_and_doors += sign * object.items_and_doors;
  enemies += sign * object.enemies;
  snakes += sign * (object.snake ? 1 : 0);
  spiders += sign * (object.spider ? 1 : 0);
  copies += sign * (object.copy ? 1 : 0);
  outside += sign * (object.outside ? 1 : 0);
}

// Exactly 8 items and doors, or exactly 8 enemies, still fit; the ninth goes over. Copies and
// objects outside the room are counted in SlotUse but play no part here.
bool SlotUse::over_a_limit() const {
  return items_and_doors > MAX_ITEMS_AND_DOORS || enemies > MAX_ENEMIES ||
         (snakes > 0 && spiders > 0);
}

namespace {

// The warnings for each limit of the game a room goes over, each at the
// object that first goes over it.
std::vector<RoomProblem> slot_warnings(std::span<const RoomObject> objects,
                                       std::span<const CompiledObject> compiled) {
  // Running totals over the list show where each limit is crossed. The texts are made after the
  // loop, so they name the room's final total: with 7 enemies so far, an object adding 3 is the
  // one blamed, and if one more enemy follows, the message says 11.
  int items_and_doors = 0, enemies = 0;
  bool snake = false, spider = false;
  std::optional<std::size_t> too_many_items, too_many_enemies, pair;
  for (std::size_t index = 0; index < compiled.size(); ++index) {
    const CompiledObject& object = compiled[index];
    const int items_before = items_and_doors, enemies_before = enemies;
    items_and_doors += object.items_and_doors;
    enemies += object.enemies;
    if (items_before <= MAX_ITEMS_AND_DOORS && items_and_doors > MAX_ITEMS_AND_DOORS)
      too_many_items = index;
    if (enemies_before <= MAX_ENEMIES && enemies > MAX_ENEMIES) too_many_enemies = index;
    snake = snake || object.snake;
    spider = spider || object.spider;
    // The pair is complete at whichever of the two comes second, and the test on `pair` keeps that
    // first place when more of either follow.
    if (snake && spider && !pair) pair = index;
  }
  // The order here is by limit, not by place in the list; room_warnings sorts the result
  // afterwards.
  std::vector<RoomProblem> warnings;
  auto warn = [&](std::size_t object, std::string reason) {
    warnings.push_back({object, format_object_as_string(objects[object]), std::move(reason)});
  };
  if (too_many_items)
    warn(*too_many_items,
         fill_in(translated("Check", "%1 items and doors, more than the %2 a room can hold"),
                 {std::to_string(items_and_doors), std::to_string(MAX_ITEMS_AND_DOORS)}));
  if (too_many_enemies)
    warn(*too_many_enemies,
         fill_in(translated("Check", "%1 enemies, more than the %2 a room can hold"),
                 {std::to_string(enemies), std::to_string(MAX_ENEMIES)}));
  if (pair)
    warn(*pair, translated("Check",
                           "a snake and a spider in the same room, which the game does not allow"));
  return warnings;
}

// Looks at the place in the list alone, so that the stable sort and the merge keep problems at one
// object in the order they were given.
bool by_object(const RoomProblem& a, const RoomProblem& b) { return a.object < b.object; }

// The rooms from which a chain of copies never ends: those on a circle of
// copies and those whose copies lead to one. A room all of whose copies
// lead to rooms that end, ends; what is left never does.
std::vector<bool> endless_rooms(std::span<const std::vector<CopyLink>> links) {
  // Every room starts as endless and is cleared once none of its copies leads to an endless room;
  // a room without copies is cleared in the first pass. If room 1 copies 2, 2 copies 3 and 3
  // copies nothing, the passes clear 3, then 2, then 1, and a fourth finds nothing to change.
  // Flags only go from true to false, so the loop ends.
  std::vector<bool> endless(links.size(), true);
  for (bool settled = false; !settled;) {
    settled = true;
    for (std::size_t room = 0; room < links.size(); ++room) {
      if (!endless[room]) continue;
      // The target is used as an index, so `links` must have an entry for every room a link can
      // name; copy_links keeps targets within 0 to MAX_ROOMS for this.
      const bool ends = std::none_of(
          links[room].begin(), links[room].end(),
          [&](const CopyLink& link) { return endless[static_cast<std::size_t>(link.target)]; });
      // A cleared room may let a room already passed over in this pass end too, so another pass is
      // needed.
      if (ends) endless[room] = false, settled = false;
    }
  }
  return endless;
}

// The texts of a chain of copies, made once for all the chains of a check.
struct ChainTexts {
  std::string copies = translated("Check", "room %1 copies room %2");
  std::string copies_mirrored = translated("Check", "room %1 copies room %2 mirrored");
  std::string itself = translated("Check", "room %1 copies itself");
  std::string itself_mirrored = translated("Check", "room %1 copies itself mirrored");
  // Here %1 takes the whole chain so far, so a longer chain is made by filling the text in again
  // around the previous result.
  std::string which = translated("Check", "%1, which copies room %2");
  std::string which_mirrored = translated("Check", "%1, which copies room %2 mirrored");
  std::string endless = translated(
      "Check", "%1: the copies never end, and the game may never finish drawing the room");
};

}  // namespace

// `use` must be the sum over the same `compiled` list: its counts decide whether the objects are
// looked at again, so a room within its limits costs no text or sorting.
std::vector<RoomProblem> room_warnings(std::span<const RoomObject> objects,
                                       std::span<const CompiledObject> compiled,
                                       const SlotUse& use) {
  std::vector<RoomProblem> warnings;
  if (use.outside > 0) {
    const OutsideTexts texts;
    for (std::size_t index = 0; index < compiled.size(); ++index)
      if (compiled[index].outside)
        if (std::optional<std::string> reason = outside_room(objects[index], texts))
          warnings.push_back({index, format_object_as_string(objects[index]), std::move(*reason)});
  }
  if (use.over_a_limit()) {
    std::vector<RoomProblem> slots = slot_warnings(objects, compiled);
    warnings.insert(warnings.end(), slots.begin(), slots.end());
    // Both lists were made separately, so they are brought into list order here. The stable sort
    // puts an object's warning for reaching outside before its warnings for the limits.
    std::stable_sort(warnings.begin(), warnings.end(), by_object);
  }
  return warnings;
}

// A copy without a target, or with one outside 0 to MAX_ROOMS, gives no link, so callers can use a
// target as an index without testing it. The links come out in list order, which the merge of
// warnings relies on later.
std::vector<CopyLink> copy_links(std::span<const RoomObject> objects) {
  std::vector<CopyLink> links;
  for (std::size_t index = 0; index < objects.size(); ++index) {
    const RoomObject& object = objects[index];
    if (is_copy(object) && object.target_room && *object.target_room >= 0 &&
        *object.target_room <= MAX_ROOMS)
      links.push_back({index, *object.target_room, is_mirrored_copy(object)});
  }
  return links;
}

std::vector<std::vector<RoomProblem>> copy_chain_warnings(
    std::span<const std::vector<CopyLink>> links) {
  std::vector<std::vector<RoomProblem>> warnings(links.size());
  const std::vector<bool> endless = endless_rooms(links);
  const auto endless_link = [&](const CopyLink& link) {
    return endless[static_cast<std::size_t>(link.target)];
  };
  std::optional<ChainTexts> texts;  // made at the first chain that never ends
  for (std::size_t room = 0; room < links.size(); ++room) {
    // A room that ends has no endless copy to report. An endless room may still hold copies that
    // end, which is why each link is tested as well.
    if (!endless[room]) continue;
    for (const CopyLink& link : links[room]) {
      if (!endless_link(link)) continue;
      // Follow the first endless copy of each room until a room comes again.
      if (!texts) texts.emplace();
      std::vector<bool> met(links.size(), false);
      met[room] = true;
      const std::string room_text = std::to_string(room);
      // A room that copies itself gets its own wording, and the loop below does not run for it,
      // because the room is already marked as met.
      std::string chain =
          link.target == static_cast<int>(room)
              ? fill_in(link.mirrored ? texts->itself_mirrored : texts->itself, {room_text})
              : fill_in(link.mirrored ? texts->copies_mirrored : texts->copies,
                        {room_text, std::to_string(link.target)});
      // With room 1 copying 2, 2 copying 3 and 3 copying 2, the chain from room 1 reads "room 1
      // copies room 2, which copies room 3, which copies room 2" and stops there, since 2 is met
      // again. The circle need not contain the room the chain starts from. Each step marks a new
      // room, so there are at most as many steps as rooms.
      for (int at = link.target; !met[static_cast<std::size_t>(at)];) {
        met[static_cast<std::size_t>(at)] = true;
        const auto& next = links[static_cast<std::size_t>(at)];
        // The search cannot come up empty: a room stays endless only while one of its copies leads
        // to an endless room, and the walk visits endless rooms alone.
        const CopyLink& step = *std::find_if(next.begin(), next.end(), endless_link);
        chain = fill_in(step.mirrored ? texts->which_mirrored : texts->which,
                        {chain, std::to_string(step.target)});
        at = step.target;
      }
      // The command line is put together from the link, because the objects themselves are not
      // passed in here.
      warnings[room].push_back({link.object,
                                link.mirrored ? "copy_m " + std::to_string(link.target)
                                              : "copy " + std::to_string(link.target),
                                fill_in(texts->endless, {chain})});
    }
  }
  return warnings;
}

// std::merge needs both lists sorted by object already, and takes from the first one on a tie,
// which puts a room's own warnings ahead of the chains'.
std::vector<RoomProblem> merged_warnings(const std::vector<RoomProblem>& own,
                                         const std::vector<RoomProblem>& chains) {
  if (chains.empty()) return own;
  std::vector<RoomProblem> warnings;
  warnings.reserve(own.size() + chains.size());
  std::merge(own.begin(), own.end(), chains.begin(), chains.end(), std::back_inserter(warnings),
             by_object);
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

// `compiled` must match `objects` place by place, since the warnings look up the object at each
// compiled index. One object may bring several errors, all recorded under the same index. The
// warnings come last because they need the finished sums.
RoomCheck summarise_room(int room, std::span<const RoomObject> objects,
                         std::span<const CompiledObject> compiled) {
  RoomCheck check;
  check.room = room;
  SlotUse use;
  for (std::size_t index = 0; index < compiled.size(); ++index) {
    check.bytes += static_cast<int>(compiled[index].bytes);
    for (const ObjectError& error : compiled[index].errors)
      check.errors.push_back({index, error.line, error.reason});
    use.add(compiled[index]);
  }
  check.items_and_doors = use.items_and_doors;
  check.enemies = use.enemies;
  check.warnings = room_warnings(objects, compiled, use);
  return check;
}

RoomCheck check_room(int room, std::span<const RoomObject> objects) {
  LineCompiler compiler;
  Bytes scratch;
  std::vector<CompiledObject> compiled;
  compiled.reserve(objects.size());
  for (const RoomObject& object : objects) {
    // The compiled bytes are not kept: only the CompiledObject counts for the report, so one
    // buffer serves every object and is emptied before each.
    scratch.clear();
    compiled.push_back(compile_object(compiler, object, scratch));
  }
  return summarise_room(room, objects, compiled);
}

// The capacity counts as one error beside those of the rooms. Warnings are left out, so a room
// with warnings alone can still be exported.
std::size_t PyramidCheck::error_count() const {
  std::size_t count = capacity_error ? 1 : 0;
  for (const RoomCheck& room : rooms) count += room.errors.size();
  return count;
}

std::optional<ExportError> PyramidCheck::first_error() const {
  for (const RoomCheck& room : rooms)
    if (!room.errors.empty())
      return ExportError{room.room, room.errors.front().line, room.errors.front().reason};
  return capacity_error;
}

// The total is computed from scratch, so this may run as often as needed, and must run again after
// any room's bytes change. The sizes are passed on by position, so the rooms must stand in order
// from 0.
void settle_capacity(PyramidCheck& report) {
  std::vector<int> bytes;
  bytes.reserve(report.rooms.size());
  for (const RoomCheck& room : report.rooms) bytes.push_back(room.bytes);
  report.total_bytes = 0;
  for (int room_bytes : bytes) report.total_bytes += room_bytes;
  report.capacity_error = capacity_error(bytes);
  report.first_room_past_capacity = first_room_past_capacity(bytes);
}

namespace {

// Adds the chains of copies to the rooms' own warnings.
void add_copy_chains(PyramidCheck& report, const Pyramid& pyramid) {
  // The links of all rooms are gathered before any chain is followed, since a chain may lead to a
  // room with a higher or lower number.
  std::vector<std::vector<CopyLink>> links(MAX_ROOMS + 1);
  for (int room = 0; room <= MAX_ROOMS; ++room)
    links[static_cast<std::size_t>(room)] = copy_links(pyramid.objects(room));
  const std::vector<std::vector<RoomProblem>> chains = copy_chain_warnings(links);
  for (std::size_t room = 0; room < chains.size(); ++room)
    report.rooms[room].warnings = merged_warnings(report.rooms[room].warnings, chains[room]);
}

}  // namespace

PyramidCheck check_pyramid(const Pyramid& pyramid) {
  PyramidCheck report;
  report.rooms.reserve(MAX_ROOMS + 1);
  for (int room = 0; room <= MAX_ROOMS; ++room)
    report.rooms.push_back(check_room(room, pyramid.objects(room)));
  add_copy_chains(report, pyramid);
  settle_capacity(report);
  return report;
}

void recheck_room(PyramidCheck& report, const Pyramid& pyramid, int room) {
  // A report that does not cover every room cannot be brought up to date one room at a time, so it
  // is left as it is, just as for a room number out of range.
  if (room < 0 || room > MAX_ROOMS || report.rooms.size() != MAX_ROOMS + 1) return;
  report.rooms[static_cast<std::size_t>(room)] = check_room(room, pyramid.objects(room));
  // A chain of copies may pass through any room that holds a copy: those
  // are checked again on their own before the chains are added anew.
  for (int other = 0; other <= MAX_ROOMS; ++other)
    if (other != room && !copy_links(pyramid.objects(other)).empty())
      report.rooms[static_cast<std::size_t>(other)] = check_room(other, pyramid.objects(other));
  // Rooms without copies keep their old entries: a chain warning always sits at a copy, so they
  // have none that could be doubled or out of date.
  add_copy_chains(report, pyramid);
  settle_capacity(report);
}

int room_data_size(const Pyramid& pyramid) {
  int total = 0;
  for (int room = 0; room <= MAX_ROOMS; ++room)
    total += check_room(room, pyramid.objects(room)).bytes;
  return total;
}

std::string problem_line(Severity severity, int room, const RoomProblem& problem) {
  return fill_in(severity == Severity::error
                     ? translated("Check", "error: room %1, object %2: %3: %4")
                     : translated("Check", "warning: room %1, object %2: %3: %4"),
                 {std::to_string(room), std::to_string(problem.object + 1), quote(problem.line),
                  problem.reason});
}

std::string capacity_line(const ExportError& error) {
  return fill_in(translated("Check", "error: %1"), {error.message()});
}

std::string check_report_json(const PyramidCheck& report) {
  nlohmann::ordered_json rooms = nlohmann::ordered_json::array();
  for (const RoomCheck& room : report.rooms)
    rooms.push_back({{"room", room.room},
                     {"bytes", room.bytes},
                     {"errors", problems_json(room.errors)},
                     {"warnings", problems_json(room.warnings)}});
  // A missing capacity error or first room is written as null, so both keys are present in every
  // report.
  nlohmann::ordered_json document = {
      {"rooms", std::move(rooms)},
      {"total_bytes", report.total_bytes},
      {"capacity", report.capacity},
      {"capacity_error",
       report.capacity_error ? nlohmann::ordered_json(report.capacity_error->message()) : nullptr},
      {"first_room_past_capacity", report.first_room_past_capacity
                                       ? nlohmann::ordered_json(*report.first_room_past_capacity)
                                       : nullptr},
      {"error_count", report.error_count()},
      {"exportable", report.exportable()},
  };
  // The third argument escapes everything beyond ASCII. The last one replaces invalid UTF-8, which
  // a name or subtype in a command line might carry, where the default handler would throw.
  return document.dump(2, ' ', true, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace brakmoor
