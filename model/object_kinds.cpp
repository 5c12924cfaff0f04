/*
 * Keeps the editor's fixed facts about room objects in compile-time tables and answers questions
 * from them. The ranges, subtype lists and press rules come first and are gathered by KINDS, one
 * row a kind; the menu table then names its tools by kind and subtype. Two name indexes and a
 * short list of movable kinds are computed from KINDS, so they follow it when a row is added. The
 * lookup functions at the end hand out spans, references and pointers into these constant tables,
 * so callers own nothing and no setup call is needed. Static assertions stop the build when the
 * row order or the type names disagree with the header.
 */
#include "model/object_kinds.hpp"

#include <array>

#include "model/constants.hpp"
#include "model/room_object.hpp"
#include "model/translation.hpp"

namespace brakmoor {

namespace {

// Takes the defaults of Range, 0 to -1, so it is empty and contains() refuses every number. It
// marks a field the kind has not.
constexpr Range NONE{};
// Positions count from 0 and sizes from 1, so the last column is GRID_WIDTH - 1 but the widest
// width is GRID_WIDTH itself.
constexpr Range COLUMNS{0, GRID_WIDTH - 1};
constexpr Range ROWS{0, GRID_HEIGHT - 1};
// Each range bounds one field by itself: an x and a w that both pass can still reach beyond the
// last column together.
constexpr Range WIDTHS{1, GRID_WIDTH};
constexpr Range HEIGHTS{1, GRID_HEIGHT};
// Two cells wide or high: the last column or row cannot hold the anchor.
constexpr Range COLUMNS_BUT_LAST{0, GRID_WIDTH - 2};
// For things two rows high. With 25 rows it ends at 23, so the lower half lands on row 24, the
// last one.
constexpr Range ROWS_BUT_LAST{0, GRID_HEIGHT - 2};
// Four cells high: the top at row 21 at most.
constexpr Range POST_ROWS{0, GRID_HEIGHT - 4};
// A door's wall piece needs the row above it.
constexpr Range DOOR_ROWS{1, GRID_HEIGHT - 4};
// The game keeps an enemy's row in half a byte: its lower half in script rows
// 9 to 24, so its top in model rows 7 to 22.
constexpr Range ENEMY_ROWS{7, GRID_HEIGHT - 3};
// Only the two ends of the list are used, so the list must be in ascending order. A column between
// two entries passes this range even when it is not in the list.
constexpr Range ENEMY_COLUMNS{ENEMY_X_POS.front(), ENEMY_X_POS.back()};
constexpr Range ROOMS{0, MAX_ROOMS};
constexpr Range LEVELS{2, 4};

// "empty" and "wall" are listed again under the triangle, with the same labels. Rect comes first
// in KINDS, so a search by subtype alone answers rect.
constexpr std::array<SubtypeRow, 3> RECT_SUBTYPES = {{
    {"empty", "space", TRANSLATABLE("Kinds", "Space")},
    {"wall", "wall", TRANSLATABLE("Kinds", "Wall")},
    {"fire", "fire", TRANSLATABLE("Kinds", "Fire")},
}};
// The keywords carry "_t" so that a command line tells a triangle from a rectangle, though the
// subtypes are the same: "space_t" leads to triangle, "space" to rect.
constexpr std::array<SubtypeRow, 2> TRIANGLE_SUBTYPES = {{
    {"empty", "space_t", TRANSLATABLE("Kinds", "Space")},
    {"wall", "wall_t", TRANSLATABLE("Kinds", "Wall")},
}};
constexpr std::array<SubtypeRow, 1> LINE_SUBTYPES = {
    {{"bricks", "bricks", TRANSLATABLE("Kinds", "Bricks")}}};
// The treadmill subtypes must keep the prefix "treadmill", because needs_tile_subtype() knows them
// by it.
constexpr std::array<SubtypeRow, 3> HLINE_SUBTYPES = {{
    {"platform", "plat", TRANSLATABLE("Kinds", "Disappearing Platform")},
    {"treadmill_left", "tread_l", TRANSLATABLE("Kinds", "Treadmill Left")},
    {"treadmill_right", "tread_r", TRANSLATABLE("Kinds", "Treadmill Right")},
}};
constexpr std::array<SubtypeRow, 2> VLINE_SUBTYPES = {{
    {"rope", "rope", TRANSLATABLE("Kinds", "Rope")},
    {"tube", "tube", TRANSLATABLE("Kinds", "Tube")},
}};
constexpr std::array<SubtypeRow, 1> CHAIN_SUBTYPES = {
    {{"chain", "chain", TRANSLATABLE("Kinds", "Chain")}}};
constexpr std::array<SubtypeRow, 1> LADDER_SUBTYPES = {
    {{"ladder", "ladder", TRANSLATABLE("Kinds", "Ladder")}}};
// In ascending key order, as the Items cascade lists them.
constexpr std::array<SubtypeRow, 7> ITEM_SUBTYPES = {{
    {"item_amulet", "amulet", TRANSLATABLE("Kinds", "Amulet")},
    {"item_key_blue", "key_b", TRANSLATABLE("Kinds", "Blue Key")},
    {"item_key_red", "key_r", TRANSLATABLE("Kinds", "Red Key")},
    {"item_key_white", "key_w", TRANSLATABLE("Kinds", "White Key")},
    {"item_shield", "shield", TRANSLATABLE("Kinds", "Shield")},
    {"item_sword", "sword", TRANSLATABLE("Kinds", "Sword")},
    {"item_torch", "torch", TRANSLATABLE("Kinds", "Torch")},
}};
// In the order of the Enemies cascade.
constexpr std::array<SubtypeRow, 7> ENEMY_SUBTYPES = {{
    {"enemy_skull", "skull", TRANSLATABLE("Kinds", "Skull"), EnemyFamily::skull},
    {"enemy_b_skull", "b_skull", TRANSLATABLE("Kinds", "Bouncing Skull"), EnemyFamily::skull},
    {"enemy_spider", "spider", TRANSLATABLE("Kinds", "Spider"), EnemyFamily::spider},
    {"enemy_snake", "snake", TRANSLATABLE("Kinds", "Snake"), EnemyFamily::snake},
    {"enemy_skull_f", "skull_f", TRANSLATABLE("Kinds", "Fast Skull"), EnemyFamily::skull},
    {"enemy_b_skull_f", "b_skull_f", TRANSLATABLE("Kinds", "Fast Bouncing Skull"),
     EnemyFamily::skull},
    {"enemy_spider_f", "spider_f", TRANSLATABLE("Kinds", "Fast Spider"), EnemyFamily::spider},
}};
// The prefix "door_" ties these rows to the door kind's movable_prefix; a door subtype without it
// would be missed by movable_kind_of_subtype().
constexpr std::array<SubtypeRow, 3> DOOR_SUBTYPES = {{
    {"door_red", "door_r", TRANSLATABLE("Kinds", "Red Door")},
    {"door_blue", "door_b", TRANSLATABLE("Kinds", "Blue Door")},
    {"door_white", "door_w", TRANSLATABLE("Kinds", "White Door")},
}};
// The rows are filled by position, so the family has to be written out as none to reach the target
// range and the prompt behind it.
constexpr std::array<SubtypeRow, 3> SPECIAL_SUBTYPES = {{
    {"copy", "copy", TRANSLATABLE("Kinds", "Copy"), EnemyFamily::none, ROOMS,
     TRANSLATABLE("Kinds", "Enter room number for 'copy':")},
    {"copy_m", "copy_m", TRANSLATABLE("Kinds", "Mirrored Copy"), EnemyFamily::none, ROOMS,
     TRANSLATABLE("Kinds", "Enter room number for 'copy_m':")},
    {"level", "level", TRANSLATABLE("Kinds", "Level"), EnemyFamily::none, LEVELS,
     TRANSLATABLE("Kinds", "Enter level number (2-4):")},
}};
// The frame pieces of the default screen; no tool makes them.
constexpr std::array<SubtypeRow, 3> POINT_SUBTYPES = {{
    {"frame_h", "frame_h", TRANSLATABLE("Kinds", "Horizontal Frame")},
    {"frame_v", "frame_v", TRANSLATABLE("Kinds", "Vertical Frame")},
    {"frame_bottom", "frame_bottom", TRANSLATABLE("Kinds", "Bottom Frame")},
}};

// The defaults of PressRule, columns 0 to 39 and rows 0 to 24, with no refusal texts.
constexpr PressRule ANYWHERE{};
// Only the right edge can refuse a ladder, since every row is allowed; so it has no text for rows.
constexpr PressRule LADDER_PRESS{
    COLUMNS_BUT_LAST, ROWS,
    TRANSLATABLE("Kinds", "A ladder is two columns wide: the last column cannot hold one")};
// The empty text is too_high: the rows start at 0, so no row of the grid lies above the range.
constexpr PressRule ITEM_PRESS{
    COLUMNS_BUT_LAST,
    ROWS_BUT_LAST,
    TRANSLATABLE("Kinds", "An item is two columns wide: the last column cannot hold one"),
    {},
    TRANSLATABLE("Kinds", "An item is two rows high: the bottom row cannot hold one")};
// The columns here are wider than the kind's own x range, because the press is moved to the
// nearest enemy column. The texts count rows from 1, so the model's rows 7 to 22 read as 8 to 23.
// Change the texts together with ENEMY_ROWS.
constexpr PressRule ENEMY_PRESS{
    COLUMNS_BUT_LAST, ENEMY_ROWS,
    TRANSLATABLE("Kinds", "An enemy is two columns wide: the last column cannot hold one"),
    TRANSLATABLE(
        "Kinds",
        "An enemy must stand lower: the game holds an enemy only with its top in rows 8 to 23"),
    TRANSLATABLE(
        "Kinds",
        "An enemy must stand higher: the game holds an enemy only with its top in rows 8 to 23")};
// The model's rows 1 to 21 are told to the user as 2 to 22. Row 0 is refused with a text of its
// own, since the wall piece would have no row to stand in.
constexpr PressRule DOOR_PRESS{
    COLUMNS,
    DOOR_ROWS,
    {},
    TRANSLATABLE("Kinds", "A door needs a row above it: the top row cannot hold one"),
    TRANSLATABLE("Kinds", "A door is four rows high: its top must be in rows 2 to 22")};
constexpr PressRule CHAIN_PRESS{
    COLUMNS,
    POST_ROWS,
    {},
    {},
    TRANSLATABLE("Kinds", "A chain is four rows high: its top must be in rows 1 to 22")};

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
    {K::rect, "rect", TRANSLATABLE("Kinds", "Rectangle"), F::dragged, RECT_SUBTYPES, T::drag, ANYWHERE, false, B::area, R::area,
     O::width_height, false, {}, {}, 1, COLUMNS, ROWS, WIDTHS, HEIGHTS, NONE, fields_of(Fd::w, Fd::h), TS::always},
    {K::triangle, "triangle", TRANSLATABLE("Kinds", "Triangle"), F::triangle, TRIANGLE_SUBTYPES, T::drag, ANYWHERE, false,
     B::triangle, R::triangle_size, O::triangle, false, "wall_t", {}, 1, COLUMNS, ROWS, NONE, NONE, HEIGHTS, fields_of(Fd::x, Fd::y, Fd::dir, Fd::size), TS::always},
    {K::line, "line", TRANSLATABLE("Kinds", "Bricks"), F::dragged, LINE_SUBTYPES, T::drag, ANYWHERE, false, B::row, R::width,
     O::width, true, {}, {}, 1, COLUMNS, ROWS, WIDTHS, HEIGHTS, NONE, fields_of(Fd::w), TS::unless_treadmill},
    {K::hline, "hline", TRANSLATABLE("Kinds", "Platform or Treadmill"), F::dragged, HLINE_SUBTYPES, T::drag, ANYWHERE, false,
     B::row, R::width, O::width, true, {}, {}, 1, COLUMNS, ROWS, WIDTHS, HEIGHTS, NONE, fields_of(Fd::w), TS::unless_treadmill},
    {K::vline, "vline", TRANSLATABLE("Kinds", "Rope or Tube"), F::dragged, VLINE_SUBTYPES, T::drag, ANYWHERE, false, B::column,
     R::height, O::height, true, {}, {}, 1, COLUMNS, ROWS, WIDTHS, HEIGHTS, NONE, {}, TS::always},
    {K::chain, "chain", TRANSLATABLE("Kinds", "Chain"), F::placed, CHAIN_SUBTYPES, T::click, CHAIN_PRESS, false, B::post, R::none,
     O::position, false, {}, {}, 1, COLUMNS, POST_ROWS, NONE, NONE, NONE, {}, TS::always},
    {K::ladder, "ladder", TRANSLATABLE("Kinds", "Ladder"), F::dragged, LADDER_SUBTYPES, T::drag, LADDER_PRESS, false, B::ladder,
     R::height, O::height, false, {}, {}, 1, COLUMNS_BUT_LAST, ROWS, WIDTHS, HEIGHTS, NONE, fields_of(Fd::h), TS::none},
    {K::item, "item", TRANSLATABLE("Kinds", "Item"), F::placed, ITEM_SUBTYPES, T::click, ITEM_PRESS, false, B::block, R::none,
     O::position, false, {}, "item_", 1, COLUMNS_BUT_LAST, ROWS_BUT_LAST, NONE, NONE, NONE, {}, TS::none},
    {K::enemy, "enemy", TRANSLATABLE("Kinds", "Enemy"), F::placed, ENEMY_SUBTYPES, T::click, ENEMY_PRESS, true, B::block, R::none,
     O::position, false, {}, "enemy_", 2, ENEMY_COLUMNS, ENEMY_ROWS, NONE, NONE, NONE, {}, TS::none},
    {K::door, "door", TRANSLATABLE("Kinds", "Door"), F::placed, DOOR_SUBTYPES, T::click, DOOR_PRESS, false, B::post, R::none,
     O::position, false, {}, "door_", 1, COLUMNS, DOOR_ROWS, NONE, NONE, NONE, {}, TS::always},
    {K::special, "special", TRANSLATABLE("Kinds", "Special Command"), F::special, SPECIAL_SUBTYPES, T::prompt, ANYWHERE, false,
     B::none, R::none, O::target, false, {}, {}, 1, NONE, NONE, NONE, NONE, NONE, fields_of(Fd::subtype), TS::none},
    // A point covers one cell, or `h` cells down when a file gives it a height.
    {K::point, "point", TRANSLATABLE("Kinds", "Frame Piece"), F::placed, POINT_SUBTYPES, T::click, ANYWHERE, false, B::column,
     R::none, O::position, false, {}, {}, 1, COLUMNS, ROWS, NONE, NONE, NONE, {}, TS::always},
}};
// clang-format on

static_assert(
    [] {
      // kind_row() uses the Kind as an index without searching, so a row out of place would
      // silently answer for another kind. This check makes that a build error.
      for (std::size_t i = 0; i < KINDS.size(); ++i)
        if (static_cast<std::size_t>(KINDS[i].kind) != i) return false;
      return true;
    }(),
    "the rows stand in Kind order");

// ---- The Tools menu -----------------------------------------------------------

constexpr std::array<ToolChoice, 1> SPACE{{{TRANSLATABLE("Kinds", "Space"), "empty"}}};
constexpr std::array<ToolChoice, 1> WALL{{{TRANSLATABLE("Kinds", "Wall"), "wall"}}};
constexpr std::array<ToolChoice, 1> SPACE_TRIANGLE{
    {{TRANSLATABLE("Kinds", "Space triangle"), "empty"}}};
constexpr std::array<ToolChoice, 1> WALL_TRIANGLE{
    {{TRANSLATABLE("Kinds", "Wall triangle"), "wall"}}};
constexpr std::array<ToolChoice, 1> BRICKS{{{TRANSLATABLE("Kinds", "Bricks"), "bricks"}}};
// Builds a cascade from a subtype list, so the menu keeps the list's order and labels. Both sizes
// are fixed at 7, which items and enemies share: a list of another length does not fit this
// parameter.
constexpr auto choices_of(const std::array<SubtypeRow, 7>& rows) {
  std::array<ToolChoice, 7> choices{};
  for (std::size_t i = 0; i < rows.size(); ++i) choices[i] = {rows[i].label, rows[i].subtype};
  return choices;
}
constexpr std::array<ToolChoice, 7> ITEMS = choices_of(ITEM_SUBTYPES);
constexpr std::array<ToolChoice, 7> ENEMIES = choices_of(ENEMY_SUBTYPES);
// Written out by hand, unlike the items and enemies: a door added to DOOR_SUBTYPES must be added
// here as well to get a tool.
constexpr std::array<ToolChoice, 3> DOORS{{{TRANSLATABLE("Kinds", "Red Door"), "door_red"},
                                           {TRANSLATABLE("Kinds", "Blue Door"), "door_blue"},
                                           {TRANSLATABLE("Kinds", "White Door"), "door_white"}}};
constexpr std::array<ToolChoice, 1> ROPE{{{TRANSLATABLE("Kinds", "Rope"), "rope"}}};
constexpr std::array<ToolChoice, 1> TUBE{{{TRANSLATABLE("Kinds", "Tube"), "tube"}}};
constexpr std::array<ToolChoice, 1> CHAIN{{{TRANSLATABLE("Kinds", "Chain"), "chain"}}};
constexpr std::array<ToolChoice, 1> LADDER{{{TRANSLATABLE("Kinds", "Ladder"), "ladder"}}};
// A plain entry, so tool_name() answers the menu's "Platform" and not the subtype's longer label
// "Disappearing Platform".
constexpr std::array<ToolChoice, 1> PLATFORM{{{TRANSLATABLE("Kinds", "Platform"), "platform"}}};
// The short labels make sense only under the Treadmill entry; tool_name() finds "Treadmill Left"
// through the subtype, which must therefore match a row of HLINE_SUBTYPES.
constexpr std::array<ToolChoice, 2> TREADMILL{
    {{TRANSLATABLE("Kinds", "Left"), "treadmill_left"},
     {TRANSLATABLE("Kinds", "Right"), "treadmill_right"}}};
constexpr std::array<ToolChoice, 1> FIRE{{{TRANSLATABLE("Kinds", "Fire"), "fire"}}};
constexpr std::array<ToolChoice, 1> COPY{{{TRANSLATABLE("Kinds", "Copy"), "copy"}}};
constexpr std::array<ToolChoice, 1> MIRRORED_COPY{
    {{TRANSLATABLE("Kinds", "Mirrored Copy"), "copy_m"}}};
constexpr std::array<ToolChoice, 1> LEVEL{{{TRANSLATABLE("Kinds", "Level"), "level"}}};

// A kind can have several entries, as rect has for Space, Wall and Fire, and point has none. Each
// entry holds only a span of its choices, so the arrays above must live as long as the table. The
// letters given here differ from each other and from the "S" of the Select tool; a new entry
// should keep it so. Only Rope and Copy set the final flag, the separator before them.
constexpr std::array<ToolEntry, 18> TOOL_MENU = {{
    {TRANSLATABLE("Kinds", "Space"), K::rect, SPACE, "E",
     TRANSLATABLE("Kinds",
                  "Draws a rectangle of space, handy for carving rooms out of a wall. Every "
                  "rectangle tool works the same way: press, drag and release.")},
    {TRANSLATABLE("Kinds", "Wall"), K::rect, WALL, "W",
     TRANSLATABLE("Kinds", "Draws a rectangle of wall.")},
    {TRANSLATABLE("Kinds", "Space triangle"), K::triangle, SPACE_TRIANGLE, "Y",
     TRANSLATABLE("Kinds", "Draws a triangle of space.")},
    {TRANSLATABLE("Kinds", "Wall triangle"), K::triangle, WALL_TRIANGLE, "T",
     TRANSLATABLE("Kinds",
                  "Draws a triangle of wall. The cell you press is one end of the triangle's "
                  "vertical side, and the horizontal side runs from that side's other end. This is "
                  "the tool that gives rooms the pyramid look so typical of the game.")},
    {TRANSLATABLE("Kinds", "Bricks"), K::line, BRICKS, "B",
     TRANSLATABLE("Kinds", "Draws a horizontal line of small bricks.")},
    {TRANSLATABLE("Kinds", "Items"),
     K::item,
     ITEMS,
     {},
     TRANSLATABLE("Kinds",
                  "Places an item. The tile you click becomes the top-left tile of the item's 2 x "
                  "2 sprite.")},
    {TRANSLATABLE("Kinds", "Enemies"),
     K::enemy,
     ENEMIES,
     {},
     TRANSLATABLE("Kinds",
                  "Places an enemy, just like an item. See the guidelines below for the "
                  "coordinates an enemy can take.")},
    {TRANSLATABLE("Kinds", "Doors"),
     K::door,
     DOORS,
     {},
     TRANSLATABLE(
         "Kinds",
         "Places a door of the chosen colour. The tile you click is the top of the door, and the "
         "game also puts a wall tile above it, so a door cannot go in the top row.")},
    {TRANSLATABLE("Kinds", "Rope"), K::vline, ROPE, "R",
     TRANSLATABLE("Kinds", "Draws a rope of any length."), true},
    {TRANSLATABLE("Kinds", "Tube"), K::vline, TUBE, "U",
     TRANSLATABLE("Kinds", "Works just like the rope.")},
    {TRANSLATABLE("Kinds", "Chain"), K::chain, CHAIN, "C",
     TRANSLATABLE("Kinds", "Places a chain, 1 x 4 tiles.")},
    {TRANSLATABLE("Kinds", "Ladder"), K::ladder, LADDER, "L",
     TRANSLATABLE("Kinds", "Draws a ladder of the length you drag.")},
    {TRANSLATABLE("Kinds", "Platform"), K::hline, PLATFORM, "P",
     TRANSLATABLE("Kinds", "Draws a disappearing horizontal platform of any length.")},
    {TRANSLATABLE("Kinds", "Treadmill"),
     K::hline,
     TREADMILL,
     {},
     TRANSLATABLE("Kinds", "Draws a treadmill of the length you drag, moving left or right.")},
    {TRANSLATABLE("Kinds", "Fire"), K::rect, FIRE, "F",
     TRANSLATABLE("Kinds", "Draws a rectangle of fire with flames along its top.")},
    {TRANSLATABLE("Kinds", "Copy"),
     K::special,
     COPY,
     {},
     TRANSLATABLE("Kinds",
                  "A special command that reuses the drawing of another room to save ROM space. "
                  "Only the room's structure is copied: items, doors and enemies are not. Later "
                  "changes to the copied room show up in this room too."),
     true},
    {TRANSLATABLE("Kinds", "Mirrored Copy"),
     K::special,
     MIRRORED_COPY,
     {},
     TRANSLATABLE("Kinds", "Like COPY, with the copied room flipped horizontally.")},
    {TRANSLATABLE("Kinds", "Level"),
     K::special,
     LEVEL,
     {},
     TRANSLATABLE(
         "Kinds",
         "A modifier. The objects that follow it in the room appear only from the chosen level on. "
         "Use the \"Level View\" chooser at the bottom right to pick the level you see.")},
}};

// The type names stand both in KINDS and in the header's KIND_TYPES, from which kind_of_type() is
// built. Without this check, renaming one of them would let a lookup by type and the row it leads
// to disagree.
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
  // Counts names listed under two kinds twice, as "empty" is, because each row gets an entry of
  // its own. The sum is 35 at present and must stay below 255, since an entry's number is kept in
  // one byte and 0xFF marks a free slot.
  std::size_t count = 0;
  for (const KindRow& row : KINDS) count += row.subtypes.size();
  return count;
}();

// Finds a row by one of its names; the template argument is the member to search by, so the same
// code serves subtypes and keywords. Names are sorted into buckets by first letter, and a search
// compares only the few names in one bucket.
template <std::string_view SubtypeRow::*Name>
class NameIndex {
 public:
  // Walks KINDS in table order and puts each row's number in the first free slot of its bucket.
  // Buckets thus have no gaps and keep table order, and find() relies on both. The name must not
  // be empty, as its first letter is read. A thirteenth name in one bucket would run past its
  // slots, which stops the build because the indexes are constexpr.
  constexpr NameIndex() {
    for (auto& bucket : buckets_) bucket.fill(NONE);
    std::size_t next = 0;
    for (const KindRow& kind : KINDS) {
      for (const SubtypeRow& row : kind.subtypes) {
        entries_[next] = {kind.kind, &row};
        // Only the row's number goes into the bucket, while the row and its kind are stored once
        // in entries_.
        auto& bucket = buckets_[letter((row.*Name)[0])];
        std::size_t free = 0;
        while (bucket[free] != NONE) ++free;
        bucket[free] = static_cast<std::uint8_t>(next++);
      }
    }
  }
  // Returns the first match in table order: "empty" is held by rect and triangle, and rect is
  // answered. An empty name is turned away before its first letter is read.
  constexpr std::optional<SubtypeOwner> find(std::string_view name) const {
    if (name.empty()) return std::nullopt;
    for (std::uint8_t at : buckets_[letter(name[0])]) {
      // Slots fill from the front, so the first free one ends the search. A full bucket has none,
      // and the loop then ends with the array.
      if (at == NONE) break;
      // The bucket only narrows the choice, so the whole name is compared: "enemy_snake" and
      // "empty" share a bucket.
      if (entries_[at].row->*Name == name) return entries_[at];
    }
    return std::nullopt;
  }

 private:
  // Inside the class this hides the empty Range of the same name.
  static constexpr std::uint8_t NONE = 0xFF;
  // Keeps the lowest five bits, so the result is 0 to 31 for any char, even a negative one, and
  // fits the 32 buckets. 'e' is 101 and gives 5. Other characters can share that number, which the
  // full comparison sorts out.
  static constexpr std::size_t letter(char c) { return static_cast<std::size_t>(c & 31); }
  std::array<SubtypeOwner, SUBTYPE_COUNT> entries_{};
  // Twelve slots leave some room: the fullest bucket now holds nine, for instance "empty" twice
  // and the seven enemy subtypes under 'e'.
  std::array<std::array<std::uint8_t, 12>, 32> buckets_{};
};

constexpr NameIndex<&SubtypeRow::subtype> SUBTYPE_INDEX;
// No keyword is listed twice, so here the first match is the only one.
constexpr NameIndex<&SubtypeRow::keyword> KEYWORD_INDEX;

// The kinds a copy leaves out, asked of every object a copy meets.
constexpr std::size_t MOVABLE_COUNT = [] {
  // An array's size must be known before it is filled, so the rows with a prefix are counted
  // first. Item, enemy and door make it 3.
  std::size_t count = 0;
  for (const KindRow& row : KINDS) count += row.movable_prefix.empty() ? 0 : 1;
  return count;
}();
// Holds pointers into KINDS, picked by the same test as the count above; the two tests must stay
// alike, or slots would stay null or overflow.
constexpr auto MOVABLE_KINDS = [] {
  std::array<const KindRow*, MOVABLE_COUNT> rows{};
  std::size_t next = 0;
  for (const KindRow& row : KINDS)
    if (!row.movable_prefix.empty()) rows[next++] = &row;
  return rows;
}();

// Both parts must hold: an object of another type whose subtype happens to be "copy" is not a
// special command.
bool is_special(const RoomObject& object, std::string_view subtype) {
  return object.subtype_or_empty() == subtype && kind_of(object) == Kind::special;
}

}  // namespace

std::span<const KindRow> kind_table() { return KINDS; }

// The kind must not be Kind::unknown: its number is KIND_COUNT, one past the last row, and nothing
// is checked here.
const KindRow& kind_row(Kind kind) { return KINDS[static_cast<std::size_t>(kind)]; }

// Searches the given kind only, so "wall" under triangle gives the triangle's row, where
// owner_of_subtype() would give rect's. The pointer leads into the constant tables and stays
// valid.
const SubtypeRow* find_subtype(Kind kind, std::string_view subtype) {
  // An unknown kind has no row, so it must be turned away before kind_row() indexes the table.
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

// Only the prefix counts, so a subtype such as "item_x" is an item although no row lists it. No
// prefix begins another, so the order of the kinds does not matter.
std::optional<Kind> movable_kind_of_subtype(std::string_view subtype) {
  for (const KindRow* kind : MOVABLE_KINDS)
    if (subtype.starts_with(kind->movable_prefix)) return kind->kind;
  return std::nullopt;
}

// The subtype first: it rules out nearly every object at once, and the
// rasteriser asks this of every object it meets.
bool is_copy(const RoomObject& object) {
  const std::string_view subtype = object.subtype_or_empty();
  // Accepts both forms of copy; "level" is a special command too but fails the subtype test.
  return (subtype == "copy" || subtype == "copy_m") && kind_of(object) == Kind::special;
}
bool is_mirrored_copy(const RoomObject& object) { return is_special(object, "copy_m"); }

std::span<const ToolEntry> tool_menu() { return TOOL_MENU; }

// The subtype's label is looked up only for a cascade. If no row has the choice's subtype, the
// choice's own label is used in place of a null row.
std::string_view tool_name(const ToolEntry& entry, const ToolChoice& choice) {
  if (!entry.cascade()) return entry.label;
  const SubtypeRow* row = find_subtype(entry.kind, choice.subtype);
  return row ? row->label : choice.label;
}

std::string shown_kinds_text(std::string_view table_text) {
  // A string_view need not end in a zero, so the text is copied into a string before c_str() is
  // taken. The context "Kinds" must be the one the tables' texts are marked with.
  return translated("Kinds", std::string(table_text).c_str());
}

// Depends on the kind's rule and, for line and hline, on the subtype: with hline, "platform" gives
// true and "treadmill_left" gives false.
bool KindRow::needs_tile_subtype(std::string_view subtype) const {
  switch (tile_subtype) {
    case TileSubtype::always:
      return true;
    case TileSubtype::unless_treadmill:
      return !subtype.starts_with("treadmill");
    case TileSubtype::none:
      break;
  }
  // Reached by the kinds whose rule is none, such as item and enemy.
  return false;
}

}  // namespace brakmoor
