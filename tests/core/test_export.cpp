// The game-file patch: room data, address table and the appended segments.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "export/game_file.hpp"
#include "export/room_script.hpp"
#include "model/file_io.hpp"
#include "tests/support/example_room.hpp"

using namespace brakmoor;
using test::example_room;

namespace {

const Bytes& kExampleBytes = test::kExampleRoomBytes;

const Bytes kOriginal = {0xFF, 0xFF, 0x00, 0x20, 0x01, 0x20, 0xA9, 0x00};

Bytes tail(const Bytes& bytes, std::size_t from) { return Bytes(bytes.begin() + static_cast<long>(from), bytes.end()); }

Bytes repeated_word(int word, std::size_t count) {
  Bytes out;
  for (std::size_t i = 0; i < count; ++i) {
    out.push_back(static_cast<std::uint8_t>(word & 0xFF));
    out.push_back(static_cast<std::uint8_t>(word >> 8));
  }
  return out;
}

}  // namespace

TEST(GameFile, EmptyPyramidAppendsOnlyTheAddressTable) {
  Decoder decoder(build_room_script(Pyramid::fresh()), kOriginal);
  const ExportResult result = decoder.Export();
  ASSERT_TRUE(result.ok()) << result.error->message();
  EXPECT_EQ(decoder.n_bytes, std::vector<int>(103, 0));
  EXPECT_EQ(decoder.address_data, repeated_word(0x4000, 103));

  // The room-data segment would run from $4000 to $3FFF, which is no
  // segment, so the file ends with the table.
  Bytes expected = kOriginal;
  for (int b : {0x20, 0x8F, 0xED, 0x8F}) expected.push_back(static_cast<std::uint8_t>(b));
  const Bytes table = repeated_word(0x4000, 103);
  expected.insert(expected.end(), table.begin(), table.end());
  EXPECT_EQ(result.bytes, expected);
}

TEST(GameFile, ExampleRoomGivesTableAndDataSegments) {
  Pyramid pyramid = Pyramid::fresh();
  pyramid.set_room(4, example_room());
  Decoder decoder(build_room_script(pyramid), kOriginal);
  const ExportResult result = decoder.Export();
  ASSERT_TRUE(result.ok()) << result.error->message();

  std::vector<int> n_bytes(103, 0);
  n_bytes[5] = 20;
  EXPECT_EQ(decoder.n_bytes, n_bytes);
  EXPECT_EQ(decoder.room_data, kExampleBytes);

  Bytes table = repeated_word(0x4000, 5);
  const Bytes rest = repeated_word(0x4014, 98);
  table.insert(table.end(), rest.begin(), rest.end());
  EXPECT_EQ(decoder.address_data, table);

  ASSERT_EQ(result.bytes.size(), kOriginal.size() + 234);
  EXPECT_EQ(Bytes(result.bytes.begin(), result.bytes.begin() + 8), kOriginal);
  Bytes appended = {0x20, 0x8F, 0xED, 0x8F};
  appended.insert(appended.end(), table.begin(), table.end());
  for (int b : {0x00, 0x40, 0x13, 0x40}) appended.push_back(static_cast<std::uint8_t>(b));
  appended.insert(appended.end(), kExampleBytes.begin(), kExampleBytes.end());
  EXPECT_EQ(tail(result.bytes, kOriginal.size()), appended);
  EXPECT_EQ(decoder.hack, appended);
}

TEST(GameFile, ExportIsRepeatableAndCopiesAnyOriginal) {
  Pyramid pyramid = Pyramid::fresh();
  pyramid.set_room(0, example_room());
  pyramid.set_room(100, {RoomObject::special("copy", 0), RoomObject::triangle("wall", 5, 1, "dr", 20)});
  const Bytes not_a_game = {'h', 'e', 'l', 'l', 'o', 0x00};
  const ExportResult first = export_pyramid(pyramid, not_a_game);
  const ExportResult second = export_pyramid(pyramid, not_a_game);
  ASSERT_TRUE(first.ok());
  EXPECT_EQ(first.bytes, second.bytes);
  EXPECT_EQ(Bytes(first.bytes.begin(), first.bytes.begin() + 6), not_a_game);

  // With no original at all the file holds just the two segments.
  const ExportResult bare = export_pyramid(pyramid, {});
  ASSERT_TRUE(bare.ok());
  EXPECT_EQ(tail(first.bytes, 6), bare.bytes);
  EXPECT_EQ(bare.bytes[0], 0x20);
}

TEST(GameFile, RoomsAreCutAtEveryLineContainingRoom) {
  // A hand-written script: the header number is never read, and white space
  // of any run separates tokens.
  Decoder decoder("room 0\n  wall\t1  6 40 2 \n\nroom 9\nlevel 2\nroom 101", {});
  ASSERT_TRUE(decoder.Export().ok());
  EXPECT_EQ(decoder.n_bytes, (std::vector<int>{0, 4, 1, 0}));
  EXPECT_EQ(decoder.address_data, (Bytes{0x00, 0x40, 0x04, 0x40, 0x05, 0x40, 0x05, 0x40}));
}

TEST(GameFile, SplitTrianglesCountAllTheirBytes) {
  Pyramid pyramid = Pyramid::fresh();
  pyramid.set_room(3, {RoomObject::triangle("wall", 0, 0, "dr", 16)});
  Decoder decoder(build_room_script(pyramid), {});
  ASSERT_TRUE(decoder.Export().ok());
  EXPECT_EQ(decoder.n_bytes[4], 9);
}

TEST(GameFile, LineThatCannotBeEncodedStopsTheExport) {
  Pyramid pyramid = Pyramid::fresh();
  pyramid.set_room(2, example_room());
  ObjectList room = example_room();
  room.push_back(RoomObject::placed("enemy", "enemy_skull", 16, 23));  // script row 25
  room.push_back(RoomObject::placed("door", "door_red", 3, 0));       // never reached
  pyramid.set_room(4, room);
  const ExportResult result = export_pyramid(pyramid, kOriginal);
  ASSERT_FALSE(result.ok());
  EXPECT_TRUE(result.bytes.empty());
  EXPECT_EQ(result.error->room, 4);
  EXPECT_EQ(result.error->line, "skull 17 25");
  EXPECT_EQ(result.error->message(), "room 4: \"skull 17 25\": enemy row 25 is outside rows 9 to 24");
}

TEST(GameFile, ObjectLineContainingRoomStopsTheExport) {
  Pyramid pyramid = Pyramid::fresh();
  pyramid.set_room(12, {RoomObject::placed("enemy", "enemy_broom", 4, 9)});
  const ExportResult result = export_pyramid(pyramid, kOriginal);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error->room, 12);
  EXPECT_EQ(result.error->line, "broom 5 11");
}

TEST(GameFile, RoomDataBeyondCapacityIsRefused) {
  // "fire" is four bytes: 5064 of them fill the 20256 bytes exactly.
  Pyramid pyramid = Pyramid::fresh();
  for (int i = 0; i < 5064; ++i)
    pyramid.enter(i % 101).push_back(RoomObject::dragged("rect", "fire", 0, 0, 1, 1));
  const ExportResult full = export_pyramid(pyramid, {});
  ASSERT_TRUE(full.ok()) << full.error->message();
  EXPECT_EQ(full.bytes.size(), 214u + 20256u);
  EXPECT_EQ(Bytes(full.bytes.begin() + 212, full.bytes.begin() + 214), (Bytes{0x1F, 0x8F}));  // $8F1F

  pyramid.enter(50).push_back(RoomObject::special("level", 2));  // one byte more
  const ExportResult over = export_pyramid(pyramid, {});
  ASSERT_FALSE(over.ok());
  EXPECT_TRUE(over.bytes.empty());
  EXPECT_EQ(over.error->message(), "the room data takes 20257 bytes, more than the 20256 bytes available");
}

TEST(GameFile, WritesTheGameFileWhole) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("brakmoor-export-" + std::to_string(::getpid()) + ".xex");
  const ExportResult result = export_pyramid(Pyramid::fresh(), kOriginal);
  write_game_file(path, result.bytes);
  const std::string written = read_whole_file(path);
  std::filesystem::remove(path);
  EXPECT_EQ(Bytes(written.begin(), written.end()), result.bytes);
  EXPECT_THROW(write_game_file("/nonexistent-dir/x.xex", result.bytes), FileError);
}
