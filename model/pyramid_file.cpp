#include "model/pyramid_file.hpp"

#include <algorithm>
#include <charconv>
#include <functional>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>
#include <vector>

#include "model/file_io.hpp"
#include "model/json_text.hpp"
#include "model/message_text.hpp"
#include "model/name_index.hpp"
#include "model/object_kinds.hpp"
#include "model/json_reader.hpp"
#include "model/tile_keys.hpp"
#include "model/translation.hpp"

namespace brakmoor {

namespace {

using Json = nlohmann::ordered_json;

// Deeper nesting than this is refused before parsing, so that no value of an
// extra field can exhaust the stack when it is written back.
constexpr int kMaxNesting = 200;

[[noreturn]] void refuse(const std::string& reason) {
  throw PyramidFileError(PyramidFileError::Refused::other, reason);
}

// Refuses an object for the reason that `pattern` gives with the values put in.
[[noreturn]] void refuse_object(std::int32_t room, std::size_t index, const char* pattern,
                                std::initializer_list<std::string_view> values) {
  throw PyramidFileError(room, index, fill_in(translated("PyramidFile", pattern), values));
}

// A room name: optional white space, an optional sign, ASCII digits (leading
// zeros allowed), optional white space; within the 32-bit signed range.
std::optional<std::int32_t> parse_room_name(std::string_view name) {
  auto is_space = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  };
  while (!name.empty() && is_space(name.front())) name.remove_prefix(1);
  while (!name.empty() && is_space(name.back())) name.remove_suffix(1);
  bool negative = false;
  if (!name.empty() && (name.front() == '+' || name.front() == '-')) {
    negative = name.front() == '-';
    name.remove_prefix(1);
  }
  if (name.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (char c : name) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

bool is_space_or_control(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte <= 0x20 || byte == 0x7F;
}

void append_int(std::string& out, std::int64_t value) {
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

// The members of one room object as read: each name once, in the place it
// first had, with the last value it was given.
using Fields = std::vector<std::pair<std::string, Json>>;

// A value as compact ASCII JSON, the form extras are kept in. Numbers and
// text are written directly, which costs far less than the library's dump.
std::string compact_json(const Json& value) {
  std::string text;
  switch (value.type()) {
    case Json::value_t::string:
      append_json_string(text, value.get_ref<const std::string&>());
      break;
    case Json::value_t::number_integer:
      append_int(text, value.get<std::int64_t>());
      break;
    case Json::value_t::number_unsigned: {
      char buffer[24];
      auto result = std::to_chars(buffer, buffer + sizeof buffer, value.get<std::uint64_t>());
      text.append(buffer, result.ptr);
      break;
    }
    case Json::value_t::boolean:
      text = value.get<bool>() ? "true" : "false";
      break;
    case Json::value_t::null:
      text = "null";
      break;
    default:
      text = value.dump(-1, ' ', true, Json::error_handler_t::replace);
  }
  return text;
}

RoomObject read_object(Fields&& fields, std::int32_t room, std::size_t index) {
  RoomObject object;
  // More members than there are known fields: some are extras.
  if (fields.size() > static_cast<std::size_t>(Field::extra)) object.reserve_extras(fields.size());
  for (auto& [name, field_value] : fields) {
    Field field = field_by_name(name);
    switch (field) {
      case Field::type:
      case Field::subtype:
      case Field::dir: {
        if (!field_value.is_string())
          refuse_object(room, index, TRANSLATABLE("PyramidFile", "\"%1\" is not text"), {name});
        const std::string& text = field_value.get_ref<const std::string&>();
        // These texts become the words of a command line, which the export
        // cuts at white space and line ends: a blank or a line feed in one
        // would slip commands into the game that the preview never drew.
        if (std::any_of(text.begin(), text.end(), is_space_or_control))
          refuse_object(room, index,
                        TRANSLATABLE("PyramidFile",
                                     "\"%1\" %2 holds white space or a control character, which "
                                     "no room-drawing instruction has"),
                        {name, quote(text)});
        object.set_text(field, text);
        break;
      }
      case Field::extra:
        // Kept as compact ASCII JSON, which the writer only has to indent.
        object.add_extra(std::move(name), compact_json(field_value));
        break;
      default: {
        bool fits = false;
        if (field_value.is_number_integer() && !field_value.is_number_unsigned()) {
          auto v = field_value.get<std::int64_t>();
          fits = v >= std::numeric_limits<std::int32_t>::min() &&
                 v <= std::numeric_limits<std::int32_t>::max();
        } else if (field_value.is_number_unsigned()) {
          fits = field_value.get<std::uint64_t>() <=
                 std::uint64_t{std::numeric_limits<std::int32_t>::max()};
        }
        if (!fits)
          refuse_object(room, index,
                        TRANSLATABLE("PyramidFile",
                                     "\"%1\" is not a whole number from -2147483648 to 2147483647"),
                        {name});
        object.set_int(field, static_cast<std::int32_t>(field_value.get<std::int64_t>()));
      }
    }
  }

  auto require = [&](Field field) {
    if (!object.has(field))
      refuse_object(room, index, TRANSLATABLE("PyramidFile", "\"%1\" is missing"),
                    {field_name(field)});
  };
  require(Field::type);
  // The kind is looked up once; the object keeps its type's text for the round trip.
  const Kind kind = kind_of(object);
  if (kind == Kind::unknown) return object;
  const KindRow& row = kind_row(kind);
  for (Field field :
       {Field::subtype, Field::x, Field::y, Field::w, Field::h, Field::dir, Field::size})
    if (row.required.contains(field)) require(field);
  std::string_view subtype = object.subtype_or_empty();
  if (row.needs_tile_subtype(subtype) && !is_tile_key(subtype)) {
    if (!object.subtype)
      refuse_object(room, index, TRANSLATABLE("PyramidFile", "\"%1\" is missing"), {"subtype"});
    refuse_object(room, index, TRANSLATABLE("PyramidFile", "\"%1\" %2 is not a tile"),
                  {"subtype", quote(subtype)});
  }
  return object;
}

// Sets the member named `key` of an object being built: a new name goes
// last, a repeated one keeps its first place and takes the later value, as a
// JSON document does. `members` is a room object's Fields or a nested JSON
// object; objects of many members get an index of their names, so that the
// cost stays linear in the number of members.
template <typename Members>
Json& set_member(Members& members, NameIndex& index, std::string& key, Json value) {
  constexpr std::size_t kIndexFrom = 16;  // fewer members are searched directly
  std::size_t at = members.size();
  if (members.size() > kIndexFrom) {
    at = index.find(key, members);
  } else {
    for (std::size_t i = 0; i < members.size(); ++i)
      if (members.begin()[i].first == key) at = i;
  }
  if (at < members.size()) {
    Json& slot = std::next(members.begin(), static_cast<std::ptrdiff_t>(at))->second;
    slot = std::move(value);
    return slot;
  }
  members.emplace_back(std::move(key), std::move(value));
  if (members.size() > kIndexFrom) index.add_last(members);
  return members.back().second;
}

// One room object built from the parser's events: its fields, and JSON
// values for the fields that hold lists or objects.
class ObjectBuilder {
 public:
  // Starts a new object; building() is false again once it is closed.
  void start() {
    fields_.clear();
    fields_index_ = {};
    open_.clear();
    building_ = true;
  }
  bool building() const { return building_; }
  Fields& fields() { return fields_; }

  void scalar(Json v) { place(std::move(v)); }
  void open(Json container) {
    Json* opened = place(std::move(container));
    open_.push_back({opened, {}});
  }
  void close() {
    if (open_.empty())
      building_ = false;
    else
      open_.pop_back();
  }
  void key(std::string& name) { key_ = std::move(name); }

 private:
  struct Open {
    Json* container;  // a list or an object inside a field's value
    NameIndex index;
  };

  Json* place(Json v) {
    if (open_.empty()) return &set_member(fields_, fields_index_, key_, std::move(v));
    Open& parent = open_.back();
    if (parent.container->is_array()) {
      parent.container->push_back(std::move(v));
      return &parent.container->back();
    }
    return &set_member(parent.container->get_ref<Json::object_t&>(), parent.index, key_,
                       std::move(v));
  }

  Fields fields_;
  NameIndex fields_index_;
  std::vector<Open> open_;  // the containers being filled, outermost first
  std::string key_;
  bool building_ = false;
};

// Reads the pyramid while the text is parsed, one object at a time, so that
// the whole file is never held as JSON values: a large file then costs a
// fraction of the memory and time. The result is that of reading the whole
// document first: a room name given twice keeps its first place and its last
// value, and the first problem in document order is the one reported, after
// any syntax error.
class PyramidReader : public nlohmann::json_sax<Json> {
 public:
  // A reader told the length of the text and where the JSON reader is in
  // it, by which it sizes long object lists (see reserve_for_rest).
  PyramidReader(std::size_t text_bytes, const TextPosition& position)
      : text_bytes_(text_bytes), position_(&position) {}

  // The pyramid read; throws PyramidFileError for the first problem.
  Pyramid result() {
    if (!top_is_object_) refuse(translated("PyramidFile", "the top level is not a JSON object"));
    Pyramid pyramid;
    for (Member& member : members_) {
      if (!member.room)
        refuse(fill_in(translated("PyramidFile", "the room name %1 is not a whole number"),
                       {quote(member.name)}));
      if (member.problem) throw *member.problem;
      pyramid.set_room(*member.room, std::move(member.objects));
    }
    return pyramid;
  }

  bool null() override { return scalar(nullptr); }
  bool boolean(bool value) override { return scalar(value); }
  bool number_integer(number_integer_t value) override { return scalar(value); }
  bool number_unsigned(number_unsigned_t value) override { return scalar(value); }
  bool number_float(number_float_t value, const string_t& /*text*/) override {
    return scalar(value);
  }
  bool string(string_t& value) override { return scalar(std::move(value)); }
  bool binary(binary_t& value) override { return scalar(Json::binary(std::move(value))); }

  bool start_object(std::size_t /*size*/) override { return open(true); }
  bool start_array(std::size_t /*size*/) override { return open(false); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }

  bool key(string_t& name) override {
    if (depth_ == 1) {
      member_name_ = std::move(name);
    } else if (object_.building()) {
      object_.key(name);
    }
    return true;
  }

  // The JSON reader throws its own error instead.
  bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                   const nlohmann::detail::exception& /*error*/) override {
    return false;
  }

 private:
  // A member of the top-level object: a room name and what its value gave.
  struct Member {
    std::string name;  // kept for a name that is no number
    std::optional<std::int32_t> room;
    ObjectList objects;
    std::optional<PyramidFileError> problem;  // the first one in the value
    std::size_t index = 0;                    // list position of the next element
  };

  // Nesting: 0 outside everything, 1 inside the top-level object, 2 inside a
  // room's list, 3 and more inside one of its objects.
  // Everything inside a top level that is not an object is left unread.
  bool scalar(Json value) {
    if (object_.building()) {
      object_.scalar(std::move(value));
    } else if (depth_ == 0) {
      top_is_object_ = false;
    } else if (!top_is_object_) {
    } else if (depth_ == 1) {
      begin_member();
      if (reading()) note_not_a_list();
    } else if (depth_ == 2 && in_list_ && reading()) {
      note_not_an_object();
    }
    return true;
  }

  // A JSON value is made only for a list or object inside a room object's
  // field: the top level, the rooms' lists and the room objects are read as
  // they come.
  bool open(bool object) {
    if (object_.building()) {
      object_.open(object ? Json::object() : Json::array());
    } else if (depth_ == 0) {
      top_is_object_ = object;
    } else if (!top_is_object_) {
    } else if (depth_ == 1) {
      begin_member();
      if (object && reading()) note_not_a_list();
      in_list_ = !object;
    } else if (depth_ == 2 && in_list_ && reading()) {
      if (object) {
        object_.start();
        reserve_for_rest();
      } else {
        note_not_an_object();
      }
    }
    ++depth_;
    return true;
  }

  bool close() {
    --depth_;
    if (object_.building()) {
      object_.close();
      if (!object_.building()) finish_object();
    }
    if (depth_ == 1 && in_list_) {
      in_list_ = false;
      if (reading()) fit_list();
    }
    return true;
  }

  // A value of the top-level object begins: a new room, or a later member
  // that names a room already read ("5" again, or "05"), whose value replaces
  // the earlier one in the earlier one's place. A name that is no number is
  // a member of its own, reported in its place.
  void begin_member() {
    const std::optional<std::int32_t> room = parse_room_name(member_name_);
    if (!room) {
      current_ = members_.size();
      members_.push_back({member_name_, room, {}, {}, 0});
      return;
    }
    auto [at, added] = member_at_.try_emplace(*room, members_.size());
    if (added) members_.push_back({{}, room, {}, {}, 0});
    current_ = at->second;
    Member& m = members_[current_];
    m.objects.clear();
    m.problem.reset();
    m.index = 0;
  }

  Member& member() { return members_[current_]; }
  std::int32_t room_number() { return member().room.value_or(0); }
  // Whether the current member's value is still read: its name is a number
  // (a bad name is reported before its value) and nothing is wrong yet.
  bool reading() { return member().room && !member().problem; }

  void note_not_a_list() {
    member().problem.emplace(PyramidFileError::Refused::room_not_a_list,
                             fill_in(translated("PyramidFile", "room %1: not a list of objects"),
                                     {std::to_string(room_number())}),
                             room_number());
  }
  void note_not_an_object() {
    member().problem.emplace(room_number(), member().index,
                             translated("PyramidFile", "not a JSON object"));
  }

  // A long list is given room at once for as many objects as the rest of
  // the text holds at the rate of its first ones, instead of growing by
  // doubling: each doubling copies the list into new memory, and a new
  // process pays for the first touch of every page of it.
  static constexpr std::size_t kEstimateAfter = 1024;  // objects
  void reserve_for_rest() {
    ObjectList& objects = member().objects;
    if (objects.empty()) list_start_ = position_->bytes;
    if (objects.size() != kEstimateAfter || position_->bytes <= list_start_) return;
    const std::size_t per_object = (position_->bytes - list_start_) / objects.size();
    const std::size_t rest = text_bytes_ > position_->bytes ? text_bytes_ - position_->bytes : 0;
    const std::size_t expected = objects.size() + rest / std::max<std::size_t>(per_object, 1);
    objects.reserve(expected + expected / 8);
  }
  // A list that took much less room than it was given (the text went on
  // with other rooms) gives the rest back.
  void fit_list() {
    ObjectList& objects = member().objects;
    if (objects.capacity() > 2 * objects.size() + kEstimateAfter) objects.shrink_to_fit();
  }

  void finish_object() {
    const std::size_t index = member().index++;
    try {
      member().objects.push_back(read_object(std::move(object_.fields()), room_number(), index));
    } catch (const PyramidFileError& e) {
      member().problem = e;
    }
  }

  int depth_ = 0;
  bool top_is_object_ = false;
  bool in_list_ = false;
  std::string member_name_;
  std::vector<Member> members_;
  std::unordered_map<std::int32_t, std::size_t> member_at_;  // room number to member
  std::size_t current_ = 0;
  ObjectBuilder object_;
  std::size_t text_bytes_;
  const TextPosition* position_;
  std::size_t list_start_ = 0;  // where the current list's first object begins
};

// Writing ---------------------------------------------------------------

void append_field(std::string& out, std::string_view name) {
  out += "      ";
  append_json_string(out, name);
  out += ": ";
}

// A stored extra value, written as the writer writes every value: its
// compact ASCII JSON indented two more spaces per level, continued at the
// field's indentation. Done on the text directly, so that it costs no more
// than copying it.
void append_extra_value(std::string& out, std::string_view compact) {
  constexpr std::size_t kFieldIndent = 6;
  std::size_t depth = 0;
  auto new_line = [&] {
    out += '\n';
    out.append(kFieldIndent + 2 * depth, ' ');
  };
  bool in_string = false;
  for (std::size_t i = 0; i < compact.size(); ++i) {
    const char c = compact[i];
    if (in_string) {
      out += c;
      if (c == '\\' && i + 1 < compact.size())
        out += compact[++i];
      else if (c == '"')
        in_string = false;
      continue;
    }
    switch (c) {
      case '"':
        in_string = true;
        out += c;
        break;
      case '{':
      case '[': {
        const char close = c == '{' ? '}' : ']';
        out += c;
        if (i + 1 < compact.size() && compact[i + 1] == close) {
          out += close;  // an empty object or list stays on its line
          ++i;
        } else {
          ++depth;
          new_line();
        }
        break;
      }
      case '}':
      case ']':
        if (depth > 0) --depth;
        new_line();
        out += c;
        break;
      case ',':
        out += ',';
        new_line();
        break;
      case ':':
        out += ": ";
        break;
      default:
        out += c;
    }
  }
}

void append_object(std::string& out, const RoomObject& o) {
  bool first = true;
  o.for_each_field([&](FieldSlot slot) {
    out += first ? "    {\n" : ",\n";
    first = false;
    switch (slot.field) {
      case Field::type:
        append_field(out, "type"), append_json_string(out, *o.type);
        break;
      case Field::subtype:
        append_field(out, "subtype"), append_json_string(out, *o.subtype);
        break;
      case Field::dir:
        append_field(out, "dir"), append_json_string(out, *o.dir);
        break;
      case Field::x:
        append_field(out, "x"), append_int(out, *o.x);
        break;
      case Field::y:
        append_field(out, "y"), append_int(out, *o.y);
        break;
      case Field::w:
        append_field(out, "w"), append_int(out, *o.w);
        break;
      case Field::h:
        append_field(out, "h"), append_int(out, *o.h);
        break;
      case Field::size:
        append_field(out, "size"), append_int(out, *o.size);
        break;
      case Field::target_room:
        append_field(out, "target_room"), append_int(out, *o.target_room);
        break;
      case Field::extra: {
        const ExtraField& extra = o.extras()[slot.extra_index];
        append_field(out, extra.name);
        append_extra_value(out, extra.json);
        break;
      }
    }
  });
  out += first ? "    {}" : "\n    }";
}

}  // namespace

namespace {

// Reads a pyramid from the blocks of its text, `text_bytes` long.
Pyramid read_blocks(const std::function<std::string_view()>& next, std::size_t text_bytes) {
  TextPosition position;
  PyramidReader reader(text_bytes, position);
  try {
    read_json(next, reader, kMaxNesting, &position);
  } catch (const JsonTextError& e) {
    if (e.too_deep())
      refuse(fill_in(translated("PyramidFile", "the file nests lists or objects more than %1 deep"),
                     {std::to_string(kMaxNesting)}));
    throw PyramidFileError(
        PyramidFileError::Refused::not_json,
        fill_in(translated("PyramidFile", "the file is not valid JSON: %1 at byte %2"),
                {e.what(), std::to_string(e.byte())}));
  }
  return reader.result();
}

// The text as one block, then the end.
auto one_block(std::string_view text) {
  return [text, given = false]() mutable -> std::string_view {
    if (given) return {};
    given = true;
    return text;
  };
}

}  // namespace

PyramidFileError::PyramidFileError(Refused refused, const std::string& message, std::int32_t room)
    : std::runtime_error(message), refused_(refused), room_(room), reason_(message) {}

PyramidFileError::PyramidFileError(std::int32_t room, std::size_t index, const std::string& reason)
    : std::runtime_error(fill_in(translated("PyramidFile", "room %1, object %2: %3"),
                                 {std::to_string(room), std::to_string(index + 1), reason})),
      refused_(Refused::object),
      room_(room),
      index_(index),
      reason_(reason) {}

Pyramid parse_pyramid(std::string_view text) { return read_blocks(one_block(text), text.size()); }

std::string format_pyramid(const Pyramid& pyramid) {
  if (pyramid.rooms().empty()) return "{}";
  // Room by room the text would grow by doubling, and for a large pyramid
  // hold its last two sizes at once. Enough for objects of every known field
  // is reserved at once instead: the pages the text never reaches are never
  // handed to the process.
  constexpr std::size_t ROOM_BYTES = 24, OBJECT_BYTES = 200;
  std::size_t objects = 0;
  for (const auto& room : pyramid.rooms()) objects += room.objects.size();
  std::string out;
  out.reserve(ROOM_BYTES * pyramid.size() + OBJECT_BYTES * objects);
  out += '{';
  bool first_room = true;
  for (const auto& room : pyramid.rooms()) {
    out += first_room ? "\n  \"" : ",\n  \"";
    first_room = false;
    append_int(out, room.number);
    out += "\": ";
    if (room.objects.empty()) {
      out += "[]";
      continue;
    }
    out += "[\n";
    bool first_object = true;
    for (const auto& object : room.objects) {
      if (!first_object) out += ",\n";
      first_object = false;
      append_object(out, object);
    }
    out += "\n  ]";
  }
  out += "\n}";
  return out;
}

Pyramid load_pyramid_file(const std::filesystem::path& path) {
  // Read block by block while it is parsed: the file's text is never held
  // whole, and a new process touches a few pages for it instead of a
  // buffer of the file's size.
  FileBlocks file(path);
  return read_blocks([&file] { return file.next(); }, file.size());
}

void save_pyramid_file(const std::filesystem::path& path, const Pyramid& pyramid) {
  write_file_safely(path, format_pyramid(pyramid));
}

}  // namespace brakmoor
