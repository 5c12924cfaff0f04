#pragma once
// One room-drawing instruction: a record of named fields.
//
// The fields the editor knows are held typed. The order in which the fields
// were created or read is kept in `order`, so that the pyramid file writes
// them back in place; fields the editor does not know ride along as extras.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

struct RoomObject {
  std::optional<std::string> type;
  std::optional<std::string> subtype;
  std::optional<std::int32_t> x, y, w, h;
  std::optional<std::string> dir;
  std::optional<std::int32_t> size;
  std::optional<std::int32_t> target_room;
  std::vector<ExtraField> extras;
  // Every present field once, in file order. The factories below and the
  // file reader keep it complete; the writer adds any present field it lacks.
  std::vector<FieldSlot> order;

  bool operator==(const RoomObject&) const = default;

  // The four field sets, with their fields in the order the editor creates them.
  static RoomObject dragged(std::string type, std::string subtype, int x, int y, int w, int h);
  static RoomObject triangle(std::string subtype, int x, int y, std::string dir, int size);
  static RoomObject placed(std::string type, std::string subtype, int x, int y);
  static RoomObject special(std::string subtype, int target_room);

  // Sets a known integer field, adding it to the field order when new.
  void set_int(Field field, std::int32_t value);
  // Sets a known text field (type, subtype, dir), adding it to the order when new.
  void set_text(Field field, std::string value);
  // Whether a known field is present.
  bool has(Field field) const;

  std::string_view type_or_empty() const { return type ? std::string_view(*type) : std::string_view(); }
  std::string_view subtype_or_empty() const {
    return subtype ? std::string_view(*subtype) : std::string_view();
  }

  // Items, enemies and doors: the objects a copy leaves out.
  bool is_movable() const;
  // A special object of subtype "level".
  bool is_level_marker() const;
};

// Whether a subtype names a movable object (prefix "item_", "enemy_" or "door_").
bool is_movable_subtype(std::string_view subtype);

}  // namespace brakmoor
