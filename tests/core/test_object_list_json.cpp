// Objects on the clipboard: the pyramid file's own JSON for a list of
// objects, read back exactly, checked as the file reader checks a room.

#include <gtest/gtest.h>

#include "model/object_list_json.hpp"
#include "model/pyramid_file.hpp"
#include "model/translation.hpp"
#include "tests/support/example_room.hpp"

namespace brakmoor {
namespace {

TEST(ObjectListJson, TheFilesLayoutOneLevelOut) {
  const ObjectList objects = {RoomObject::dragged("rect", "wall", 0, 5, 40, 2),
                              RoomObject::special("level", 3)};
  EXPECT_EQ(format_object_list(objects),
            "[\n"
            "  {\n"
            "    \"type\": \"rect\",\n"
            "    \"subtype\": \"wall\",\n"
            "    \"x\": 0,\n"
            "    \"y\": 5,\n"
            "    \"w\": 40,\n"
            "    \"h\": 2\n"
            "  },\n"
            "  {\n"
            "    \"type\": \"special\",\n"
            "    \"subtype\": \"level\",\n"
            "    \"target_room\": 3\n"
            "  }\n"
            "]");
  EXPECT_EQ(format_object_list({}), "[]");
}

TEST(ObjectListJson, RoundTripKeepsFieldOrderAndExtras) {
  // Objects as a file may hold them: fields in another order, fields the editor does not know.
  const Pyramid loaded = parse_pyramid(R"({"3": [
      {"subtype": "fire", "type": "rect", "note": {"by": ["me", 2]}, "x": 1, "y": 2, "w": 3, "h": 4},
      {"type": "point", "subtype": "frame_h", "x": 4, "y": 0}]})");
  const ObjectList& objects = *loaded.find(3);
  const std::string text = format_object_list(objects);
  EXPECT_EQ(parse_object_list(text), objects);
  EXPECT_EQ(format_object_list(parse_object_list(text)), text);
  EXPECT_EQ(parse_object_list(format_object_list(test::example_room())), test::example_room());
  // A list written by hand, and a single object, read the same way.
  EXPECT_EQ(parse_object_list(test::kExampleRoomJson), test::example_room());
  EXPECT_EQ(parse_object_list(R"({"type": "special", "subtype": "copy", "target_room": 7})"),
            ObjectList{RoomObject::special("copy", 7)});
}

// A stand-in catalogue that puts each text of the pyramid file's reader in
// brackets, so that a translated text shows where it came from.
std::string bracketed(const char* group, const char* english) {
  if (std::string_view(group) != "PyramidFile") return english;
  return "[" + std::string(english) + "]";
}

// The reasons are the same in any language: the clipboard's reader tells
// what was refused by what the pyramid's reader refused, never by its words.
TEST(ObjectListJson, RefusedTextNamesTheObjectInTheUsersLanguageToo) {
  struct Case {
    const char* text;
    const char* reason;
    const char* translated;
  };
  const Case cases[] = {
      {R"([{"type": "rect", "subtype": "wall", "x": 1, "y": 1, "h": 2}])",
       "object 1: \"w\" is missing", "[object 1: [\"w\" is missing]]"},
      {R"([{"type": "rect", "subtype": "wall", "x": 1, "y": 1, "w": 1, "h": 2}, 5])",
       "object 2: not a JSON object", "[object 2: [not a JSON object]]"},
      {"wall 1 6 40 2", "the text is not a JSON list of objects",
       "[the text is not a JSON list of objects]"},
      {"", "the text is not a JSON list of objects", "[the text is not a JSON list of objects]"},
      {R"([], "5": [])", "the text is not a JSON list of objects",
       "[the text is not a JSON list of objects]"},
      {R"({"0": []})", "object 1: \"type\" is missing", "[object 1: [\"type\" is missing]]"},
      {"5", "the text is not a JSON list of objects", "[the text is not a JSON list of objects]"},
      // A room beside the holder's is the user's own text, and named as such.
      {R"([], "5": 3)", "room 5: not a list of objects", "[room 5: not a list of objects]"},
      {R"([], "5": [{}])", "room 5, object 1: \"type\" is missing",
       "[room 5, object 1: [\"type\" is missing]]"},
  };
  for (const Translator translator : {Translator{nullptr}, Translator{bracketed}}) {
    set_translator(translator);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.text);
      try {
        parse_object_list(c.text);
        ADD_FAILURE() << "accepted";
      } catch (const PyramidFileError& e) {
        EXPECT_STREQ(e.what(), translator ? c.translated : c.reason);
      }
    }
  }
  set_translator(nullptr);
}

}  // namespace
}  // namespace brakmoor
