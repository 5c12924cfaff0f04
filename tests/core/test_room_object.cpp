// Room objects as records: their texts held as numbers of the text table,
// the order their fields were made in, and the extras that ride along.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "model/known_texts.hpp"
#include "model/object_kinds.hpp"
#include "model/room_object.hpp"
#include "tests/support/object_printer.hpp"

namespace brakmoor {
namespace {

TEST(InternedText, ReadsLikeAnOptionalText) {
  InternedText absent;
  EXPECT_FALSE(absent);
  EXPECT_EQ(absent, std::nullopt);
  EXPECT_EQ(absent.value_or("none"), "none");
  EXPECT_THROW((void)absent.value(), std::bad_optional_access);
  EXPECT_NE(absent, "");

  // The empty text is a text, not the absent one.
  InternedText empty = "";
  EXPECT_TRUE(empty);
  EXPECT_EQ(*empty, "");
  EXPECT_NE(empty, absent);

  InternedText wall = std::string("wall");
  EXPECT_TRUE(wall.has_value());
  EXPECT_EQ(*wall, "wall");
  EXPECT_EQ(wall->size(), 4u);
  EXPECT_EQ(wall, "wall");
  EXPECT_EQ(wall, std::string_view("wall"));
  EXPECT_NE(wall, "walls");
  wall = std::nullopt;
  EXPECT_FALSE(wall);
  wall = "fire";
  wall.reset();
  EXPECT_FALSE(wall);
}

TEST(InternedText, EqualTextsHaveOneNumberAndTextsOfAnyBytesSurvive) {
  const std::vector<std::string> texts = {
      "a",           "rect ", std::string("nul\0in", 6), "caf\xc3\xa9", std::string(300, 'x'),
      "unknown kind"};
  std::vector<std::uint32_t> ids;
  for (const std::string& text : texts) {
    const InternedText once = text;
    const InternedText again = std::string_view(text);
    EXPECT_EQ(once.id(), again.id()) << text;
    EXPECT_EQ(*once, text);
    ids.push_back(once.id());
  }
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "two texts share a number";
  // Many new texts: the table grows past its first chunks and keeps the earlier ones.
  std::vector<InternedText> many;
  for (int i = 0; i < 5000; ++i) many.emplace_back("text " + std::to_string(i));
  for (int i = 0; i < 5000; i += 997)
    EXPECT_EQ(*many[static_cast<std::size_t>(i)], "text " + std::to_string(i));
  EXPECT_EQ(InternedText("text 1234").id(), many[1234].id());
}

TEST(InternedText, KnownTextsGiveTheirKindAndTileByNumber) {
  for (std::size_t kind = 0; kind < KIND_COUNT; ++kind) {
    const RoomObject object = RoomObject::placed(KIND_TYPES[kind], "wall", 0, 0);
    EXPECT_EQ(kind_of(object), static_cast<Kind>(kind)) << KIND_TYPES[kind];
    EXPECT_EQ(kind_of(object), kind_of_type(KIND_TYPES[kind]));
  }
  for (std::string_view type : {"", "rects", "Rect", "frame_h", "level"}) {
    EXPECT_EQ(kind_of(RoomObject::placed(type, "wall", 0, 0)), Kind::unknown) << type;
  }
  RoomObject no_type;
  EXPECT_EQ(kind_of(no_type), Kind::unknown);
  for (std::string_view key : TILE_KEYS)
    EXPECT_EQ(tile_of(InternedText(key)), tile_index(key)) << key;
  for (std::string_view text : {"", "rect", "copy", "walls", "never seen before"})
    EXPECT_EQ(tile_of(InternedText(text)), -1) << text;
  EXPECT_EQ(tile_of(InternedText()), -1);
}

// The fields of an object in the order it writes them.
std::vector<std::string> written_order(const RoomObject& object) {
  std::vector<std::string> names;
  object.for_each_field([&](FieldSlot slot) {
    names.emplace_back(slot.field == Field::extra ? object.extras()[slot.extra_index].name
                                                  : std::string(field_name(slot.field)));
  });
  return names;
}

TEST(RoomObjectFields, KeepTheOrderTheyWereMadeIn) {
  using Names = std::vector<std::string>;
  RoomObject o;
  o.set_int(Field::size, 3);
  o.add_extra("note", "1");
  o.set_text(Field::type, "triangle");
  o.add_extra("tag", "\"a\"");
  o.add_extra("more", "[]");
  o.set_int(Field::x, 4);
  EXPECT_EQ(written_order(o), (Names{"size", "note", "type", "tag", "more", "x"}));

  // Set again: the first place stays. Taken away and set again: back in that place, once.
  o.set_int(Field::x, 5);
  o.size.reset();
  EXPECT_EQ(written_order(o), (Names{"note", "type", "tag", "more", "x"}));
  o.set_int(Field::size, 6);
  EXPECT_EQ(written_order(o), (Names{"size", "note", "type", "tag", "more", "x"}));

  // Fields assigned directly come last, in field order.
  o.target_room = 2;
  o.subtype = "wall";
  EXPECT_EQ(written_order(o),
            (Names{"size", "note", "type", "tag", "more", "x", "subtype", "target_room"}));

  // All nine known fields in reverse order, extras between them.
  RoomObject all;
  for (int f = static_cast<int>(Field::extra) - 1; f >= 0; --f) {
    const auto field = static_cast<Field>(f);
    if (field == Field::type || field == Field::subtype || field == Field::dir)
      all.set_text(field, "t");
    else
      all.set_int(field, f);
    all.add_extra("e" + std::to_string(f), "0");
  }
  EXPECT_EQ(written_order(all),
            (Names{"target_room", "e8", "size", "e7", "dir", "e6", "h", "e5", "w", "e4", "y", "e3",
                   "x", "e2", "subtype", "e1", "type", "e0"}));
}

TEST(RoomObjectFields, CopiesAndComparisonsTakeEveryFieldIntoAccount) {
  RoomObject a = RoomObject::placed("item", "item_key_red", 3, 4);
  a.add_extra("note", "\"x\"");
  RoomObject b = a;
  EXPECT_EQ(a, b);
  b.add_extra("other", "1");  // the copy's extras are its own
  EXPECT_NE(a, b);
  EXPECT_EQ(a.extras().size(), 1u);
  a = b;
  EXPECT_EQ(a, b);

  // The same fields made in another order are another object: the file differs.
  RoomObject c;
  c.set_text(Field::subtype, "item_key_red");
  c.set_text(Field::type, "item");
  c.set_int(Field::x, 3);
  c.set_int(Field::y, 4);
  EXPECT_NE(c, RoomObject::placed("item", "item_key_red", 3, 4));
  EXPECT_EQ(RoomObject::placed("item", "item_key_red", 3, 4),
            RoomObject::placed("item", "item_key_red", 3, 4));
  EXPECT_NE(RoomObject::placed("item", "item_key_red", 3, 4),
            RoomObject::placed("item", "item_key_blue", 3, 4));
}

}  // namespace
}  // namespace brakmoor
