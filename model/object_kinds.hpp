#pragma once
// The table of object kinds: one row for each `type` a room object can have,
// holding everything the editor knows about it in one place. Its field set,
// its subtypes with their tiles, script keywords and labels, how its tool
// works and where a press is refused (and why), the box of cells it covers,
// how it can be resized, the numbers its command line carries, and the
// ranges of its fields that the game can hold. The Tools menu, with the
// paragraphs of the help text, is a table here too.
//
// The file reader, the script, the rasteriser, the tool rules, the menus and
// the help all ask this table instead of comparing kind names themselves.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/room_object.hpp"
#include "model/translation.hpp"

namespace brakmoor {

enum class Kind : std::uint8_t {
  rect,
  triangle,
  line,
  hline,
  vline,
  chain,
  ladder,
  item,
  enemy,
  door,
  special,
  point,
  unknown,  // a type the table does not know (only a hand-made file holds one)
};
inline constexpr std::size_t KIND_COUNT = static_cast<std::size_t>(Kind::unknown);

// The fields an object of the kind is made with, in this order:
// dragged: type, subtype, x, y, w, h; triangle: type, subtype, x, y, dir, size;
// placed: type, subtype, x, y; special: type, subtype, target_room.
enum class FieldSet : std::uint8_t { dragged, triangle, placed, special };

// How the kind's tool makes an object.
enum class ToolAction : std::uint8_t {
  drag,    // press, drag and release span the object
  click,   // a press places it
  prompt,  // a menu entry asks for its number
};

// The cells an object covers, from its fields (its highlight box).
enum class BoxShape : std::uint8_t {
  area,      // w x h
  row,       // w x 1
  column,    // 1 x h
  ladder,    // 2 x h, whatever the stored w
  block,     // 2 x 2
  post,      // 1 x 4 (a door's box leaves out the wall piece above it)
  triangle,  // the bounding box of the three corners
  none,      // no cells of its own
};

// What a handle can change.
enum class Resize : std::uint8_t { none, area, width, height, triangle_size };

// The numbers after the keyword in the object's command line.
enum class ScriptOperands : std::uint8_t {
  width_height,  // x+1 y+1 w h
  width,         // x+1 y+1 w
  height,        // x+1 y+1 h
  position,      // x+1 y+1
  triangle,      // x+1 y+1 dir size
  target,        // target_room
};

// Whether the file reader requires the subtype to name a tile.
enum class TileSubtype : std::uint8_t {
  none,
  always,
  unless_treadmill,  // a treadmill's subtype names its direction instead
};

// A set of fields, one bit for each Field.
struct FieldMask {
  std::uint16_t bits = 0;
  constexpr bool contains(Field field) const { return (bits >> static_cast<unsigned>(field)) & 1u; }
};
template <typename... Fields>
constexpr FieldMask fields_of(Fields... fields) {
  return {static_cast<std::uint16_t>(((1u << static_cast<unsigned>(fields)) | ... | 0u))};
}

// Enemies the game cannot hold together in one room.
enum class EnemyFamily : std::uint8_t { none, skull, spider, snake };

// An inclusive range of whole numbers; empty when min > max.
struct Range {
  int min = 0;
  int max = -1;
  constexpr bool contains(long long value) const { return value >= min && value <= max; }
  constexpr bool empty() const { return min > max; }
  bool operator==(const Range&) const = default;
};

struct SubtypeRow {
  std::string_view subtype;  // the tile key drawn, or the special command
  std::string_view keyword;  // the command line's keyword
  std::string_view label;    // chooser label, e.g. "Red Door"
  EnemyFamily family = EnemyFamily::none;
  Range target{};             // specials: the numbers target_room may take
  std::string_view prompt{};  // specials: the question that asks for it
};

// Where a press of the kind's tool is accepted, and what the status bar says
// when it is not. Rows and columns are the model's, from 0.
struct PressRule {
  Range columns{0, 39};
  Range rows{0, 24};
  std::string_view too_far_right{};  // column above columns.max
  std::string_view too_high{};       // row below rows.min
  std::string_view too_low{};        // row above rows.max
};

struct KindRow {
  Kind kind;
  std::string_view type;  // as in the pyramid file
  std::string_view name;  // shown above the field editor, e.g. "Rectangle"
  FieldSet fields;
  std::span<const SubtypeRow> subtypes;
  ToolAction tool;
  PressRule press;
  bool snaps_to_enemy_columns;  // the press column becomes the nearest enemy column
  BoxShape box;
  Resize resize;
  ScriptOperands operands;
  // Subtypes of other kinds, when an object of this type holds one, still
  // write their width and their height when above 1 (line kinds only).
  bool writes_foreign_sizes;
  // A triangle's keyword for a subtype it does not list.
  std::string_view other_subtype_keyword;
  // Subtypes with this prefix belong to the kind, whatever the object's type:
  // "item_", "enemy_" or "door_", the movable objects a copy leaves out.
  std::string_view movable_prefix;
  // The enemy's row in its command line is that of its lower half.
  int script_row_shift;
  // The game's ranges of the fields (empty for fields the kind has not).
  Range x, y, w, h, size;
  // What a pyramid file must give an object of the kind, besides its type.
  FieldMask required;
  TileSubtype tile_subtype;
  // Whether a subtype is one the file reader requires to be a tile for this kind.
  bool needs_tile_subtype(std::string_view subtype) const;
};

// The rows of all known kinds, in Kind order.
std::span<const KindRow> kind_table();
const KindRow& kind_row(Kind kind);

// The `type` of each kind, in Kind order: the table's most asked column,
// kept here so that the lookup below is made in place.
inline constexpr std::array<std::string_view, KIND_COUNT> KIND_TYPES = {
    "rect",   "triangle", "line",  "hline", "vline",   "chain",
    "ladder", "item",     "enemy", "door",  "special", "point"};

namespace kind_lookup {
// No two types share their length and first letter, so those two pick the
// one kind whose type is then compared, as one number of up to eight letters.
inline constexpr std::size_t LONGEST = 8;
constexpr std::size_t shape(std::string_view type) { return type.size() * 32 + (type[0] & 31); }
// The number whose bytes in memory are the text's letters, then zeros.
constexpr std::uint64_t packed_constant(std::string_view text) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t shift = std::endian::native == std::endian::little ? 8 * i : 56 - 8 * i;
    value |= std::uint64_t{static_cast<unsigned char>(text[i])} << shift;
  }
  return value;
}
inline constexpr auto BY_SHAPE = [] {
  std::array<std::uint8_t, (LONGEST + 1) * 32> table{};
  table.fill(static_cast<std::uint8_t>(Kind::unknown));
  for (std::size_t kind = 0; kind < KIND_TYPES.size(); ++kind)
    table[shape(KIND_TYPES[kind])] = static_cast<std::uint8_t>(kind);
  return table;
}();
inline constexpr auto PACKED = [] {
  std::array<std::uint64_t, KIND_COUNT> types{};
  for (std::size_t kind = 0; kind < KIND_TYPES.size(); ++kind)
    types[kind] = packed_constant(KIND_TYPES[kind]);
  return types;
}();
static_assert(
    [] {
      for (std::size_t kind = 0; kind < KIND_TYPES.size(); ++kind)
        if (KIND_TYPES[kind].size() > LONGEST || BY_SHAPE[shape(KIND_TYPES[kind])] != kind)
          return false;
      return true;
    }(),
    "each type has a length and first letter of its own");
// A text of up to eight letters as one number, each length copied at once.
inline std::uint64_t packed(std::string_view text) {
  std::uint64_t value = 0;
  switch (text.size()) {
    case 1:
      std::memcpy(&value, text.data(), 1);
      break;
    case 2:
      std::memcpy(&value, text.data(), 2);
      break;
    case 3:
      std::memcpy(&value, text.data(), 3);
      break;
    case 4:
      std::memcpy(&value, text.data(), 4);
      break;
    case 5:
      std::memcpy(&value, text.data(), 5);
      break;
    case 6:
      std::memcpy(&value, text.data(), 6);
      break;
    case 7:
      std::memcpy(&value, text.data(), 7);
      break;
    case 8:
      std::memcpy(&value, text.data(), 8);
      break;
    default:
      break;
  }
  return value;
}
}  // namespace kind_lookup

// The kind a `type` names; Kind::unknown for any other text. Every object is
// looked up on every redraw and every click, so this is made in place.
inline Kind kind_of_type(std::string_view type) {
  if (type.empty() || type.size() > kind_lookup::LONGEST) return Kind::unknown;
  const std::uint8_t kind = kind_lookup::BY_SHAPE[kind_lookup::shape(type)];
  if (kind == static_cast<std::uint8_t>(Kind::unknown)) return Kind::unknown;
  return kind_lookup::packed(type) == kind_lookup::PACKED[kind] ? static_cast<Kind>(kind)
                                                                : Kind::unknown;
}
// The number of the text of the first kind's type; the others follow in
// Kind order (model/known_texts.hpp enters them so).
inline constexpr std::uint32_t FIRST_KIND_TEXT_ID = 1;
// The kind of an object, from its type's number.
inline Kind kind_of(const RoomObject& object) {
  const std::uint32_t k = object.type.id() - FIRST_KIND_TEXT_ID;
  return k < KIND_COUNT ? static_cast<Kind>(k) : Kind::unknown;
}

// The row of a subtype among the kind's, or nullptr.
const SubtypeRow* find_subtype(Kind kind, std::string_view subtype);
// The first kind, in table order, that lists the subtype, with its row;
// none for a subtype no kind lists ("empty" belongs to rect before triangle).
struct SubtypeOwner {
  Kind kind;
  const SubtypeRow* row;
};
std::optional<SubtypeOwner> owner_of_subtype(std::string_view subtype);
// The subtype row whose command keyword this is, or nullptr.
std::optional<SubtypeOwner> owner_of_keyword(std::string_view keyword);
// The movable kind whose prefix the subtype carries (item, enemy or door).
std::optional<Kind> movable_kind_of_subtype(std::string_view subtype);

// Whether an object is a copy or a mirrored copy, or a level marker.
bool is_copy(const RoomObject& object);
bool is_mirrored_copy(const RoomObject& object);

// The Tools menu: its entries in order, each a tool or a cascade of tools,
// with its single-letter key (empty for none) and its paragraph in the help
// text ("SPACE: Draws a rectangle of space, …").
struct ToolChoice {
  std::string_view label;
  std::string_view subtype;
};
struct ToolEntry {
  std::string_view label;  // "Wall", or a cascade's "Items"
  Kind kind;
  std::span<const ToolChoice> choices;  // one for a plain entry, several for a cascade
  std::string_view key;                 // e.g. "W"
  std::string_view help;                // the help paragraph after "WALL: "
  bool separator_before = false;
  bool cascade() const { return choices.size() > 1; }
};
std::span<const ToolEntry> tool_menu();
// The name of one tool of the menu: a plain entry's label ("Wall"), or for a
// cascade's choice its subtype's label ("Blue Key", "Treadmill Left"), which
// says what the cascade's short label ("Left") leaves to the cascade.
std::string_view tool_name(const ToolEntry& entry, const ToolChoice& choice);

// The Select pointer heads the Tools menu; it is no kind's tool.
inline constexpr std::string_view SELECT_TOOL_LABEL = TRANSLATABLE("Kinds", "Select");
inline constexpr std::string_view SELECT_TOOL_KEY = "S";

// A text of these tables that a person reads (a kind's name, a subtype's
// label, a question, a refusal, a tool's name or help paragraph) in the
// user's language, for where it is shown. Everywhere else the English text
// stays what it is: the name the menus and tools are found by.
std::string shown_kinds_text(std::string_view table_text);

}  // namespace brakmoor
