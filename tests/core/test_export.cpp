// The game-file patch: room data, address table and the appended segments.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "export/game_file.hpp"
#include "export/original_game.hpp"
#include "export/room_script.hpp"
#include "model/file_io.hpp"
#include "tests/support/example_room.hpp"

using namespace brakmoor;
using test::example_room;

namespace {

const Bytes& kExampleBytes = test::kExampleRoomBytes;

// A complete small load file: the $FF $FF mark, a segment from $2000 to $2001 with the low byte
// first, and its two data bytes.
const Bytes kOriginal = {0xFF, 0xFF, 0x00, 0x20, 0x01, 0x20, 0xA9, 0x00};

// The offset must not exceed the size, or the range would start past the end.
Bytes tail(const Bytes& bytes, std::size_t from) {
  return Bytes(bytes.begin() + static_cast<long>(from), bytes.end());
}

// A fresh folder, removed afterwards.
struct TempFolder {
  // The path member is set by its initializer before this body runs, although it is declared
  // further down.
  TempFolder() { std::filesystem::create_directories(path); }
  ~TempFolder() { std::filesystem::remove_all(path); }
  // The process id keeps test programs running side by side apart. Within one process the name is
  // always the same, so one folder must be gone before the next is made.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("brakmoor-export-" + std::to_string(::getpid()));
};

// Words are laid out low byte first: 0x4014 becomes 0x14, 0x40.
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
  // The script is cut into pieces: entry 0 counts what stands before the first room line, and the
  // other 102 belong to one room line each. Room r is therefore counted in entry r + 1.
  EXPECT_EQ(decoder.n_bytes, std::vector<int>(103, 0));
  EXPECT_EQ(decoder.address_data, repeated_word(0x4000, 103));

  // The room-data segment would run from $4000 to $3FFF, which is no
  // segment, so the file ends with the table.
  Bytes expected = kOriginal;
  // Segment header with both ends included: $8F20 to $8FED is 206 bytes, which is 103 words of two
  // bytes.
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
  // Room 4 is counted in entry 5, because entry 0 comes before room 0.
  n_bytes[5] = 20;
  EXPECT_EQ(decoder.n_bytes, n_bytes);
  EXPECT_EQ(decoder.room_data, kExampleBytes);

  // Each word is $4000 plus the bytes of all pieces up to and including its own. Entries 0 to 4
  // stay at $4000, and from entry 5 on the 20 bytes are added, giving $4014. So word r is where
  // room r starts and word r + 1 where it ends.
  Bytes table = repeated_word(0x4000, 5);
  const Bytes rest = repeated_word(0x4014, 98);
  table.insert(table.end(), rest.begin(), rest.end());
  EXPECT_EQ(decoder.address_data, table);

  // 234 is a 4-byte header and 206 bytes of table, then a 4-byte header and 20 bytes of room data.
  ASSERT_EQ(result.bytes.size(), kOriginal.size() + 234);
  EXPECT_EQ(Bytes(result.bytes.begin(), result.bytes.begin() + 8), kOriginal);
  Bytes appended = {0x20, 0x8F, 0xED, 0x8F};
  appended.insert(appended.end(), table.begin(), table.end());
  // The end address is that of the last byte, so 20 bytes from $4000 end at $4013, one below the
  // $4014 in the table.
  for (int b : {0x00, 0x40, 0x13, 0x40}) appended.push_back(static_cast<std::uint8_t>(b));
  appended.insert(appended.end(), kExampleBytes.begin(), kExampleBytes.end());
  EXPECT_EQ(tail(result.bytes, kOriginal.size()), appended);
  // The hack member holds just the appended segments, without the original in front.
  EXPECT_EQ(decoder.hack, appended);
}

TEST(GameFile, ExportIsRepeatableAndCopiesTheOriginalUnparsed) {
  Pyramid pyramid = Pyramid::fresh();
  pyramid.set_room(0, example_room());
  pyramid.set_room(100,
                   {RoomObject::special("copy", 0), RoomObject::triangle("wall", 5, 1, "dr", 20)});
  // Read as a segment, these bytes would run from $6568 to $6C6C with only two data bytes present.
  // The export still succeeds and keeps them as they are.
  const Bytes original = {0xFF, 0xFF, 'h', 'e',
                          'l',  'l',  'o', 0x00};  // only its start is looked at
  const ExportResult first = export_pyramid(pyramid, original);
  const ExportResult second = export_pyramid(pyramid, original);
  ASSERT_TRUE(first.ok());
  EXPECT_EQ(first.bytes, second.bytes);
  EXPECT_EQ(Bytes(first.bytes.begin(), first.bytes.begin() + 8), original);
}

TEST(GameFile, RefusesAnOriginalThatIsNoBinaryLoadFile) {
  // The game could not load what such an export writes.
  const std::pair<Bytes, const char*> cases[] = {
      {{},
       "the original game file is empty, not an Atari binary load file, which begins with the "
       "bytes $FF $FF"},
      {{0xFF},
       "the original game file is not an Atari binary load file, which begins with the bytes $FF "
       "$FF"},
      {{0x20, 0x8F, 0xED, 0x8F}, "the original game file is not an Atari binary load file"},
      {{'h', 'e', 'l', 'l', 'o'}, "the original game file is not an Atari binary load file"},
      {{0xFF, 0xFE, 0x00}, "the original game file is not an Atari binary load file"},
  };
  for (const auto& [original, reason] : cases) {
    const ExportResult result = export_pyramid(Pyramid::fresh(), original);
    // The error is dereferenced below, so a wrongly accepted original has to end the test here.
    ASSERT_FALSE(result.ok()) << reason;
    EXPECT_TRUE(result.bytes.empty());
    EXPECT_TRUE(result.error->message().starts_with(reason)) << result.error->message();
  }
  // The two mark bytes alone are the shortest original that is accepted.
  EXPECT_TRUE(export_pyramid(Pyramid::fresh(), {0xFF, 0xFF}).ok());
}

TEST(GameFile, RoomsAreCutAtEveryLineContainingRoom) {
  // A hand-written script: the header number is never read, and white space
  // of any run separates tokens.
  Decoder decoder("room 0\n  wall\t1  6 40 2 \n\nroom 9\nlevel 2\nroom 101", {});
  ASSERT_TRUE(decoder.Export().ok());
  // Nothing before the first room line, four bytes for the wall, one for the level line, nothing
  // after the last room line.
  EXPECT_EQ(decoder.n_bytes, (std::vector<int>{0, 4, 1, 0}));
  // Running totals 0, 4, 5 and 5 on top of $4000, low byte first.
  EXPECT_EQ(decoder.address_data, (Bytes{0x00, 0x40, 0x04, 0x40, 0x05, 0x40, 0x05, 0x40}));
}

TEST(GameFile, SplitTrianglesCountAllTheirBytes) {
  Pyramid pyramid = Pyramid::fresh();
  pyramid.set_room(3, {RoomObject::triangle("wall", 0, 0, "dr", 16)});
  Decoder decoder(build_room_script(pyramid), {});
  ASSERT_TRUE(decoder.Export().ok());
  // Entry 4 is room 3. Its single triangle takes nine bytes in all, and a count that left out part
  // of the split would shift the address of each later room.
  EXPECT_EQ(decoder.n_bytes[4], 9);
}

TEST(GameFile, LineThatCannotBeEncodedStopsTheExport) {
  Pyramid pyramid = Pyramid::fresh();
  pyramid.set_room(2, example_room());
  ObjectList room = example_room();
  // The script line has the column one higher and the row two higher than the object: 16, 23
  // becomes 17 25, one past the last enemy row, 24.
  room.push_back(RoomObject::placed("enemy", "enemy_skull", 16, 23));  // script row 25
  room.push_back(RoomObject::placed("door", "door_red", 3, 0));        // never reached
  pyramid.set_room(4, room);
  const ExportResult result = export_pyramid(pyramid, kOriginal);
  ASSERT_FALSE(result.ok());
  // Room 2 could be encoded, yet no partial file is handed out.
  EXPECT_TRUE(result.bytes.empty());
  // The error carries the pyramid's own room number, not the entry number 5.
  EXPECT_EQ(result.error->room, 4);
  EXPECT_EQ(result.error->line, "skull 17 25");
  EXPECT_EQ(result.error->message(),
            "room 4: \"skull 17 25\": enemy row 25 in the command line is outside rows 9 to 24");
}

TEST(GameFile, ObjectLineContainingRoomStopsTheExport) {
  Pyramid pyramid = Pyramid::fresh();
  // The script names this enemy "broom", which contains "room". The cut would take its line for
  // the start of another room and shift all later entries, so the export refuses it.
  pyramid.set_room(12, {RoomObject::placed("enemy", "enemy_broom", 4, 9)});
  const ExportResult result = export_pyramid(pyramid, kOriginal);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error->room, 12);
  EXPECT_EQ(result.error->line, "broom 5 11");
}

TEST(GameFile, RoomDataBeyondCapacityIsRefused) {
  // "fire" is four bytes: 5064 of them fill the 20256 bytes exactly.
  Pyramid pyramid = Pyramid::fresh();
  // The objects go round rooms 0 to 100: 5064 is 50 times 101 plus 14, so rooms 0 to 13 get 51 of
  // them and the others 50.
  for (int i = 0; i < 5064; ++i)
    pyramid.enter(i % 101).push_back(RoomObject::dragged("rect", "fire", 0, 0, 1, 1));
  const ExportResult full = export_pyramid(pyramid, kOriginal);
  ASSERT_TRUE(full.ok()) << full.error->message();
  const std::size_t L = kOriginal.size();
  EXPECT_EQ(full.bytes.size(), L + 214u + 20256u);
  // Offset 212 is past the table segment (4 + 206) and the start address (2), so these two bytes
  // are the end address of the room data. $4000 plus 20256 bytes ends at $8F1F, directly below the
  // table at $8F20; one more byte would run into it.
  EXPECT_EQ(Bytes(full.bytes.begin() + L + 212, full.bytes.begin() + L + 214),
            (Bytes{0x1F, 0x8F}));  // $8F1F

  pyramid.enter(50).push_back(RoomObject::special("level", 2));  // one byte more
  const ExportResult over = export_pyramid(pyramid, kOriginal);
  ASSERT_FALSE(over.ok());
  EXPECT_TRUE(over.bytes.empty());
  // The byte more pushes the last room with data past the end.
  EXPECT_EQ(over.error->message(),
            "the room data takes 20257 bytes, more than the 20256 bytes available; from room 100 "
            "on the data does "
            "not fit");
}

TEST(GameFile, WritesTheGameFileWholeAndNeverOverTheOriginal) {
  const TempFolder folder;
  const auto original_path = folder.path / "original.xex";
  write_file_safely(original_path, std::string(kOriginal.begin(), kOriginal.end()));
  const OriginalGame original = read_original_game(original_path);
  EXPECT_EQ(original.bytes, kOriginal);
  const ExportResult result = export_pyramid(Pyramid::fresh(), original.bytes);
  // The third argument tells which file was read as the original, so that the target can be
  // compared with it.
  write_game_file(folder.path / "new.xex", result.bytes, original.file);
  EXPECT_EQ(read_whole_file(folder.path / "new.xex"),
            std::string(result.bytes.begin(), result.bytes.end()));
  // A missing folder is an error; it is not created on the way.
  EXPECT_THROW(write_game_file(folder.path / "missing" / "x.xex", result.bytes, original.file),
               FileError);

  // The original itself, by its own name, a hard link or a symbolic link, is refused and kept.
  std::filesystem::create_hard_link(original_path, folder.path / "hard.xex");
  // The relative target is looked up from the link's own folder, so it finds the original.
  std::filesystem::create_symlink("original.xex", folder.path / "soft.xex");
  for (const char* name : {"original.xex", "hard.xex", "soft.xex"}) {
    try {
      write_game_file(folder.path / name, result.bytes, original.file);
      // Reached only when nothing was thrown; the loop then still tries the other names.
      ADD_FAILURE() << "wrote over the original as " << name;
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find("it is the original game file"), std::string::npos)
          << e.what();
    }
  }
  // The export is longer than the original, so a write through any of the three names would show
  // here.
  EXPECT_EQ(read_whole_file(original_path), std::string(kOriginal.begin(), kOriginal.end()));
  // A copy of the original is another file.
  write_file_safely(folder.path / "copy.xex", std::string(kOriginal.begin(), kOriginal.end()));
  // Equal content does not matter: the refusal goes by which file it is, so an existing copy may
  // be replaced.
  EXPECT_NO_THROW(write_game_file(folder.path / "copy.xex", result.bytes, original.file));
}

TEST(GameFile, ReadingTheOriginalRefusesWhatIsNoBinaryLoadFile) {
  const TempFolder folder;
  write_file_safely(folder.path / "empty.xex", "");
  write_file_safely(folder.path / "text.xex", "hello");
  for (const char* name : {"empty.xex", "text.xex"}) {
    try {
      read_original_game(folder.path / name);
      ADD_FAILURE() << "read " << name;
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find("not an Atari binary load file"), std::string::npos)
          << e.what();
      // The message has to name the file as well as the reason.
      EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
    }
  }
}
