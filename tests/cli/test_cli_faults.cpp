// brakmoor-cli under faults: every command that writes a file reports a write
// that cannot happen (a folder that does not exist, a path that is a folder, a
// read-only folder, a full device, a device that fills up part-way) with exit
// 1, and leaves the file that was at the path byte for byte as it was. The same
// holds when the input is refused or the original game file cannot be read.

#include <grp.h>
#include <poll.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/file_io.hpp"
#include "tests/support/cli_runner.hpp"
#include "tests/support/temp_folder.hpp"

namespace fs = std::filesystem;
using brakmoor::read_whole_file;
using brakmoor::write_file_safely;
using brakmoor::test::CliRun;

namespace {

constexpr uid_t NOBODY = 65534;

// Reads both pipes to their ends, whichever has data first.
void drain(int out_fd, int err_fd, CliRun& run) {
  pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
  std::string* texts[2] = {&run.out, &run.err};
  int open_pipes = 2;
  char buffer[4096];
  while (open_pipes > 0 && ::poll(fds, 2, -1) > 0) {
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        texts[i]->append(buffer, static_cast<std::size_t>(n));
      } else {
        ::close(fds[i].fd);
        fds[i].fd = -1;
        --open_pipes;
      }
    }
  }
}

// Runs brakmoor-cli as support/cli_runner.hpp does, but forked here so that
// `before_exec` can drop privileges or set a limit in the child first, and
// with its output caught through pipes, which no file-size limit touches.
CliRun run_cli_in_child(const std::vector<std::string>& args, const std::function<void()>& before_exec = {}) {
  std::vector<std::string> argv_text = {BRAKMOOR_CLI};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argv_text) argv.push_back(a.data());
  argv.push_back(nullptr);

  int out_pipe[2], err_pipe[2];
  if (::pipe(out_pipe) != 0 || ::pipe(err_pipe) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::dup2(out_pipe[1], 1) < 0 || ::dup2(err_pipe[1], 2) < 0) ::_exit(125);
    for (int fd : {out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]}) ::close(fd);
    if (before_exec) before_exec();
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(out_pipe[1]);
  ::close(err_pipe[1]);
  CliRun run;
  drain(out_pipe[0], err_pipe[0], run);
  int status = 0;
  if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
  return run;
}

// In the child: become nobody, who may not write into a folder of root's
// with mode 0755. Exits 126 when the drop is not allowed.
void drop_to_nobody() {
  if (::setgroups(0, nullptr) != 0 || ::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0) ::_exit(126);
}

// In the child: a device that is full after 64 bytes. Writing past the limit
// fails with EFBIG instead of raising SIGXFSZ.
void fill_up_after_64_bytes() {
  ::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{64, 64};
  if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(126);
}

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
    write_file_safely(pyramid,
                          R"({"4": [{"type": "rect", "subtype": "wall", "x": 0, "y": 5, "w": 40, "h": 2},)"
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
      args.push_back(a == "{pyramid}" ? pyramid_file.string() : a == "{original}" ? original.string() : a);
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
  fs::permissions(folder, as_root ? fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec
                                  : fs::perms::owner_read | fs::perms::owner_exec);
  std::function<void()> hook;
  if (as_root) hook = drop_to_nobody;
  CliRun run = run_cli_in_child(args_for(out), hook);
  if (run.exit_code == 126) GTEST_SKIP() << "cannot drop root privileges here";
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
  if (run.exit_code == 126) GTEST_SKIP() << "cannot limit the file size here";
  expect_failure(run);
  EXPECT_NE(run.err.find("File too large"), std::string::npos) << run.err;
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
  write_file_safely(refused, R"({"4": [{"type": "rect", "subtype": "wall", "x": 0, "y": 5, "w": 40}]})");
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
    return run_cli_in_child({"export", pyramid.string(), original_file.string(), "-o", out.string()},
                            before_exec);
  }
  void expect_refused(const CliRun& run, const std::string& message_part) {
    expect_failure(run);
    EXPECT_NE(run.err.find(message_part), std::string::npos) << run.err;
    EXPECT_EQ(read_whole_file(out), EARLIER);
  }

  fs::path out;
};

TEST_F(CliExportFaults, UnreadableOriginalWritesNothing) {
  expect_refused(export_from(dir / "missing.xex"), "missing.xex: cannot open");
  fs::create_directory(dir / "folder.xex");
  expect_refused(export_from(dir / "folder.xex"), "folder.xex");

  // A file its owner alone may read, read by another user.
  fs::permissions(original, fs::perms::owner_read | fs::perms::owner_write);
  if (::geteuid() == 0) {
    CliRun run = export_from(original, drop_to_nobody);
    if (run.exit_code == 126) GTEST_SKIP() << "cannot drop root privileges here";
    expect_refused(run, "Permission denied");
  } else {
    fs::permissions(original, fs::perms::none);
    expect_refused(export_from(original), "Permission denied");
  }
}
