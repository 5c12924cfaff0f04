// brakmoor-cli under faults: every command that writes a file reports a write
// that cannot happen (a folder that does not exist, a path that is a folder, a
// read-only file or folder, a full device, a device that fills up part-way, a
// process killed half-way) with exit 1, and leaves the file that was at the
// path byte for byte as it was; it writes what the user may write, keeping
// links, owner and name. The same holds when the input is refused or the
// original game file cannot be used. Inputs that never end or never come
// (/dev/zero, a FIFO) are refused at once.
//
// The tests that run the tool as user nobody run a copy that every user can
// reach (see reachable_cli), so they pass from a clone in any folder.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/file_io.hpp"
#include "tests/support/child_process.hpp"
#include "tests/support/cli_runner.hpp"
#include "tests/support/temp_folder.hpp"

namespace fs = std::filesystem;
using brakmoor::read_whole_file;
using brakmoor::write_file_safely;
using brakmoor::test::CliOptions;
using brakmoor::test::CliRun;
using brakmoor::test::NOBODY;
using brakmoor::test::NOGROUP;
using brakmoor::test::SETUP_REFUSED;

namespace {

CliRun run_cli_in_child(const std::vector<std::string>& args,
                        const std::function<void()>& before_exec = {}) {
  return brakmoor::test::run_cli_in_child(args, CliOptions{.before_exec = before_exec});
}

// In the child: a device that is full after 64 bytes.
void fill_up_after_64_bytes() { brakmoor::test::limit_file_size_to_64_bytes(false); }

// One command that writes a file: its arguments before "-o".
struct Writer {
  std::string name;
  std::vector<std::string> args;  // "{pyramid}" and "{original}" stand for the inputs
};

std::ostream& operator<<(std::ostream& os, const Writer& w) { return os << w.name; }

const std::vector<Writer>& writers() {
  static const std::vector<Writer> list = {
      {"format", {"format", "{pyramid}"}},
      {"export", {"export", "{pyramid}", "{original}"}},
      {"render", {"render", "{pyramid}", "4", "--tile", "2"}},
      {"map", {"map", "{pyramid}", "--tile", "2"}},
      {"tiles", {"tiles", "--tile", "2"}},
  };
  return list;
}

// The writers that read a pyramid file.
std::vector<Writer> pyramid_readers() {
  std::vector<Writer> list;
  for (const Writer& w : writers())
    if (std::find(w.args.begin(), w.args.end(), "{pyramid}") != w.args.end()) list.push_back(w);
  return list;
}

constexpr const char* EARLIER = "earlier work, not to be lost\n";

// A folder every user may enter and read, with the two inputs; only its
// owner may write into it.
class FaultFolder : public brakmoor::test::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    dir = folder_;
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    pyramid = dir / "pyramid.json";
    write_file_safely(
        pyramid, R"({"4": [{"type": "rect", "subtype": "wall", "x": 0, "y": 5, "w": 40, "h": 2},)"
                 R"( {"type": "enemy", "subtype": "enemy_skull", "x": 16, "y": 15}]})");
    original = dir / "original.xex";
    write_file_safely(original, std::string("\xFF\xFF\x00\x20\x01\x20\xA9\x00", 8));
  }

  void expect_failure(const CliRun& run) const {
    EXPECT_EQ(run.exit_code, 1) << run.err;
    EXPECT_TRUE(run.err.starts_with("brakmoor-cli: ")) << run.err;
    EXPECT_EQ(run.out, "");
  }
  static std::size_t entries(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
  }

  fs::path dir, pyramid, original;
};

class CliFaults : public FaultFolder, public ::testing::WithParamInterface<Writer> {
 protected:
  // The writer's arguments with the inputs filled in, then "-o" and `out`.
  std::vector<std::string> args_for(const fs::path& out, const fs::path& pyramid_file) const {
    std::vector<std::string> args;
    for (const std::string& a : GetParam().args)
      args.push_back(a == "{pyramid}"    ? pyramid_file.string()
                     : a == "{original}" ? original.string()
                                         : a);
    args.push_back("-o");
    args.push_back(out.string());
    return args;
  }
  std::vector<std::string> args_for(const fs::path& out) const { return args_for(out, pyramid); }
};

}  // namespace

TEST_P(CliFaults, WritesWhenNothingIsWrong) {
  // The baseline for every case below: the same command succeeds here.
  fs::path out = dir / "out.bin";
  write_file_safely(out, EARLIER);
  CliRun run = run_cli_in_child(args_for(out));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(read_whole_file(out), EARLIER);
}

TEST_P(CliFaults, FolderThatDoesNotExist) {
  CliRun run = run_cli_in_child(args_for(dir / "missing" / "out.bin"));
  expect_failure(run);
  EXPECT_NE(run.err.find("No such file or directory"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(dir / "missing"));
}

TEST_P(CliFaults, PathThatIsAFolder) {
  fs::path folder = dir / "folder";
  fs::create_directory(folder);
  write_file_safely(folder / "inside.txt", EARLIER);
  CliRun run = run_cli_in_child(args_for(folder));
  expect_failure(run);
  EXPECT_NE(run.err.find("Is a directory"), std::string::npos) << run.err;
  ASSERT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(entries(folder), 1u);
  EXPECT_EQ(read_whole_file(folder / "inside.txt"), EARLIER);
}

TEST_P(CliFaults, ReadOnlyFolderKeepsTheEarlierFile) {
  fs::path folder = dir / "read-only";
  fs::create_directory(folder);
  fs::path out = folder / "out.bin";
  write_file_safely(out, EARLIER);
  fs::permissions(out, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                           fs::perms::others_read);
  // Root ignores folder permissions: the tool then runs as nobody, for whom
  // root's folder with mode 0755 is read-only.
  const bool as_root = ::geteuid() == 0;
  fs::permissions(folder, as_root ? fs::perms::owner_all | fs::perms::group_read |
                                        fs::perms::group_exec | fs::perms::others_read |
                                        fs::perms::others_exec
                                  : fs::perms::owner_read | fs::perms::owner_exec);
  CliRun run = run_cli_in_child(args_for(out), brakmoor::test::become_ordinary_user);
  if (run.exit_code == SETUP_REFUSED) GTEST_SKIP() << "cannot drop root privileges here";
  expect_failure(run);
  EXPECT_NE(run.err.find("Permission denied"), std::string::npos) << run.err;
  EXPECT_EQ(read_whole_file(out), EARLIER);
  EXPECT_EQ(entries(folder), 1u);  // no temporary file left behind
}

TEST_P(CliFaults, FullDevice) {
  if (!fs::is_character_file("/dev/full")) GTEST_SKIP() << "no /dev/full";
  CliRun run = run_cli_in_child(args_for("/dev/full"));
  expect_failure(run);
  EXPECT_NE(run.err.find("No space left on device"), std::string::npos) << run.err;
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_P(CliFaults, DeviceFillingUpPartWayKeepsTheEarlierFile) {
  fs::path out = dir / "out.bin";
  write_file_safely(out, EARLIER);
  CliRun run = run_cli_in_child(args_for(out), fill_up_after_64_bytes);
  if (run.exit_code == SETUP_REFUSED) GTEST_SKIP() << "cannot limit the file size here";
  expect_failure(run);
  EXPECT_NE(run.err.find("File too large"), std::string::npos) << run.err;
  EXPECT_EQ(read_whole_file(out), EARLIER);
  EXPECT_EQ(entries(dir), 3u);  // pyramid, original, out: no temporary file left behind
}

TEST_P(CliFaults, ReadOnlyFileIsRefusedAndKept) {
  // In a folder the user may change, only the file's mode stops the write.
  fs::path folder = dir / "mine";
  fs::create_directory(folder);
  fs::path out = folder / "ro.bin";
  write_file_safely(out, EARLIER);
  fs::permissions(out, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(folder.c_str(), NOBODY, NOGROUP), 0);
    ASSERT_EQ(::chown(out.c_str(), NOBODY, NOGROUP), 0);
  }
  CliRun run = run_cli_in_child(args_for(out), brakmoor::test::become_ordinary_user);
  if (run.exit_code == SETUP_REFUSED) GTEST_SKIP() << "cannot drop root privileges here";
  expect_failure(run);
  EXPECT_NE(run.err.find("Permission denied"), std::string::npos) << run.err;
  EXPECT_EQ(read_whole_file(out), EARLIER);
  EXPECT_EQ(entries(folder), 1u);
}

TEST_P(CliFaults, WritableFileInAFolderTheUserMayNotChange) {
  // Root's folder of mode 0755 holds a file of nobody's; nobody writes it in place.
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the file to another user";
  fs::path out = dir / "theirs.bin";
  write_file_safely(out, EARLIER);
  ASSERT_EQ(::chown(out.c_str(), NOBODY, NOGROUP), 0);
  CliRun run = run_cli_in_child(args_for(out), brakmoor::test::drop_to_nobody);
  if (run.exit_code == SETUP_REFUSED) GTEST_SKIP() << "cannot drop root privileges here";
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(read_whole_file(out), EARLIER);
  EXPECT_EQ(entries(dir), 3u);
  struct stat st {};
  ASSERT_EQ(::stat(out.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, NOBODY);
}

TEST_P(CliFaults, KeepsLinksOwnerAndLongNames) {
  // A dangling symbolic link gets its file and stays a link.
  fs::create_symlink("made-by-link.bin", dir / "link.bin");
  CliRun run = run_cli_in_child(args_for(dir / "link.bin"));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(fs::is_symlink(dir / "link.bin"));
  EXPECT_TRUE(fs::is_regular_file(dir / "made-by-link.bin"));

  // A hard-linked file stays one file with two names.
  fs::path out = dir / "out.bin";
  write_file_safely(out, EARLIER);
  fs::create_hard_link(out, dir / "other-name.bin");
  run = run_cli_in_child(args_for(out));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(read_whole_file(dir / "other-name.bin"), read_whole_file(out));
  EXPECT_NE(read_whole_file(out), EARLIER);

  // Root writing another user's file leaves it theirs.
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(out.c_str(), NOBODY, NOGROUP), 0);
    fs::remove(dir / "other-name.bin");
    run = run_cli_in_child(args_for(out));
    EXPECT_EQ(run.exit_code, 0) << run.err;
    struct stat st {};
    ASSERT_EQ(::stat(out.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, NOBODY);
    EXPECT_EQ(st.st_gid, NOGROUP);
  }

  // The longest name the file system allows.
  const fs::path longest = dir / std::string(255, 'n');
  run = run_cli_in_child(args_for(longest));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(fs::is_regular_file(longest));
}

TEST_P(CliFaults, KilledHalfWayLeavesNothingBehind) {
  fs::path out = dir / "out.bin";
  write_file_safely(out, EARLIER);
  CliRun run =
      run_cli_in_child(args_for(out), [] { brakmoor::test::limit_file_size_to_64_bytes(true); });
  if (run.exit_code == SETUP_REFUSED) GTEST_SKIP() << "cannot limit the file size here";
  EXPECT_EQ(run.signal, SIGXFSZ) << run.err;
  EXPECT_EQ(read_whole_file(out), EARLIER);
  EXPECT_EQ(entries(dir), 3u);  // pyramid, original, out: no temporary file left behind
}

INSTANTIATE_TEST_SUITE_P(Writers, CliFaults, ::testing::ValuesIn(writers()),
                         [](const auto& writer) { return writer.param.name; });

// The writers that read a pyramid file, given one the load refuses.
using CliRefusedPyramid = CliFaults;

TEST_P(CliRefusedPyramid, KeepsTheEarlierFile) {
  fs::path out = dir / "out.bin";
  write_file_safely(out, EARLIER);
  fs::path refused = dir / "refused.json";
  write_file_safely(refused,
                    R"({"4": [{"type": "rect", "subtype": "wall", "x": 0, "y": 5, "w": 40}]})");
  CliRun run = run_cli_in_child(args_for(out, refused));
  expect_failure(run);
  EXPECT_NE(run.err.find("room 4, object 1"), std::string::npos) << run.err;
  EXPECT_EQ(read_whole_file(out), EARLIER);
}

INSTANTIATE_TEST_SUITE_P(PyramidReaders, CliRefusedPyramid, ::testing::ValuesIn(pyramid_readers()),
                         [](const auto& writer) { return writer.param.name; });

// An original game file that cannot be read: exit 1, no output, and the
// file at the output path as it was.
class CliExportFaults : public FaultFolder {
 protected:
  void SetUp() override {
    FaultFolder::SetUp();
    out = dir / "out.xex";
    write_file_safely(out, EARLIER);
  }
  CliRun export_from(const fs::path& original_file, const std::function<void()>& before_exec = {}) {
    return run_cli_in_child(
        {"export", pyramid.string(), original_file.string(), "-o", out.string()}, before_exec);
  }
  void expect_refused(const CliRun& run, const std::string& message_part) {
    expect_failure(run);
    EXPECT_NE(run.err.find(message_part), std::string::npos) << run.err;
    EXPECT_EQ(read_whole_file(out), EARLIER);
  }

  fs::path out;
};

TEST_F(CliExportFaults, UnreadableOriginalWritesNothing) {
  expect_refused(export_from(dir / "missing.xex"),
                 "cannot open '" + (dir / "missing.xex").string() + "'");
  fs::create_directory(dir / "folder.xex");
  expect_refused(export_from(dir / "folder.xex"), "folder.xex");

  // A file its owner alone may read, read by another user.
  fs::permissions(original, fs::perms::owner_read | fs::perms::owner_write);
  if (::geteuid() == 0) {
    CliRun run = export_from(original, brakmoor::test::drop_to_nobody);
    if (run.exit_code == SETUP_REFUSED) GTEST_SKIP() << "cannot drop root privileges here";
    expect_refused(run, "Permission denied");
  } else {
    fs::permissions(original, fs::perms::none);
    expect_refused(export_from(original), "Permission denied");
  }
}

TEST_F(CliExportFaults, OriginalThatIsNoBinaryLoadFileWritesNothing) {
  for (const std::string& bytes :
       {std::string(), std::string("hello"), std::string("\x20\x8F\xED\x8F", 4)}) {
    write_file_safely(dir / "odd.xex", bytes);
    expect_refused(export_from(dir / "odd.xex"), "not an Atari binary load file");
  }
}

TEST_F(CliExportFaults, NeverWritesOverTheOriginal) {
  const std::string game = read_whole_file(original);
  fs::create_hard_link(original, dir / "hard.xex");
  fs::create_symlink("original.xex", dir / "soft.xex");
  for (const char* name : {"original.xex", "hard.xex", "soft.xex"}) {
    const CliRun run = run_cli_in_child(
        {"export", pyramid.string(), original.string(), "-o", (dir / name).string()});
    expect_failure(run);
    EXPECT_NE(run.err.find("it is the original game file"), std::string::npos) << run.err;
    EXPECT_EQ(read_whole_file(original), game);
  }
  // Nor through standard output appending to it.
  CliRun run = brakmoor::test::run_cli_in_child(
      {"export", pyramid.string(), original.string(), "-o", "-"}, CliOptions{.before_exec = [&] {
        const int fd = ::open(original.c_str(), O_WRONLY | O_APPEND);
        if (fd < 0 || ::dup2(fd, 1) < 0) ::_exit(125);
      }});
  EXPECT_EQ(run.exit_code, 1) << run.err;
  EXPECT_EQ(read_whole_file(original), game);
}

// Inputs that never end or never come are refused at once, for the pyramid
// file of every command that reads one and for the original game file.
TEST_F(FaultFolder, EndlessAndBlockingInputsAreRefused) {
  const fs::path fifo = dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  // Memory is capped, so that a tool that reads without end fails instead of
  // taking the machine's memory; not under AddressSanitizer, whose shadow
  // memory alone takes more address space than any cap.
  const auto cap_memory = [] {
#ifndef __SANITIZE_ADDRESS__
    const rlimit limit{std::size_t{1} << 31, std::size_t{1} << 31};
    ::setrlimit(RLIMIT_AS, &limit);
#endif
  };
  for (const std::string& input : std::vector<std::string>{"/dev/zero", fifo.string()}) {
    const std::vector<std::vector<std::string>> commands = {
        {"check", input},
        {"script", input},
        {"format", input, "-o", (dir / "out.json").string()},
        {"grid", input, "0"},
        {"export", pyramid.string(), input, "-o", (dir / "out.xex").string()},
    };
    for (const auto& args : commands) {
      SCOPED_TRACE(args[0] + " " + input);
      const CliRun run = brakmoor::test::run_cli_in_child(
          args, CliOptions{.before_exec = cap_memory, .timeout_seconds = 20});
      EXPECT_FALSE(run.timed_out);
      expect_failure(run);
      EXPECT_NE(run.err.find("only regular files are read"), std::string::npos) << run.err;
    }
  }
  EXPECT_EQ(entries(dir), 3u);
}
