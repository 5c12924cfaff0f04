#include "model/object_kinds.hpp"

#include <array>

#include "model/constants.hpp"
#include "model/room_object.hpp"

namespace brakmoor {

namespace {

constexpr Range NONE{};
constexpr Range COLUMNS{0, GRID_WIDTH - 1};
constexpr Range ROWS{0, GRID_HEIGHT - 1};
constexpr Range WIDTHS{1, GRID_WIDTH};
constexpr Range HEIGHTS{1, GRID_HEIGHT};
// Two cells wide or high: the last column or row cannot hold the anchor.
constexpr Range COLUMNS_BUT_LAST{0, GRID_WIDTH - 2};
constexpr Range ROWS_BUT_LAST{0, GRID_HEIGHT - 2};
// Four cells high: the top at row 21 at most.
constexpr Range POST_ROWS{0, GRID_HEIGHT - 4};
// A door's wall piece needs the row above it.
constexpr Range DOOR_ROWS{1, GRID_HEIGHT - 4};
// The game keeps an enemy's row in half a byte: its lower half in script rows
// 9 to 24, so its top in model rows 7 to 22.
constexpr Range ENEMY_ROWS{7, GRID_HEIGHT - 3};
constexpr Range ENEMY_COLUMNS{ENEMY_X_POS.front(), ENEMY_X_POS.back()};
constexpr Range ROOMS{0, MAX_ROOMS};
constexpr Range LEVELS{2, 4};

constexpr std::array<SubtypeRow, 3> RECT_SUBTYPES = {{
    {"empty", "space", "Space"},
    {"wall", "wall", "Wall"},
    {"fire", "fire", "Fire"},
}};
constexpr std::array<SubtypeRow, 2> TRIANGLE_SUBTYPES = {{
    {"empty", "space_t", "Space"},
    {"wall", "wall_t", "Wall"},
}};
constexpr std::array<SubtypeRow, 1> LINE_SUBTYPES = {{{"bricks", "bricks", "Bricks"}}};
constexpr std::array<SubtypeRow, 3> HLINE_SUBTYPES = {{
    {"platform", "plat", "Disappearing Platform"},
    {"treadmill_left", "tread_l", "Treadmill Left"},
    {"treadmill_right", "tread_r", "Treadmill Right"},
}};
constexpr std::array<SubtypeRow, 2> VLINE_SUBTYPES = {{
    {"rope", "rope", "Rope"},
    {"tube", "tube", "Tube"},
}};
constexpr std::array<SubtypeRow, 1> CHAIN_SUBTYPES = {{{"chain", "chain", "Chain"}}};
constexpr std::array<SubtypeRow, 1> LADDER_SUBTYPES = {{{"ladder", "ladder", "Ladder"}}};
// In ascending key order, as the Items cascade lists them.
constexpr std::array<SubtypeRow, 7> ITEM_SUBTYPES = {{
    {"item_amulet", "amulet", "Amulet"},
    {"item_key_blue", "key_b", "Blue Key"},
    {"item_key_red", "key_r", "Red Key"},
    {"item_key_white", "key_w", "White Key"},
    {"item_shield", "shield", "Shield"},
    {"item_sword", "sword", "Sword"},
    {"item_torch", "torch", "Torch"},
}};
// In the order of the Enemies cascade.
constexpr std::array<SubtypeRow, 7> ENEMY_SUBTYPES = {{
    {"enemy_skull", "skull", "Skull", EnemyFamily::skull},
    {"enemy_b_skull", "b_skull", "Bouncing Skull", EnemyFamily::skull},
    {"enemy_spider", "spider", "Spider", EnemyFamily::spider},
    {"enemy_snake", "snake", "Snake", EnemyFamily::snake},
    {"enemy_skull_f", "skull_f", "Fast Skull", EnemyFamily::skull},
    {"enemy_b_skull_f", "b_skull_f", "Fast Bouncing Skull", EnemyFamily::skull},
    {"enemy_spider_f", "spider_f", "Fast Spider", EnemyFamily::spider},
}};
constexpr std::array<SubtypeRow, 3> DOOR_SUBTYPES = {{
    {"door_red", "door_r", "Red Door"},
    {"door_blue", "door_b", "Blue Door"},
    {"door_white", "door_w", "White Door"},
}};
constexpr std::array<SubtypeRow, 3> SPECIAL_SUBTYPES = {{
    {"copy", "copy", "Copy", EnemyFamily::none, ROOMS, "Enter room number for 'copy':"},
    {"copy_m", "copy_m", "Mirrored Copy", EnemyFamily::none, ROOMS,
     "Enter room number for 'copy_m':"},
    {"level", "level", "Level", EnemyFamily::none, LEVELS, "Enter level number (2-4):"},
}};
// The frame pieces of the default screen; no tool makes them.
constexpr std::array<SubtypeRow, 3> POINT_SUBTYPES = {{
    {"frame_h", "frame_h", "Horizontal Frame"},
    {"frame_v", "frame_v", "Vertical Frame"},
    {"frame_bottom", "frame_bottom", "Bottom Frame"},
}};

constexpr PressRule ANYWHERE{};
constexpr PressRule LADDER_PRESS{COLUMNS_BUT_LAST, ROWS,
                                 "A ladder is two columns wide: the last column cannot hold one"};
constexpr PressRule ITEM_PRESS{COLUMNS_BUT_LAST,
                               ROWS_BUT_LAST,
                               "An item is two columns wide: the last column cannot hold one",
                               {},
                               "An item is two rows high: the bottom row cannot hold one"};
constexpr PressRule ENEMY_PRESS{
    COLUMNS_BUT_LAST, ENEMY_ROWS, "An enemy is two columns wide: the last column cannot hold one",
    "An enemy must stand lower: the game holds an enemy only with its top in rows 8 to 23",
    "An enemy must stand higher: the game holds an enemy only with its top in rows 8 to 23"};
constexpr PressRule DOOR_PRESS{COLUMNS,
                               DOOR_ROWS,
                               {},
                               "A door needs a row above it: the top row cannot hold one",
                               "A door is four rows high: its top must be in rows 2 to 22"};
constexpr PressRule CHAIN_PRESS{
    COLUMNS, POST_ROWS, {}, {}, "A chain is four rows high: its top must be in rows 1 to 22"};

using K = Kind;
using F = FieldSet;
using T = ToolAction;
using B = BoxShape;
using R = Resize;
using O = ScriptOperands;
using Fd = Field;
using TS = TileSubtype;

// One row a kind, its fields in the order of KindRow, kept on two lines a row.
// clang-format off
constexpr std::array<KindRow, KIND_COUNT> KINDS = {{
    {K::rect, "rect", "Rectangle", F::dragged, RECT_SUBTYPES, T::drag, ANYWHERE, false, B::area, R::area,
     O::width_height, false, {}, {}, 1, COLUMNS, ROWS, WIDTHS, HEIGHTS, NONE, fields_of(Fd::w, Fd::h), TS::always},
    {K::triangle, "triangle", "Triangle", F::triangle, TRIANGLE_SUBTYPES, T::drag, ANYWHERE, false,
     B::triangle, R::triangle_size, O::triangle, false, "wall_t", {}, 1, COLUMNS, ROWS, NONE, NONE, HEIGHTS, fields_of(Fd::x, Fd::y, Fd::dir, Fd::size), TS::always},
    {K::line, "line", "Bricks", F::dragged, LINE_SUBTYPES, T::drag, ANYWHERE, false, B::row, R::width,
     O::width, true, {}, {}, 1, COLUMNS, ROWS, WIDTHS, HEIGHTS, NONE, fields_of(Fd::w), TS::unless_treadmill},
    {K::hline, "hline", "Platform or Treadmill", F::dragged, HLINE_SUBTYPES, T::drag, ANYWHERE, false,
     B::row, R::width, O::width, true, {}, {}, 1, COLUMNS, ROWS, WIDTHS, HEIGHTS, NONE, fields_of(Fd::w), TS::unless_treadmill},
    {K::vline, "vline", "Rope or Tube", F::dragged, VLINE_SUBTYPES, T::drag, ANYWHERE, false, B::column,
     R::height, O::height, true, {}, {}, 1, COLUMNS, ROWS, WIDTHS, HEIGHTS, NONE, {}, TS::always},
    {K::chain, "chain", "Chain", F::placed, CHAIN_SUBTYPES, T::click, CHAIN_PRESS, false, B::post, R::none,
     O::position, false, {}, {}, 1, COLUMNS, POST_ROWS, NONE, NONE, NONE, {}, TS::always},
    {K::ladder, "ladder", "Ladder", F::dragged, LADDER_SUBTYPES, T::drag, LADDER_PRESS, false, B::ladder,
     R::height, O::height, false, {}, {}, 1, COLUMNS_BUT_LAST, ROWS, WIDTHS, HEIGHTS, NONE, fields_of(Fd::h), TS::none},
    {K::item, "item", "Item", F::placed, ITEM_SUBTYPES, T::click, ITEM_PRESS, false, B::block, R::none,
     O::position, false, {}, "item_", 1, COLUMNS_BUT_LAST, ROWS_BUT_LAST, NONE, NONE, NONE, {}, TS::none},
    {K::enemy, "enemy", "Enemy", F::placed, ENEMY_SUBTYPES, T::click, ENEMY_PRESS, true, B::block, R::none,
     O::position, false, {}, "enemy_", 2, ENEMY_COLUMNS, ENEMY_ROWS, NONE, NONE, NONE, {}, TS::none},
    {K::door, "door", "Door", F::placed, DOOR_SUBTYPES, T::click, DOOR_PRESS, false, B::post, R::none,
     O::position, false, {}, "door_", 1, COLUMNS, DOOR_ROWS, NONE, NONE, NONE, {}, TS::always},
    {K::special, "special", "Special Command", F::special, SPECIAL_SUBTYPES, T::prompt, ANYWHERE, false,
     B::none, R::none, O::target, false, {}, {}, 1, NONE, NONE, NONE, NONE, NONE, fields_of(Fd::subtype), TS::none},
    // A point covers one cell, or `h` cells down when a file gives it a height.
    {K::point, "point", "Frame Piece", F::placed, POINT_SUBTYPES, T::click, ANYWHERE, false, B::column,
     R::none, O::position, false, {}, {}, 1, COLUMNS, ROWS, NONE, NONE, NONE, {}, TS::always},
}};
// clang-format on

static_assert(
    [] {
      for (std::size_t i = 0; i < KINDS.size(); ++i)
        if (static_cast<std::size_t>(KINDS[i].kind) != i) return false;
      return true;
    }(),
    "the rows stand in Kind order");

// ---- The Tools menu -----------------------------------------------------------

constexpr std::array<ToolChoice, 1> SPACE{{{"Space", "empty"}}};
constexpr std::array<ToolChoice, 1> WALL{{{"Wall", "wall"}}};
constexpr std::array<ToolChoice, 1> SPACE_TRIANGLE{{{"Space triangle", "empty"}}};
constexpr std::array<ToolChoice, 1> WALL_TRIANGLE{{{"Wall triangle", "wall"}}};
constexpr std::array<ToolChoice, 1> BRICKS{{{"Bricks", "bricks"}}};
constexpr auto choices_of(const std::array<SubtypeRow, 7>& rows) {
  std::array<ToolChoice, 7> choices{};
  for (std::size_t i = 0; i < rows.size(); ++i) choices[i] = {rows[i].label, rows[i].subtype};
  return choices;
}
constexpr std::array<ToolChoice, 7> ITEMS = choices_of(ITEM_SUBTYPES);
constexpr std::array<ToolChoice, 7> ENEMIES = choices_of(ENEMY_SUBTYPES);
constexpr std::array<ToolChoice, 3> DOORS{
    {{"Red Door", "door_red"}, {"Blue Door", "door_blue"}, {"White Door", "door_white"}}};
constexpr std::array<ToolChoice, 1> ROPE{{{"Rope", "rope"}}};
constexpr std::array<ToolChoice, 1> TUBE{{{"Tube", "tube"}}};
constexpr std::array<ToolChoice, 1> CHAIN{{{"Chain", "chain"}}};
constexpr std::array<ToolChoice, 1> LADDER{{{"Ladder", "ladder"}}};
constexpr std::array<ToolChoice, 1> PLATFORM{{{"Platform", "platform"}}};
constexpr std::array<ToolChoice, 2> TREADMILL{
    {{"Left", "treadmill_left"}, {"Right", "treadmill_right"}}};
constexpr std::array<ToolChoice, 1> FIRE{{{"Fire", "fire"}}};
constexpr std::array<ToolChoice, 1> COPY{{{"Copy", "copy"}}};
constexpr std::array<ToolChoice, 1> MIRRORED_COPY{{{"Mirrored Copy", "copy_m"}}};
constexpr std::array<ToolChoice, 1> LEVEL{{{"Level", "level"}}};

constexpr std::array<ToolEntry, 18> TOOL_MENU = {{
    {"Space", K::rect, SPACE, "E",
     "Draws a rectangle of space, handy for carving rooms out of a wall. Every rectangle tool "
     "works "
     "the same way: press, drag and release."},
    {"Wall", K::rect, WALL, "W", "Draws a rectangle of wall."},
    {"Space triangle", K::triangle, SPACE_TRIANGLE, "Y", "Draws a triangle of space."},
    {"Wall triangle", K::triangle, WALL_TRIANGLE, "T",
     "Draws a triangle of wall. The cell you press is one end of the triangle's vertical side, and "
     "the "
     "horizontal side runs from that side's other end. This is the tool that gives rooms the "
     "pyramid "
     "look so typical of the game."},
    {"Bricks", K::line, BRICKS, "B", "Draws a horizontal line of small bricks."},
    {"Items",
     K::item,
     ITEMS,
     {},
     "Places an item. The tile you click becomes the top-left tile of the item's 2 x 2 sprite."},
    {"Enemies",
     K::enemy,
     ENEMIES,
     {},
     "Places an enemy, just like an item. See the guidelines below for the coordinates an enemy "
     "can "
     "take."},
    {"Doors",
     K::door,
     DOORS,
     {},
     "Places a door of the chosen colour. The tile you click is the top of the door, and the game "
     "also "
     "puts a wall tile above it, so a door cannot go in the top row."},
    {"Rope", K::vline, ROPE, "R", "Draws a rope of any length.", true},
    {"Tube", K::vline, TUBE, "U", "Works just like the rope."},
    {"Chain", K::chain, CHAIN, "C", "Places a chain, 1 x 4 tiles."},
    {"Ladder", K::ladder, LADDER, "L", "Draws a ladder of the length you drag."},
    {"Platform", K::hline, PLATFORM, "P",
     "Draws a disappearing horizontal platform of any length."},
    {"Treadmill",
     K::hline,
     TREADMILL,
     {},
     "Draws a treadmill of the length you drag, moving left or right."},
    {"Fire", K::rect, FIRE, "F", "Draws a rectangle of fire with flames along its top."},
    {"Copy",
     K::special,
     COPY,
     {},
     "A special command that reuses the drawing of another room to save ROM space. Only the room's "
     "structure is copied: items, doors and enemies are not. Later changes to the copied room show "
     "up "
     "in this room too.",
     true},
    {"Mirrored Copy",
     K::special,
     MIRRORED_COPY,
     {},
     "Like COPY, with the copied room flipped horizontally."},
    {"Level",
     K::special,
     LEVEL,
     {},
     "A modifier. The objects that follow it in the room appear only from the chosen level on. Use "
     "the "
     "\"Level View\" chooser at the bottom right to pick the level you see."},
}};

static_assert(
    [] {
      for (const KindRow& row : KINDS)
        if (row.type != KIND_TYPES[static_cast<std::size_t>(row.kind)]) return false;
      return true;
    }(),
    "the rows name the types of KIND_TYPES");

// Every subtype of every kind, in table order, found by its first letter:
// the script asks for each object's subtype, the room check for each
// compiled line's keyword. A name listed twice keeps its first owner.
constexpr std::size_t SUBTYPE_COUNT = [] {
  std::size_t count = 0;
  for (const KindRow& row : KINDS) count += row.subtypes.size();
  return count;
}();

template <std::string_view SubtypeRow::*Name>
class NameIndex {
 public:
  constexpr NameIndex() {
    for (auto& bucket : buckets_) bucket.fill(NONE);
    std::size_t next = 0;
    for (const KindRow& kind : KINDS) {
      for (const SubtypeRow& row : kind.subtypes) {
        entries_[next] = {kind.kind, &row};
        auto& bucket = buckets_[letter((row.*Name)[0])];
        std::size_t free = 0;
        while (bucket[free] != NONE) ++free;
        bucket[free] = static_cast<std::uint8_t>(next++);
      }
    }
  }
  constexpr std::optional<SubtypeOwner> find(std::string_view name) const {
    if (name.empty()) return std::nullopt;
    for (std::uint8_t at : buckets_[letter(name[0])]) {
      if (at == NONE) break;
      if (entries_[at].row->*Name == name) return entries_[at];
    }
    return std::nullopt;
  }

 private:
  static constexpr std::uint8_t NONE = 0xFF;
  static constexpr std::size_t letter(char c) { return static_cast<std::size_t>(c & 31); }
  std::array<SubtypeOwner, SUBTYPE_COUNT> entries_{};
  std::array<std::array<std::uint8_t, 12>, 32> buckets_{};
};

constexpr NameIndex<&SubtypeRow::subtype> SUBTYPE_INDEX;
constexpr NameIndex<&SubtypeRow::keyword> KEYWORD_INDEX;

// The kinds a copy leaves out, asked of every object a copy meets.
constexpr std::size_t MOVABLE_COUNT = [] {
  std::size_t count = 0;
  for (const KindRow& row : KINDS) count += row.movable_prefix.empty() ? 0 : 1;
  return count;
}();
constexpr auto MOVABLE_KINDS = [] {
  std::array<const KindRow*, MOVABLE_COUNT> rows{};
  std::size_t next = 0;
  for (const KindRow& row : KINDS)
    if (!row.movable_prefix.empty()) rows[next++] = &row;
  return rows;
}();

bool is_special(const RoomObject& object, std::string_view subtype) {
  return object.subtype_or_empty() == subtype && kind_of(object) == Kind::special;
}

}  // namespace

std::span<const KindRow> kind_table() { return KINDS; }

const KindRow& kind_row(Kind kind) { return KINDS[static_cast<std::size_t>(kind)]; }

const SubtypeRow* find_subtype(Kind kind, std::string_view subtype) {
  if (kind == Kind::unknown) return nullptr;
  for (const SubtypeRow& row : kind_row(kind).subtypes)
    if (row.subtype == subtype) return &row;
  return nullptr;
}

std::optional<SubtypeOwner> owner_of_subtype(std::string_view subtype) {
  return SUBTYPE_INDEX.find(subtype);
}

std::optional<SubtypeOwner> owner_of_keyword(std::string_view keyword) {
  return KEYWORD_INDEX.find(keyword);
}

std::optional<Kind> movable_kind_of_subtype(std::string_view subtype) {
  for (const KindRow* kind : MOVABLE_KINDS)
    if (subtype.starts_with(kind->movable_prefix)) return kind->kind;
  return std::nullopt;
}

// The subtype first: it rules out nearly every object at once, and the
// rasteriser asks this of every object it meets.
bool is_copy(const RoomObject& object) {
  const std::string_view subtype = object.subtype_or_empty();
  return (subtype == "copy" || subtype == "copy_m") && kind_of(object) == Kind::special;
}
bool is_mirrored_copy(const RoomObject& object) { return is_special(object, "copy_m"); }

std::span<const ToolEntry> tool_menu() { return TOOL_MENU; }

std::string_view tool_name(const ToolEntry& entry, const ToolChoice& choice) {
  if (!entry.cascade()) return entry.label;
  const SubtypeRow* row = find_subtype(entry.kind, choice.subtype);
  return row ? row->label : choice.label;
}

bool KindRow::needs_tile_subtype(std::string_view subtype) const {
  switch (tile_subtype) {
    case TileSubtype::always:
      return true;
    case TileSubtype::unless_treadmill:
      return !subtype.starts_with("treadmill");
    case TileSubtype::none:
      break;
  }
  return false;
}

}  // namespace brakmoor
