#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "app/help_text.hpp"
#include "model/constants.hpp"
#include "model/translation.hpp"

namespace brakmoor {
namespace {

const std::string kRule(27, '-');

// Gives one part more than there are separators, so text without a separator comes back whole and
// two separators in a row leave an empty part. The separator must not be empty: it would be found
// at start again and the loop would not advance.
std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos;
       start = at + separator.size())
    parts.emplace_back(text.substr(start, at - start));
  parts.emplace_back(text.substr(start));
  return parts;
}

struct Section {
  std::string heading;
  std::vector<std::string> paragraphs;
};

// The help text cut at its section rules, each section into its heading line
// and its blank-line separated paragraphs.
std::vector<Section> sections(const std::string& text = faq_text()) {
  std::vector<Section> result;
  for (const std::string& part : split(text.substr(0, text.size() - 1), "\n\n" + kRule + "\n\n")) {
    const std::size_t heading_end = part.find('\n');
    result.push_back({part.substr(0, heading_end), split(part.substr(heading_end + 1), "\n\n")});
  }
  return result;
}

TEST(HelpText, FourSectionsInOrderBetweenRulesOf27Hyphens) {
  const std::string& text = faq_text();
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  EXPECT_EQ(text.find("\n\n\n"), std::string::npos) << "paragraphs take one blank line";
  EXPECT_EQ(text.find("---------------------------"
                      "-"),
            std::string::npos);
  EXPECT_EQ(split(text, kRule).size(), 4u);

  const auto all = sections();
  ASSERT_EQ(all.size(), 4u);
  const std::vector<std::string> headings = {"WELCOME", "HOW TO USE", "THE TOOLS", "GUIDELINES"};
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i].heading, headings[i]);
    for (const std::string& paragraph : all[i].paragraphs) {
      EXPECT_FALSE(paragraph.empty()) << headings[i];
      EXPECT_EQ(paragraph.find('\n'), std::string::npos) << "one line per paragraph: " << paragraph;
    }
  }
  EXPECT_EQ(all[0].paragraphs.size(), 2u);
  EXPECT_EQ(all[1].paragraphs.size(), 1u);
}

TEST(HelpText, ToolParagraphsFollowTheToolsMenu) {
  const std::vector<std::string> tools = {
      "SPACE",    "WALL",      "SPACE TRIANGLE", "WALL TRIANGLE", "BRICKS",        "ITEMS",
      "ENEMIES",  "DOORS",     "ROPE",           "TUBE",          "CHAIN",         "LADDER",
      "PLATFORM", "TREADMILL", "FIRE",           "COPY",          "MIRRORED COPY", "LEVEL"};
  const auto paragraphs = sections().at(2).paragraphs;
  ASSERT_EQ(paragraphs.size(), tools.size());
  for (std::size_t i = 0; i < tools.size(); ++i)
    EXPECT_EQ(paragraphs[i].substr(0, paragraphs[i].find(':')), tools[i]) << paragraphs[i];
}

TEST(HelpText, GuidelinesHaveAnIntroductionAndSixNumberedItems) {
  const auto paragraphs = sections().at(3).paragraphs;
  ASSERT_EQ(paragraphs.size(), 7u);
  EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(paragraphs[0][0])));
  // Paragraph 0 is the introduction, so index and printed number agree. rfind with position 0
  // tests for a prefix.
  for (std::size_t item = 1; item <= 6; ++item)
    EXPECT_EQ(paragraphs[item].rfind(std::to_string(item) + ". ", 0), 0u) << paragraphs[item];
}

TEST(HelpText, EnemyPositionsAndAddressesMatchTheGame) {
  // The positions the text lists are the editor's enemy columns, counted from 1.
  std::string positions;
  // Columns 2, 4 and 10, for example, would be joined as "3, 5 and 11".
  for (std::size_t i = 0; i < ENEMY_X_POS.size(); ++i) {
    if (i > 0) positions += i + 1 == ENEMY_X_POS.size() ? " and " : ", ";
    positions += std::to_string(ENEMY_X_POS[i] + 1);
  }
  const auto all = sections();  // kept alive: the paragraph below is a reference into it
  const std::string& guidelines = all.at(3).paragraphs.at(3);
  EXPECT_NE(guidelines.find(positions), std::string::npos) << positions;
  const std::string& text = faq_text();
  for (const std::string& fact :
       std::vector<std::string>{"$B495", "$4000", std::to_string(ROOM_DATA_CAPACITY)})
    EXPECT_NE(text.find(fact), std::string::npos) << fact;
}

// A stand-in catalogue that puts each text of the help it is asked for in
// brackets, for as long as it lives.
class BracketingCatalogue {
 public:
  BracketingCatalogue() { set_translator(bracketed); }
  ~BracketingCatalogue() { set_translator(nullptr); }

 private:
  static std::string bracketed(const char* group, const char* english) {
    return std::strcmp(group, "Help") == 0 ? "[" + std::string(english) + "]" : english;
  }
};

bool in_brackets(std::string_view text) {
  return text.size() >= 2 && text.front() == '[' && text.back() == ']';
}

// A translator gets each heading, paragraph and shortcut as one text, and
// the layout around them (rules, blank lines) is the help's own.
TEST(HelpText, EachHeadingParagraphAndShortcutIsTranslatedAsOneText) {
  std::string help, keys;
  {
    const BracketingCatalogue catalogue;
    help = faq_text();
    keys = keyboard_shortcuts_text();
  }
  const auto all = sections(help);
  ASSERT_EQ(all.size(), 4u);
  for (const Section& section : all) {
    EXPECT_TRUE(in_brackets(section.heading)) << section.heading;
    for (const std::string& paragraph : section.paragraphs)
      EXPECT_TRUE(in_brackets(paragraph)) << paragraph;
  }
  std::size_t lines = 0;
  for (const std::string& line : split(keys.substr(0, keys.size() - 1), "\n")) {
    if (line.empty()) continue;  // between two groups
    ++lines;
    EXPECT_TRUE(in_brackets(line)) << line;
  }
  EXPECT_GT(lines, 40u);
  // Without the catalogue the texts are the English as written again.
  EXPECT_EQ(faq_text().substr(0, 8), "WELCOME\n");
}

}  // namespace
}  // namespace brakmoor
