// The status bar's check label: room size, pyramid total and the first problem.

#include <gtest/gtest.h>

#include "rules/room_check_text.hpp"

namespace brakmoor {
namespace {

TEST(RoomCheckText, SizeTotalAndTheFirstProblem) {
  // A line that breaks a rule, with its message. As an error it is quoted in the label before the
  // message, so both strings show up in the expected text.
  const RoomProblem bad_enemy{5, "skull 17 25",
                              "enemy row 25 in the command line is outside rows 9 to 24"};
  // Used as a warning beside the error above, to prove that it stays out of the label.
  const RoomProblem nine_enemies{8, "skull 3 11", "9 enemies, more than the 8 a room can hold"};
  struct Case {
    const char* what;
    RoomCheck room;
    int total;
    std::string expected;
    // Defaults to no room, so the cases that don't test an overflow position can leave it out.
    std::optional<int> first_room_past_capacity = std::nullopt;
  };
  // The braces of a room hold its number, its bytes, its errors, its warnings, then the counts of
  // items and doors and of enemies. Case three, {4, 20, ..., 3, 9}, therefore reads "20 bytes",
  // "3/8" and "9/8". Counts above 8 are printed as they are, not clamped. The last cases pin the
  // limit: a total of 20256 adds nothing, while 20257 adds the "too large" part.
  const Case cases[] = {
      {"empty room",
       {12, 0, {}, {}, 0, 0},
       4210,
       "Room 12: 0 bytes \u00b7 items and doors 0/8, enemies 0/8 \u00b7 pyramid 4210 of 20256"},
      {"one byte",
       {3, 1, {}, {}, 0, 0},
       1,
       "Room 3: 1 byte \u00b7 items and doors 0/8, enemies 0/8 \u00b7 pyramid 1 of 20256"},
      {"an error comes before the warnings",
       {4, 20, {bad_enemy}, {nine_enemies}, 3, 9},
       20,
       "Room 4: 20 bytes \u00b7 items and doors 3/8, enemies 9/8 \u00b7 pyramid 20 of 20256 \u00b7 "
       "cannot be "
       "exported: \"skull 17 25\": enemy row 25 in the command line is outside rows 9 to 24"},
      {"first warning only",
       {5, 18, {}, {{0, "a", "first"}, {1, "b", "second"}}, 9, 8},
       30,
       "Room 5: 18 bytes \u00b7 items and doors 9/8, enemies 8/8 \u00b7 pyramid 30 of 20256 \u00b7 "
       "warning: first"},
      {"pyramid beyond the game's space",
       {0, 40, {}, {}, 0, 0},
       20257,
       "Room 0: 40 bytes \u00b7 items and doors 0/8, enemies 0/8 \u00b7 pyramid 20257 of 20256 "
       "\u00b7 the pyramid "
       "is too large to export"},
      {"beyond the game's space from a room on",
       {0, 40, {}, {}, 0, 0},
       20300,
       "Room 0: 40 bytes \u00b7 items and doors 0/8, enemies 0/8 \u00b7 pyramid 20300 of 20256 "
       "\u00b7 the pyramid "
       "is too large to export: from room 57 on the data does not fit",
       57},
      {"exactly full",
       {0, 40, {}, {}, 8, 8},
       20256,
       "Room 0: 40 bytes \u00b7 items and doors 8/8, enemies 8/8 \u00b7 pyramid 20256 of 20256"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(room_check_text(c.room, c.total, c.first_room_past_capacity), c.expected) << c.what;
}

// The wording follows the length of the list: nothing for no rooms, singular verbs for one, and
// "and" before the last of several, with commas only between the earlier ones.
TEST(RoomCheckText, TheRoomsThatCopyARoom) {
  EXPECT_EQ(copying_rooms_text({}), "");
  EXPECT_EQ(copying_rooms_text({7}), "Room 7 copies this room and changes with it");
  EXPECT_EQ(copying_rooms_text({0, 7}), "Rooms 0 and 7 copy this room and change with it");
  EXPECT_EQ(copying_rooms_text({0, 3, 7}), "Rooms 0, 3 and 7 copy this room and change with it");
}

}  // namespace
}  // namespace brakmoor
