// A file in the writer's own layout loads and saves to the same bytes,
// whatever its rooms, its objects' fields and their order, the extras among
// them and the texts and numbers they hold.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <vector>

#include "model/pyramid_file.hpp"
#include "tests/support/object_printer.hpp"

namespace brakmoor {
namespace {

// Values as the writer writes them, at a field's indentation.
const std::vector<std::string> TYPES = {"\"item\"",  "\"enemy\"", "\"special\"",   "\"rect\"",
                                        "\"thing\"", "\"\"",      "\"caf\\u00e9\""};
const std::vector<std::string> SUBTYPES = {
    "\"wall\"", "\"item_sword\"",     "\"copy_m\"",       "\"level\"",
    "\"fire\"", "\"\\ud83d\\ude00\"", "\"q\\\"uote\\\\\""};
const std::vector<std::string> DIRS = {"\"ul\"", "\"dr\"", "\"x\""};
const std::vector<std::string> EXTRA_NAMES = {"note", "e\\u00e9", "a b", "type2", ""};
const std::vector<std::string> EXTRA_VALUES = {
    "1",
    "-2.5",
    "true",
    "null",
    "\"s\\n\"",
    "[]",
    "{}",
    "[\n        1,\n        \"a\"\n      ]",
    "{\n        \"k\": {\n          \"z\": null\n        },\n        \"l\": []\n      }"};
const std::vector<int> NUMBERS = {0, 1, -1, 39, 24, INT_MAX, INT_MIN, 100};
const std::vector<int> ROOMS = {0, 1, 5, 100, 150, -3, INT_MAX, INT_MIN};

std::string random_file(std::mt19937& rng) {
  auto pick = [&](const auto& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
  };
  auto chance = [&](int in) { return std::uniform_int_distribution<int>(0, in - 1)(rng) == 0; };
  std::vector<int> rooms = ROOMS;
  std::shuffle(rooms.begin(), rooms.end(), rng);
  rooms.resize(std::uniform_int_distribution<std::size_t>(0, 4)(rng));
  if (rooms.empty()) return "{}";
  std::string text = "{";
  for (std::size_t r = 0; r < rooms.size(); ++r) {
    text += (r ? ",\n  \"" : "\n  \"") + std::to_string(rooms[r]) + "\": ";
    const int objects = std::uniform_int_distribution<int>(0, 4)(rng);
    if (objects == 0) {
      text += "[]";
      continue;
    }
    text += "[";
    for (int o = 0; o < objects; ++o) {
      // Each known field at most once, in any order, with extras among them.
      std::vector<std::string> fields;
      fields.push_back("\"type\": " + pick(TYPES));
      if (!chance(5)) fields.push_back("\"subtype\": " + pick(SUBTYPES));
      if (chance(3)) fields.push_back("\"dir\": " + pick(DIRS));
      for (const char* name : {"x", "y", "w", "h", "size", "target_room"})
        if (!chance(3))
          fields.push_back(std::string("\"") + name + "\": " + std::to_string(pick(NUMBERS)));
      std::vector<std::string> extra_names = EXTRA_NAMES;
      std::shuffle(extra_names.begin(), extra_names.end(), rng);
      for (std::size_t e = std::uniform_int_distribution<std::size_t>(0, 3)(rng); e > 0; --e)
        fields.push_back("\"" + extra_names[e] + "\": " + pick(EXTRA_VALUES));
      std::shuffle(fields.begin(), fields.end(), rng);
      text += o ? ",\n    {" : "\n    {";
      for (std::size_t f = 0; f < fields.size(); ++f)
        text += (f ? ",\n      " : "\n      ") + fields[f];
      text += "\n    }";
    }
    text += "\n  ]";
  }
  return text + "\n}";
}

TEST(PyramidFileRoundTrip, AnyFileTheWriterCouldHaveWrittenComesBackByteForByte) {
  std::mt19937 rng(2024);
  int accepted = 0;
  for (int trial = 0; trial < 600; ++trial) {
    const std::string text = random_file(rng);
    Pyramid read;
    try {
      read = parse_pyramid(text);
    } catch (const PyramidFileError&) {
      continue;  // content the editor refuses (a rect without its size, say)
    }
    ++accepted;
    ASSERT_EQ(format_pyramid(read), text);
    const Pyramid copy = read;
    ASSERT_EQ(copy, read) << text;
    ASSERT_EQ(parse_pyramid(format_pyramid(copy)), read) << text;
  }
  EXPECT_GT(accepted, 200);  // the files are mostly ones the reader takes
}

}  // namespace
}  // namespace brakmoor
