// brakmoor-cli import: the rooms of a game file back into a pyramid file,
// run as the real binary.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "model/file_io.hpp"
#include "tests/support/cli_runner.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

using brakmoor::read_whole_file;
using brakmoor::test::CliRun;

// The length is given because the bytes contain zeros, at which a plain C string would end. They
// form a tiny load file: $FF $FF, first address $2000, last address $2001, then the two bytes for
// those addresses.
const std::string kOriginal("\xFF\xFF\x00\x20\x01\x20\xA9\x00", 8);

// Low byte first, as addresses stand in a load file: 0x8F20 becomes $20 $8F.
std::string word(unsigned value) {
  return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

// A game file whose table gives room 0 the bytes `room0` and room 1 the
// bytes `room1`, at $4000; the other rooms are empty.
std::string game_file(const std::string& room0, const std::string& room1) {
  // kOriginal's eight bytes and this four-byte header put the table at file offset 12. $8F20 to
  // $8FED are 206 bytes, so 103 words. The next header stands at offset 218 and the rooms' data at
  // 222, for address $4000; the offsets in the expected messages count from there.
  std::string file = kOriginal + word(0x8F20) + word(0x8FED);
  file += word(0x4000);
  // Entry 1 is where room 0 ends and room 1 starts; the entries from 2 on point just past the
  // data, and equal neighbours make a room empty. With rooms of four and three bytes, entry 1 is
  // $4004 and the later ones are $4007.
  for (int k = 1; k < 103; ++k)
    file += word(0x4000 + static_cast<unsigned>(room0.size() + (k >= 2 ? room1.size() : 0)));
  const std::string data = room0 + room1;
  // A header holds the last address itself, hence the - 1. The two rooms need at least one byte
  // between them, or the last address would fall below the first.
  return file + word(0x4000) + word(0x4000 + static_cast<unsigned>(data.size()) - 1) + data;
}

class CliImport : public brakmoor::test::TempFolderTest {
 protected:
  // The base class goes first, as the writes need its folder. The game file under test comes from
  // the tool's own export; if that fails, the fatal assertion ends SetUp and the test body does
  // not run.
  void SetUp() override {
    TempFolderTest::SetUp();
    write("original.xex", kOriginal);
    write("showcase.json", read_whole_file(BRAKMOOR_TEST_DATA "/../../examples/showcase.json"));
    ASSERT_EQ(
        run({"export", path("showcase.json"), path("original.xex"), "-o", path("showcase.xex")})
            .exit_code,
        0);
  }
  void write(const std::string& name, const std::string& bytes) const {
    brakmoor::write_file_safely(path(name), bytes);
  }
  // The test's folder is the working folder, so tests can pass bare names and the messages quote
  // "bad.xex", not a full path.
  CliRun run(const std::vector<std::string>& args, const std::string& input = {}) const {
    return brakmoor::test::run_cli_in_child(
        args, {.standard_input = input, .working_folder = folder_.string()});
  }
};

TEST_F(CliImport, AnExportedGameReadsBackToAPyramidThatExportsTheSameFile) {
  const CliRun r = run({"import", "showcase.xex", "-o", "back.json"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // Exported onto the game file itself, the rooms replace its rooms: the same file.
  ASSERT_EQ(run({"export", "back.json", "showcase.xex", "-o", "again.xex"}).exit_code, 0);
  // The round trip is judged by the bytes of the game file. back.json is not compared with
  // showcase.json, so it may describe the same rooms with other objects.
  EXPECT_EQ(read_whole_file(path("again.xex")), read_whole_file(path("showcase.xex")));
  // The file is in the editor's own layout.
  ASSERT_EQ(run({"format", "back.json", "-o", "formatted.json"}).exit_code, 0);
  EXPECT_EQ(read_whole_file(path("formatted.json")), read_whole_file(path("back.json")));
}

TEST_F(CliImport, ARefusedFileListsEveryProblemAndWritesNothing) {
  // Room 0 is readable up to its fourth byte, at $4003 and offset 222 + 3 = 225. Room 1 starts at
  // $4004 with a command of four bytes, but only three are left before $4007. One run must report
  // both.
  write("bad.xex", game_file(std::string("\x01\x00\x11\xFF", 4), std::string("\xD9\x7C\x08", 3)));
  // An output file that is already there must keep its content when the import is refused.
  write("kept.json", "{}");
  const CliRun r = run({"import", "bad.xex", "-o", "kept.json"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err,
            "brakmoor-cli: import: bad.xex: room 0, file offset 225, address $4003, byte $FF: "
            "starts no command\n"
            "brakmoor-cli: import: bad.xex: room 1, file offset 226, address $4004, byte $D9: "
            "starts a fire command "
            "of 4 bytes, which runs past the room's end at $4007\n"
            "brakmoor-cli: import: bad.xex: nothing was written; --partial writes the rooms that "
            "could be read\n");
  EXPECT_EQ(read_whole_file(path("kept.json")), "{}");

  // --partial writes what could be read and leaves the rest empty.
  write("half.xex", game_file(std::string("\x31", 1), std::string("\xFF", 1)));
  // A bad room is now a warning with exit code 0. Room 0 takes one byte, so the bad byte of room 1
  // is at $4001, offset 223.
  const CliRun partial = run({"import", "half.xex", "--partial", "-o", "half.json"});
  EXPECT_EQ(partial.exit_code, 0) << partial.err;
  EXPECT_EQ(partial.err,
            "brakmoor-cli: import: half.xex: room 1, file offset 223, address $4001, byte $FF: "
            "starts no command "
            "(the room is left empty)\n");
  const std::string half = read_whole_file(path("half.json"));
  EXPECT_TRUE(half.starts_with(
      "{\n  \"0\": [\n    {\n      \"type\": \"special\",\n      \"subtype\": \"level\",\n"
      "      \"target_room\": 2\n    }\n  ],\n  \"1\": [],\n  \"2\": [],"))
      << half;
}

TEST_F(CliImport, FilesThatAreNoGameFilesAreRefused) {
  write("json.xex", "{}");
  write("no-table.xex", kOriginal);
  // Eight bytes over the limit: those of kOriginal on top of a full 1 MiB.
  write("large.xex", kOriginal + std::string(std::size_t{1} << 20, '\0'));
  // Nothing writes to this FIFO, so a tool that simply opened it for reading would block, and the
  // test would hang instead of failing.
  ASSERT_EQ(::mkfifo(path("fifo.xex").c_str(), 0600), 0);
  struct Case {
    const char* file;
    std::vector<std::string> extra;
    const char* says;
  };
  // The texts are parts of the messages. no-table.xex runs with --partial because that option
  // excuses unreadable rooms, not an absent table.
  const std::vector<Case> cases = {
      {"json.xex",
       {},
       "file offset 0: the file does not begin with $FF $FF, so it is no Atari binary load file"},
      {"no-table.xex", {"--partial"}, "the file loads no table of rooms at $8F20 to $8FED"},
      {"large.xex", {}, "it holds more than the 1048576 bytes (1 MiB) that are read of a file"},
      {"fifo.xex", {}, "it is a FIFO, and only regular files are read"},
      {"missing.xex", {}, "No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::vector<std::string> args = {"import", c.file, "-o", "out.json"};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const CliRun r = run(args);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    // The cases share out.json, so one that wrote it would make the later ones fail here too.
    EXPECT_FALSE(std::filesystem::exists(path("out.json")));
  }
}

TEST_F(CliImport, FollowsTheToolsConventions) {
  // Standard input and output.
  const CliRun piped = run({"import", "-", "-o", "-"}, path("showcase.xex"));
  EXPECT_EQ(piped.exit_code, 0) << piped.err;
  ASSERT_EQ(run({"import", "showcase.xex", "-o", "file.json"}).exit_code, 0);
  EXPECT_EQ(piped.out, read_whole_file(path("file.json")));
  // "--" ends the options; a game file may be named like one.
  write("--partial", read_whole_file(path("showcase.xex")));
  // Without the "--", the last word would be read as the option and no game file would be named.
  const CliRun dashed = run({"import", "-o", "dashed.json", "--", "--partial"});
  EXPECT_EQ(dashed.exit_code, 0) << dashed.err;
  EXPECT_EQ(read_whole_file(path("dashed.json")), piped.out);
  // Never over the game file it reads.
  const CliRun over = run({"import", "showcase.xex", "-o", "showcase.xex"});
  EXPECT_EQ(over.exit_code, 1);
  EXPECT_NE(over.err.find("it is the original game file"), std::string::npos) << over.err;
  // Usage errors and help.
  EXPECT_EQ(run({"import", "showcase.xex"}).exit_code, 2);
  EXPECT_EQ(run({"import", "-o", "x.json"}).exit_code, 2);
  const CliRun help = run({"import", "--help"});
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_TRUE(
      help.out.starts_with("Usage: brakmoor-cli import GAME.xex -o PYRAMID.json [--partial]\n"))
      << help.out;
  EXPECT_NE(run({"--help"}).out.find("import GAME.xex -o PYRAMID.json [--partial]"),
            std::string::npos);
}

}  // namespace
