/*
 * Compiles one object's command line and gathers what a room's check needs from it: bytes, errors,
 * counts and flags. compile_object formats the object as script text and lets the LineCompiler cut
 * and compile it, adding up the pieces in a callback. The test for cells outside the room works on
 * the object's box instead of its text; reach_of decides it for both the plain yes or no and the
 * worded warning.
 */
#include "export/object_compile.hpp"

#include <algorithm>

#include "export/room_script.hpp"
#include "model/constants.hpp"
#include "model/object_kinds.hpp"
#include "model/translation.hpp"
#include "rules/view_rules.hpp"

namespace brakmoor {

namespace {

// The cells of [first, end) that lie outside [0, size), counted from 1:
// "columns 41 to 50", "column 0", "rows -6 to 0".
std::string outside_span(long long first, long long end, int size, const std::string& one,
                         const std::string& many, const std::string& both) {
  // The cells before 0 come first, then those from `size` on. With first -2, end 42 and size 40,
  // the spans are -2 to 0 and 40 to 42, worded as "columns -1 to 0 and columns 41 to 42"; a span
  // of one cell uses `one`.
  std::string text;
  const auto span = [&](long long from, long long to) {  // to exclusive, from 0
    if (from >= to) return;
    const std::string part = from + 1 == to
                                 ? fill_in(one, {std::to_string(from + 1)})
                                 : fill_in(many, {std::to_string(from + 1), std::to_string(to)});
    text = text.empty() ? part : fill_in(both, {text, part});
  };
  span(first, std::min<long long>(end, 0));
  span(std::max<long long>(first, size), end);
  return text;
}

// The object's cells outside the room: its box, and whether its columns count.
struct Reach {
  CellBox box;
  bool sides_allowed = false;
  bool columns_outside() const { return !sides_allowed && (box.x1 < 0 || box.x2 > GRID_WIDTH); }
  bool rows_outside() const { return box.y1 < 0 || box.y2 > GRID_HEIGHT; }
};

// Has a value only if there is something to report, so outside_room finds at least one of columns
// and rows not empty. An unknown kind is ruled out before its row is looked up. A triangle is
// excused for its columns, not its rows.
std::optional<Reach> reach_of(const RoomObject& object) {
  const Kind kind = kind_of(object);
  const std::optional<CellBox> box = get_bbox(object, kind);
  if (!box || box->x2 <= box->x1 || box->y2 <= box->y1) return std::nullopt;
  const Reach reach{*box, kind != Kind::unknown && kind_row(kind).box == BoxShape::triangle};
  if (!reach.columns_outside() && !reach.rows_outside()) return std::nullopt;
  return reach;
}

}  // namespace

OutsideTexts::OutsideTexts()
    : reaches(translated("Check", "reaches %1, outside the room; the game may draw past its edge")),
      column(translated("Check", "column %1")),
      columns(translated("Check", "columns %1 to %2")),
      row(translated("Check", "row %1")),
      rows(translated("Check", "rows %1 to %2")),
      both(translated("Check", "%1 and %2")) {}

bool reaches_outside(const RoomObject& object) { return reach_of(object).has_value(); }

std::optional<std::string> outside_room(const RoomObject& object, const OutsideTexts& texts) {
  const std::optional<Reach> reach = reach_of(object);
  if (!reach) return std::nullopt;
  const CellBox& box = reach->box;
  const std::string columns =
      reach->columns_outside()
          ? outside_span(box.x1, box.x2, GRID_WIDTH, texts.column, texts.columns, texts.both)
          : std::string();
  const std::string rows =
      outside_span(box.y1, box.y2, GRID_HEIGHT, texts.row, texts.rows, texts.both);
  return fill_in(texts.reaches, {columns.empty() ? rows
                                 : rows.empty()  ? columns
                                                 : fill_in(texts.both, {columns, rows})});
}

CompiledObject compile_object(LineCompiler& compiler, const RoomObject& object, Bytes& out) {
  CompiledObject result;
  const std::string line = format_object_as_string(object);
  // Without this test the compiler would pass the line to the callback as a header with no bytes
  // and no error, and the object would seem to compile.
  if (looks_like_room_header(line)) {
    result.errors.push_back({line, header_like_line_error(0, line, compiler.texts()).reason});
    return result;
  }
  // The export cuts the script at line feeds, so a line feed inside an
  // object's text makes several script lines; they are compiled the same way.
  result.copy = is_copy(object);
  compiler.compile(line, out, [&result](const ScriptLine& piece) {
    // The error lives only while the compiler handles it, and the text is a view into `line`, so
    // both are copied. If one piece gives 5 bytes and the next fails, the result holds 5 bytes and
    // one error.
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
  result.outside = result.errors.empty() && reaches_outside(object);
  return result;
}

}  // namespace brakmoor
