#include "model/room_object.hpp"

#include <array>
#include <utility>

#include "model/object_kinds.hpp"

namespace brakmoor {

namespace {
constexpr std::array<std::string_view, 9> kFieldNames = {
    "type", "subtype", "x", "y", "w", "h", "dir", "size", "target_room"};

std::optional<std::int32_t>* int_member(RoomObject& o, Field f) {
  switch (f) {
    case Field::x: return &o.x;
    case Field::y: return &o.y;
    case Field::w: return &o.w;
    case Field::h: return &o.h;
    case Field::size: return &o.size;
    case Field::target_room: return &o.target_room;
    default: return nullptr;
  }
}

std::optional<std::string>* text_member(RoomObject& o, Field f) {
  switch (f) {
    case Field::type: return &o.type;
    case Field::subtype: return &o.subtype;
    case Field::dir: return &o.dir;
    default: return nullptr;
  }
}

void note_field(RoomObject& o, Field f) {
  if (!o.has(f)) o.order.push_back({f, 0});
}
}  // namespace

std::string_view field_name(Field field) {
  auto i = static_cast<std::size_t>(field);
  return i < kFieldNames.size() ? kFieldNames[i] : std::string_view();
}

Field field_by_name(std::string_view name) {
  for (std::size_t i = 0; i < kFieldNames.size(); ++i)
    if (kFieldNames[i] == name) return static_cast<Field>(i);
  return Field::extra;
}

bool RoomObject::has(Field field) const {
  switch (field) {
    case Field::type: return type.has_value();
    case Field::subtype: return subtype.has_value();
    case Field::x: return x.has_value();
    case Field::y: return y.has_value();
    case Field::w: return w.has_value();
    case Field::h: return h.has_value();
    case Field::dir: return dir.has_value();
    case Field::size: return size.has_value();
    case Field::target_room: return target_room.has_value();
    case Field::extra: return false;
  }
  return false;
}

void RoomObject::set_int(Field field, std::int32_t value) {
  auto* member = int_member(*this, field);
  if (member == nullptr) return;
  note_field(*this, field);
  *member = value;
}

void RoomObject::set_text(Field field, std::string value) {
  auto* member = text_member(*this, field);
  if (member == nullptr) return;
  note_field(*this, field);
  *member = std::move(value);
}

RoomObject RoomObject::dragged(std::string type, std::string subtype, int x, int y, int w, int h) {
  RoomObject o;
  o.set_text(Field::type, std::move(type));
  o.set_text(Field::subtype, std::move(subtype));
  o.set_int(Field::x, x);
  o.set_int(Field::y, y);
  o.set_int(Field::w, w);
  o.set_int(Field::h, h);
  return o;
}

RoomObject RoomObject::triangle(std::string subtype, int x, int y, std::string dir, int size) {
  RoomObject o;
  o.set_text(Field::type, std::string(kind_row(Kind::triangle).type));
  o.set_text(Field::subtype, std::move(subtype));
  o.set_int(Field::x, x);
  o.set_int(Field::y, y);
  o.set_text(Field::dir, std::move(dir));
  o.set_int(Field::size, size);
  return o;
}

RoomObject RoomObject::placed(std::string type, std::string subtype, int x, int y) {
  RoomObject o;
  o.set_text(Field::type, std::move(type));
  o.set_text(Field::subtype, std::move(subtype));
  o.set_int(Field::x, x);
  o.set_int(Field::y, y);
  return o;
}

RoomObject RoomObject::special(std::string subtype, int target_room) {
  RoomObject o;
  o.set_text(Field::type, std::string(kind_row(Kind::special).type));
  o.set_text(Field::subtype, std::move(subtype));
  o.set_int(Field::target_room, target_room);
  return o;
}

bool is_movable_subtype(std::string_view subtype) { return movable_kind_of_subtype(subtype).has_value(); }

bool RoomObject::is_movable() const { return is_movable_subtype(subtype_or_empty()); }

bool RoomObject::is_level_marker() const {
  // The subtype first: it rules out nearly every object at once.
  return subtype_or_empty() == "level" && kind_of(*this) == Kind::special;
}

}  // namespace brakmoor
