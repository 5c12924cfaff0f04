#pragma once
// Measuring in a new process: a benchmark starts its own program anew (fork
// and exec) in a child role, so that every iteration pays what a user's
// first run pays (libraries, an empty heap, cold caches). The child measures
// itself and sends a plain report back through a pipe.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace brakmoor::bench {

inline constexpr int REPORT_FD = 3;  // where a child writes its report

// Now on the steady clock, which all processes share.
inline std::int64_t steady_now_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The process's peak resident memory so far, in MiB.
inline double peak_rss_mib() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

// Starts this program with `arguments` (the child role first) and returns
// the child's report; nothing when the child failed.
template <typename Report>
std::optional<Report> run_child(std::vector<std::string> arguments) {
  static_assert(std::is_trivially_copyable_v<Report>);
  std::array<int, 2> pipe_ends{};
  if (::pipe(pipe_ends.data()) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    ::dup2(pipe_ends[1], REPORT_FD);
    std::vector<char*> argv;
    static char name[] = "brakmoor_bench_child";
    argv.push_back(name);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    ::execv("/proc/self/exe", argv.data());
    ::_exit(127);
  }
  ::close(pipe_ends[1]);
  Report report{};
  const bool read =
      ::read(pipe_ends[0], &report, sizeof report) == static_cast<ssize_t>(sizeof report);
  ::close(pipe_ends[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return report;
}

// In a child: sends the report, then leaves without teardown, which is not
// part of what is measured.
template <typename Report>
[[noreturn]] void report_and_exit(const Report& report) {
  static_assert(std::is_trivially_copyable_v<Report>);
  const bool sent =
      ::write(REPORT_FD, &report, sizeof report) == static_cast<ssize_t>(sizeof report);
  ::_exit(sent ? 0 : 1);
}

}  // namespace brakmoor::bench
