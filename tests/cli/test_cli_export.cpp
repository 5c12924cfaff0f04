// brakmoor-cli script, export and check, run as the real binary on pyramid
// files written to a temporary folder.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "model/file_io.hpp"
#include "tests/support/cli_runner.hpp"
#include "tests/support/example_room.hpp"
#include "tests/support/temp_folder.hpp"

namespace fs = std::filesystem;
using brakmoor::read_whole_file;
using brakmoor::test::CliRun;

namespace {

// The example room is held in two forms, its JSON and the bytes it should export to, so tests can
// feed in the first and expect the second. The JSON is only the room's value, so each use puts a
// key such as "4": in front.
const std::string kExampleRoom = brakmoor::test::kExampleRoomJson;
// Built from a pair of iterators rather than a C string, so a zero byte among the room's bytes
// would not cut it short.
const std::string kExampleBytes(brakmoor::test::kExampleRoomBytes.begin(),
                                brakmoor::test::kExampleRoomBytes.end());
// A minimal Atari binary load file: the FF FF marker, then one segment from $2000 to $2001 (low
// byte first) with its two data bytes. The length 8 must be given, because the literal holds zero
// bytes and would otherwise end at the first one.
const std::string kOriginal("\xFF\xFF\x00\x20\x01\x20\xA9\x00", 8);

// Each test writes its inputs into the temporary folder, runs the tool through run() and compares
// exit code, output and files. Exit code 0 covers success and warnings, 1 refused or faulty input,
// and 2 a wrong command line.
class CliExport : public brakmoor::test::TempFolderTest {
 protected:
  // The base set-up goes first, because write() relies on the base class's path().
  void SetUp() override {
    TempFolderTest::SetUp();
    write("original.xex", kOriginal);
  }

  void write(const std::string& name, const std::string& bytes) const {
    brakmoor::write_file_safely(path(name), bytes);
  }
  static std::string read(const std::string& file) { return read_whole_file(file); }

  // A pyramid file of the given rooms, e.g. {"\"4\": [...]"}.
  std::string pyramid(const std::string& name, const std::string& rooms) const {
    // The rooms become the members of one JSON object, so several must be joined by commas. Rooms
    // left out are allowed: a file naming only room 4 still yields a script from room 0 to room
    // 100.
    write(name, "{" + rooms + "}");
    return path(name);
  }

  CliRun run(const std::vector<std::string>& args) const {
    return brakmoor::test::run_cli(args, folder_);
  }
};

}  // namespace

TEST_F(CliExport, ScriptPrintsTheWholePyramidScript) {
  const std::string file = pyramid("p.json", std::string("\"4\": ") + kExampleRoom);
  const CliRun r = run({"script", file});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(r.out.starts_with("room 0\n\nroom 1\n\nroom 2\n"));
  // The match runs from the line break before "room 4" to the heading of room 5, so an extra,
  // missing or reordered command in the room fails it.
  EXPECT_NE(r.out.find("\nroom 4\nwall 1 6 40 2\nspace 11 6 6 2\nwall_t 4 13 dr 4\nladder 20 9 10\n"
                       "door_b 6 11\nskull 17 17\nlevel 3\nkey_r 31 15\n\nroom 5\n"),
            std::string::npos)
      << r.out;
  EXPECT_TRUE(r.out.ends_with("\nroom 100\n\nroom 101\n"));
}

TEST_F(CliExport, ExportAppendsTheTwoSegments) {
  const std::string file = pyramid("p.json", std::string("\"4\": ") + kExampleRoom);
  const CliRun r = run({"export", file, path("original.xex"), "-o", path("out.xex")});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  const std::string out = read(path("out.xex"));
  // The 234 added bytes are a 4-byte header and 206 table bytes ($8F20 to $8FED), then a 4-byte
  // header and the room's 20 bytes ($4000 to $4013).
  ASSERT_EQ(out.size(), kOriginal.size() + 234);
  EXPECT_TRUE(out.starts_with(kOriginal + "\x20\x8F\xED\x8F"));
  // This header contains a zero byte, hence the explicit length; the table header above has none
  // and can be a plain literal.
  EXPECT_TRUE(out.ends_with(std::string("\x00\x40\x13\x40", 4) + kExampleBytes));
}

TEST_F(CliExport, FailedExportWritesNothing) {
  // Enemies shift by one column and two rows between file and command line, so x 16, y 23 becomes
  // "skull 17 25", one row past the last allowed, 24.
  const std::string file =
      pyramid("p.json", R"("4": [{"type": "enemy", "subtype": "enemy_skull", "x": 16, "y": 23}])");
  // An earlier file at the output path shows that a failed export leaves it as it was, not merely
  // that no new file appears.
  write("out.xex", "keep me");
  const CliRun r = run({"export", file, path("original.xex"), "-o", path("out.xex")});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(
      r.err.find(
          "room 4: \"skull 17 25\": enemy row 25 in the command line is outside rows 9 to 24"),
      std::string::npos)
      << r.err;
  EXPECT_EQ(read(path("out.xex")), "keep me");

  // An original that cannot be read, and a pyramid file the load refuses.
  const std::string good = pyramid("good.json", "\"0\": []");
  const CliRun missing = run({"export", good, path("absent.xex"), "-o", path("new.xex")});
  EXPECT_EQ(missing.exit_code, 1);
  EXPECT_NE(missing.err.find("absent.xex"), std::string::npos) << missing.err;
  write("bad.json", "[1, 2]");
  const CliRun refused =
      run({"export", path("bad.json"), path("original.xex"), "-o", path("new.xex")});
  EXPECT_EQ(refused.exit_code, 1);
  // Both failing runs above name new.xex as output, so this one check covers the two of them.
  EXPECT_FALSE(fs::exists(path("new.xex")));
}

TEST_F(CliExport, RefusedPyramidFileFailsEveryCommand) {
  // The JSON itself is well formed; what is refused is the key, which is no room number.
  write("bad.json", "{\"abc\": []}");
  for (const char* command : {"script", "check"}) {
    const CliRun r = run({command, path("bad.json")});
    EXPECT_EQ(r.exit_code, 1) << command;
    EXPECT_TRUE(r.out.empty()) << command;
    EXPECT_FALSE(r.err.empty()) << command;
  }
}

TEST_F(CliExport, CheckReportsBytesTotalAndWarnings) {
  std::string skulls;
  // Nine skulls are one more than a room can hold. They still take 2 bytes each, 18 in all, and
  // give a warning rather than an error.
  for (int i = 0; i < 9; ++i)
    skulls += std::string(i ? ", " : "") +
              R"({"type": "enemy", "subtype": "enemy_skull", "x": 2, "y": 10})";
  // Room 6 is present but empty, and the expected report has no line for it.
  const std::string file = pyramid(
      "p.json", std::string("\"4\": ") + kExampleRoom + ", \"5\": [" + skulls + "], \"6\": []");
  const CliRun r = run({"check", file});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(
      r.out,
      "room 4: 20 bytes\n"
      "room 5: 18 bytes\n"
      "total: 38 of 20256 bytes available\n"
      "warning: room 5, object 9: \"skull 3 12\": 9 enemies, more than the 8 a room can hold\n");
}

TEST_F(CliExport, CheckWarnsAboutEndlessCopiesAndObjectsOutsideTheRoomAndPasses) {
  // Room 10 is a cycle of one and rooms 11 and 12 a cycle of two, which is reported once from each
  // end. The wall spans columns 11 to 50 and rows 1 to 30, the triangle rows 21 to 35; only the
  // parts beyond column 40 and row 25 are named.
  const std::string file = pyramid(
      "p.json",
      R"("10": [{"type": "special", "subtype": "copy", "target_room": 10}],)"
      R"("11": [{"type": "special", "subtype": "copy", "target_room": 12}],)"
      R"("12": [{"type": "rect", "subtype": "wall", "x": 10, "y": 0, "w": 40, "h": 30},)"
      R"(       {"type": "special", "subtype": "copy", "target_room": 11},)"
      R"(       {"type": "triangle", "subtype": "wall", "x": 3, "y": 20, "dir": "dr", "size": 15}])");
  const CliRun r = run({"check", file});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  const std::string endless =
      ": the copies never end, and the game may never finish drawing the room\n";
  const std::string outside = ", outside the room; the game may draw past its edge\n";
  // Only the end of the output is compared, as the byte counts come before the warnings.
  EXPECT_TRUE(r.out.ends_with(
      "warning: room 10, object 1: \"copy 10\": room 10 copies itself" + endless +
      "warning: room 11, object 1: \"copy 12\": room 11 copies room 12, which copies room 11" +
      endless +
      "warning: room 12, object 1: \"wall 11 1 40 30\": reaches columns 41 to 50 and rows 26 to "
      "30" +
      outside +
      "warning: room 12, object 2: \"copy 11\": room 12 copies room 11, which copies room 12" +
      endless + "warning: room 12, object 3: \"wall_t 4 21 dr 15\": reaches rows 26 to 35" +
      outside))
      << r.out;

  const CliRun json = run({"check", "--json", file});
  EXPECT_EQ(json.exit_code, 0) << json.err;
  const nlohmann::json report = nlohmann::json::parse(json.out);
  // The wall, the copy and the triangle of room 12 give one warning each.
  EXPECT_EQ(report["rooms"][12]["warnings"].size(), 3u);
  EXPECT_EQ(report["rooms"][11]["warnings"][0]["line"], "copy 12");
  EXPECT_TRUE(report["first_room_past_capacity"].is_null());
}

TEST_F(CliExport, CheckListsEveryErrorOfEveryRoomAndFails) {
  // The sword is the one valid object, so room 7 counts 2 bytes and its three faulty objects add
  // none. Checking goes on after an error, so all four are listed.
  const std::string file =
      pyramid("p.json", R"("2": [{"type": "door", "subtype": "door_red", "x": 3, "y": 0}],)"
                        R"("7": [{"type": "item", "subtype": "item_sword", "x": 1, "y": 1},)"
                        R"(      {"type": "special", "subtype": "copy", "target_room": 300},)"
                        R"(      {"type": "enemy", "subtype": "enemy_skull", "x": 16, "y": 23},)"
                        R"(      {"type": "special", "subtype": "level", "target_room": 7}])");
  const CliRun r = run({"check", file});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out,
            "room 2: 0 bytes\n"
            "room 7: 2 bytes\n"
            "total: 2 of 20256 bytes available\n"
            "error: room 2, object 1: \"door_r 4 1\": door row 1 in the command line is outside "
            "rows 2 to 25\n"
            "error: room 7, object 2: \"copy 300\": room number 300 in the command line is outside "
            "the rooms 0 to 100\n"
            "error: room 7, object 3: \"skull 17 25\": enemy row 25 in the command line is outside "
            "rows 9 to 24\n"
            "error: room 7, object 4: \"level 7\": level 7 in the command line is outside the "
            "game's levels 2 to 4\n");
  // The report stays on standard output even on failure, while the error count goes to standard
  // error.
  EXPECT_NE(r.err.find("4 errors"), std::string::npos) << r.err;
}

TEST_F(CliExport, CheckJsonIsTheSameReportAsOneDocument) {
  const std::string file = pyramid(
      "p.json", std::string("\"4\": ") + kExampleRoom +
                    R"(, "7": [{"type": "special", "subtype": "copy", "target_room": 300},)"
                    R"(         {"type": "enemy", "subtype": "enemy_skull", "x": 16, "y": 23}])");
  const CliRun r = run({"check", "--json", file});
  EXPECT_EQ(r.exit_code, 1);
  const nlohmann::json report = nlohmann::json::parse(r.out);
  // The JSON report has an entry for each of the rooms 0 to 100, empty ones included, so a room's
  // number is its index.
  ASSERT_EQ(report["rooms"].size(), 101u);
  EXPECT_EQ(report["rooms"][4]["bytes"], 20);
  // Objects count from 0 here but from 1 in the text report: the copy, first in its room, is
  // object 0 in neither list, since the expected numbers follow the file's order.
  EXPECT_EQ(report["rooms"][7]["errors"], nlohmann::json::parse(R"([
      {"object": 1, "line": "copy 300", "reason": "room number 300 in the command line is outside the rooms 0 to 100"},
      {"object": 2, "line": "skull 17 25", "reason": "enemy row 25 in the command line is outside rows 9 to 24"}])"));
  EXPECT_EQ(report["total_bytes"], 20);
  EXPECT_EQ(report["capacity"], 20256);
  EXPECT_EQ(report["error_count"], 2);
  EXPECT_EQ(report["exportable"], false);

  // Here --json follows the file name, where the run above has it before; both orders must work.
  const CliRun fine = run({"check", pyramid("fine.json", "\"0\": []"), "--json"});
  EXPECT_EQ(fine.exit_code, 0) << fine.err;
  EXPECT_EQ(nlohmann::json::parse(fine.out)["exportable"], true);
}

TEST_F(CliExport, HelpAndUsage) {
  for (const char* command : {"script", "export", "check"}) {
    const CliRun r = run({command, "--help"});
    EXPECT_EQ(r.exit_code, 0) << command;
    EXPECT_TRUE(r.out.starts_with(std::string("Usage: brakmoor-cli ") + command)) << r.out;
  }
  const std::string file = pyramid("p.json", "\"0\": []");
  // A missing output option or input file is a usage error, kept apart by exit code 2 from the 1
  // of a command that ran and failed.
  EXPECT_EQ(run({"export", file, path("original.xex")}).exit_code, 2);  // no -o
  EXPECT_EQ(run({"script"}).exit_code, 2);

  const CliRun version = run({"--version"});
  EXPECT_EQ(version.exit_code, 0);
  // The match is exact, so a change of the version number has to be made here too.
  EXPECT_EQ(version.out, "brakmoor-cli 1.0\n");
}
