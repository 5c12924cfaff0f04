// brakmoor-cli grid, render, map and tiles, run as a user would: without a
// display and without any Qt setting in the environment.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "model/file_io.hpp"
#include "tests/support/cli_runner.hpp"
#include "tests/support/temp_folder.hpp"

namespace fs = std::filesystem;

namespace {

// Joined to an absolute or relative data path at build time; the expected cells in the grid tests
// below depend on the rooms in this file.
const std::string kRooms = std::string(BRAKMOOR_TEST_DATA) + "/render/rooms.json";

using Outcome = brakmoor::test::CliRun;

// Runs the tool through the shared helper and turns its grid output into cells. Tests address a
// cell as rows[row][column], both from 0, which is the reverse of the column-first order used for
// cells in the canvas tools.
class CliPictures : public brakmoor::test::TempFolderTest {
 protected:
  Outcome run(const std::vector<std::string>& args) const {
    return brakmoor::test::run_cli(args, folder_);
  }

  // The grid printed for a room, as rows of tokens.
  std::vector<std::vector<std::string>> grid(const std::string& room,
                                             const std::string& level = "1") const {
    const Outcome r = run({"grid", kRooms, room, "--level", level});
    // A fatal assertion cannot be used here, since the function returns a value. After a failed
    // run the result may hold no rows, so callers check for 25 rows before they index into it.
    EXPECT_EQ(r.exit_code, 0) << r.err;
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
      std::vector<std::string> tokens;
      std::istringstream words(line);
      // Splitting at any white space hides the exact spacing, which is why the next test looks at
      // the raw lines instead.
      for (std::string token; words >> token;) tokens.push_back(token);
      rows.push_back(tokens);
    }
    return rows;
  }
};

TEST_F(CliPictures, GridPrintsTwentyFiveLinesOfFortyKeys) {
  const Outcome r = run({"grid", kRooms, "0"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  std::istringstream lines(r.out);
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    EXPECT_EQ(line.find("  "), std::string::npos);
    EXPECT_NE(line.front(), ' ');
    EXPECT_NE(line.back(), ' ');
    // With no double space and none at either end, 39 spaces mean exactly 40 keys.
    EXPECT_EQ(std::count(line.begin(), line.end(), ' '), 39);
  }
  EXPECT_EQ(count, 25);
  // getline counts 25 lines whether or not the last one is terminated, so the final newline needs
  // its own check.
  EXPECT_EQ(r.out.back(), '\n');
  // Two keys of 11 characters, each with its space, make the 24 characters compared.
  EXPECT_EQ(r.out.substr(0, 24), "frame_v_0_0 frame_h_0_0 ");
}

TEST_F(CliPictures, GridShowsTheRoomOverTheDefaultScreen) {
  const auto level1 = grid("0");
  ASSERT_EQ(level1.size(), 25u);
  EXPECT_EQ(level1[1][1], ".");  // inside the frame nothing is drawn
  EXPECT_EQ(level1[4][1], "bricks_0_0");
  // The numbers at the end of a key depend on the place within the object: the same rope shows
  // rope_0_0 in row 6 and rope_1_0 in row 9.
  EXPECT_EQ(level1[6][19], "rope_0_0");
  EXPECT_EQ(level1[9][19], "rope_1_0");
  EXPECT_EQ(level1[13][16], "ladder_0_0");
  EXPECT_EQ(level1[18][5], "treadmill_left_0_1");
  EXPECT_EQ(level1[21][2], "fire_0_0");
  EXPECT_EQ(level1[18][36], "wall_0_0");  // above the door
  EXPECT_EQ(level1[19][36], "door_red_0_0");
  // "empty_0_0" is a tile that is drawn, unlike ".", which marks a cell where nothing is.
  EXPECT_EQ(level1[20][22], "empty_0_0");  // the snake waits for level 2
  EXPECT_EQ(grid("0", "2")[20][22], "enemy_snake_0_0");
}

TEST_F(CliPictures, GridOfAMirroredCopyLeavesOutMovables) {
  const auto rows = grid("1", "4");
  ASSERT_EQ(rows.size(), 25u);
  // Mirroring takes an object of width w at column c to 40 - c - w, so a rope one cell wide moves
  // from column 19 to 20.
  EXPECT_EQ(rows[6][20], "rope_0_0");  // 40 - 19 - 1
  for (const auto& row : rows)
    for (const auto& token : row) {
      // Enemies, items and doors are recognised by the prefix of their keys, and no cell of the
      // whole grid may carry one.
      EXPECT_FALSE(token.starts_with("enemy_") || token.starts_with("item_") ||
                   token.starts_with("door_"))
          << token;
    }
}

TEST_F(CliPictures, GridOfRoom100AndOfAnAbsentRoom) {
  const auto room100 = grid("100");
  ASSERT_EQ(room100.size(), 25u);
  EXPECT_EQ(room100[0][11], "frame_v_0_0");
  EXPECT_EQ(room100[0][12], ".");
  // A vector of 40 equal tokens checks the width of the row along with its content.
  EXPECT_EQ(room100[4], std::vector<std::string>(40, "."));
  EXPECT_EQ(room100[5][0], "wall_0_0");
  // A room that the pyramid file does not hold is no error: grid() expects exit code 0 here as
  // well, and the picture is 25 full rows.
  const auto absent = grid("42");
  ASSERT_EQ(absent.size(), 25u);
  EXPECT_EQ(absent[4][0], "wall_0_0");
  for (int row = 5; row < 25; ++row)
    EXPECT_EQ(absent[row], std::vector<std::string>(40, ".")) << row;
}

TEST_F(CliPictures, PicturesAreWrittenWithoutADisplay) {
  const std::string png_signature = "\x89PNG\r\n\x1a\n";
  // Each list ends in "-o", so the loop can append the output path as its value. The file is named
  // after the command, which keeps the three pictures apart.
  for (const auto& args :
       std::vector<std::vector<std::string>>{{"render", kRooms, "0", "--tile", "8", "-o"},
                                             {"map", kRooms, "--tile", "2", "-o"},
                                             {"tiles", "--tile", "8", "-o"}}) {
    const fs::path out = folder_ / (args[0] + ".png");
    std::vector<std::string> full = args;
    full.push_back(out.string());
    const Outcome r = run(full);
    EXPECT_EQ(r.exit_code, 0) << args[0] << ": " << r.err;
    EXPECT_EQ(r.err, "") << args[0];
    ASSERT_TRUE(fs::exists(out)) << args[0];
    // The eight signature bytes show that a PNG was begun; the picture's content is not compared.
    EXPECT_EQ(brakmoor::read_whole_file(out).substr(0, 8), png_signature) << args[0];
  }
}

// A path as one word of a shell command line.
std::string shell_quoted(const std::string& text) {
  // Within single quotes the shell takes each character literally except the single quote itself.
  // That one closes the quotes, adds an escaped quote and opens them again: a'b becomes 'a'\''b'.
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// A build machine runs the tool with no GUI library installed: it loads none,
// neither for its text commands nor for its pictures. The tool is linked
// statically and then loads no library at all; a sanitizer build is dynamic.
TEST_F(CliPictures, TheToolLoadsNoGuiLibrary) {
  const fs::path listing = folder_ / "ldd.txt";
  // The redirection of stderr has to follow that of stdout to end up in the same file. It is
  // needed because ldd may report a static binary there.
  const std::string command =
      "ldd " + shell_quoted(BRAKMOOR_CLI) + " >" + shell_quoted(listing.string()) + " 2>&1";
  const int status = std::system(command.c_str());
  const std::string libraries = brakmoor::read_whole_file(listing);
  const bool is_static = libraries.find("statically linked") != std::string::npos ||
                         libraries.find("not a dynamic executable") != std::string::npos;
  // This proves that ldd really looked at the tool. Without it, a failed ldd would leave a listing
  // with no GUI library in it and the loop below would pass. The exit status counts only for a
  // dynamic binary, since ldd may fail on a static one.
  ASSERT_TRUE(is_static || (status == 0 && libraries.find("libc.so") != std::string::npos))
      << libraries;
  for (const char* gui : {"libQt", "libX11", "libxcb", "libGL", "libEGL", "libwayland",
                          "libfontconfig", "libfreetype", "libglib", "libicu"})
    EXPECT_EQ(libraries.find(gui), std::string::npos) << gui << " in\n" << libraries;
}

TEST_F(CliPictures, UsageErrorsExitWithTwo) {
  const std::string out = (folder_ / "x.png").string();
  // The lists cover absent arguments, values out of range (level 0 and 5, tile 0), words that are
  // no numbers, an option or argument the command does not take, and an option without its value.
  for (const auto& args :
       std::vector<std::vector<std::string>>{{"grid", kRooms},
                                             {"grid", kRooms, "zero"},
                                             {"grid", kRooms, "0", "--level", "5"},
                                             {"grid", kRooms, "0", "--tile", "4"},
                                             {"render", kRooms, "0"},
                                             {"render", kRooms, "0", "--tile", "0", "-o", out},
                                             {"map", kRooms, "--level", "0", "-o", out},
                                             {"map", kRooms, "3", "-o", out},
                                             {"tiles", "--tile", "x", "-o", out},
                                             {"tiles", "-o"}}) {
    const Outcome r = run(args);
    EXPECT_EQ(r.exit_code, 2) << args[0] << " " << args.back();
    EXPECT_NE(r.err, "");
    EXPECT_EQ(r.out, "");
  }
  // Checked once after the loop, as the cases that name an output share this path.
  EXPECT_FALSE(fs::exists(out));
}

TEST_F(CliPictures, AMissingPyramidFileFailsWithOne) {
  const std::string missing = (folder_ / "missing.json").string();
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"grid", missing, "0"}, {"render", missing, "0", "-o", (folder_ / "r.png").string()}}) {
    const Outcome r = run(args);
    // The command line is valid here and only the file cannot be read, hence 1 and not 2. The
    // message must name the path.
    EXPECT_EQ(r.exit_code, 1) << args[0];
    EXPECT_NE(r.err.find(missing), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
  EXPECT_FALSE(fs::exists(folder_ / "r.png"));
}

}  // namespace
