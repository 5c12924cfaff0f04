#pragma once
// Work done in a forked child, so that it can run as another user or under
// a limit, or be killed, without touching the test process.

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace brakmoor::test {

inline constexpr uid_t NOBODY = 65534;
inline constexpr gid_t NOGROUP = 65534;

// The exit code a child gives when the set-up it was asked for is not allowed here.
inline constexpr int SETUP_REFUSED = 126;

// In the child: become nobody, for whom root's folders of mode 0755 are
// read-only. Exits SETUP_REFUSED when the drop is not allowed.
inline void drop_to_nobody() {
  if (::setgroups(0, nullptr) != 0 || ::setgid(NOGROUP) != 0 || ::setuid(NOBODY) != 0)
    ::_exit(SETUP_REFUSED);
}

// In the child: root becomes nobody; another user stays who they are.
inline void become_ordinary_user() {
  if (::geteuid() == 0) drop_to_nobody();
}

// In the child: files may grow to 64 bytes. Writing past that fails with
// EFBIG, or, with `killed` true, kills the process with SIGXFSZ as a process
// killed in the middle of a write.
inline void limit_file_size_to_64_bytes(bool killed) {
  ::signal(SIGXFSZ, killed ? SIG_DFL : SIG_IGN);
  const rlimit no_core{0, 0};
  const rlimit limit{64, 64};
  if (::setrlimit(RLIMIT_CORE, &no_core) != 0 || ::setrlimit(RLIMIT_FSIZE, &limit) != 0)
    ::_exit(SETUP_REFUSED);
}

// How a child ended, and the message it left.
struct ChildEnd {
  int exit_code = -1;  // -1 when a signal ended it
  int signal = 0;
  std::string message;
};

// Runs `work` in a forked child; its result is the exit code, and what it
// puts in `message` comes back with it. Nothing else the child does reaches
// the test process but through the file system.
inline ChildEnd run_in_child(const std::function<int(std::string& message)>& work) {
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipe_fds[0]);
    std::string message;
    const int code = work(message);
    if (::write(pipe_fds[1], message.data(), message.size()) < 0) ::_exit(125);
    ::_exit(code);
  }
  ::close(pipe_fds[1]);
  ChildEnd end;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0;)
    end.message.append(buffer, static_cast<std::size_t>(n));
  ::close(pipe_fds[0]);
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return end;
  if (WIFEXITED(status))
    end.exit_code = WEXITSTATUS(status);
  else if (WIFSIGNALED(status))
    end.signal = WTERMSIG(status);
  return end;
}

}  // namespace brakmoor::test
