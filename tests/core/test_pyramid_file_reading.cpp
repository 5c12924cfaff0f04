// The pyramid file is read while its text is parsed, object by object. The
// result must be that of reading the whole document first and then its
// members one by one in file order: a later member that names a room already
// read ("5" again, or "+05") replaces its value and keeps the first one's
// place, an object's repeated field keeps its first place and its last value,
// and the first problem in document order is the one reported, after any
// syntax error.

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "model/file_io.hpp"
#include "model/pyramid_file.hpp"
#include "tests/support/temp_folder.hpp"

using namespace brakmoor;
using namespace std::string_literals;

namespace {

using Json = nlohmann::ordered_json;

// What reading a text gives: the pyramid, or the message that refused it.
struct Outcome {
  std::optional<Pyramid> pyramid;
  std::string refusal;
};

Outcome read_streaming(const std::string& text) {
  try {
    return {parse_pyramid(text), {}};
  } catch (const PyramidFileError& e) {
    return {std::nullopt, e.what()};
  }
}

// The room a member's name gives, read on its own from a document whose
// value is sure to be accepted.
std::optional<int> room_of_refusal(const std::string& name) {
  Json single = Json::object();
  single[name] = Json::array();
  const Outcome alone = read_streaming(single.dump());
  if (!alone.pyramid) return std::nullopt;
  return alone.pyramid->rooms().front().number;
}

// The top-level members in file order, each name with its own value, none
// merged with another of the same name; nothing when the text is no JSON or
// its top level is no object (`top_is_object` tells which).
std::optional<std::vector<std::pair<std::string, Json>>> document_members(const std::string& text,
                                                                          bool& top_is_object) {
  std::vector<std::pair<std::string, Json>> members;
  std::string name;
  Json root;
  try {
    root = Json::parse(text, [&](int depth, Json::parse_event_t event, Json& parsed) {
      if (depth != 1) return true;
      if (event == Json::parse_event_t::key) {
        name = parsed.get<std::string>();
        return true;
      }
      const bool value_done = event == Json::parse_event_t::value ||
                              event == Json::parse_event_t::object_end ||
                              event == Json::parse_event_t::array_end;
      if (!value_done) return true;
      members.emplace_back(name, parsed);
      return false;  // kept here, not in the document, where a repeated name would merge
    });
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
  top_is_object = root.is_object();
  return members;
}

// The whole document parsed first, then each member read on its own, in the
// document's member order, the rooms taking their places as they come.
Outcome read_whole_document(const std::string& text) {
  bool top_is_object = false;
  const auto members = document_members(text, top_is_object);
  if (!members)
    return {std::nullopt, "the file is not valid JSON"};  // the rest of the text is the parser's
  if (!top_is_object) return {std::nullopt, "the top level is not a JSON object"};
  // Each room's outcome in the place of its first member; bad names in their own places.
  std::vector<Outcome> places;
  std::map<int, std::size_t> place_of_room;
  for (const auto& [name, value] : *members) {
    Json single = Json::object();
    single[name] = value;
    Outcome member = read_streaming(single.dump());
    const auto number = member.pyramid ? std::optional<int>(member.pyramid->rooms().front().number)
                                       : room_of_refusal(name);
    if (!number) {
      places.push_back(member);
      continue;
    }
    auto [at, added] = place_of_room.try_emplace(*number, places.size());
    if (added) places.emplace_back();
    places[at->second] = member;
  }
  Pyramid pyramid;
  for (const Outcome& place : places) {
    if (!place.pyramid) return place;
    const Pyramid::Room& room = place.pyramid->rooms().front();
    pyramid.set_room(room.number, room.objects);
  }
  return {pyramid, {}};
}

void expect_same_reading(const std::string& text) {
  const Outcome streaming = read_streaming(text);
  const Outcome whole = read_whole_document(text);
  ASSERT_EQ(streaming.pyramid.has_value(), whole.pyramid.has_value())
      << text << "\n  streaming: " << streaming.refusal << "\n  whole: " << whole.refusal;
  if (whole.pyramid)
    EXPECT_EQ(*streaming.pyramid, *whole.pyramid) << text;
  else
    EXPECT_TRUE(streaming.refusal.starts_with(whole.refusal))
        << text << "\n  streaming: " << streaming.refusal << "\n  whole: " << whole.refusal;
}

const char* const GOOD_OBJECT = R"({"type": "item", "subtype": "item_sword", "x": 1, "y": 2})";

TEST(PyramidFileReading, RepeatedNamesKeepTheFirstPlaceAndTheLastValue) {
  const char* texts[] = {
      R"({"7": [], "8": [], "7": [{"type": "special", "subtype": "level", "target_room": 3}]})",
      R"({"7": [{"type": 5}], "8": [], "7": []})",   // the bad first value is replaced
      R"({"7": [], "8": [{"type": 5}], "7": [3]})",  // room 7 comes first, with its last value
      R"({"abc": [], "abc": []})",
      R"({"7": [], "07": [{"type": "unknown"}], "7": [3]})",
      R"({"1": [{"type": "unknown", "x": "a", "x": 4}]})",  // a repeated field takes its last value
      R"({"1": [{"type": "unknown", "x": 4, "x": "a"}]})",
      R"({"1": [{"type": "unknown", "k": {"a": 1, "b": [2], "a": [3, {"c": null}]}, "k": 2.5e3}]})",
  };
  for (const char* text : texts) expect_same_reading(text);
}

TEST(PyramidFileReading, TheLastMemberNamingARoomWinsInTheFirstPlace) {
  // "5" and "+05" name one room; the last of the three gives its list.
  const std::string sword = R"({"type": "item", "subtype": "item_sword", "x": 1, "y": 1})";
  const std::string torch = R"({"type": "item", "subtype": "item_torch", "x": 1, "y": 1})";
  const Pyramid read =
      parse_pyramid(R"({"5": [)" + sword + R"(], "6": [], "+05": [)" + torch + R"(], "5": []})");
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read.rooms()[0].number, 5);
  EXPECT_TRUE(read.objects(5).empty());
  EXPECT_EQ(read.rooms()[1].number, 6);

  const Pyramid other_order =
      parse_pyramid(R"({"+05": [)" + torch + R"(], "5": [], "05": [)" + sword + "]}");
  ASSERT_EQ(other_order.objects(5).size(), 1u);
  EXPECT_EQ(other_order.objects(5)[0].subtype, "item_sword");
  expect_same_reading(R"({"5": [1], "+05": [2], "5": []})");
}

TEST(PyramidFileReading, ProblemsComeInDocumentOrderAfterSyntaxErrors) {
  const char* texts[] = {
      R"({"x": [3], "4": {}})",
      R"({"4": {"type": "item"}, "x": []})",
      R"({"4": 5, "5": [3]})",
      R"({"4": [{"type": "item", "subtype": "item_sword"}, 7, {"type": 5}]})",
      R"({"4": [[{"type": 5}], {"type": 5}]})",
      R"({"4": [{"type": 5}], "abc": [}")",
      R"([{"4": [3]}, "abc"])",
      R"("text")",
      R"({"4": [{"type": "unknown", "deep": [[[{"a": [1, 2, {"b": true}]}]]], "t": "\u00e4\ud83d\ude00"}]})",
  };
  for (const char* text : texts) expect_same_reading(text);
}

// Documents put together at random from members that are fine, repeated,
// misnamed or wrong in one way or another, sometimes cut short.
TEST(PyramidFileReading, RandomDocumentsReadAsWholeDocumentsDo) {
  const std::vector<std::string> names = {"1", "01", "2", " 3", "abc", "1", "-4", "99999999999"};
  const std::vector<std::string> values = {
      "[]",
      std::string("[") + GOOD_OBJECT + "]",
      std::string("[") + GOOD_OBJECT + ", " + GOOD_OBJECT + "]",
      std::string("[") + GOOD_OBJECT + R"(, {"type": "rect", "subtype": "wall", "w": 1}])",
      R"([{"type": "unknown", "extra": {"a": [1, {"b": null}], "a": false}}])",
      R"([{"subtype": "wall"}])",
      "[3]",
      "[[]]",
      "{}",
      R"({"type": "item"})",
      "null",
      R"([{"type": "special", "subtype": "copy", "target_room": 2147483648}])",
  };
  std::mt19937 rng(4711);
  auto pick = [&](std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(rng);
  };
  for (int trial = 0; trial < 400; ++trial) {
    std::string text = "{";
    const std::size_t members = pick(5);
    for (std::size_t m = 0; m < members; ++m) {
      if (m > 0) text += ", ";
      text += "\"" + names[pick(names.size())] + "\": " + values[pick(values.size())];
    }
    text += "}";
    if (pick(8) == 0) text.resize(pick(text.size()));
    expect_same_reading(text);
  }
}

}  // namespace

namespace {

// A file is read in blocks: whatever the text, a file gives what its text
// gives in one piece, pyramid or message.
// Long lists are sized from the text read so far, which the layouts below
// mislead in both directions.
class PyramidFileInBlocks : public brakmoor::test::TempFolderTest {
 protected:
  Outcome read_file(const std::string& text) {
    const std::string file = path("p.json");
    write_file_safely(file, text);
    try {
      return {load_pyramid_file(file), {}};
    } catch (const PyramidFileError& e) {
      return {std::nullopt, e.what()};
    }
  }
};

TEST_F(PyramidFileInBlocks, AFileReadsAsItsWholeText) {
  const RoomObject small = RoomObject::placed("item", "item_sword", 1, 2);
  RoomObject large = RoomObject::dragged("rect", "wall", 3, 4, 5, 6);
  large.add_extra("note", "\"" + std::string(300, 'n') + "\"");
  const auto list = [](std::size_t count, const RoomObject& first, const RoomObject& rest) {
    ObjectList objects(count, rest);
    objects.front() = first;
    return objects;
  };
  std::vector<Pyramid> pyramids(4);
  pyramids[0].set_room(9, list(3000, small, small));  // one long room, the rest of the file
  pyramids[1].set_room(1, list(1500, small, small));  // the rest of the file is other rooms
  pyramids[1].set_room(2, list(20, large, large));
  pyramids[1].set_room(3, list(2500, large, large));
  pyramids[2].set_room(4, list(2000, small, large));  // objects grow after the first thousand
  for (std::size_t i = 1100; i < 2000; ++i) pyramids[2].find(4)->at(i) = small;
  pyramids[3].set_room(5, list(1200, large, small));  // and shrink
  for (const Pyramid& pyramid : pyramids) {
    const std::string text = format_pyramid(pyramid);
    const Outcome file = read_file(text);
    ASSERT_TRUE(file.pyramid) << file.refusal;
    EXPECT_EQ(*file.pyramid, pyramid);
    EXPECT_EQ(parse_pyramid(text), pyramid);
  }

  // Texts that are not JSON beyond the first block of the file: the file's
  // message is the text's, with the same byte.
  const std::string text = format_pyramid(pyramids[0]);
  for (const std::string& broken :
       {text.substr(0, 100000) + "@" + text.substr(100000), text.substr(0, text.size() - 1) + "]",
        text + "\0"s, text.substr(0, 150000) + "1.5e999" + text.substr(150000)}) {
    const Outcome file = read_file(broken);
    const Outcome whole = read_streaming(broken);
    ASSERT_FALSE(whole.pyramid);
    EXPECT_FALSE(file.pyramid);
    EXPECT_EQ(file.refusal, whole.refusal);
  }
  // And a good file with a number too small for a double in an extra.
  RoomObject odd = small;
  odd.add_extra("tiny", "1e-400");
  Pyramid with_odd = pyramids[0];
  with_odd.find(9)->back() = odd;
  const Outcome file = read_file(format_pyramid(with_odd));
  ASSERT_TRUE(file.pyramid) << file.refusal;
  EXPECT_EQ(*file.pyramid, *read_streaming(format_pyramid(with_odd)).pyramid);
}

}  // namespace
