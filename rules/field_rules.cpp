/*
 * Lists the whole-number fields an object offers with their limits, and makes changed copies of
 * objects that respect those limits. editable_fields derives the limits from the kind's table row
 * and the object's present values. with_field asks it for the same list, clamps the shown value
 * and takes the offset off again before storing. with_subtype and with_direction set a text first
 * and then refit the number whose limits depend on it. The object passed in is not modified.
 */
#include "rules/field_rules.hpp"

#include <algorithm>
#include <array>

#include "model/constants.hpp"
#include "model/message_text.hpp"
#include "model/translation.hpp"
#include "rules/canvas_tools.hpp"
#include "rules/object_moves.hpp"

namespace brakmoor {

namespace {

// The enemy columns as shown, counted from 1.
constexpr std::array<int, ENEMY_X_POS.size()> SHOWN_ENEMY_COLUMNS = [] {
  std::array<int, ENEMY_X_POS.size()> shown{};
  for (std::size_t i = 0; i < shown.size(); ++i) shown[i] = ENEMY_X_POS[i] + 1;
  return shown;
}();

Range shifted(Range range, int offset) { return {range.min + offset, range.max + offset}; }

// A range that holds at least `value`, so that a field a file set outside
// its range still shows its value and can be brought back.
Range holding(Range range, std::optional<int> value) {
  if (!value) return range;
  return {std::min(range.min, *value), std::max(range.max, *value)};
}

// A triangle with no direction, or one without a 'u', counts as pointing down.
bool is_up(const RoomObject& object) {
  return object.dir && object.dir->find('u') != std::string::npos;
}

// The sizes a triangle's vertical leg can take from its anchor row.
Range triangle_sizes(const RoomObject& object, Range sizes) {
  const int row = object.y.value_or(0);
  // The anchor row itself counts as part of the leg. From row 5 an upward leg covers rows 5 to 0,
  // at most 6 cells, and a downward one rows 5 to 24, at most 25 - 5 = 20. The table's own maximum
  // still applies if it is smaller.
  return {sizes.min, std::min(sizes.max, is_up(object) ? row + 1 : GRID_HEIGHT - row)};
}

}  // namespace

std::string field_text(std::string_view english) {
  // The copy provides the terminating null that c_str() promises and a string_view does not.
  return translated("Fields", std::string(english).c_str());
}

// Other fields, such as the texts, give nothing, and so does a number the object lacks; holding()
// then leaves the range unwidened.
std::optional<int> stored(const RoomObject& object, Field field) {
  switch (field) {
    case Field::x:
      return object.x;
    case Field::y:
      return object.y;
    case Field::w:
      return object.w;
    case Field::h:
      return object.h;
    case Field::size:
      return object.size;
    case Field::target_room:
      return object.target_room;
    default:
      return std::nullopt;
  }
}

std::vector<ShownField> editable_fields(const RoomObject& object) {
  const Kind kind = kind_of(object);
  if (kind == Kind::unknown) return {};
  const KindRow& row = kind_row(kind);
  std::vector<ShownField> fields;
  const auto add = [&](Field field, std::string_view label, Range range, int offset = 0,
                       std::span<const int> steps = {}) {
    // Only the first range is widened to the stored value; the last one stays strict and is what
    // with_field clamps to. With a range of 0 to 39, a stored column of 45 and offset 1, the field
    // shows 1 to 46 but allows 1 to 40.
    fields.push_back({field, label, shifted(holding(range, stored(object, field)), offset), offset,
                      steps, shifted(range, offset)});
  };
  if (row.fields == FieldSet::special) {
    // The number's range comes from the subtype's row, so a special with an unknown subtype offers
    // no field at all.
    if (const SubtypeRow* subtype = find_subtype(kind, object.subtype_or_empty()))
      add(Field::target_room,
          object.is_level_marker() ? TRANSLATABLE("Fields", "Level")
                                   : TRANSLATABLE("Fields", "Room"),
          subtype->target);
    return fields;
  }
  // Ranges worked out for this particular object take precedence; the table's ranges for the kind
  // stand in when there are none.
  const std::optional<AnchorRanges> anchor = anchor_ranges(object);
  const Range xs = anchor ? anchor->x : row.x;
  const Range ys = anchor ? anchor->y : row.y;
  add(Field::x, TRANSLATABLE("Fields", "Column"), xs, 1,
      row.snaps_to_enemy_columns ? std::span<const int>(SHOWN_ENEMY_COLUMNS)
                                 : std::span<const int>());
  add(Field::y, TRANSLATABLE("Fields", "Row"), ys, 1);
  if (row.fields == FieldSet::triangle) {
    add(Field::size, TRANSLATABLE("Fields", "Size"), triangle_sizes(object, row.size));
    return fields;
  }
  if (row.fields != FieldSet::dragged) return fields;
  // A missing column or row counts as 0, which leaves the whole width or height of the room
  // available.
  const int x = object.x.value_or(0);
  const int y = object.y.value_or(0);
  // The size the kind draws ends at the room's edge; the other one is only
  // the drag's, kept for mirrored copies and the file.
  const bool draws_width = row.box == BoxShape::area || row.box == BoxShape::row;
  const bool draws_height =
      row.box == BoxShape::area || row.box == BoxShape::column || row.box == BoxShape::ladder;
  // A size the game does not read, and why it is kept.
  const auto kept = [&fields](std::string_view why) {
    // This marks the field added last, so it has to be called straight after the add it belongs
    // to.
    fields.back().drawn = false;
    fields.back().kept_for = why;
  };
  // A drawn width at column 30 can be at most 40 - 30 = 10 cells, columns 30 to 39. A width that
  // is not drawn keeps the table's full range.
  add(Field::w,
      draws_width ? TRANSLATABLE("Fields", "Width") : TRANSLATABLE("Fields", "Drag width"),
      draws_width ? Range{row.w.min, std::min(row.w.max, GRID_WIDTH - x)} : row.w);
  if (!draws_width)
    kept(TRANSLATABLE("Fields",
                      "The game does not read this width; it is kept from the drag. A mirrored "
                      "copy of this room places the object by it: the copy's column is 41 minus "
                      "the column and the width."));
  add(Field::h,
      draws_height ? TRANSLATABLE("Fields", "Height") : TRANSLATABLE("Fields", "Drag height"),
      draws_height ? Range{row.h.min, std::min(row.h.max, GRID_HEIGHT - y)} : row.h);
  if (!draws_height)
    kept(TRANSLATABLE("Fields",
                      "The game does not read this height; it is kept from the drag and written "
                      "to the pyramid file, as the drag made it."));
  return fields;
}

// The value is in shown units, counted from 1 for columns and rows. A field the object does not
// offer leaves the copy unchanged.
RoomObject with_field(const RoomObject& object, Field field, int shown_value) {
  RoomObject result = object;
  for (const ShownField& shown : editable_fields(object)) {
    if (shown.field != field) continue;
    // std::clamp needs a lower bound no greater than the upper one. An object anchored outside the
    // room can reverse them: column 45 leaves a largest width of at most 40 - 45 = -5. The inner
    // max then makes the minimum the result.
    int value =
        std::clamp(shown_value, shown.allowed.min, std::max(shown.allowed.min, shown.allowed.max));
    // Snapping comes before the offset is taken off, because the steps are shown values too.
    if (!shown.steps.empty()) value = snap_to_closest(value, shown.steps);
    result.set_int(field, value - shown.shown_offset);
    // A move of the anchor keeps the sizes that still fit.
    if (field == Field::y && kind_of(object) == Kind::triangle && result.size) {
      // The sizes are worked out from the copy, which already has the new row. A downward triangle
      // of size 10 moved to row 20 has 25 - 20 = 5 rows left, so its size becomes 5.
      const Range sizes = triangle_sizes(result, kind_row(Kind::triangle).size);
      if (!sizes.contains(*result.size))
        result.set_int(Field::size, std::clamp(*result.size, sizes.min, sizes.max));
    }
    return result;
  }
  return result;
}

std::string held_value_text(const ShownField& field, int asked, int taken) {
  if (asked == taken) return {};
  const std::string name = field_text(field.label);
  // An enemy column outside the allowed range skips this text and gets the range message below.
  if (!field.steps.empty() && field.allowed.contains(asked))
    return fill_in(translated("Fields", "%1 %2 is no enemy column, so it is %3"),
                   {name, std::to_string(asked), std::to_string(taken)});
  const Range& allowed = field.allowed;
  // When the limits leave one value or are reversed, just the minimum is named, the same value
  // with_field falls back to.
  const std::string range =
      allowed.min >= allowed.max
          ? std::to_string(allowed.min)
          : fill_in(translated("Fields", "%1 to %2"),
                    {std::to_string(allowed.min), std::to_string(allowed.max)});
  return fill_in(translated("Fields", "%1 %2 does not fit: it may be %3 here, so it is %4"),
                 {name, std::to_string(asked), range, std::to_string(taken)});
}

RoomObject with_subtype(const RoomObject& object, std::string_view subtype) {
  const Kind kind = kind_of(object);
  const SubtypeRow* row = find_subtype(kind, subtype);
  // A subtype that the object's kind does not have changes nothing.
  if (row == nullptr) return object;
  RoomObject result = object;
  result.set_text(Field::subtype, std::string(subtype));
  // The old number may not suit the new subtype: room 50 turned into a level, which takes 2 to 4,
  // becomes 4. A missing number stays missing.
  if (kind == Kind::special && result.target_room && !row->target.contains(*result.target_room))
    result.set_int(Field::target_room,
                   std::clamp(*result.target_room, row->target.min, row->target.max));
  return result;
}

RoomObject with_direction(const RoomObject& object, std::string_view dir) {
  if (kind_of(object) != Kind::triangle ||
      std::find(std::begin(TRIANGLE_DIRECTIONS), std::end(TRIANGLE_DIRECTIONS), dir) ==
          std::end(TRIANGLE_DIRECTIONS))
    return object;
  RoomObject result = object;
  result.set_text(Field::dir, std::string(dir));
  if (result.size) {
    // The room left depends on the side the leg runs to. A downward triangle of size 10 at row 3
    // that is turned upward has 3 + 1 = 4 rows, so it shrinks to 4.
    const Range sizes = triangle_sizes(result, kind_row(Kind::triangle).size);
    if (!sizes.contains(*result.size))
      result.set_int(Field::size, std::clamp(*result.size, sizes.min, sizes.max));
  }
  return result;
}

std::string hex_bytes(std::span<const std::uint8_t> bytes) {
  std::string text;
  for (std::uint8_t byte : bytes) {
    // The blank goes before each byte but the first, so no bytes give an empty text.
    if (!text.empty()) text += ' ';
    text += hex_byte(byte);
  }
  return text;
}

}  // namespace brakmoor
