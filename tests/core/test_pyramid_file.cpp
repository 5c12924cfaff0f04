// The pyramid file: exact layout, round trips, the name rules and the checks
// that refuse content the editor could not draw, list or export.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "model/file_io.hpp"
#include "model/pyramid_file.hpp"

using namespace brakmoor;

namespace {

// The example pyramid: room 0 holds a wall and a space triangle, room 1 a
// copy of room 0 and a skull, every other room is empty.
Pyramid example_pyramid() {
  // Starts from a pyramid that already holds rooms 0 to 100, so enter() here hands back existing
  // lists to append to. The order of the push_back calls is the order in which the file lists the
  // objects.
  Pyramid p = Pyramid::fresh();
  p.enter(0).push_back(RoomObject::dragged("rect", "wall", 12, 5, 3, 2));
  p.enter(0).push_back(RoomObject::triangle("empty", 20, 10, "ul", 5));
  p.enter(1).push_back(RoomObject::special("copy", 0));
  p.enter(1).push_back(RoomObject::placed("enemy", "enemy_skull", 16, 20));
  return p;
}

std::string example_text() {
  // Spelled out by hand instead of being built by the writer, so that a change in indentation,
  // field order or spacing shows up as a difference.
  std::string text =
      "{\n"
      "  \"0\": [\n"
      "    {\n"
      "      \"type\": \"rect\",\n"
      "      \"subtype\": \"wall\",\n"
      "      \"x\": 12,\n"
      "      \"y\": 5,\n"
      "      \"w\": 3,\n"
      "      \"h\": 2\n"
      "    },\n"
      "    {\n"
      "      \"type\": \"triangle\",\n"
      "      \"subtype\": \"empty\",\n"
      "      \"x\": 20,\n"
      "      \"y\": 10,\n"
      "      \"dir\": \"ul\",\n"
      "      \"size\": 5\n"
      "    }\n"
      "  ],\n"
      "  \"1\": [\n"
      "    {\n"
      "      \"type\": \"special\",\n"
      "      \"subtype\": \"copy\",\n"
      "      \"target_room\": 0\n"
      "    },\n"
      "    {\n"
      "      \"type\": \"enemy\",\n"
      "      \"subtype\": \"enemy_skull\",\n"
      "      \"x\": 16,\n"
      "      \"y\": 20\n"
      "    }\n"
      "  ],\n";
  // Rooms 2 to 99 each end in a comma. Room 100 is added separately because the last member has
  // none, and no line feed follows the closing brace.
  for (int room = 2; room < 100; ++room) text += "  \"" + std::to_string(room) + "\": [],\n";
  text += "  \"100\": []\n}";
  return text;
}

}  // namespace

TEST(PyramidFile, WritesTheExactLayout) {
  EXPECT_EQ(format_pyramid(example_pyramid()), example_text());
}

TEST(PyramidFile, FreshPyramidIs103LinesWithoutFinalLineFeed) {
  std::string text = format_pyramid(Pyramid::fresh());
  // The opening brace, 101 rooms on a line each and the closing brace make 103 lines. The last has
  // no line feed, which leaves 102.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 102);
  EXPECT_TRUE(text.starts_with("{\n  \"0\": [],\n"));
  EXPECT_TRUE(text.ends_with("\n  \"100\": []\n}"));
}

TEST(PyramidFile, LoadThenSaveGivesTheSameBytes) {
  std::string text = example_text();
  Pyramid loaded = parse_pyramid(text);
  // Checks the parsed value itself before the bytes are compared, so a text that merely survives
  // both ways without being understood would still fail.
  EXPECT_EQ(loaded, example_pyramid());
  EXPECT_EQ(format_pyramid(loaded), text);
}

TEST(PyramidFile, ExtraFieldsStayInPlaceWithAnyValue) {
  // The known fields are mixed with unknown ones to show that each keeps its place. The values are
  // chosen to be easily altered: text outside ASCII, including a surrogate pair, must come back as
  // the same lower case escapes, and 9223372036854775807, the largest signed 64-bit number, would
  // lose digits if it passed through a double.
  std::string text =
      "{\n  \"3\": [\n    {\n      \"type\": \"item\",\n      \"note\": \"caf\\u00e9 "
      "\\ud83d\\ude00\",\n"
      "      \"subtype\": \"item_sword\",\n      \"big\": 9223372036854775807,\n"
      "      \"x\": 1,\n      \"nested\": {\n        \"a\": [\n          1,\n          2.5,\n"
      "          true,\n          null\n        ],\n        \"b\": {}\n      },\n"
      "      \"y\": -4,\n      \"empty\": []\n    }\n  ]\n}";
  Pyramid loaded = parse_pyramid(text);
  ASSERT_EQ(loaded.objects(3).size(), 1u);
  // The extras are note, big, nested and empty. The fields type, subtype, x and y are known and
  // are not counted among them.
  EXPECT_EQ(loaded.objects(3)[0].extras().size(), 4u);
  EXPECT_EQ(format_pyramid(loaded), text);
}

TEST(PyramidFile, NonAsciiTextIsEscaped) {
  Pyramid p;
  RoomObject o = RoomObject::placed("item", "item_sword", 0, 0);
  // The name is given as plain text and the value as JSON text, quotes and escapes included. The
  // writer therefore has to escape the name, while the value goes out as it stands.
  o.add_extra("t\u00e4g\x7f", "\"\\t\\u0001/\"");
  p.enter(0).push_back(o);
  std::string text = format_pyramid(p);
  EXPECT_NE(text.find("\"t\\u00e4g\\u007f\": \"\\t\\u0001/\""), std::string::npos) << text;
  EXPECT_EQ(parse_pyramid(text), p);
}

TEST(PyramidFile, RoomNamesFollowTheNameRules) {
  Pyramid p = parse_pyramid(
      R"({"7": [], " +007 ": [{"type": "special", "subtype": "level", "target_room": 2}],
                               "150": [], "-3": [], "\t5\n": []})");
  // Five names give four rooms, because " +007 " and "7" are the same number. White space around a
  // name, a plus sign and leading zeros are accepted, and so are numbers outside 0 to 100.
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p.rooms()[0].number, 7);  // "007" replaced the value of "7" in its place
  EXPECT_EQ(p.objects(7).size(), 1u);
  EXPECT_EQ(p.rooms()[1].number, 150);
  EXPECT_EQ(p.rooms()[2].number, -3);
  EXPECT_EQ(p.rooms()[3].number, 5);
  EXPECT_FALSE(p.holds(0));
  // The room is written under its plain number, not under the spelling that the file used.
  EXPECT_TRUE(format_pyramid(p).starts_with("{\n  \"7\": [\n"));
}

TEST(PyramidFile, OnlyTheRoomsOfTheFileArePresent) {
  Pyramid p = parse_pyramid(R"({"5": []})");
  EXPECT_TRUE(p.holds(5));
  EXPECT_FALSE(p.holds(4));
  // An absent room reads as an empty list, just like a room that is present without objects. Code
  // that needs to tell them apart has to ask holds().
  EXPECT_TRUE(p.objects(4).empty());
  EXPECT_EQ(format_pyramid(p), "{\n  \"5\": []\n}");
  EXPECT_EQ(format_pyramid(Pyramid()), "{}");
}

TEST(PyramidFile, AcceptsWhatCanBeDrawnListedAndExported) {
  // These mark how far the checks go. An unknown subtype is fine for an item, a ladder or an
  // hline, a missing position is fine, and so is a vline without "h" or a copy without
  // "target_room". A type the reader does not know needs no subtype at all. Whole numbers may
  // reach both ends of the 32-bit range.
  const char* accepted[] = {
      R"({"0": [{"type": "item", "subtype": "item_unknown", "x": 1, "y": 1}]})",
      R"({"0": [{"type": "hline", "subtype": "treadmill_up", "x": 1, "y": 1, "w": 3}]})",
      R"({"0": [{"type": "ladder", "subtype": "rungs", "x": 1, "y": 1, "h": 3}]})",
      R"({"0": [{"type": "enemy", "subtype": "enemy_ghost"}]})",
      R"({"0": [{"type": "special", "subtype": "copy"}]})",
      R"({"0": [{"type": "special", "subtype": "whatever", "target_room": -2147483648}]})",
      R"({"0": [{"type": "unknown"}]})",
      R"({"0": [{"type": "vline", "subtype": "rope", "x": 1, "y": 1}]})",
      R"({"0": [{"type": "rect", "subtype": "wall", "w": 2147483647, "h": 1}]})",
  };
  for (const char* text : accepted) EXPECT_NO_THROW(parse_pyramid(text)) << text;
}

TEST(PyramidFile, RefusesWithAnErrorThatNamesThePlace) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"[1, 2]", "the top level is not a JSON object"},
      {"{\"0\": [", "the file is not valid JSON"},
      {"", "the file is not valid JSON"},
      {R"({"abc": []})", "the room name \"abc\" is not a whole number"},
      {R"({"1_0": []})", "the room name \"1_0\" is not a whole number"},
      {R"({"2147483648": []})", "the room name \"2147483648\" is not a whole number"},
      {R"({"\uff11": []})", "is not a whole number"},
      {R"({"4": {}})", "room 4: not a list of objects"},
      {R"({"4": [3]})", "room 4, object 1: not a JSON object"},
      {R"({"4": [{"type": "item", "subtype": "item_sword"}, {"subtype": "wall"}]})",
       "room 4, object 2: \"type\" is missing"},
      {R"({"4": [{"type": 5}]})", "room 4, object 1: \"type\" is not text"},
      {R"({"4": [{"type": "special"}]})", "room 4, object 1: \"subtype\" is missing"},
      {R"({"4": [{"type": "rect", "subtype": "wall", "w": 1}]})",
       "room 4, object 1: \"h\" is missing"},
      {R"({"4": [{"type": "line", "subtype": "bricks", "h": 1}]})",
       "room 4, object 1: \"w\" is missing"},
      {R"({"4": [{"type": "ladder", "subtype": "ladder", "w": 1}]})",
       "room 4, object 1: \"h\" is missing"},
      {R"({"4": [{"type": "triangle", "subtype": "wall", "x": 1, "y": 1, "size": 3}]})",
       "room 4, object 1: \"dir\" is missing"},
      {R"({"4": [{"type": "triangle", "subtype": "wall", "x": 1, "y": 1, "dir": 3, "size": 3}]})",
       "room 4, object 1: \"dir\" is not text"},
      {R"({"4": [{"type": "item", "subtype": "item_sword", "x": true}]})",
       "room 4, object 1: \"x\" is not a whole number from -2147483648 to 2147483647"},
      {R"({"4": [{"type": "item", "subtype": "item_sword", "x": 2.0}]})",
       "\"x\" is not a whole number"},
      {R"({"4": [{"type": "item", "subtype": "item_sword", "y": "3"}]})",
       "\"y\" is not a whole number"},
      {R"({"4": [{"type": "special", "subtype": "copy", "target_room": 2147483648}]})",
       "\"target_room\" is not a whole number"},
      {R"({"4": [{"type": "rect", "subtype": "lava", "w": 1, "h": 1}]})",
       "room 4, object 1: \"subtype\" \"lava\" is not a tile"},
      {R"({"4": [{"type": "rect", "w": 1, "h": 1}]})", "room 4, object 1: \"subtype\" is missing"},
      {R"({"4": [{"type": "door", "subtype": "door_green"}]})",
       "\"subtype\" \"door_green\" is not a tile"},
      {R"({"4": [{"type": "point", "subtype": "frame_x"}]})",
       "\"subtype\" \"frame_x\" is not a tile"},
      {R"({"4": [{"type": "line", "subtype": "platform_x", "w": 1}]})", "is not a tile"},
      {R"({"4": [{"type": "item", "subtype": ["item_sword"]}]})", "\"subtype\" is not text"},
  };
  for (const auto& c : cases) {
    try {
      parse_pyramid(c.text);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const PyramidFileError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << c.text << "\n  gave: " << e.what();
    }
  }
}

TEST(PyramidFile, RefusesDeepNestingWithoutCrashing) {
  // The closing brackets are all there, so the text is well formed and its depth is the reason to
  // refuse it. The refusal must be an ordinary PyramidFileError and not an exhausted stack.
  std::string deep =
      "{\"0\": [{\"type\": \"unknown\", \"x\": 1, \"deep\": " + std::string(100000, '[') +
      std::string(100000, ']') + "}]}";
  EXPECT_THROW(parse_pyramid(deep), PyramidFileError);
  std::string fine = "{\"0\": [{\"type\": \"unknown\", \"deep\": " + std::string(150, '[') +
                     std::string(150, ']') + "}]}";
  // Nesting of 150 stays within the limit on reading, on writing and on reading again. Values are
  // compared and not texts, because this compact input is not in the writer's layout.
  EXPECT_EQ(parse_pyramid(format_pyramid(parse_pyramid(fine))), parse_pyramid(fine));
}

TEST(PyramidFile, AcceptsCarriageReturnLineEnds) {
  std::string text = example_text();
  std::string crlf;
  // Turns each line feed into a carriage return and a line feed. Both branches are made
  // std::string because the conditional needs one common type.
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(parse_pyramid(crlf), example_pyramid());
}

TEST(PyramidFile, RefusesTextFieldsThatCannotBeACommandWord) {
  // The words of a command line are cut at white space and line ends, so
  // such a text would carry commands into the game that the preview never drew.
  struct Case {
    const char* field;
    // Kept as std::string and not as a C string because one case contains a zero byte, which would
    // otherwise end the value early.
    std::string value;
    const char* shown;  // the value as the message shows it
  };
  // The message shows control characters as escapes and cuts a long value after 40 characters: 15
  // for the first line, 14 for the second, two line feeds and the 9 of "item_swor". The zero byte
  // case passes a length of 11, the ten letters of item_sword and the zero itself.
  const Case cases[] = {
      {"subtype", "item_amulet 5 5\nwall 1 1 40 25\nitem_sword",
       R"("item_amulet 5 5\nwall 1 1 40 25\nitem_swor...")"},
      {"subtype", "item_sword ", R"("item_sword ")"},
      {"type", "item\t", R"("item\t")"},
      {"type", "\x1b[2Jitem", R"("\x1b[2Jitem")"},
      {"dir", "u\rl", R"("u\rl")"},
      {"dir", "ul\x7f", R"("ul\x7f")"},
      {"subtype", std::string("item_sword\0", 11), R"("item_sword\x00")"},
  };
  for (const Case& c : cases) {
    // A triangle has type, subtype and dir as text, so a single valid object serves for each case
    // and just the field under test is replaced.
    RoomObject object = RoomObject::triangle("wall", 1, 1, "ul", 3);
    object.set_text(field_by_name(c.field), c.value);
    Pyramid pyramid;
    // A valid object comes first, so the message has to count to object 2 to be right.
    pyramid.enter(5).push_back(RoomObject::placed("item", "item_sword", 2, 2));
    pyramid.enter(5).push_back(object);
    try {
      // The writer escapes the control characters, so the reader receives valid JSON and must
      // refuse the decoded value, not the syntax.
      parse_pyramid(format_pyramid(pyramid));
      ADD_FAILURE() << "accepted: " << c.shown;
    } catch (const PyramidFileError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("room 5, object 2: \"") + c.field + "\" " +
                                           c.shown +
                                           " holds white space or a control character, which no "
                                           "room-drawing instruction has");
    }
  }
  // Extra fields are no command words and may hold any text.
  EXPECT_NO_THROW(parse_pyramid(R"({"5": [{"type": "unknown", "note": "two words\n"}]})"));
}

TEST(PyramidFile, NothingButWhiteSpaceMayFollowTheTopLevelObject) {
  const std::string fine = R"({"5": []})";
  EXPECT_EQ(parse_pyramid(fine + " \r\n\t\n").objects(5).size(), 0u);
  // The strings with a zero byte are built with an explicit length, since a plain literal would be
  // cut there and the bytes behind it would never reach the reader. They cover a zero after the
  // object, inside a list, inside a name and as the whole text.
  const std::string refused[] = {
      fine + std::string("\0junk", 5),
      fine + std::string(1, '\0'),
      fine + " x",
      fine + "{}",
      fine + "[]",
      std::string("{\"5\": [\0]}", 10),
      std::string("{\"5\0\": []}", 10),
      std::string("\0", 1),
  };
  for (const std::string& text : refused) {
    try {
      parse_pyramid(text);
      ADD_FAILURE() << "accepted " << text.size() << " bytes: " << text;
    } catch (const PyramidFileError& e) {
      // The message may go on with details of the parse error, so just its start is fixed.
      EXPECT_TRUE(std::string(e.what()).starts_with("the file is not valid JSON")) << e.what();
    }
  }
}

TEST(PyramidFile, MessagesShowFileValuesShortAndEscaped) {
  // A room name of two megabytes, a subtype with terminal controls, and a broken
  // string of a megabyte that the JSON parser quotes as the text it last read.
  const std::string huge(2 * 1024 * 1024, '7');
  const std::string texts[] = {
      "{\"" + huge + "x\": []}",
      "{\"" + huge + "\": []}",
      R"({"4": [{"type": "rect", "subtype": "\u001b]0;owned\u0007\u001b[31mwall", "w": 1, "h": 1}]})",
      R"({"4": [{"type": "rect", "subtype": "lava\u202eslim", "w": 1, "h": 1}]})",
      "{\"4\": \"" + std::string(1024 * 1024, 'a') + "\u0001",
      "{\"4\": tru" + std::string(1024 * 1024, 'e'),
  };
  for (const std::string& text : texts) {
    try {
      parse_pyramid(text);
      ADD_FAILURE() << "accepted " << text.substr(0, 60);
    } catch (const PyramidFileError& e) {
      const std::string message = e.what();
      // Holds for the whole message, place and explanation included, whatever the size of the
      // input.
      EXPECT_LT(message.size(), 400u) << message.substr(0, 400);
      // The test for c >= 0 keeps bytes of UTF-8 text from being counted as control characters
      // where char is signed, since those bytes are negative there.
      EXPECT_EQ(
          std::count_if(message.begin(), message.end(), [](char c) { return c >= 0 && c < ' '; }),
          0)
          << message;
      // Here the literal is the character itself in UTF-8, not an escape, so this checks that the
      // override was not passed through to the message.
      EXPECT_EQ(message.find("\u202e"), std::string::npos) << message;
    }
  }
}

TEST(PyramidFile, ObjectsOfManyFieldsReadAsTheWholeDocumentGivesThem) {
  // An object with 100,000 extra fields, and an extra value that is itself
  // an object of many members, some repeated: each repeated name keeps its
  // first place and takes its last value, as a JSON document would.
  std::string fields;
  // The names f0 to f69999 are used once, and then f0 to f29999 come again. f0 is first 0 and
  // later 70000, while f69999 keeps its single value.
  for (int i = 0; i < 100000; ++i)
    fields += ", \"f" + std::to_string(i % 70000) + "\": " + std::to_string(i);
  // The same pattern inside a value: m0 to m3999, with m0 to m1999 repeated.
  std::string members;
  for (int i = 0; i < 6000; ++i)
    members += std::string(i ? ", " : "") + "\"m" + std::to_string(i % 4000) + "\": [" +
               std::to_string(i) + "]";
  const std::string text =
      R"({"3": [{"type": "unknown")" + fields + R"(, "big": {)" + members + "}}]}";
  const Pyramid read = parse_pyramid(text);
  const RoomObject& object = read.objects(3)[0];
  // 70,000 different names and "big" itself.
  ASSERT_EQ(object.extras().size(), 70001u);
  EXPECT_EQ(object.extras()[0].name, "f0");
  EXPECT_EQ(object.extras()[0].json, "70000");
  EXPECT_EQ(object.extras()[69999].json, "69999");
  // ordered_json keeps the members in the order of the text. The plain json type would sort them
  // by name, and the comparison would fail.
  const nlohmann::ordered_json big = nlohmann::ordered_json::parse("{" + members + "}");
  // Extra values are held as compact JSON text: an indent of -1 puts the dump on one line, and the
  // final true escapes characters outside ASCII.
  EXPECT_EQ(object.extras()[70000].json, big.dump(-1, ' ', true));
  // The file it saves reads back the same, and its layout is that of a document's dump.
  const std::string saved = format_pyramid(read);
  EXPECT_EQ(parse_pyramid(saved), read);
  // The field stands six spaces deep in the file, so the dump's own two-space layout is shifted by
  // six after each line feed. Its first line follows the field's name and needs no shift.
  EXPECT_NE(saved.find("      \"big\": " +
                       [&] {
                         std::string indented;
                         for (char c : big.dump(2)) {
                           indented += c;
                           if (c == '\n') indented += "      ";
                         }
                         return indented;
                       }()),
            std::string::npos);
}
