#pragma once
// The commands of brakmoor-cli. Each command lives in its own file, which
// defines its Command; the table in cli/main.cpp lists them all, in the
// order the tool's --help shows them, and main() dispatches on the name.
//
// Conventions: results on standard output, errors on standard error; exit 0
// on success, 1 when the job fails (bad file, encoding error, capacity, a file
// that cannot be written), 2 for a usage error.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "export/original_game.hpp"
#include "model/pyramid.hpp"

namespace brakmoor::cli {

inline constexpr int EXIT_OK = 0;
inline constexpr int EXIT_FAILED = 1;
inline constexpr int EXIT_USAGE = 2;

// A usage error: the message is printed with the command's usage, exit 2.
struct UsageError {
  std::string message;
};

// The file name that stands for standard input, or for standard output after -o.
inline constexpr const char* STANDARD_STREAM = "-";

// Parsed arguments: positionals in order, options by name ("-o", "--level").
// An option's value follows it as the next argument or, in the GNU forms,
// in the same one: "--level=2", "-oOUT.png". "--" ends the options: every argument after it is a positional, even one
// that begins with "-". A lone "-" is a positional too (standard input or
// output), and so is a negative number.
class Args {
 public:
  // `valued` lists the options that take a value, `flags` those that take
  // none; "--help"/"-h" are always known. Throws UsageError for an unknown
  // option, a missing value and an option given twice.
  Args(const std::vector<std::string>& argv, const std::vector<std::string>& valued,
       const std::vector<std::string>& flags = {});
  bool help() const { return help_; }
  const std::vector<std::string>& positionals() const { return positionals_; }
  // Throws UsageError unless there are exactly `count` positionals.
  void expect_positionals(std::size_t count) const;
  std::optional<std::string> option(const std::string& name) const;
  bool flag(const std::string& name) const { return options_.contains(name); }
  // The option as a whole number within [low, high], or the fallback when absent.
  int int_option(const std::string& name, int fallback, int low, int high) const;
  // Throws UsageError when the option is absent.
  std::string required_option(const std::string& name) const;

 private:
  std::vector<std::string> positionals_;
  std::map<std::string, std::string> options_;
  bool help_ = false;
};

// Whether the arguments ask for help: "--help" or "-h" before any "--".
bool asks_for_help(const std::vector<std::string>& argv);

// A whole number from a command-line text, or UsageError naming `what`.
int parse_int_argument(const std::string& text, const std::string& what, int low, int high);

// A room number argument, ROOM: 0 to 100, or UsageError.
int parse_room_argument(const std::string& text);

// Loads a pyramid file, or standard input for "-"; on failure prints
// "brakmoor-cli: {path}: {reason}" and returns nothing (the caller exits 1).
std::optional<Pyramid> load_pyramid_or_report(const std::string& path);

// Reads the original game file, or standard input for "-"; on failure it
// reports as load_pyramid_or_report does.
std::optional<OriginalGame> load_original_or_report(const std::string& path);

// Writes the bytes to the file, or to standard output for "-". Throws FileError.
void write_output(const std::string& path, std::string_view bytes);

// A file name from the command line as messages show it.
std::string shown_argument(const std::string& path);

// Prints "brakmoor-cli: {message}" on standard error.
void report_error(const std::string& message);

// Writes the text to standard output in one piece; throws FileError when it
// cannot all be written (a full disk, a closed pipe), which main reports,
// exit 1. No stream sits in between: the tool keeps no output buffer, and
// its start-up sets up no C++ streams.
void print_output(std::string_view text);
// Writes the text to standard error in one piece; whether all of it was
// written (there is nowhere left to tell when it was not).
bool print_error(std::string_view text);

// A command's texts and its entry point: constants, made before the program
// starts, so that the table of commands runs no code at start-up.
struct Command {
  std::string_view name;
  std::string_view usage;                            // e.g. "script PYRAMID.json"
  std::string_view summary;                          // one line for the tool's --help
  std::string_view help;                             // the rest of the command's --help text
  int (*run)(const std::vector<std::string>& args);  // args after the name
};

// The commands, each defined in its cli/cmd_*.cpp.
extern const Command check_command;
extern const Command export_command;
extern const Command format_command;
extern const Command grid_command;
extern const Command import_command;
extern const Command map_command;
extern const Command render_command;
extern const Command script_command;
extern const Command tiles_command;

}  // namespace brakmoor::cli
