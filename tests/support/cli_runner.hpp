#pragma once
// Runs the real brakmoor-cli binary as a user would: without a display and
// without any Qt setting in the environment.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/file_io.hpp"

namespace brakmoor::test {

struct CliRun {
  int exit_code = -1;
  std::string out, err;
};

inline std::string shell_quoted(const std::string& text) {
  std::string q = "'";
  for (char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs brakmoor-cli with the arguments; standard output and error are caught
// in files of `scratch`, a folder of the test.
inline CliRun run_cli(const std::vector<std::string>& args, const std::filesystem::path& scratch) {
  std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ";
  command += shell_quoted(BRAKMOOR_CLI);
  for (const auto& a : args) command += " " + shell_quoted(a);
  const auto out = scratch / "cli-stdout.txt", err = scratch / "cli-stderr.txt";
  command += " >" + shell_quoted(out.string()) + " 2>" + shell_quoted(err.string());
  const int status = std::system(command.c_str());
  CliRun result;
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = read_whole_file(out);
  result.err = read_whole_file(err);
  return result;
}

}  // namespace brakmoor::test
