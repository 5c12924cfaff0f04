#include "export/room_check.hpp"

#include <nlohmann/json.hpp>
#include <string_view>

#include "export/decoder.hpp"
#include "export/room_script.hpp"
#include "model/message_text.hpp"

namespace brakmoor {
namespace {

// What the game will hold in a room, counted from its compiled commands, and
// the object that first goes over each limit.
struct Census {
  int items_and_doors = 0;
  int enemies = 0;
  std::optional<std::size_t> snake, spider;  // the first of each
  std::optional<std::size_t> too_many_items, too_many_enemies, pair;

  void count(std::string_view keyword, std::size_t object) {
    switch (command_family(keyword)) {
      case CommandFamily::item:
      case CommandFamily::door:
        if (++items_and_doors == MAX_ITEMS_AND_DOORS + 1) too_many_items = object;
        break;
      case CommandFamily::enemy:
        if (++enemies == MAX_ENEMIES + 1) too_many_enemies = object;
        if (keyword == "snake" && !snake) snake = object;
        if ((keyword == "spider" || keyword == "spider_f") && !spider) spider = object;
        if (snake && spider && !pair) pair = object;
        break;
      default: break;
    }
  }

  std::vector<RoomProblem> warnings(std::span<const RoomObject> objects) const {
    std::vector<RoomProblem> result;
    auto warn = [&](std::size_t object, std::string reason) {
      result.push_back({object, format_object_as_string(objects[object]), std::move(reason)});
    };
    if (too_many_items)
      warn(*too_many_items, std::to_string(items_and_doors) + " items and doors, more than the " +
                                std::to_string(MAX_ITEMS_AND_DOORS) + " a room can hold");
    if (too_many_enemies)
      warn(*too_many_enemies, std::to_string(enemies) + " enemies, more than the " + std::to_string(MAX_ENEMIES) +
                                  " a room can hold");
    if (pair) warn(*pair, "a snake and a spider in the same room, which the game does not allow");
    return result;
  }
};

nlohmann::ordered_json problems_json(const std::vector<RoomProblem>& problems) {
  auto list = nlohmann::ordered_json::array();
  for (const RoomProblem& p : problems)
    list.push_back({{"object", p.object + 1}, {"line", p.line}, {"reason", p.reason}});
  return list;
}

}  // namespace

RoomCheck check_room(int room, std::span<const RoomObject> objects) {
  RoomCheck check;
  check.room = room;
  Census census;
  Bytes bytes;
  std::vector<std::string_view> tokens;
  for (std::size_t index = 0; index < objects.size(); ++index) {
    const std::string line = format_object_as_string(objects[index]);
    if (looks_like_room_header(line)) {
      check.errors.push_back({index, line, header_like_line_error(room, line).reason});
      continue;
    }
    // The export cuts the script at line feeds, so a line feed inside an
    // object's text would make several script lines; compile them the same way.
    std::size_t start = 0;
    while (start <= line.size()) {
      std::size_t end = line.find('\n', start);
      if (end == std::string::npos) end = line.size();
      const std::string_view piece = std::string_view(line).substr(start, end - start);
      start = end + 1;
      split_tokens(piece, tokens);
      if (tokens.empty()) continue;
      bytes.clear();
      try {
        Decoder::AppendBytes(tokens, bytes);
      } catch (const EncodeError& e) {
        check.errors.push_back({index, std::string(piece), e.what()});
        continue;
      }
      check.bytes += static_cast<int>(bytes.size());
      if (!bytes.empty()) census.count(tokens[0], index);
    }
  }
  check.warnings = census.warnings(objects);
  return check;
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
  if (room < 0 || room > MAX_ROOMS || report.rooms.size() != MAX_ROOMS + 1) return;
  RoomCheck& check = report.rooms[static_cast<std::size_t>(room)];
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
  return document.dump(2, ' ', true, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace brakmoor
