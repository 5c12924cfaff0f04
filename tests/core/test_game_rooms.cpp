// Reading a game file back: the binary load file, the table of rooms at
// $8F20, every room's byte code, and the round trip through the export.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "export/game_file.hpp"
#include "export/game_rooms.hpp"
#include "export/load_file.hpp"
#include "export/original_game.hpp"
#include "export/room_script.hpp"
#include "render/room_render.hpp"
#include "tests/support/example_room.hpp"
#include "tests/support/random_pyramid.hpp"

namespace brakmoor {
namespace {

const Bytes kOriginal = {0xFF, 0xFF, 0x00, 0x20, 0x01, 0x20, 0xA9, 0x00};

void push_word(Bytes& out, std::uint32_t word) {
  out.push_back(static_cast<std::uint8_t>(word & 0xFF));
  out.push_back(static_cast<std::uint8_t>(word >> 8));
}

// A segment: start, end and bytes, with a $FF $FF header when `marked`.
void push_segment(Bytes& out, std::uint32_t start, const Bytes& bytes, bool marked = false) {
  if (marked) out.insert(out.end(), {0xFF, 0xFF});
  push_word(out, start);
  push_word(out, start + static_cast<std::uint32_t>(bytes.size()) - 1);
  out.insert(out.end(), bytes.begin(), bytes.end());
}

// The table of 103 words for rooms laid out one after another from `base`;
// rooms past the list are empty.
Bytes room_table(std::uint32_t base, const std::vector<Bytes>& rooms) {
  Bytes table;
  std::uint32_t address = base;
  for (std::uint32_t k = 0; k < ROOM_TABLE_WORDS; ++k) {
    push_word(table, address);
    if (k < rooms.size()) address += static_cast<std::uint32_t>(rooms[k].size());
  }
  return table;
}

// A game file with the rooms at $B495, as the game keeps its own.
Bytes game_file(const std::vector<Bytes>& rooms) {
  Bytes file = kOriginal;
  push_segment(file, ROOM_TABLE_ADDRESS, room_table(0xB495, rooms));
  Bytes data;
  for (const Bytes& room : rooms) data.insert(data.end(), room.begin(), room.end());
  if (!data.empty()) push_segment(file, 0xB495, data);
  return file;
}

Bytes exported(const Pyramid& pyramid, const Bytes& original = kOriginal) {
  const ExportResult result = export_pyramid(pyramid, original);
  EXPECT_TRUE(result.ok()) << result.error->message();
  return result.bytes;
}

std::string problem_messages(const GameRooms& rooms) {
  std::string text;
  for (const GameFileProblem& problem : rooms.problems) text += problem.message() + '\n';
  return text;
}

// ---- The binary load file ---------------------------------------------------

TEST(LoadFile, LoadsSegmentsInFileOrderWithHeadersBeforeAny) {
  Bytes file = {0xFF, 0xFF};
  push_segment(file, 0x2000, {1, 2, 3});
  push_segment(file, 0x2001, {9}, /*marked=*/true);  // over the middle byte
  push_segment(file, 0x3000, {7}, /*marked=*/true);
  const LoadFile load = read_load_file(file);
  ASSERT_EQ(load.segments.size(), 3u);
  EXPECT_TRUE(load.segments[0].marked);
  EXPECT_TRUE(load.segments[1].marked);
  EXPECT_EQ(load.segments[1].header_offset, 11u);
  EXPECT_EQ(load.segments[1].data_offset, 15u);
  EXPECT_EQ(load.memory.at(0x2000), 1);
  EXPECT_EQ(load.memory.at(0x2001), 9);
  EXPECT_EQ(load.memory.at(0x2002), 3);
  // Each address knows the file offset its byte came from: the last segment's.
  EXPECT_EQ(load.memory.file_offset(0x2001), 15u);
  EXPECT_EQ(load.memory.file_offset(0x2002), 8u);
  EXPECT_FALSE(load.memory.loaded(0x2003));
  EXPECT_EQ(load.memory.first_gap(0x2000, 0x2004), 0x2003u);
}

TEST(LoadFile, RefusesWhatIsNoBinaryLoadFileWithTheByteOffset) {
  struct Case {
    const char* name;
    Bytes bytes;
    std::size_t offset;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"empty", {}, 0, "does not begin with $FF $FF"},
      {"no header", {0x00, 0x20, 0x00, 0x20, 0xEA}, 0, "does not begin with $FF $FF"},
      {"header cut off", {0xFF, 0xFF, 0x00, 0x20, 0x00}, 2, "segment header is cut off"},
      {"header alone after a segment",
       {0xFF, 0xFF, 0x00, 0x20, 0x00, 0x20, 0xEA, 0xFF, 0xFF},
       7,
       "the file ends after a $FF $FF header, with no segment"},
      {"headers alone",
       {0xFF, 0xFF, 0xFF, 0xFF},
       2,
       "the file ends after a $FF $FF header, with no segment"},
      {"one stray byte",
       {0xFF, 0xFF, 0x00, 0x20, 0x00, 0x20, 0xEA, 0x01},
       7,
       "segment header is cut off"},
      {"end below start",
       {0xFF, 0xFF, 0x00, 0x20, 0xFF, 0x1F},
       2,
       "ends at $1FFF, below its start $2000"},
      {"segment cut off",
       {0xFF, 0xFF, 0x00, 0x20, 0x03, 0x20, 0xEA, 0xEA},
       2,
       "$2000 to $2003 is cut off: it needs 4 bytes, the file has 2 left"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      read_load_file(c.bytes);
      ADD_FAILURE() << "accepted";
    } catch (const LoadFileError& e) {
      EXPECT_EQ(e.offset(), c.offset);
      EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.reason();
      EXPECT_EQ(std::string(e.what()),
                "file offset " + std::to_string(c.offset) + ": " + e.reason());
    }
  }
}

TEST(LoadFile, RefusesAFileAboveTheSizeBound) {
  Bytes file = {0xFF, 0xFF};
  while (file.size() <= MAX_GAME_FILE_BYTES) push_segment(file, 0x2000, Bytes(0x1000, 0xEA));
  try {
    read_load_file(file);
    ADD_FAILURE() << "accepted";
  } catch (const LoadFileError& e) {
    EXPECT_NE(e.reason().find("more than the 1048576 (1 MiB)"), std::string::npos) << e.reason();
  }
  file.resize(MAX_GAME_FILE_BYTES);  // exactly at the bound: a cut-off segment, no longer the size
  EXPECT_THROW(read_load_file(file), LoadFileError);
}

// ---- The room byte code -------------------------------------------------------

TEST(GameRooms, ReadsEveryFormOfEveryCommand) {
  struct Case {
    const char* name;
    Bytes bytes;
    ObjectList objects;
  };
  const std::vector<Case> cases = {
      {"raw wall", {0x02, 0xC8, 0x28, 0x02}, {RoomObject::dragged("rect", "wall", 0, 5, 40, 2)}},
      {"packed space", {0x01, 0xD2, 0x62}, {RoomObject::dragged("rect", "empty", 10, 5, 6, 2)}},
      {"packed wall, largest", {0x03, 0x00, 0xFF}, {RoomObject::dragged("rect", "wall", 0, 0, 15, 15)}},
      // The game may hold a small rectangle in the raw form, which the export never writes.
      {"raw space of small sizes", {0x00, 0x00, 0x03, 0x02}, {RoomObject::dragged("rect", "empty", 0, 0, 3, 2)}},
      {"fire", {0xD9, 0x7C, 0x08, 0x03}, {RoomObject::dragged("rect", "fire", 12, 22, 8, 3)}},
      {"wall triangle", {0x57, 0xE3, 0x24}, {RoomObject::triangle("wall", 3, 12, "dr", 4)}},
      {"space triangle of every direction",
       {0x18, 0x00, 0x01, 0x18, 0x00, 0x12, 0x18, 0x00, 0x23, 0x18, 0x00, 0x3F},
       {RoomObject::triangle("empty", 0, 0, "ul", 1), RoomObject::triangle("empty", 0, 0, "ur", 2),
        RoomObject::triangle("empty", 0, 0, "dr", 3), RoomObject::triangle("empty", 0, 0, "dl", 15)}},
      // The bytes hold a ladder's height only: it comes back two columns wide.
      {"ladder", {0x55, 0x53, 0x0A}, {RoomObject::dragged("ladder", "ladder", 19, 8, 2, 10)}},
      {"ladder in the top row", {0x16, 0x13, 0x05}, {RoomObject::dragged("ladder", "ladder", 19, 0, 2, 5)}},
      {"top-row ladder opcode lower down", {0x56, 0x53, 0x0A}, {RoomObject::dragged("ladder", "ladder", 19, 8, 2, 10)}},
      {"ordinary ladder opcode in the top row", {0x15, 0x13, 0x05},
       {RoomObject::dragged("ladder", "ladder", 19, 0, 2, 5)}},
      {"rope and tube, one column wide", {0x0F, 0x05, 0x07, 0x10, 0x06, 0x03},
       {RoomObject::dragged("vline", "rope", 5, 0, 1, 7), RoomObject::dragged("vline", "tube", 6, 0, 1, 3)}},
      {"bricks, platform and treadmills, one row high",
       {0x04, 0x28, 0x05, 0x12, 0x50, 0x06, 0x13, 0x78, 0x07, 0xD4, 0xE7, 0x01},
       {RoomObject::dragged("line", "bricks", 0, 1, 5, 1), RoomObject::dragged("hline", "platform", 0, 2, 6, 1),
        RoomObject::dragged("hline", "treadmill_left", 0, 3, 7, 1),
        RoomObject::dragged("hline", "treadmill_right", 39, 24, 1, 1)}},
      {"chain", {0x11, 0x29}, {RoomObject::placed("chain", "chain", 1, 1)}},
      {"items",
       {0x05, 0x00, 0x06, 0x02, 0x07, 0x04, 0x08, 0x06, 0x89, 0x4E, 0x0A, 0x08, 0x0B, 0x0A},
       {RoomObject::placed("item", "item_amulet", 0, 0), RoomObject::placed("item", "item_shield", 2, 0),
        RoomObject::placed("item", "item_sword", 4, 0), RoomObject::placed("item", "item_torch", 6, 0),
        RoomObject::placed("item", "item_key_red", 30, 14), RoomObject::placed("item", "item_key_blue", 8, 0),
        RoomObject::placed("item", "item_key_white", 10, 0)}},
      // A door's cell is the one above it.
      {"doors", {0x4D, 0x6D, 0x0C, 0x00, 0x0E, 0x27},
       {RoomObject::placed("door", "door_blue", 5, 10), RoomObject::placed("door", "door_red", 0, 1),
        RoomObject::placed("door", "door_white", 39, 1)}},
      // An enemy stands at its table column; its byte's row is that of its lower half.
      {"enemies",
       {0x20, 0x86, 0x21, 0x00, 0x24, 0xFF, 0x25, 0x10, 0x62, 0xF9, 0x63, 0x0F, 0x66, 0x01},
       {RoomObject::placed("enemy", "enemy_skull", 16, 15), RoomObject::placed("enemy", "enemy_b_skull", 2, 7),
        RoomObject::placed("enemy", "enemy_skull_f", 36, 22), RoomObject::placed("enemy", "enemy_b_skull_f", 2, 8),
        RoomObject::placed("enemy", "enemy_spider", 22, 22), RoomObject::placed("enemy", "enemy_snake", 36, 7),
        RoomObject::placed("enemy", "enemy_spider_f", 4, 7)}},
      {"levels", {0x31, 0x32, 0x33},
       {RoomObject::special("level", 2), RoomObject::special("level", 3), RoomObject::special("level", 4)}},
      {"copies", {0x3F, 0x00, 0x3E, 0x64},
       {RoomObject::special("copy", 0), RoomObject::special("copy_m", 100)}},
      {"the worked example", test::kExampleRoomBytes,
       [] {
         ObjectList room = test::example_room();
         room[3] = RoomObject::dragged("ladder", "ladder", 19, 8, 2, 10);  // dragged 1 wide, read back 2
         return room;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GameRooms rooms = read_game_rooms(game_file({{}, c.bytes}));
    ASSERT_TRUE(rooms.complete()) << problem_messages(rooms);
    EXPECT_EQ(rooms.pyramid.size(), static_cast<std::size_t>(MAX_ROOMS + 1));
    EXPECT_TRUE(rooms.pyramid.objects(0).empty());
    const auto read = rooms.pyramid.objects(1);
    ASSERT_EQ(read.size(), c.objects.size());
    for (std::size_t i = 0; i < read.size(); ++i)
      EXPECT_EQ(read[i], c.objects[i]) << format_object_as_string(read[i]) << " read, "
                                       << format_object_as_string(c.objects[i]) << " expected";
  }
}

TEST(GameRooms, RefusesARoomNamingItsByteOffsetAndValue) {
  // Room 2 follows an ordinary room 1 of 3 bytes, so its bytes start at
  // $B498, file offset 8 + 4 + 206 + 4 + 3 = 225.
  struct Case {
    const char* name;
    Bytes bytes;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"byte that starts no command",
       {0x03, 0x00, 0x11, 0xFF},
       "room 2, file offset 228, address $B49B, byte $FF: starts no command"},
      {"opcode above 25",
       {0x1A, 0x00},
       "room 2, file offset 225, address $B498, byte $1A: starts no command"},
      {"enemy byte with other high bits",
       {0xA2, 0x00},
       "room 2, file offset 225, address $B498, byte $A2: starts no command"},
      {"level 1", {0x30}, "room 2, file offset 225, address $B498, byte $30: starts no command"},
      {"command past the room's end",
       {0xD9, 0x7C, 0x08},
       "room 2, file offset 225, address $B498, byte $D9: starts a fire command of 4 bytes, which "
       "runs past the "
       "room's end at $B49B"},
      {"cell offset above 999",
       {0xC5, 0xE8},
       "room 2, file offset 225, address $B498, byte $C5: gives the cell offset 1000, beyond the "
       "room's last cell 999"},
      {"door below the last row",
       {0xCC, 0xC0},
       "room 2, file offset 225, address $B498, byte $CC: places a door below the room's last row"},
      {"copy of a room the game has not",
       {0x3F, 0x65},
       "room 2, file offset 225, address $B498, byte $3F: copies room 101, but the game has rooms "
       "0 to 100"},
      {"triangle of size 0",
       {0x17, 0x00, 0x10},
       "room 2, file offset 227, address $B49A, byte $10: is a triangle byte of size 0"},
      {"triangle byte with unused bits",
       {0x17, 0x00, 0x81},
       "room 2, file offset 227, address $B49A, byte $81: is a triangle byte with bits 7 and 6 "
       "set, which no "
       "triangle has"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GameRooms rooms = read_game_rooms(game_file({{}, {0x01, 0x00, 0x11}, c.bytes, {0x31}}));
    ASSERT_EQ(rooms.problems.size(), 1u);
    EXPECT_EQ(rooms.problems[0].message(), c.message);
    EXPECT_TRUE(rooms.any_read());
    // The other rooms are read; the refused one is left empty.
    EXPECT_EQ(rooms.pyramid.objects(1).size(), 1u);
    EXPECT_TRUE(rooms.pyramid.objects(2).empty());
    EXPECT_EQ(rooms.pyramid.objects(3).size(), 1u);
  }
}

TEST(GameRooms, RefusesATableThatGoesBackwardsOrPointsPastTheFile) {
  Bytes table = room_table(0xB495, {{}, {0x31}, {0x32}});
  table[2 * 2] = 0x90;  // word 2, room 1's end and room 2's start: $B490, before room 1's start
  Bytes file = kOriginal;
  push_segment(file, ROOM_TABLE_ADDRESS, table);
  push_segment(file, 0xB495, {0x31});
  const GameRooms rooms = read_game_rooms(file);
  EXPECT_EQ(problem_messages(rooms),
            "room 1, file offset 16, address $8F24, byte $90: the table goes backwards: the room "
            "starts at $B495 "
            "and ends at $B490\n"
            "room 2, address $B490: the table gives the room the bytes $B490 to $B496, but the "
            "file loads nothing "
            "at $B490\n");
  EXPECT_TRUE(rooms.any_read());
}

TEST(GameRooms, RefusesAFileWithoutTheWholeTable) {
  struct Case {
    const char* name;
    Bytes file;
    const char* message;
  };
  Bytes short_table = kOriginal;
  push_segment(short_table, ROOM_TABLE_ADDRESS, Bytes(205, 0x40));
  const std::vector<Case> cases = {
      {"no table", kOriginal,
       "address $8F20: the file loads no table of rooms at $8F20 to $8FED: nothing is loaded at "
       "$8F20"},
      {"one byte short", short_table,
       "address $8FED: the file loads no table of rooms at $8F20 to $8FED: nothing is loaded at "
       "$8FED"},
      {"no binary load file",
       {0x7B, 0x7D},
       "file offset 0: the file does not begin with $FF $FF, so it is no Atari binary load file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GameRooms rooms = read_game_rooms(c.file);
    ASSERT_EQ(rooms.problems.size(), 1u);
    EXPECT_EQ(rooms.problems[0].message(), c.message);
    EXPECT_FALSE(rooms.any_read());
    EXPECT_EQ(rooms.pyramid, Pyramid::fresh());
  }
}

// ---- The round trip -----------------------------------------------------------

// The pyramid as the game keeps it: a ladder's and a rope's drag width is
// not in the bytes, and only a mirrored copy would show it.
Pyramid as_the_game_holds_it(Pyramid pyramid) {
  for (const auto& room : pyramid.rooms()) {
    ObjectList objects = room.objects;
    for (RoomObject& object : objects) {
      if (object.type_or_empty() == "ladder") object.w = 2;
      if (object.type_or_empty() == "vline") object.w = 1;
    }
    pyramid.set_room(room.number, std::move(objects));
  }
  return pyramid;
}

void expect_same_grids(const Pyramid& drawn, const Pyramid& read) {
  for (int room = 0; room <= MAX_ROOMS; ++room)
    for (int level = 1; level <= 4; ++level)
      ASSERT_EQ(render_room_grid(drawn, room, level), render_room_grid(read, room, level))
          << "room " << room << " at level " << level;
}

TEST(GameRooms, AnExportReadsBackToTheSameBytesAndTiles) {
  std::mt19937 rng(24);
  for (int trial = 0; trial < 120; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    const Pyramid drawn = test::random_tool_pyramid(rng);
    const Bytes file = exported(drawn);
    const GameRooms rooms = read_game_rooms(file);
    ASSERT_TRUE(rooms.complete()) << problem_messages(rooms);
    // The original the export appended to comes back whole, and exporting
    // the rooms read onto it gives the same file, byte for byte.
    const auto original = without_exported_rooms(file);
    ASSERT_EQ(Bytes(original.begin(), original.end()), kOriginal);
    ASSERT_EQ(exported(rooms.pyramid, kOriginal), file);
    expect_same_grids(as_the_game_holds_it(drawn), rooms.pyramid);
  }
}

// A room's bytes as the game's own might hold them: each object compiled
// on its own, some rectangles in the raw form, some ladders with the other
// opcode (the top-row one lower down, the ordinary one in the top row).
Bytes game_layout_bytes(const ObjectList& objects, std::mt19937& rng) {
  Bytes room;
  for (const RoomObject& object : objects) {
    Bytes bytes = Decoder::GetBytes(split_tokens(format_object_as_string(object)));
    const int opcode = bytes.empty() ? -1 : bytes[0] & 63;
    const bool flip = rng() % 2 == 0;
    if ((opcode == 1 || opcode == 3) && flip) {
      bytes = {static_cast<std::uint8_t>(bytes[0] - 1), bytes[1],
               static_cast<std::uint8_t>(bytes[2] >> 4), static_cast<std::uint8_t>(bytes[2] & 15)};
    } else if ((opcode == 21 || opcode == 22) && flip) {
      bytes[0] = static_cast<std::uint8_t>(bytes[0] - opcode + (opcode == 21 ? 22 : 21));
    }
    room.insert(room.end(), bytes.begin(), bytes.end());
  }
  return room;
}

TEST(GameRooms, RoomsLaidOutAsTheGameLaysOutItsOwnReadBackToTheSameTiles) {
  std::mt19937 rng(2027);
  for (int trial = 0; trial < 60; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    const Pyramid drawn = test::random_tool_pyramid(rng, 6);
    std::vector<Bytes> rooms;
    Bytes data;
    for (int room = 0; room <= MAX_ROOMS; ++room) {
      rooms.push_back(game_layout_bytes(drawn.find(room) ? *drawn.find(room) : ObjectList{}, rng));
      data.insert(data.end(), rooms.back().begin(), rooms.back().end());
    }
    // The game's code with the table inside it, the rooms near $B495 in
    // several segments, some behind a $FF $FF header, and a run address.
    Bytes code(0x1100, 0xEA);
    const Bytes table = room_table(0xB495, rooms);
    std::copy(table.begin(), table.end(), code.begin() + (ROOM_TABLE_ADDRESS - 0x8000));
    Bytes file = {0xFF, 0xFF};
    push_segment(file, 0x8000, code);
    std::size_t at = 0;
    while (at < data.size()) {
      const std::size_t piece = std::min<std::size_t>(data.size() - at, 1 + rng() % 700);
      push_segment(
          file, 0xB495 + static_cast<std::uint32_t>(at),
          Bytes(data.begin() + static_cast<long>(at), data.begin() + static_cast<long>(at + piece)),
          rng() % 2 == 0);
      at += piece;
    }
    push_segment(file, 0x02E0, {0x00, 0x80});

    const GameRooms read = read_game_rooms(file);
    ASSERT_TRUE(read.complete()) << problem_messages(read);
    expect_same_grids(as_the_game_holds_it(drawn), read.pyramid);
    // The game file is no export: the original is kept whole, and the rooms
    // read export and read back as themselves.
    EXPECT_EQ(without_exported_rooms(file).size(), file.size());
    const GameRooms again = read_game_rooms(exported(read.pyramid, file));
    ASSERT_TRUE(again.complete()) << problem_messages(again);
    EXPECT_EQ(again.pyramid, read.pyramid);
  }
}

// ---- The export's own segments ------------------------------------------------

TEST(GameRooms, AnOriginalLeavesOutTheSegmentsExportsAppended) {
  Pyramid one_room = Pyramid::fresh();
  one_room.set_room(4, test::example_room());
  const Bytes once = exported(one_room);
  const Bytes empty = exported(Pyramid::fresh());
  Bytes twice = once;  // an export onto an export, as one that kept them would write
  const Bytes hack(once.begin() + static_cast<long>(kOriginal.size()), once.end());
  twice.insert(twice.end(), hack.begin(), hack.end());
  const Bytes empty_then_one = [&] {
    Bytes bytes = empty;
    bytes.insert(bytes.end(), hack.begin(), hack.end());
    return bytes;
  }();
  for (const Bytes& file : {once, empty, twice, empty_then_one}) {
    const auto original = without_exported_rooms(file);
    EXPECT_EQ(Bytes(original.begin(), original.end()), kOriginal);
  }
  // Exporting onto an exported file does not grow it.
  const OriginalGame game =
      original_game_from({std::string(once.begin(), once.end()), std::nullopt}, "game");
  EXPECT_EQ(exported(one_room, game.bytes), once);

  // Segments that only look alike stay: a table behind a $FF $FF header,
  // room data whose end the table does not give, a table of rooms with no data.
  struct Case {
    const char* name;
    Bytes file;
  };
  Bytes marked = kOriginal;
  push_segment(marked, ROOM_TABLE_ADDRESS, room_table(0x4000, {}), true);
  Bytes other_end = kOriginal;
  push_segment(other_end, ROOM_TABLE_ADDRESS, room_table(0x4000, {{0x31, 0x32}}));
  push_segment(other_end, 0x4000, {0x31, 0x32, 0x33});
  Bytes table_not_empty = kOriginal;
  push_segment(table_not_empty, ROOM_TABLE_ADDRESS, room_table(0x4000, {{0x31}}));
  for (const Case& c : std::vector<Case>{
           {"marked", marked}, {"other end", other_end}, {"rooms, no data", table_not_empty}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(without_exported_rooms(c.file).size(), c.file.size());
  }
}

}  // namespace
}  // namespace brakmoor
