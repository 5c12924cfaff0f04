#include "export/room_check.hpp"

#include <string_view>

#include "export/decoder.hpp"
#include "export/line_compiler.hpp"
#include "export/room_script.hpp"
#include "model/constants.hpp"
#include "model/object_kinds.hpp"

namespace brakmoor {
namespace {

// What the game will hold in a room, counted from its compiled commands.
struct Census {
  int items_and_doors = 0;
  int enemies = 0;
  bool snake = false;
  bool spider = false;

  void count(std::string_view keyword) {
    const auto owner = owner_of_keyword(keyword);
    if (!owner) return;
    switch (owner->kind) {
      case Kind::item:
      case Kind::door: ++items_and_doors; break;
      case Kind::enemy:
        ++enemies;
        snake = snake || owner->row->family == EnemyFamily::snake;
        spider = spider || owner->row->family == EnemyFamily::spider;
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
  LineCompiler compiler;
  for (const RoomObject& object : objects) {
    const std::string line = format_object_as_string(object);
    // The export would take the whole line for a room header.
    if (looks_like_room_header(line)) {
      if (!check.error) check.error = header_like_line_error(room, line);
      continue;
    }
    bytes.clear();
    compiler.compile(line, bytes, [&](const ScriptLine& piece) {
      if (piece.error) {
        if (!check.error) check.error = ExportError{room, std::string(piece.text), piece.error->what()};
        return;
      }
      check.bytes += static_cast<int>(piece.bytes);
      if (piece.bytes > 0) census.count(piece.keyword);
    });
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
