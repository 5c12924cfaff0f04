// The core's texts pass through the front end's translator when one is set,
// and stay the English as written when none is.

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "model/translation.hpp"
#include "rules/canvas_tools.hpp"

namespace brakmoor {
namespace {

TEST(Translation, FillInPutsEachValueAtItsNumberAndLeavesTheRest) {
  struct Case {
    std::string_view pattern;
    std::initializer_list<std::string_view> values;
    std::string filled;
  };
  const Case cases[] = {
      {"cannot read %1: %2", {"a.json", "no such file"}, "cannot read a.json: no such file"},
      {"%2 vor %1", {"eins", "zwei"}, "zwei vor eins"},  // a language's own order
      {"%1 and %1", {"x"}, "x and x"},
      {"100% of %1", {"room 7"}, "100% of room 7"},
      {"%3 is not given", {"a"}, "%3 is not given"},
      {"ends with %", {}, "ends with %"},
      {"%0 and %10", {"a"}, "%0 and a0"},  // places run from %1 to %9
      {"%1", {"%2 stays"}, "%2 stays"},    // a value is never read for places
  };
  for (const Case& c : cases) EXPECT_EQ(fill_in(c.pattern, c.values), c.filled) << c.pattern;
}

TEST(Translation, AValueIsPutInByteForByteWhateverItHolds) {
  std::mt19937 random(7);
  for (int round = 0; round < 500; ++round) {
    std::string value(random() % 12, '\0');
    for (char& c : value) c = "%12ab\\\0\xff"[random() % 8];
    EXPECT_EQ(fill_in("<%1>", {value}), "<" + value + ">");
  }
}

// A stand-in catalogue: every text it knows comes back in capitals.
std::string shouting(const char* group, const char* english) {
  if (std::strcmp(group, "StatusBar") != 0) return english;
  std::string text(english);
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

TEST(Translation, TextsFollowTheTranslatorWhileOneIsSet) {
  EXPECT_EQ(coords_text(Cell{4, 9}), "Coords: (5, 10)");
  set_translator(shouting);
  EXPECT_EQ(translated("StatusBar", "Coords"), "COORDS");
  EXPECT_EQ(translated("Other", "Coords"), "Coords");
  EXPECT_EQ(coords_text(Cell{4, 9}), "COORDS: (5, 10)");
  EXPECT_EQ(coords_text(std::nullopt), "COORDS: (-, -)");
  set_translator(nullptr);
  EXPECT_EQ(coords_text(Cell{4, 9}), "Coords: (5, 10)");
}

}  // namespace
}  // namespace brakmoor
