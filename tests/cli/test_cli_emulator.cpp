// The proof in a real emulator: game files exported onto a stand-in for the
// game, built with cc65, run in atari800, which write back through the
// emulator's H: device what the game reads its rooms from once its loader
// is done. That must be the export's own segments, byte for byte; then each
// game file imports back and exports to itself.
//
// Needs atari800 and cl65 (scripts/setup.sh emulator); where either is
// missing the test reports itself skipped.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "export/game_rooms.hpp"
#include "export/load_file.hpp"
#include "model/file_io.hpp"
#include "model/pyramid_file.hpp"
#include "tests/support/cli_runner.hpp"
#include "tests/support/random_pyramid.hpp"
#include "tests/support/temp_folder.hpp"

namespace brakmoor {
namespace {

namespace fs = std::filesystem;
using std::chrono::steady_clock;

// The program of that name on the PATH, or nothing.
std::optional<fs::path> on_path(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "";
  for (std::size_t at = 0; at <= folders.size();) {
    const std::size_t end = std::min(folders.find(':', at), folders.size());
    const fs::path candidate = fs::path(folders.substr(at, end - at)) / name;
    if (end > at && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    at = end + 1;
  }
  return std::nullopt;
}

// Starts a program in `folder` with its output in `log`, and the variables
// given set; its process id.
pid_t start(const std::vector<std::string>& args, const fs::path& folder, const fs::path& log,
            const std::vector<std::pair<std::string, std::string>>& variables = {}) {
  std::vector<std::string> text = args;
  std::vector<char*> argv;
  for (std::string& a : text) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int in = ::open("/dev/null", O_RDONLY);
    if (out < 0 || in < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(out, 2) < 0)
      ::_exit(125);
    if (::chdir(folder.c_str()) != 0) ::_exit(125);
    for (const auto& [name, value] : variables) ::setenv(name.c_str(), value.c_str(), 1);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  return pid;
}

// Ends the process (SIGTERM, then SIGKILL after a second) and waits for it.
void end_process(pid_t pid) {
  ::kill(pid, SIGTERM);
  for (int i = 0; i < 100; ++i) {
    if (::waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
}

// Runs a program to its end, for at most a minute; its exit code.
int run(const std::vector<std::string>& args, const fs::path& folder, const fs::path& log) {
  const pid_t pid = start(args, folder, log);
  const auto deadline = steady_clock::now() + std::chrono::seconds(60);
  int status = 0;
  while (::waitpid(pid, &status, WNOHANG) != pid) {
    if (steady_clock::now() > deadline) {
      end_process(pid);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class Emulator : public test::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    atari800_ = on_path("atari800");
    cl65_ = on_path("cl65");
    if (!atari800_ || !cl65_)
      GTEST_SKIP() << "atari800 or cl65 is not installed (scripts/setup.sh emulator installs both)";
    // Compiled in the test's folder, where cl65 leaves its object file. The
    // stand-in loads high, so that nothing of it lies where the rooms load.
    fs::copy_file(BRAKMOOR_TEST_DATA "/emulator/stand_in_game.c", path("stand_in_game.c"));
    ASSERT_EQ(run({cl65_->string(), "-t", "atari", "--start-addr", "0x9000", "-O", "-o",
                   path("stand-in.xex"), path("stand_in_game.c")},
                  folder_, path("cl65.log")),
              0)
        << read_whole_file(path("cl65.log"));
  }

  // Runs the game file in atari800 until the stand-in has written what it
  // read; the folder it wrote to.
  fs::path play(const std::string& game, const std::string& name) {
    const fs::path drive = folder_ / (name + "-h");
    fs::create_directories(drive);
    write_file_safely(path("atari800.cfg"),
                      "");  // its own configuration, so none is written in the home folder
    const pid_t emulator = start({atari800_->string(), "-config", path("atari800.cfg"), "-nosound",
                                  "-turbo", "-H1", drive.string(), "-hreadwrite", "-run", game},
                                 folder_, path(name + "-atari800.log"),
                                 {{"SDL_VIDEODRIVER", "dummy"}, {"HOME", folder_.string()}});
    const auto deadline = steady_clock::now() + std::chrono::seconds(30);
    while (!fs::exists(drive / "DONE") && !fs::exists(drive / "FAILED") &&
           steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    end_process(emulator);  // it never ends by itself
    return drive;
  }

  test::CliRun cli(const std::vector<std::string>& args) { return test::run_cli(args, folder_); }

  std::optional<fs::path> atari800_, cl65_;
};

// Every kind of object, a copy and a mirrored copy, level markers and
// triangles larger than the game's 15, which the export splits.
Pyramid copies_and_big_triangles() {
  Pyramid pyramid = Pyramid::fresh();
  pyramid.set_room(
      0, {RoomObject::dragged("rect", "wall", 0, 0, 40, 25),
          RoomObject::triangle("empty", 20, 0, "dl", 25),
          RoomObject::triangle("empty", 21, 0, "dr", 25),
          RoomObject::dragged("ladder", "ladder", 19, 5, 3, 20), RoomObject::special("level", 3),
          RoomObject::placed("enemy", "enemy_spider", 22, 20)});
  pyramid.set_room(
      1, {RoomObject::special("copy_m", 0), RoomObject::triangle("wall", 39, 24, "ul", 16),
          RoomObject::placed("door", "door_red", 5, 10),
          RoomObject::placed("item", "item_torch", 30, 20)});
  pyramid.set_room(
      100, {RoomObject::special("copy", 1), RoomObject::dragged("rect", "fire", 2, 22, 36, 3)});
  return pyramid;
}

TEST_F(Emulator, TheGameReadsTheExportedRoomsAndTheyImportBack) {
  std::mt19937 rng(800);
  const std::vector<std::pair<std::string, Pyramid>> pyramids = {
      {"empty", Pyramid::fresh()},
      {"showcase", load_pyramid_file(BRAKMOOR_TEST_DATA "/../../examples/showcase.json")},
      {"copies", copies_and_big_triangles()},
      {"random", test::random_tool_pyramid(rng)},
  };
  for (const auto& [name, pyramid] : pyramids) {
    SCOPED_TRACE(name);
    const std::string game = path(name + ".xex");
    save_pyramid_file(path(name + ".json"), pyramid);
    const test::CliRun exported =
        cli({"export", path(name + ".json"), path("stand-in.xex"), "-o", game});
    ASSERT_EQ(exported.exit_code, 0) << exported.err;

    const fs::path drive = play(game, name);
    ASSERT_TRUE(fs::exists(drive / "DONE"))
        << "the stand-in did not finish: " << read_whole_file(path(name + "-atari800.log"));
    // What the game reads at $8F20 and from its rooms' addresses is what the
    // export appended: the table segment, then the room data segment (none
    // when every room is empty).
    const std::string bytes = read_whole_file(game);
    const LoadFile file =
        read_load_file({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    const bool empty = name == "empty";
    ASSERT_GE(file.segments.size(), empty ? 1u : 2u);
    const LoadSegment& table = file.segments[file.segments.size() - (empty ? 1 : 2)];
    EXPECT_EQ(table.start, ROOM_TABLE_ADDRESS);
    EXPECT_EQ(read_whole_file(drive / "TABLE.BIN"), bytes.substr(table.data_offset, table.size()));
    const std::string rooms =
        empty ? std::string() : bytes.substr(file.segments.back().data_offset);
    EXPECT_EQ(read_whole_file(drive / "ROOMS.BIN"), rooms);

    // The game file reads back into rooms that export to the same file.
    const test::CliRun imported = cli({"import", game, "-o", path(name + "-back.json")});
    ASSERT_EQ(imported.exit_code, 0) << imported.err;
    const test::CliRun again =
        cli({"export", path(name + "-back.json"), game, "-o", path(name + "-again.xex")});
    ASSERT_EQ(again.exit_code, 0) << again.err;
    EXPECT_EQ(read_whole_file(path(name + "-again.xex")), bytes);
  }
}

}  // namespace
}  // namespace brakmoor
