#pragma once
// Runs the real brakmoor-cli binary as a user would: without a display and
// without any Qt setting in the environment, in a forked child, so that a
// test can set up the child first (another user, a limit on file sizes,
// standard input from a file, another working folder).

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

namespace brakmoor::test {

struct CliRun {
  int exit_code = -1;  // -1 when a signal ended the tool
  int signal = 0;
  bool timed_out = false;
  std::string out, err;
};

struct CliOptions {
  std::function<void()> before_exec = {};  // runs in the child, before the tool starts
  std::string standard_input = {};         // a file for standard input; /dev/null when empty
  std::string working_folder = {};         // the child's folder; the test's own when empty
  int timeout_seconds = 60;  // then the tool is killed: a hang fails its test, not the suite
};

// The tool at a path every user can reach. The build folder may lie where
// other users cannot enter (a clone in root's home or in a `mktemp -d`
// folder), and the tests that run the tool as user nobody need it anyway: it
// is linked, or copied, once per test process into a folder of mode 0755 in
// the system's temporary folder, which is removed when the process ends.
inline const std::string& reachable_cli() {
  struct Copy {
    std::filesystem::path folder, tool;
    Copy() {
      namespace fs = std::filesystem;
      folder = fs::temp_directory_path() / ("brakmoor-cli-" + std::to_string(::getpid()));
      fs::remove_all(folder);
      fs::create_directory(folder);
      fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
      tool = folder / "brakmoor-cli";
      std::error_code ec;
      fs::create_hard_link(BRAKMOOR_CLI, tool, ec);
      if (ec) fs::copy_file(BRAKMOOR_CLI, tool);
    }
    ~Copy() {
      std::error_code ec;
      std::filesystem::remove_all(folder, ec);
    }
  };
  static const Copy copy;
  static const std::string path = copy.tool.string();
  return path;
}

namespace detail {

// Reads both pipes to their ends, whichever has data first; false when the
// deadline comes first.
inline bool drain(int out_fd, int err_fd, CliRun& run,
                  std::chrono::steady_clock::time_point deadline) {
  pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
  std::string* texts[2] = {&run.out, &run.err};
  int open_pipes = 2;
  char buffer[65536];
  while (open_pipes > 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    if (::poll(fds, 2, static_cast<int>(left.count())) < 0) return false;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        texts[i]->append(buffer, static_cast<std::size_t>(n));
      } else {
        fds[i].fd = -1;  // poll passes over it; the caller closes it
        --open_pipes;
      }
    }
  }
  return true;
}

}  // namespace detail

inline CliRun run_cli_in_child(const std::vector<std::string>& args,
                               const CliOptions& options = {}) {
  std::vector<std::string> argv_text = {reachable_cli()};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argv_text) argv.push_back(a.data());
  argv.push_back(nullptr);

  int out_pipe[2], err_pipe[2];
  if (::pipe(out_pipe) != 0 || ::pipe(err_pipe) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    const std::string input = options.standard_input.empty() ? "/dev/null" : options.standard_input;
    const int in = ::open(input.c_str(), O_RDONLY);
    if (in < 0 || ::dup2(in, 0) < 0 || ::dup2(out_pipe[1], 1) < 0 || ::dup2(err_pipe[1], 2) < 0)
      ::_exit(125);
    for (int fd : {in, out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]}) ::close(fd);
    if (!options.working_folder.empty() && ::chdir(options.working_folder.c_str()) != 0)
      ::_exit(125);
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) ::unsetenv(name);
    if (options.before_exec) options.before_exec();
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(out_pipe[1]);
  ::close(err_pipe[1]);
  CliRun run;
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(options.timeout_seconds);
  if (!detail::drain(out_pipe[0], err_pipe[0], run, deadline)) {
    run.timed_out = true;
    if (pid > 0) ::kill(pid, SIGKILL);
  }
  ::close(out_pipe[0]);
  ::close(err_pipe[0]);
  int status = 0;
  if (pid > 0 && ::waitpid(pid, &status, 0) == pid) {
    if (WIFEXITED(status))
      run.exit_code = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
      run.signal = WTERMSIG(status);
  }
  return run;
}

// Runs brakmoor-cli with the arguments and nothing else set up. `scratch`
// is a folder of the test, kept for callers that name one.
inline CliRun run_cli(const std::vector<std::string>& args,
                      const std::filesystem::path& /*scratch*/) {
  return run_cli_in_child(args);
}

}  // namespace brakmoor::test
