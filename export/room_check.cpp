#include "export/room_check.hpp"

#include <string_view>

#include "export/decoder.hpp"
#include "export/room_script.hpp"
#include "model/constants.hpp"

namespace brakmoor {
namespace {

// What the game will hold in a room, counted from its compiled commands.
struct Census {
  int items_and_doors = 0;
  int enemies = 0;
  bool snake = false;
  bool spider = false;

  void count(std::string_view keyword) {
    switch (command_family(keyword)) {
      case CommandFamily::item:
      case CommandFamily::door: ++items_and_doors; break;
      case CommandFamily::enemy:
        ++enemies;
        snake = snake || keyword == "snake";
        spider = spider || keyword == "spider" || keyword == "spider_f";
        break;
      default: break;
    }
  }

  std::vector<std::string> warnings() const {
    std::vector<std::string> result;
    if (items_and_doors > MAX_ITEMS_AND_DOORS)
      result.push_back(std::to_string(items_and_doors) + " items and doors, more than the " +
                       std::to_string(MAX_ITEMS_AND_DOORS) + " a room can hold");
    if (enemies > MAX_ENEMIES)
      result.push_back(std::to_string(enemies) + " enemies, more than the " +
                       std::to_string(MAX_ENEMIES) + " a room can hold");
    if (snake && spider) result.push_back("a snake and a spider in the same room, which the game does not allow");
    return result;
  }
};

}  // namespace

RoomCheck check_room(int room, std::span<const RoomObject> objects) {
  RoomCheck check;
  check.room = room;
  Census census;
  Bytes bytes;
  std::vector<std::string_view> tokens;
  for (const RoomObject& object : objects) {
    const std::string line = format_object_as_string(object);
    if (looks_like_room_header(line)) {
      if (!check.error) check.error = header_like_line_error(room, line);
      continue;
    }
    // The export cuts the script at line feeds, so a line feed inside an
    // object's text makes several script lines; compile them the same way.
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
        if (!check.error) check.error = ExportError{room, std::string(piece), e.what()};
        continue;
      }
      check.bytes += static_cast<int>(bytes.size());
      if (!bytes.empty()) census.count(tokens[0]);
    }
  }
  check.warnings = census.warnings();
  return check;
}

PyramidCheck check_pyramid(const Pyramid& pyramid) {
  PyramidCheck report;
  report.rooms.reserve(MAX_ROOMS + 1);
  for (int room = 0; room <= MAX_ROOMS; ++room) {
    report.rooms.push_back(check_room(room, pyramid.objects(room)));
    const RoomCheck& check = report.rooms.back();
    report.total_bytes += check.bytes;
    if (check.error) report.errors.push_back(*check.error);
  }
  if (auto error = capacity_error(static_cast<std::size_t>(report.total_bytes)))
    report.errors.push_back(std::move(*error));
  return report;
}

int room_data_size(const Pyramid& pyramid) {
  int total = 0;
  for (int room = 0; room <= MAX_ROOMS; ++room) total += check_room(room, pyramid.objects(room)).bytes;
  return total;
}

}  // namespace brakmoor
