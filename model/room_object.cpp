/*
 * Builds and edits one drawing instruction while remembering the order in which its fields
 * arrived. The setters look up the member for a field, record the field in the packed order_ on
 * its first appearance, then store the value; unknown fields go to extras_ together with their
 * place among the known ones. for_each_field later walks both to give the fields back in sequence.
 * The factory functions go through the same setters, so the order of their calls becomes the order
 * of the fields.
 */
#include "model/room_object.hpp"

#include <array>
#include <utility>

#include "model/known_texts.hpp"

#include "model/object_kinds.hpp"

namespace brakmoor {

// A file of a million objects is loaded whole: each object counts.
static_assert(sizeof(RoomObject) <= 80, "a room object stays small");

namespace {
// Indexed by Field's numeric value in both directions, so the names must stand in the order of the
// enumerators; extra, value 9, has no entry.
constexpr std::array<std::string_view, 9> kFieldNames = {
    "type", "subtype", "x", "y", "w", "h", "dir", "size", "target_room"};

std::optional<std::int32_t>* int_member(RoomObject& o, Field f) {
  switch (f) {
    case Field::x:
      return &o.x;
    case Field::y:
      return &o.y;
    case Field::w:
      return &o.w;
    case Field::h:
      return &o.h;
    case Field::size:
      return &o.size;
    case Field::target_room:
      return &o.target_room;
    default:
      return nullptr;
  }
}

InternedText* text_member(RoomObject& o, Field f) {
  switch (f) {
    case Field::type:
      return &o.type;
    case Field::subtype:
      return &o.subtype;
    case Field::dir:
      return &o.dir;
    default:
      return nullptr;
  }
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

void ExtraFields::add(ExtraField field, std::uint8_t known_before) {
  if (!data_) data_ = std::make_unique<Data>();
  // Both vectors grow together: index i in one belongs to index i in the other.
  data_->fields.push_back(std::move(field));
  data_->known_before.push_back(known_before);
}

void ExtraFields::reserve(std::size_t count) {
  if (!data_) data_ = std::make_unique<Data>();
  data_->fields.reserve(count);
  data_->known_before.reserve(count);
}

bool ExtraFields::operator==(const ExtraFields& other) const {
  // reserve() creates the data block before any field exists, so a block without fields has to
  // equal no block at all.
  const bool empty = !data_ || data_->fields.empty();
  const bool other_empty = !other.data_ || other.data_->fields.empty();
  if (empty || other_empty) return empty == other_empty;
  return data_->fields == other.data_->fields && data_->known_before == other.data_->known_before;
}

bool RoomObject::listed(Field field) const {
  const auto code = static_cast<std::uint64_t>(field) + 1;
  for (std::uint64_t order = order_; order != 0; order >>= ORDER_BITS)
    if ((order & 15u) == code) return true;
  return false;
}

// A field set again keeps its first place. A new one takes the lowest free group of four bits:
// type, subtype and x noted in turn give 0x1, 0x21, 0x321. The nine known fields need 36 of the 64
// bits, so a free group is always found.
void RoomObject::note_field(Field field) {
  if (listed(field)) return;
  unsigned shift = 0;
  while ((order_ >> shift) & 15u) shift += ORDER_BITS;
  order_ |= (static_cast<std::uint64_t>(field) + 1) << shift;
}

void RoomObject::add_extra(std::string name, std::string json) {
  // An extra added after type and x gets 2, so for_each_field visits it before a third known
  // field. order_ only grows, so these counts never fall, which lets that walk stop at the first
  // extra not yet due.
  std::uint8_t known = 0;
  for (std::uint64_t order = order_; order != 0; order >>= ORDER_BITS) ++known;
  extras_.add({std::move(name), std::move(json)}, known);
}

bool RoomObject::has(Field field) const {
  switch (field) {
    case Field::type:
      return type.has_value();
    case Field::subtype:
      return subtype.has_value();
    case Field::x:
      return x.has_value();
    case Field::y:
      return y.has_value();
    case Field::w:
      return w.has_value();
    case Field::h:
      return h.has_value();
    case Field::dir:
      return dir.has_value();
    case Field::size:
      return size.has_value();
    case Field::target_room:
      return target_room.has_value();
    case Field::extra:
      return false;
  }
  return false;
}

void RoomObject::set_int(Field field, std::int32_t value) {
  auto* member = int_member(*this, field);
  // A text field or extra leaves the object unchanged, its order included.
  if (member == nullptr) return;
  note_field(field);
  *member = value;
}

void RoomObject::set_text(Field field, InternedText value) {
  auto* member = text_member(*this, field);
  if (member == nullptr) return;
  note_field(field);
  *member = value;
}

RoomObject RoomObject::dragged(std::string_view type, std::string_view subtype, int x, int y, int w,
                               int h) {
  RoomObject o;
  o.set_text(Field::type, type);
  o.set_text(Field::subtype, subtype);
  o.set_int(Field::x, x);
  o.set_int(Field::y, y);
  o.set_int(Field::w, w);
  o.set_int(Field::h, h);
  return o;
}

RoomObject RoomObject::triangle(std::string_view subtype, int x, int y, std::string_view dir,
                                int size) {
  RoomObject o;
  o.set_text(Field::type, kind_row(Kind::triangle).type);
  o.set_text(Field::subtype, subtype);
  o.set_int(Field::x, x);
  o.set_int(Field::y, y);
  // dir comes before size, giving order_ 0x874321. Equality compares order_ too, so the same
  // values set in another sequence make an unequal object.
  o.set_text(Field::dir, dir);
  o.set_int(Field::size, size);
  return o;
}

RoomObject RoomObject::placed(std::string_view type, std::string_view subtype, int x, int y) {
  RoomObject o;
  o.set_text(Field::type, type);
  o.set_text(Field::subtype, subtype);
  o.set_int(Field::x, x);
  o.set_int(Field::y, y);
  return o;
}

RoomObject RoomObject::special(std::string_view subtype, int target_room) {
  RoomObject o;
  o.set_text(Field::type, kind_row(Kind::special).type);
  o.set_text(Field::subtype, subtype);
  o.set_int(Field::target_room, target_room);
  return o;
}

bool is_movable_subtype(std::string_view subtype) {
  return movable_kind_of_subtype(subtype).has_value();
}

bool RoomObject::is_movable() const { return is_movable_subtype(subtype_or_empty()); }

bool RoomObject::is_level_marker() const {
  // The subtype first: it rules out nearly every object at once.
  constexpr std::uint32_t LEVEL = known_text_id("level");
  return subtype.id() == LEVEL && kind_of(*this) == Kind::special;
}

}  // namespace brakmoor
