#pragma once
// The field editor's rules, free of any toolkit: which fields of an object it
// shows by the object's kind, the range each may take given the others, and
// the object with one field changed and held to that range.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/object_kinds.hpp"
#include "model/room_object.hpp"

namespace brakmoor {

// One whole-number field as the editor shows it. Columns and rows are shown
// from 1, as the rulers and the status bar count; `range` is in shown values.
struct ShownField {
  Field field;
  std::string_view label;  // "Column", "Width", "Room", …
  Range range;             // what it shows: the allowed values and the value it holds
  int shown_offset = 0;    // shown value = stored value + offset
  std::span<const int>
      steps;        // the only values it may take (enemy columns, shown); empty: any in range
  Range allowed{};  // what a change may set: the object stays inside the room
  // False for a size the game never reads (a rope's width, a platform's
  // height), kept from the drag; `kept_for` says why it is kept.
  bool drawn = true;
  std::string_view kept_for{};
};

// A field's label or the reason a size is kept, in the user's language
// (ShownField holds them in English, as they are looked up).
std::string field_text(std::string_view english);

// The stored value of a whole-number field, if the object has it.
std::optional<int> stored(const RoomObject& object, Field field);

// The whole-number fields of the object's field set, in order, each with the
// range the game can hold given the object's other fields: a rectangle's
// width ends at the room's right edge, a triangle's size at the edge its
// vertical leg runs to, an enemy's column is one of the enemy columns, a
// copy's room is 0 to 100 and a level 2 to 4. None for a kind the table
// does not know.
std::vector<ShownField> editable_fields(const RoomObject& object);

// The object with one field set to a shown value, held to the values it
// may take (an enemy's column snapped to the nearest enemy column), so that
// the object stays inside the room.
RoomObject with_field(const RoomObject& object, Field field, int shown_value);

// Why a typed value became another: "Width 45 does not fit: it may be 1 to
// 30 here, so it is 30", "Column 15 is no enemy column, so it is 17"; ""
// when it was taken as typed.
std::string held_value_text(const ShownField& field, int asked, int taken);

// The object with another subtype of its kind; a special's number is held
// to the new subtype's range.
RoomObject with_subtype(const RoomObject& object, std::string_view subtype);

// A triangle with another direction: "ul", "ur", "dl" or "dr". Its size is
// held so that the vertical leg stays in the room.
RoomObject with_direction(const RoomObject& object, std::string_view dir);
inline constexpr std::string_view TRIANGLE_DIRECTIONS[] = {"ul", "ur", "dl", "dr"};

// "$02 $C8 $28 $02": bytes as the game's addresses are written.
std::string hex_bytes(std::span<const std::uint8_t> bytes);

}  // namespace brakmoor
