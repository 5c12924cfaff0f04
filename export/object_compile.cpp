#include "export/object_compile.hpp"

#include <algorithm>

#include "export/room_script.hpp"
#include "model/constants.hpp"
#include "model/object_kinds.hpp"
#include "rules/view_rules.hpp"

namespace brakmoor {

namespace {

// The cells of [first, end) that lie outside [0, size), counted from 1:
// "columns 41 to 50", "column 0", "rows -6 to 0".
std::string outside_span(long long first, long long end, int size, const char* one,
                         const char* many) {
  std::string text;
  const auto span = [&](long long from, long long to) {  // to exclusive, from 0
    if (from >= to) return;
    if (!text.empty()) text += " and ";
    text += from + 1 == to
                ? std::string(one) + " " + std::to_string(from + 1)
                : std::string(many) + " " + std::to_string(from + 1) + " to " + std::to_string(to);
  };
  span(first, std::min<long long>(end, 0));
  span(std::max<long long>(first, size), end);
  return text;
}

}  // namespace

std::optional<std::string> outside_room(const RoomObject& object) {
  const Kind kind = kind_of(object);
  const std::optional<CellBox> box = get_bbox(object, kind);
  if (!box || box->x2 <= box->x1 || box->y2 <= box->y1) return std::nullopt;
  const bool sides_allowed = kind != Kind::unknown && kind_row(kind).box == BoxShape::triangle;
  const std::string columns = sides_allowed
                                  ? std::string()
                                  : outside_span(box->x1, box->x2, GRID_WIDTH, "column", "columns");
  const std::string rows = outside_span(box->y1, box->y2, GRID_HEIGHT, "row", "rows");
  if (columns.empty() && rows.empty()) return std::nullopt;
  return "reaches " + columns + (columns.empty() || rows.empty() ? "" : " and ") + rows +
         ", outside the room; the game may draw past its edge";
}

CompiledObject compile_object(LineCompiler& compiler, const RoomObject& object, Bytes& out) {
  CompiledObject result;
  const std::string line = format_object_as_string(object);
  if (looks_like_room_header(line)) {
    result.errors.push_back({line, header_like_line_error(0, line).reason});
    return result;
  }
  // The export cuts the script at line feeds, so a line feed inside an
  // object's text makes several script lines; they are compiled the same way.
  result.copy = is_copy(object);
  compiler.compile(line, out, [&result](const ScriptLine& piece) {
    if (piece.error) {
      result.errors.push_back({std::string(piece.text), piece.error->what()});
      return;
    }
    result.bytes += static_cast<std::uint32_t>(piece.bytes);
    if (piece.bytes == 0) return;
    switch (command_family(piece.keyword)) {
      case CommandFamily::item:
      case CommandFamily::door:
        ++result.items_and_doors;
        break;
      case CommandFamily::enemy:
        ++result.enemies;
        if (piece.keyword == "snake") result.snake = true;
        if (piece.keyword == "spider" || piece.keyword == "spider_f") result.spider = true;
        break;
      default:
        break;
    }
  });
  // A line that cannot be exported has its error already.
  result.outside = result.errors.empty() && outside_room(object).has_value();
  return result;
}

}  // namespace brakmoor
