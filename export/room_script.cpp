#include "export/room_script.hpp"

#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

#include "model/constants.hpp"

namespace brakmoor {
namespace {

struct KeywordEntry {
  std::string_view subtype;
  std::string_view keyword;
};

// Subtypes whose command keyword differs from the subtype's own name.
constexpr std::array<KeywordEntry, 23> keyword_map = {{
    {"empty", "space"},
    {"wall", "wall"},
    {"bricks", "bricks"},
    {"door_white", "door_w"},
    {"door_blue", "door_b"},
    {"door_red", "door_r"},
    {"item_key_white", "key_w"},
    {"item_key_blue", "key_b"},
    {"item_key_red", "key_r"},
    {"ladder", "ladder"},
    {"tube", "tube"},
    {"rope", "rope"},
    {"chain", "chain"},
    {"platform", "plat"},
    {"treadmill_left", "tread_l"},
    {"treadmill_right", "tread_r"},
    {"enemy_skull", "skull"},
    {"enemy_skull_f", "skull_f"},
    {"enemy_b_skull", "b_skull"},
    {"enemy_b_skull_f", "b_skull_f"},
    {"enemy_spider", "spider"},
    {"enemy_spider_f", "spider_f"},
    {"enemy_snake", "snake"},
}};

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

void append_keyword(std::string& line, const RoomObject& object) {
  const std::string_view subtype = object.subtype_or_empty();
  if (object.type_or_empty() == "triangle") {
    line += subtype == "empty" ? "space_t" : "wall_t";
    return;
  }
  for (const auto& entry : keyword_map) {
    if (!subtype.empty() && entry.subtype[0] == subtype[0] && entry.subtype == subtype) {
      line += entry.keyword;
      return;
    }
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

bool is_one_of(std::string_view text, std::initializer_list<std::string_view> options) {
  for (auto option : options)
    if (text == option) return true;
  return false;
}

void append_tokens(std::string& line, const RoomObject& object) {
  const std::string_view type = object.type_or_empty();
  const std::string_view subtype = object.subtype_or_empty();
  if (type == "triangle") {
    append_number(line, or_value(object.x, -1) + 1);
    append_number(line, or_value(object.y, -1) + 1);
    if (object.dir) {
      line += ' ';
      line += *object.dir;
    }
    append_number(line, or_value(object.size, 0));
    return;
  }
  if (type == "special") {
    append_number(line, or_value(object.target_room, 0));
    return;
  }
  // An enemy's row is that of its lower half.
  const std::int64_t row_shift = subtype.starts_with("enemy_") ? 2 : 1;
  append_number(line, or_value(object.x, -1) + 1);
  append_number(line, or_value(object.y, -1) + row_shift);
  const std::int64_t w = or_value(object.w, 0);
  const std::int64_t h = or_value(object.h, 0);
  if (is_one_of(subtype, {"empty", "wall", "fire"})) {
    append_number(line, w);
    append_number(line, h);
  } else if (is_one_of(subtype, {"rope", "tube", "ladder"})) {
    append_number(line, h);
  } else if (is_one_of(subtype, {"bricks", "platform", "treadmill_left", "treadmill_right"})) {
    append_number(line, w);
  } else if (is_one_of(type, {"line", "hline", "vline"})) {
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
  std::string script;
  script.reserve(4096);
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

ExportError header_like_line_error(int room, std::string line) {
  return {room, std::move(line), "the line contains \"room\" and would be taken for a room header"};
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
          !(object.type_or_empty() == "triangle" && object.dir && looks_like_room_header(*object.dir)))
        continue;
      std::string line = format_object_as_string(object);
      if (looks_like_room_header(line)) return header_like_line_error(room, std::move(line));
    }
  }
  return std::nullopt;
}

}  // namespace brakmoor
