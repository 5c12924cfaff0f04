// Values from files in messages: short, quoted, and with every character a
// terminal or a text box could act on written as an escape.

#include <gtest/gtest.h>

#include <string>

#include "model/message_text.hpp"

namespace brakmoor {
namespace {

TEST(MessageText, QuotesEscapesAndCutsValues) {
  struct Case {
    std::string value;
    std::string shown;
  };
  const Case cases[] = {
      {"wall", R"("wall")"},
      {"", R"("")"},
      {"say \"hi\" \\ bye", R"("say \"hi\" \\ bye")"},
      {"a\nb\rc\td", R"("a\nb\rc\td")"},
      {"\x1b[31mred\x07", R"("\x1b[31mred\x07")"},
      {std::string("nul\0", 4) + "\x7f", R"("nul\x00\x7f")"},
      {"caf\xc3\xa9 \xe2\x82\xac", "\"caf\xc3\xa9 \xe2\x82\xac\""},  // text outside ASCII stays
      {"\xc2\x9b"
       "31m",
       R"("\u009b31m")"},  // a C1 control sequence start
      {"abc\xe2\x80\xae"
       "cba",
       R"("abc\u202ecba")"},  // right-to-left override
      {"line\xe2\x80\xa8next", R"("line\u2028next")"},
      {"\xff\xfe bad \xc3", R"("\xff\xfe bad \xc3")"},  // bytes that are not UTF-8
      {std::string(40, 'x'), "\"" + std::string(40, 'x') + "\""},
      {std::string(41, 'x'), "\"" + std::string(40, 'x') + "...\""},
      {std::string(10 * 1024 * 1024, '\n'), "\"" +
                                                [] {
                                                  std::string s;
                                                  for (int i = 0; i < 40; ++i) s += "\\n";
                                                  return s;
                                                }() +
                                                "...\""},
      {std::string(39, 'x') + "\xc3\xa9\xc3\xa9",
       "\"" + std::string(39, 'x') + "\xc3\xa9...\""},  // cut between characters
  };
  for (const Case& c : cases) EXPECT_EQ(quote(c.value), c.shown) << c.shown;
}

TEST(MessageText, PrintableKeepsQuotesAndCutsAtTheLimit) {
  EXPECT_EQ(printable("it's \"/tmp/a\tb\"", 100), "it's \"/tmp/a\\tb\"");
  EXPECT_EQ(printable("0123456789", 4), "0123...");
  EXPECT_EQ(printable("back\\slash"), "back\\\\slash");
}

}  // namespace
}  // namespace brakmoor
