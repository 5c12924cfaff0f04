// The texts of the room check, the export, the field editor, the window
// title and the play test go through the front end's translator, each as one
// pattern, and a check asks the catalogue for its texts once, however many
// objects need them.

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "export/decoder.hpp"
#include "export/room_check.hpp"
#include "export/live_check.hpp"
#include "model/translation.hpp"
#include "rules/emulator_command.hpp"
#include "rules/field_rules.hpp"
#include "rules/room_check_text.hpp"
#include "rules/title_rule.hpp"

namespace brakmoor {
namespace {

bool is_ours(const char* group) {
  for (const char* ours : {"Check", "Export", "Fields", "PlayTest", "Window"})
    if (std::strcmp(group, ours) == 0) return true;
  return false;
}

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// A stand-in catalogue: every text of these groups comes back in capitals.
std::string shouting(const char* group, const char* english) {
  return is_ours(group) ? upper(english) : std::string(english);
}

int asked = 0;
std::string counting(const char* group, const char* english) {
  if (is_ours(group)) ++asked;
  return english;
}

// Sets a translator for the scope.
struct Speaking {
  explicit Speaking(Translator translator) { set_translator(translator); }
  ~Speaking() { set_translator(nullptr); }
};

const RoomObject LOW_SKULL = RoomObject::placed("enemy", "enemy_skull", 16, 23);  // row 25
const RoomObject TOP_DOOR = RoomObject::placed("door", "door_white", 3, 0);       // row 1
const RoomObject BROOM = RoomObject::triangle("wall", 1, 1, "broom", 3);          // holds "room"
const RoomObject WIDE_WALL = RoomObject::dragged("rect", "wall", 35, 5, 10, 4);   // outside

// A room with each kind of problem a room's objects can have, `times` over.
std::vector<RoomObject> faulty_room(int times) {
  std::vector<RoomObject> room;
  for (int i = 0; i < times; ++i) {
    room.insert(room.end(), {LOW_SKULL, TOP_DOOR, BROOM, WIDE_WALL});
    room.push_back(RoomObject::placed("item", "item_key_red", 4, 6));
    room.push_back(RoomObject::placed("enemy", "enemy_snake", 2, 12));
    room.push_back(RoomObject::placed("enemy", "enemy_spider", 2, 12));
  }
  room.insert(room.end(), 9, RoomObject::placed("enemy", "enemy_skull", 2, 12));
  room.insert(room.end(), 9, RoomObject::placed("item", "item_key_red", 4, 6));
  return room;
}

// Texts made of no value with small letters, so that each one the
// stand-in catalogue shouts is the English in capitals, whole.
std::vector<std::string> texts_without_small_values() {
  std::vector<std::string> texts;
  const RoomCheck room = check_room(3, faulty_room(1));
  for (const RoomProblem& problem : room.errors) texts.push_back(problem.reason);
  for (const RoomProblem& problem : room.warnings) texts.push_back(problem.reason);
  Pyramid pyramid = Pyramid::fresh();
  pyramid.set_room(11, {RoomObject::special("copy", 12)});
  pyramid.set_room(12, {RoomObject::special("copy_m", 11)});
  pyramid.set_room(13, {RoomObject::special("copy", 13)});
  for (const RoomCheck& checked : check_pyramid(pyramid).rooms)
    for (const RoomProblem& problem : checked.warnings) texts.push_back(problem.reason);
  for (const char* line : {"wall 1", "wall 1 +", "wall 1 1 300 2", "wall 41 1 1 1", "door_w 4 1",
                           "skull 0 12", "wall_t 2 2 ul 0", "wall_t 2 2", "level 9", "copy 200"}) {
    try {
      Decoder::GetBytes(split_tokens(line));
      ADD_FAILURE() << line << " was taken";
    } catch (const EncodeError& error) {
      texts.push_back(error.what());
    }
  }
  const std::vector<int> bytes{20000, 300, 10};
  texts.push_back(capacity_error(bytes)->message());
  texts.push_back(capacity_line(*capacity_error(bytes)));
  texts.push_back(ExportError{4, "", "42"}.message());
  RoomCheck warned = room;
  warned.errors.clear();
  texts.push_back(room_check_text(warned, 4000));
  texts.push_back(room_check_text(RoomCheck{}, 1));
  texts.push_back(room_check_text(RoomCheck{}, 30000, 57));
  texts.push_back(room_check_text(RoomCheck{}, 30000));
  texts.push_back(copying_rooms_text({7}));
  texts.push_back(copying_rooms_text({0, 3, 7}));
  const std::vector<ShownField> wall =
      editable_fields(RoomObject::dragged("rect", "wall", 10, 5, 4, 2));
  for (const ShownField& field : wall) texts.push_back(field_text(field.label));
  texts.push_back(held_value_text(wall[2], 45, 30));
  texts.push_back(held_value_text(editable_fields(LOW_SKULL)[0], 15, 17));
  const std::vector<ShownField> rope =
      editable_fields(RoomObject::dragged("vline", "rope", 5, 3, 4, 8));
  for (const ShownField& field : rope)
    if (!field.drawn) texts.push_back(field_text(field.kept_for));
  texts.push_back(document_title("T", std::nullopt, true));
  for (const std::string& line : {std::string("x '1"), std::string(" "), std::string(5000, 'x')})
    texts.push_back(emulator_command(line, "F", 1).error);
  return texts;
}

TEST(CheckTexts, EveryTextIsOnePatternOfTheCatalogue) {
  const std::vector<std::string> english = texts_without_small_values();
  std::vector<std::string> shouted;
  {
    Speaking speaking(shouting);
    shouted = texts_without_small_values();
  }
  ASSERT_EQ(shouted.size(), english.size());
  for (std::size_t i = 0; i < english.size(); ++i) {
    EXPECT_FALSE(english[i].empty()) << i;
    EXPECT_NE(shouted[i], english[i]);  // it was translated at all
    EXPECT_EQ(shouted[i], upper(english[i]));
  }
  // The check speaks again as written once the translator goes.
  EXPECT_EQ(texts_without_small_values(), english);
}

TEST(CheckTexts, ValuesWithSmallLettersStayAsTheyAreInTheTranslatedPatterns) {
  Speaking speaking(shouting);
  const std::vector<RoomObject> skull{LOW_SKULL};
  const RoomCheck room = check_room(3, skull);
  EXPECT_EQ(problem_line(Severity::error, 3, room.errors[0]),
            "ERROR: ROOM 3, OBJECT 1: \"skull 17 25\": ENEMY ROW 25 IN THE COMMAND LINE IS OUTSIDE "
            "ROWS 9 TO 24");
  EXPECT_EQ(room_check_text(room, 10).substr(room_check_text(room, 10).rfind(" \u00b7 ")),
            " \u00b7 CANNOT BE EXPORTED: \"skull 17 25\": ENEMY ROW 25 IN THE COMMAND LINE IS "
            "OUTSIDE ROWS 9 TO 24");
  EXPECT_EQ(window_title(3, "Wall", "wall"),
            std::string(EDITOR_NAME) + " - ROOM 3 [TOOL: Wall - wall]");
  EXPECT_EQ(window_title(3, std::nullopt, ""), std::string(EDITOR_NAME) + " - ROOM 3 ");
  EXPECT_EQ(document_title("T", "pyramid.json", true), "pyramid.json* - T");
}

// However many objects of a room need a text, a check asks for it once.
TEST(CheckTexts, ACheckAsksTheCatalogueAsOftenForAThousandFaultyObjectsAsForOne) {
  Speaking speaking(counting);
  const auto asked_for = [](auto&& check) {
    asked = 0;
    check();
    return asked;
  };
  const auto room = [](int times) { return [times] { check_room(3, faulty_room(times)); }; };
  // Each faulty object of the thousand has its own problem.
  const RoomCheck thousand = check_room(3, faulty_room(1000));
  EXPECT_EQ(thousand.errors.size(), 3000u);
  EXPECT_EQ(thousand.warnings.size(), 1000u + 3);
  const int once = asked_for(room(1));
  EXPECT_GT(once, 0);
  EXPECT_EQ(asked_for(room(1000)), once);
  const auto live = [](int times) {
    return [times] {
      Document document;
      Pyramid pyramid = Pyramid::fresh();
      pyramid.set_room(3, faulty_room(times));
      document.replace_pyramid(std::move(pyramid), std::nullopt);
      LiveCheck check(document);
      document.set_current_room(3);
      document.apply(Edit{InsertObjects{3, 0, LOW_SKULL}}, "Add", 0);
      document.undo();
    };
  };
  EXPECT_EQ(asked_for(live(1000)), asked_for(live(1)));
}

}  // namespace
}  // namespace brakmoor
