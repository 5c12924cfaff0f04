#pragma once
// The emulator command of a play-test: a command line the user writes in
// Preferences, such as `atari800 -run {file}`, split into a program and its
// arguments without any shell. Quotes ('…' and "…") and backslashes group
// words as a shell would, nothing else is interpreted, and the placeholders
// {file} (the exported game file) and {room} (the current room's number) are
// put in after splitting, so a path with blanks or quotes stays one argument
// and can never become a command of its own.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brakmoor {

// The longest command line taken, in characters: a real one is a program, a
// few options and a path or two; a longer one (a paste gone wrong) is refused
// rather than run, shown or kept.
inline constexpr std::size_t MAX_EMULATOR_COMMAND_CHARS = 4096;

struct EmulatorCommand {
  std::vector<std::string> arguments;  // the program first; never empty when valid
  std::string error;                   // why the line cannot be run, or empty
  bool ok() const { return error.empty(); }
};

// Whether the line has more than MAX_EMULATOR_COMMAND_CHARS characters.
bool emulator_command_too_long(std::string_view line);

// Splits the line; refuses one longer than MAX_EMULATOR_COMMAND_CHARS.
EmulatorCommand emulator_command(std::string_view line, std::string_view file, int room);

}  // namespace brakmoor
