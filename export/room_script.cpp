#include "export/room_script.hpp"

#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

#include "model/constants.hpp"
#include "model/object_kinds.hpp"

namespace brakmoor {
namespace {

// Every non-overlapping occurrence of `what`, left to right, removed.
std::string remove_all(std::string_view text, std::string_view what) {
  std::string result;
  result.reserve(text.size());
  std::size_t from = 0;
  for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, from)) {
    result.append(text.substr(from, at - from));
    from = at + what.size();
  }
  result.append(text.substr(from));
  return result;
}

// The keyword of the kind that lists the subtype; a triangle's own for its
// type. Subtypes no kind lists lose every "item_", then every "enemy_".
void append_keyword(std::string& line, const RoomObject& object) {
  const std::string_view subtype = object.subtype_or_empty();
  const Kind kind = kind_of(object);
  if (kind == Kind::triangle) {
    const SubtypeRow* row = find_subtype(kind, subtype);
    line += row ? row->keyword : kind_row(kind).other_subtype_keyword;
    return;
  }
  if (const auto owner = owner_of_subtype(subtype)) {
    line += owner->row->keyword;
    return;
  }
  if (subtype.find("item_") == std::string_view::npos &&
      subtype.find("enemy_") == std::string_view::npos) {
    line += subtype;
    return;
  }
  line += remove_all(remove_all(subtype, "item_"), "enemy_");
}

void append_number(std::string& line, std::int64_t value) {
  std::array<char, 24> buffer{};
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  line += ' ';
  line.append(buffer.data(), end);
}

std::int64_t or_value(const std::optional<std::int32_t>& field, std::int64_t missing) {
  return field ? *field : missing;
}

void append_tokens(std::string& line, const RoomObject& object) {
  const Kind kind = kind_of(object);
  const ScriptOperands form =
      kind == Kind::unknown ? ScriptOperands::position : kind_row(kind).operands;
  if (form == ScriptOperands::triangle) {
    append_number(line, or_value(object.x, -1) + 1);
    append_number(line, or_value(object.y, -1) + 1);
    if (object.dir) {
      line += ' ';
      line += *object.dir;
    }
    append_number(line, or_value(object.size, 0));
    return;
  }
  if (form == ScriptOperands::target) {
    append_number(line, or_value(object.target_room, 0));
    return;
  }
  // The row of an enemy's lower half, for every subtype an enemy's, whatever the type.
  const std::string_view subtype = object.subtype_or_empty();
  const std::optional<Kind> movable = movable_kind_of_subtype(subtype);
  const std::int64_t row_shift = movable ? kind_row(*movable).script_row_shift : 1;
  append_number(line, or_value(object.x, -1) + 1);
  append_number(line, or_value(object.y, -1) + row_shift);
  const std::int64_t w = or_value(object.w, 0);
  const std::int64_t h = or_value(object.h, 0);
  // The sizes follow the kind that lists the subtype; a line's own type writes
  // the sizes above 1 of any other subtype.
  const auto owner = owner_of_subtype(subtype);
  switch (owner ? kind_row(owner->kind).operands : ScriptOperands::position) {
    case ScriptOperands::width_height:
      append_number(line, w);
      append_number(line, h);
      return;
    case ScriptOperands::width:
      append_number(line, w);
      return;
    case ScriptOperands::height:
      append_number(line, h);
      return;
    default:
      break;
  }
  if (kind != Kind::unknown && kind_row(kind).writes_foreign_sizes) {
    if (w > 1) append_number(line, w);
    if (h > 1) append_number(line, h);
  }
}

void append_object_line(std::string& text, const RoomObject& object) {
  append_keyword(text, object);
  append_tokens(text, object);
}

}  // namespace

std::string format_object_as_string(const RoomObject& object) {
  std::string line;
  line.reserve(24);
  append_object_line(line, object);
  return line;
}

std::string build_room_script(const Pyramid& pyramid) {
  // Reserved once for lines of the usual length, instead of growing by
  // doubling from a small size (longer lines grow it further).
  constexpr std::size_t ROOM_BYTES = 10, LINE_BYTES = 16;
  std::size_t objects = 0;
  for (int room = 0; room <= MAX_ROOMS; ++room) objects += pyramid.objects(room).size();
  std::string script;
  script.reserve(ROOM_BYTES * (MAX_ROOMS + 2) + LINE_BYTES * objects);
  for (int room = 0; room <= MAX_ROOMS; ++room) {
    script += "room ";
    script += std::to_string(room);
    script += '\n';
    for (const RoomObject& object : pyramid.objects(room)) {
      append_object_line(script, object);
      script += '\n';
    }
    script += '\n';  // the empty line that ends the room
  }
  script += "room ";
  script += std::to_string(MAX_ROOMS + 1);
  return script;
}

ExportError header_like_line_error(int room, std::string line, EncodeTexts& texts) {
  return {room, std::move(line), texts.patterns().room_header};
}

std::optional<ExportError> find_header_like_object_line(const Pyramid& pyramid) {
  for (int room = 0; room <= MAX_ROOMS; ++room) {
    for (const RoomObject& object : pyramid.objects(room)) {
      // The tokens of a line stand apart and all but the keyword and a
      // triangle's direction are numbers, so only those two can hold "room":
      // the whole line is made only when one of them does.
      std::string keyword;
      append_keyword(keyword, object);
      if (!looks_like_room_header(keyword) &&
          !(kind_of(object) == Kind::triangle && object.dir && looks_like_room_header(*object.dir)))
        continue;
      std::string line = format_object_as_string(object);
      if (looks_like_room_header(line)) {
        EncodeTexts texts;
        return header_like_line_error(room, std::move(line), texts);
      }
    }
  }
  return std::nullopt;
}

}  // namespace brakmoor
