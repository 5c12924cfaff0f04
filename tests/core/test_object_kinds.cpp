// The table of object kinds against the game's and the editor's own tables:
// kinds and subtypes, field sets, tiles, keywords, tools, press rules and
// ranges, the Tools menu and the help text built from it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/help_text.hpp"
#include "export/decoder.hpp"
#include "export/room_script.hpp"
#include "model/constants.hpp"
#include "model/object_kinds.hpp"
#include "model/tile_keys.hpp"
#include "render/tile_catalogue.hpp"
#include "rules/canvas_tools.hpp"

namespace brakmoor {
namespace {

// Gives the kind's subtypes in table order as owned strings and keeps repeats, so a caller can
// compare the count with that of a set to find a duplicate row.
std::vector<std::string> subtypes_of(Kind kind) {
  std::vector<std::string> names;
  for (const SubtypeRow& row : kind_row(kind).subtypes) names.emplace_back(row.subtype);
  return names;
}

// Pins each kind's type name, field set, tool and subtypes. A new kind or subtype in the table
// needs its entry here too, or the size or set comparison fails.
TEST(ObjectKinds, EveryKindWithItsFieldSetAndSubtypes) {
  struct Case {
    const char* type;
    Kind kind;
    FieldSet fields;
    // A set, since this test leaves the order of subtypes open; the order shown to the user is
    // pinned by the Tools menu test.
    std::set<std::string> subtypes;
    ToolAction tool;
  };
  using F = FieldSet;
  using T = ToolAction;
  const Case cases[] = {
      {"rect", Kind::rect, F::dragged, {"empty", "wall", "fire"}, T::drag},
      {"triangle", Kind::triangle, F::triangle, {"empty", "wall"}, T::drag},
      {"line", Kind::line, F::dragged, {"bricks"}, T::drag},
      {"hline",
       Kind::hline,
       F::dragged,
       {"platform", "treadmill_left", "treadmill_right"},
       T::drag},
      {"vline", Kind::vline, F::dragged, {"rope", "tube"}, T::drag},
      {"chain", Kind::chain, F::placed, {"chain"}, T::click},
      {"ladder", Kind::ladder, F::dragged, {"ladder"}, T::drag},
      {"item",
       Kind::item,
       F::placed,
       {"item_amulet", "item_shield", "item_sword", "item_torch", "item_key_red", "item_key_blue",
        "item_key_white"},
       T::click},
      {"enemy",
       Kind::enemy,
       F::placed,
       {"enemy_skull", "enemy_skull_f", "enemy_b_skull", "enemy_b_skull_f", "enemy_spider",
        "enemy_spider_f", "enemy_snake"},
       T::click},
      {"door", Kind::door, F::placed, {"door_red", "door_blue", "door_white"}, T::click},
      {"special", Kind::special, F::special, {"copy", "copy_m", "level"}, T::prompt},
      {"point", Kind::point, F::placed, {"frame_h", "frame_v", "frame_bottom"}, T::click},
  };
  // The cases name distinct types and each must be found below, so equal sizes also prove that the
  // table holds no kind beyond those listed here.
  ASSERT_EQ(kind_table().size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(kind_of_type(c.type), c.kind);
    const KindRow& row = kind_row(c.kind);
    EXPECT_EQ(row.type, c.type);
    EXPECT_EQ(row.fields, c.fields);
    EXPECT_EQ(row.tool, c.tool);
    const std::vector<std::string> listed = subtypes_of(c.kind);
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), c.subtypes);
    // The set comparison above hides repeats: rope, tube, rope would still equal {rope, tube}, but
    // its three entries against two expected fail here.
    EXPECT_EQ(listed.size(), c.subtypes.size()) << "a subtype listed twice";
  }
  // Type lookup is an exact match: a capital, a longer word, a trailing space or an empty string
  // gives Kind::unknown rather than the nearest kind.
  for (const char* other : {"", "Rect", "rectangle", "rect ", "special_", "x"})
    EXPECT_EQ(kind_of_type(other), Kind::unknown) << other;
}

TEST(ObjectKinds, DrawingSubtypesAreTilesAndChooserLabelsAreTheirNames) {
  for (const KindRow& kind : kind_table()) {
    for (const SubtypeRow& row : kind.subtypes) {
      SCOPED_TRACE(std::string(row.subtype));
      // Special subtypes must not be tile keys, and they leave the loop here because the tile
      // checks below cannot hold for them.
      if (kind.kind == Kind::special) {
        EXPECT_FALSE(is_tile_key(row.subtype));
        continue;
      }
      // An ASSERT rather than an EXPECT: it ends the test on a subtype without a tile, before the
      // result of find_tile is dereferenced for the label.
      ASSERT_TRUE(is_tile_key(row.subtype));
      // Items, enemies and doors are labelled with their tile's name everywhere.
      if (kind.kind == Kind::item || kind.kind == Kind::enemy || kind.kind == Kind::door) {
        EXPECT_EQ(row.label, find_tile(row.subtype)->name);
      }
    }
  }
}

// The expected keywords are keyed by subtype alone, which works only while a subtype means the
// same keyword in every kind. "empty" and "wall" belong to both rect and triangle, so triangles
// are checked apart from the map.
TEST(ObjectKinds, KeywordsOfTheScript) {
  // The command keyword of every subtype a tool makes; a triangle's follows its type.
  const std::map<std::string, std::string> keywords = {
      {"empty", "space"},
      {"wall", "wall"},
      {"bricks", "bricks"},
      {"door_white", "door_w"},
      {"door_blue", "door_b"},
      {"door_red", "door_r"},
      {"item_key_white", "key_w"},
      {"item_key_blue", "key_b"},
      {"item_key_red", "key_r"},
      {"ladder", "ladder"},
      {"tube", "tube"},
      {"rope", "rope"},
      {"chain", "chain"},
      {"platform", "plat"},
      {"treadmill_left", "tread_l"},
      {"treadmill_right", "tread_r"},
      {"enemy_skull", "skull"},
      {"enemy_skull_f", "skull_f"},
      {"enemy_b_skull", "b_skull"},
      {"enemy_b_skull_f", "b_skull_f"},
      {"enemy_spider", "spider"},
      {"enemy_spider_f", "spider_f"},
      {"enemy_snake", "snake"},
      {"item_amulet", "amulet"},
      {"item_shield", "shield"},
      {"item_sword", "sword"},
      {"item_torch", "torch"},
      {"fire", "fire"},
      {"copy", "copy"},
      {"copy_m", "copy_m"},
      {"level", "level"},
      {"frame_h", "frame_h"},
      {"frame_v", "frame_v"},
      {"frame_bottom", "frame_bottom"},
  };
  for (const KindRow& kind : kind_table()) {
    for (const SubtypeRow& row : kind.subtypes) {
      SCOPED_TRACE(std::string(row.subtype));
      // The same subtype gives another keyword here than for a rect: "empty" is space_t instead of
      // space, and "wall" is wall_t instead of wall. The continue also skips the owner and command
      // family checks for triangles.
      if (kind.kind == Kind::triangle) {
        EXPECT_EQ(row.keyword, row.subtype == "empty" ? "space_t" : "wall_t");
        continue;
      }
      // at() throws when a subtype is missing from the map, so a subtype added to the table
      // without a keyword here fails the test instead of passing unnoticed. The owner check that
      // follows compares addresses: the lookup must lead back to this very row of the table, so
      // two rows sharing a keyword cannot both pass.
      EXPECT_EQ(row.keyword, keywords.at(std::string(row.subtype)));
      // The keyword is what the script writes for that subtype, and each
      // keyword but the frame pieces' is one the game draws.
      EXPECT_EQ(owner_of_keyword(row.keyword)->row, &row);
      if (kind.kind != Kind::point) {
        EXPECT_NE(command_family(row.keyword), CommandFamily::none);
      }
    }
  }
  EXPECT_EQ(kind_row(Kind::triangle).other_subtype_keyword, "wall_t");
  // "empty" is listed by rect before triangle, so it is a space rectangle's elsewhere.
  EXPECT_EQ(owner_of_subtype("empty")->kind, Kind::rect);
}

// Checks which operands each kind's script command takes. They are narrower than the kind's
// ranges: line and hline have ranges for both width and height, yet their operands are the width
// alone, and vline and ladder likewise use only the height.
TEST(ObjectKinds, ScriptOperandsAndEnemyRow) {
  const std::map<Kind, ScriptOperands> operands = {
      {Kind::rect, ScriptOperands::width_height}, {Kind::triangle, ScriptOperands::triangle},
      {Kind::line, ScriptOperands::width},        {Kind::hline, ScriptOperands::width},
      {Kind::vline, ScriptOperands::height},      {Kind::ladder, ScriptOperands::height},
      {Kind::chain, ScriptOperands::position},    {Kind::item, ScriptOperands::position},
      {Kind::enemy, ScriptOperands::position},    {Kind::door, ScriptOperands::position},
      {Kind::special, ScriptOperands::target},    {Kind::point, ScriptOperands::position},
  };
  for (const auto& [kind, expected] : operands)
    EXPECT_EQ(kind_row(kind).operands, expected) << kind_row(kind).type;
  // This loop runs over the table rather than the map above, so a newly added kind is held to a
  // shift of 1 unless the condition is changed.
  for (const KindRow& kind : kind_table())
    EXPECT_EQ(kind.script_row_shift, kind.kind == Kind::enemy ? 2 : 1) << kind.type;
}

// Only the start of the name counts, not whether the table lists the subtype: "enemy_whatever" and
// "door_green" are in no row and still match, while "xitem_sword" has the prefix in the wrong
// place. A chain is placed with a click like an item but is not movable.
TEST(ObjectKinds, MovablesAreRecognisedByTheirPrefix) {
  EXPECT_EQ(movable_kind_of_subtype("item_sword"), Kind::item);
  EXPECT_EQ(movable_kind_of_subtype("enemy_whatever"), Kind::enemy);
  EXPECT_EQ(movable_kind_of_subtype("door_green"), Kind::door);
  EXPECT_FALSE(movable_kind_of_subtype("wall"));
  EXPECT_FALSE(movable_kind_of_subtype("xitem_sword"));
  EXPECT_TRUE(is_movable_subtype("enemy_snake"));
  EXPECT_FALSE(is_movable_subtype("chain"));
}

// Ranges are zero-based and include both ends. The upper limits leave room for the object's own
// size: a chain is four rows high, so a top at 21 fills rows 21 to 24, the last row, and a ladder
// two columns wide at 38 fills 38 and 39.
TEST(ObjectKinds, RangesTheGameCanHold) {
  struct Case {
    Kind kind;
    Range x, y, w, h, size;
  };
  // A default Range stands for a measure the kind does not have, such as the width of a chain or
  // the size of a rect.
  const Range none{};
  const Case cases[] = {
      {Kind::rect, {0, 39}, {0, 24}, {1, 40}, {1, 25}, none},
      {Kind::triangle, {0, 39}, {0, 24}, none, none, {1, 25}},
      {Kind::line, {0, 39}, {0, 24}, {1, 40}, {1, 25}, none},
      {Kind::hline, {0, 39}, {0, 24}, {1, 40}, {1, 25}, none},
      {Kind::vline, {0, 39}, {0, 24}, {1, 40}, {1, 25}, none},
      {Kind::ladder, {0, 38}, {0, 24}, {1, 40}, {1, 25}, none},
      {Kind::chain, {0, 39}, {0, 21}, none, none, none},
      // The game's room bytes hold no door in the top row...
      {Kind::door, {0, 39}, {1, 21}, none, none, none},
      {Kind::item, {0, 38}, {0, 23}, none, none, none},
      // ...and no enemy whose top is in row 23.
      {Kind::enemy, {2, 36}, {7, 22}, none, none, none},
  };
  for (const Case& c : cases) {
    const KindRow& row = kind_row(c.kind);
    SCOPED_TRACE(std::string(row.type));
    EXPECT_EQ(row.x, c.x);
    EXPECT_EQ(row.y, c.y);
    EXPECT_EQ(row.w, c.w);
    EXPECT_EQ(row.h, c.h);
    EXPECT_EQ(row.size, c.size);
  }
  EXPECT_TRUE(kind_row(Kind::enemy).snaps_to_enemy_columns);
  // The target range belongs to the subtype, not to the kind: copies and level markers share
  // Kind::special but accept different numbers.
  EXPECT_EQ(find_subtype(Kind::special, "copy")->target, (Range{0, MAX_ROOMS}));
  EXPECT_EQ(find_subtype(Kind::special, "copy_m")->target, (Range{0, MAX_ROOMS}));
  EXPECT_EQ(find_subtype(Kind::special, "level")->target, (Range{2, 4}));
}

// Presses every cell of the grid with each click tool and compares the outcome with the table's
// ranges, so the press rules and the ranges must be changed together.
TEST(ObjectKinds, PressRulesKeepPlacedObjectsWithinTheirRanges) {
  // Every cell a click tool accepts gives an object inside the kind's ranges,
  // and every cell inside them (before an enemy's snap) is accepted.
  for (const KindRow& kind : kind_table()) {
    if (kind.tool != ToolAction::click || kind.kind == Kind::point) continue;
    SCOPED_TRACE(std::string(kind.type));
    for (int column = 0; column < GRID_WIDTH; ++column) {
      for (int row = 0; row < GRID_HEIGHT; ++row) {
        // The kind's first subtype stands in for all of them; the ranges compared here are per
        // kind.
        const PressOutcome outcome =
            press_outcome({kind.kind, kind.subtypes.front().subtype}, Cell{column, row});
        const bool inside_rows = kind.y.contains(row);
        // An enemy is accepted on more columns than its x range holds, because its column is
        // snapped afterwards. Columns 0 to 38 are accepted although x runs from 2 to 36; only the
        // last column, 39, is refused.
        const bool inside_columns =
            kind.snaps_to_enemy_columns ? column <= GRID_WIDTH - 2 : kind.x.contains(column);
        EXPECT_EQ(outcome.kind == PressOutcome::place, inside_rows && inside_columns)
            << column << ", " << row;
        if (outcome.kind == PressOutcome::place) {
          // Checks the object's final position, not the pressed cell: an enemy pressed at column 0
          // must come out with x between 2 and 36. The object is read only for a place outcome.
          EXPECT_TRUE(kind.x.contains(*outcome.object->x));
          EXPECT_TRUE(kind.y.contains(*outcome.object->y));
        } else {
          EXPECT_FALSE(outcome.refusal.empty()) << "a refusal says why";
        }
      }
    }
  }
}

// The messages count rows from 1 while cells count from 0, so "rows 2 to 22" for a door is the
// range 1 to 21, and "rows 8 to 23" for an enemy is 7 to 22. One kind can have several reasons,
// depending on which edge was crossed, so each is pressed separately.
TEST(ObjectKinds, RefusedPressesSayWhy) {
  struct Case {
    const char* tool;
    const char* subtype;
    Cell cell;
    std::string_view reason;
  };
  const Case cases[] = {
      {"door", "door_red", {5, 0}, "A door needs a row above it: the top row cannot hold one"},
      {"door", "door_red", {5, 22}, "A door is four rows high: its top must be in rows 2 to 22"},
      {"enemy",
       "enemy_skull",
       {20, 23},
       "An enemy must stand higher: the game holds an enemy only with its top in rows 8 to 23"},
      {"enemy",
       "enemy_skull",
       {20, 3},
       "An enemy must stand lower: the game holds an enemy only with its top in rows 8 to 23"},
      {"enemy",
       "enemy_skull",
       {39, 10},
       "An enemy is two columns wide: the last column cannot hold one"},
      {"item", "item_torch", {5, 24}, "An item is two rows high: the bottom row cannot hold one"},
      {"ladder",
       "ladder",
       {39, 5},
       "A ladder is two columns wide: the last column cannot hold one"},
      {"chain", "chain", {5, 23}, "A chain is four rows high: its top must be in rows 1 to 22"},
  };
  for (const Case& c : cases) {
    const PressOutcome outcome = press_outcome({kind_of_type(c.tool), c.subtype}, c.cell);
    EXPECT_EQ(outcome.kind, PressOutcome::ignore) << c.reason;
    EXPECT_EQ(outcome.refusal, c.reason);
  }
  // A drag tool may start in the bottom right corner, where a rectangle of one cell still fits, so
  // no reason is given.
  EXPECT_TRUE(press_outcome({Kind::rect, "wall"}, Cell{39, 24}).refusal.empty());
}

// Pins the menu entry by entry, including the order of the choices within an entry. One kind can
// fill several entries: rect appears as Space, Wall and Fire.
TEST(ObjectKinds, ToolsMenuInOrderWithKeysAndHelp) {
  struct Case {
    const char* label;
    const char* type;
    std::vector<const char*> subtypes;
    const char* key;
  };
  const std::vector<Case> cases = {
      {"Space", "rect", {"empty"}, "E"},
      {"Wall", "rect", {"wall"}, "W"},
      {"Space triangle", "triangle", {"empty"}, "Y"},
      {"Wall triangle", "triangle", {"wall"}, "T"},
      {"Bricks", "line", {"bricks"}, "B"},
      {"Items",
       "item",
       {"item_amulet", "item_key_blue", "item_key_red", "item_key_white", "item_shield",
        "item_sword", "item_torch"},
       ""},
      {"Enemies",
       "enemy",
       {"enemy_skull", "enemy_b_skull", "enemy_spider", "enemy_snake", "enemy_skull_f",
        "enemy_b_skull_f", "enemy_spider_f"},
       ""},
      {"Doors", "door", {"door_red", "door_blue", "door_white"}, ""},
      {"Rope", "vline", {"rope"}, "R"},
      {"Tube", "vline", {"tube"}, "U"},
      {"Chain", "chain", {"chain"}, "C"},
      {"Ladder", "ladder", {"ladder"}, "L"},
      {"Platform", "hline", {"platform"}, "P"},
      {"Treadmill", "hline", {"treadmill_left", "treadmill_right"}, ""},
      {"Fire", "rect", {"fire"}, "F"},
      {"Copy", "special", {"copy"}, ""},
      {"Mirrored Copy", "special", {"copy_m"}, ""},
      {"Level", "special", {"level"}, ""},
  };
  const auto menu = tool_menu();
  // Both size checks, here and for the choices below, must stop the test, since the loops index
  // the menu by the length of the expected list.
  ASSERT_EQ(menu.size(), cases.size());
  // Starts with the Select tool's key, so a menu entry that reuses it is reported as a clash like
  // any other.
  std::set<std::string_view> keys = {SELECT_TOOL_KEY};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].label);
    EXPECT_EQ(menu[i].label, cases[i].label);
    EXPECT_EQ(kind_row(menu[i].kind).type, cases[i].type);
    ASSERT_EQ(menu[i].choices.size(), cases[i].subtypes.size());
    for (std::size_t j = 0; j < menu[i].choices.size(); ++j) {
      EXPECT_EQ(menu[i].choices[j].subtype, cases[i].subtypes[j]);
      // A choice must be a subtype of the entry's own kind, which ties the menu to the kind table.
      EXPECT_NE(find_subtype(menu[i].kind, menu[i].choices[j].subtype), nullptr);
    }
    EXPECT_EQ(menu[i].key, cases[i].key);
    // An empty key means the entry has no shortcut. Several entries have none, so inserting them
    // would report a false clash.
    if (!menu[i].key.empty()) {
      EXPECT_TRUE(keys.insert(menu[i].key).second) << "key used twice";
    }
    EXPECT_FALSE(menu[i].help.empty());
  }
  // The separators stand before Rope and before Copy.
  for (std::size_t i = 0; i < menu.size(); ++i)
    EXPECT_EQ(menu[i].separator_before, menu[i].label == "Rope" || menu[i].label == "Copy")
        << menu[i].label;
}

// Both texts must carry the labels, help and keys of the menu, so a changed entry has to show up
// in them word for word.
TEST(ObjectKinds, HelpTextAndShortcutsFollowTheTable) {
  const std::string& help = faq_text();
  for (const ToolEntry& entry : tool_menu()) {
    std::string name(entry.label);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // The newline in front ties the name to the start of a line, so the entry for Space is looked
    // for as a line beginning "SPACE: ".
    EXPECT_NE(help.find("\n" + name + ": " + std::string(entry.help)), std::string::npos) << name;
  }
  const std::string& keys = keyboard_shortcuts_text();
  EXPECT_NE(keys.find(std::string(SELECT_TOOL_KEY) + ": Select\n"), std::string::npos);
  for (const ToolEntry& entry : tool_menu()) {
    if (entry.key.empty()) continue;
    // The newline at the end makes the label match whole: "E: Space" must not be satisfied by a
    // line that goes on, as "Space triangle" does.
    EXPECT_NE(keys.find(std::string(entry.key) + ": " + std::string(entry.label) + "\n"),
              std::string::npos)
        << entry.label;
  }
}

// Type and subtype both count: an item with the subtype "copy" is no copy, and a rect with the
// subtype "level" is no level marker. A mirrored copy is also a copy, so code that treats the two
// differently must ask is_mirrored_copy as well.
TEST(ObjectKinds, CopiesAndLevelMarkers) {
  EXPECT_TRUE(is_copy(RoomObject::special("copy", 3)));
  EXPECT_TRUE(is_copy(RoomObject::special("copy_m", 3)));
  EXPECT_TRUE(is_mirrored_copy(RoomObject::special("copy_m", 3)));
  EXPECT_FALSE(is_mirrored_copy(RoomObject::special("copy", 3)));
  EXPECT_FALSE(is_copy(RoomObject::special("level", 3)));
  EXPECT_FALSE(is_copy(RoomObject::placed("item", "copy", 3, 3)));
  EXPECT_TRUE(RoomObject::special("level", 3).is_level_marker());
  EXPECT_FALSE(RoomObject::placed("rect", "level", 1, 1).is_level_marker());
}

}  // namespace
}  // namespace brakmoor
