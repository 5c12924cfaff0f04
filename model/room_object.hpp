#pragma once
// One room-drawing instruction: a record of named fields.
//
// The fields the editor knows are held typed, the texts as numbers of the
// text table. The order in which the fields were created or read is kept,
// so that the pyramid file writes them back in place; fields the editor does
// not know ride along as extras. A room may hold a million objects, so an
// object is kept small: 80 bytes, the extras behind one pointer.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/interned_text.hpp"

namespace brakmoor {

enum class Field : std::uint8_t { type, subtype, x, y, w, h, dir, size, target_room, extra };

// The name of a known field as it appears in the pyramid file ("target_room").
std::string_view field_name(Field field);
// The known field with this name, or Field::extra.
Field field_by_name(std::string_view name);

// A field the editor does not read: its name and its value as compact JSON.
struct ExtraField {
  std::string name;
  std::string json;
  bool operator==(const ExtraField&) const = default;
};

// One entry of the field order: a known field, or the extra at `extra_index`.
struct FieldSlot {
  Field field = Field::extra;
  std::uint32_t extra_index = 0;
  bool operator==(const FieldSlot&) const = default;
};

// The fields an object holds besides the known ones, with their places
// among the known fields. Few objects have any, so they cost one pointer.
class ExtraFields {
 public:
  ExtraFields() = default;
  ExtraFields(const ExtraFields& other)
      : data_(other.data_ ? std::make_unique<Data>(*other.data_) : nullptr) {}
  ExtraFields& operator=(const ExtraFields& other) {
    if (this != &other) data_ = other.data_ ? std::make_unique<Data>(*other.data_) : nullptr;
    return *this;
  }
  ExtraFields(ExtraFields&&) noexcept = default;
  ExtraFields& operator=(ExtraFields&&) noexcept = default;
  ~ExtraFields() = default;

  std::span<const ExtraField> fields() const {
    return data_ ? std::span<const ExtraField>(data_->fields) : std::span<const ExtraField>();
  }
  // How many known fields of the order stand before the extra `index`.
  std::uint8_t known_before(std::size_t index) const { return data_->known_before[index]; }
  void add(ExtraField field, std::uint8_t known_before);
  void reserve(std::size_t count);

  bool operator==(const ExtraFields& other) const;

 private:
  struct Data {
    std::vector<ExtraField> fields;
    std::vector<std::uint8_t> known_before;
  };
  std::unique_ptr<Data> data_;
};

class RoomObject {
 public:
  InternedText type;
  InternedText subtype;
  InternedText dir;
  std::optional<std::int32_t> x, y, w, h;
  std::optional<std::int32_t> size;
  std::optional<std::int32_t> target_room;

  bool operator==(const RoomObject&) const = default;

  // The four field sets, with their fields in the order the editor creates them.
  static RoomObject dragged(std::string_view type, std::string_view subtype, int x, int y, int w,
                            int h);
  static RoomObject triangle(std::string_view subtype, int x, int y, std::string_view dir,
                             int size);
  static RoomObject placed(std::string_view type, std::string_view subtype, int x, int y);
  static RoomObject special(std::string_view subtype, int target_room);

  // Sets a known integer field, adding it to the field order when new.
  void set_int(Field field, std::int32_t value);
  // Sets a known text field (type, subtype, dir), adding it to the order when new.
  void set_text(Field field, InternedText value);
  // Whether a known field is present.
  bool has(Field field) const;

  // Adds a field the editor does not know, last in the field order.
  void add_extra(std::string name, std::string json);
  void reserve_extras(std::size_t count) { extras_.reserve(count); }
  // The extras, in the order they were added.
  std::span<const ExtraField> extras() const { return extras_.fields(); }

  // Calls visit(FieldSlot) for every present field once, in the order the
  // fields were created or read; present known fields that were assigned
  // directly, and so are missing from that order, come last in Field order.
  template <typename Visit>
  void for_each_field(Visit&& visit) const;

  std::string_view type_or_empty() const { return type.view_or_empty(); }
  std::string_view subtype_or_empty() const { return subtype.view_or_empty(); }

  // Items, enemies and doors: the objects a copy leaves out.
  bool is_movable() const;
  // A special object of subtype "level".
  bool is_level_marker() const;

 private:
  // The order the known fields were created or read, 4 bits each (Field + 1)
  // from the lowest; 0 ends it. Extras keep their places in extras_.
  std::uint64_t order_ = 0;
  ExtraFields extras_;

  static constexpr unsigned ORDER_BITS = 4;
  // Whether the known field is in the order.
  bool listed(Field field) const;
  void note_field(Field field);
};

template <typename Visit>
void RoomObject::for_each_field(Visit&& visit) const {
  const std::span<const ExtraField> extra = extras();
  std::size_t next_extra = 0;
  std::uint16_t done = 0;  // known fields visited, one bit each
  std::uint8_t known = 0;  // known fields of the order passed so far
  auto extras_before = [&](std::uint8_t place) {
    for (; next_extra < extra.size() && extras_.known_before(next_extra) <= place; ++next_extra)
      visit(FieldSlot{Field::extra, static_cast<std::uint32_t>(next_extra)});
  };
  for (std::uint64_t order = order_; order != 0; order >>= ORDER_BITS, ++known) {
    extras_before(known);
    const auto field = static_cast<Field>((order & 15u) - 1);
    done |= static_cast<std::uint16_t>(1u << static_cast<unsigned>(field));
    if (has(field)) visit(FieldSlot{field, 0});
  }
  extras_before(0xFF);
  for (unsigned f = 0; f < static_cast<unsigned>(Field::extra); ++f)
    if (!(done >> f & 1u) && has(static_cast<Field>(f))) visit(FieldSlot{static_cast<Field>(f), 0});
}

// Whether a subtype names a movable object (prefix "item_", "enemy_" or "door_").
bool is_movable_subtype(std::string_view subtype);

}  // namespace brakmoor
