// The Alt letters of menus made from a table, and the palette's pictures of
// the tools.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/object_kinds.hpp"
#include "render/scaled_tiles.hpp"
#include "rules/mnemonics.hpp"
#include "rules/tool_icons.hpp"

namespace brakmoor {
namespace {

// The letter after the single '&' of a label, or 0 when it has none.
char marked(const std::string& label) {
  for (std::size_t i = 0; i + 1 < label.size(); ++i) {
    if (label[i] != '&') continue;
    if (label[i + 1] != '&')
      return static_cast<char>(std::tolower(static_cast<unsigned char>(label[i + 1])));
    ++i;
  }
  return 0;
}

std::string shown(const std::string& label) {
  std::string text;
  for (std::size_t i = 0; i < label.size(); ++i) {
    if (label[i] == '&' && i + 1 < label.size()) ++i;
    text += label[i];
  }
  return text;
}

TEST(Mnemonics, PreferredLetterThenWordStartsThenAnyLetter) {
  struct Case {
    const char* label;
    char preferred;
    const char* taken;
    const char* expected;
  };
  const Case cases[] = {
      {"Wall", 'W', "", "&Wall"},
      {"Space", 'E', "", "Spac&e"},
      {"Space triangle", 'Y', "s", "Space &triangle"},  // no Y: the next word's start
      {"Space", 0, "s", "S&pace"},
      {"Save Pyramid As...", 0, "sp", "Save Pyramid &As..."},
      {"Tom & Jerry", 0, "t", "Tom && &Jerry"},
      {"ab", 0, "ab", "ab"},  // every letter taken
  };
  for (const Case& c : cases) {
    std::string taken = c.taken;
    EXPECT_EQ(with_mnemonic(c.label, c.preferred, taken), c.expected) << c.label;
  }
}

TEST(Mnemonics, EveryToolsMenuLevelGetsLettersOfItsOwn) {
  // As the Tools menu gives them: each label keeps its text, and no two
  // entries of one menu share a letter while a free one is left.
  std::string top;
  std::set<char> top_letters;
  const auto check = [](const std::string& label, std::string_view plain, std::set<char>& letters) {
    EXPECT_EQ(shown(label), plain);
    const char letter = marked(label);
    ASSERT_NE(letter, 0) << label;
    EXPECT_TRUE(letters.insert(letter).second) << label;
  };
  check(with_mnemonic(SELECT_TOOL_LABEL, SELECT_TOOL_KEY[0], top), SELECT_TOOL_LABEL, top_letters);
  for (const ToolEntry& entry : tool_menu()) {
    if (entry.cascade()) {
      check(with_mnemonic(entry.label, 0, top), entry.label, top_letters);
      std::string inner;
      std::set<char> inner_letters;
      for (const ToolChoice& choice : entry.choices)
        check(with_mnemonic(choice.label, 0, inner), choice.label, inner_letters);
    } else {
      check(with_mnemonic(entry.label, entry.key.empty() ? 0 : entry.key[0], top), entry.label,
            top_letters);
    }
  }
}

TEST(ToolPictures, EachToolShowsItsOwnObject) {
  const ScaledTiles tiles = tile_images_for_width(8);
  std::vector<std::pair<std::string, PixelImage>> seen;
  for (const ToolEntry& entry : tool_menu()) {
    if (kind_row(entry.kind).tool == ToolAction::prompt) continue;
    for (const ToolChoice& choice : entry.choices) {
      const ToolPair tool{entry.kind, choice.subtype};
      SCOPED_TRACE(std::string(tool_name(entry, choice)));
      const PixelImage picture = tool_picture(tool, tiles);
      ASSERT_FALSE(picture.empty());
      // Whole cells of the tiles, at most the 2 x 2 cells of a sample.
      EXPECT_EQ(picture.width() % tiles.tile_width(), 0);
      EXPECT_EQ(picture.height() % tiles.tile_height(), 0);
      EXPECT_LE(picture.width(), 2 * tiles.tile_width());
      EXPECT_LE(picture.height(), 2 * tiles.tile_height());
      // No two tools look alike.
      for (const auto& [name, other] : seen) EXPECT_NE(picture, other) << "looks like " << name;
      seen.emplace_back(tool_name(entry, choice), picture);
    }
  }
}

}  // namespace
}  // namespace brakmoor
