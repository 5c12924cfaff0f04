// brakmoor-cli: the headless companion of the level editor.

#include <algorithm>
#include <charconv>
#include <exception>

#include "cli/command.hpp"
#include "model/descriptor.hpp"
#include "model/constants.hpp"
#include "model/file_io.hpp"
#include "model/message_text.hpp"
#include "model/pyramid_file.hpp"
#include "model/version.hpp"

namespace brakmoor::cli {

// Finds the command named by the first argument, runs it with the arguments after that name and
// turns the outcome into an exit status. Commands parse their arguments through Args and the
// number parsers, which throw UsageError; that ends in exit 2 with the usage line, while other
// standard exceptions end in exit 1. The loaders differ: they catch and report their own failures
// and return nothing. All text goes out through print_output and print_error.
void print_output(std::string_view text) { write_standard_output(text); }

// Descriptor 2 is standard error.
bool print_error(std::string_view text) { return write_all(2, text) == 0; }

// Walks the arguments once, left to right, and checks each option as it is met, so the first bad
// one decides the message.
Args::Args(const std::vector<std::string>& argv, const std::vector<std::string>& valued,
           const std::vector<std::string>& flags) {
  const auto known = [](const std::vector<std::string>& names, const std::string& a) {
    return std::find(names.begin(), names.end(), a) != names.end();
  };
  bool options_ended = false;
  for (std::size_t i = 0; i < argv.size(); ++i) {
    const std::string& a = argv[i];
    // A digit after the dash makes a positional, so "-5" given as ROOM is refused by the range
    // check and not as an unknown option.
    const bool is_option =
        !options_ended && a.size() > 1 && a[0] == '-' && !(a[1] >= '0' && a[1] <= '9');
    if (!is_option) {
      positionals_.push_back(a);
      continue;
    }
    if (a == "--") {
      options_ended = true;
      continue;
    }
    // The GNU forms: "--name=value" and "-oVALUE" beside "--name value" and "-o VALUE".
    std::string name = a;
    std::optional<std::string> attached;
    // Only the first "=" splits a long option: "--level=a=b" gives the value "a=b". A short option
    // takes everything after its letter, so "-o=x" gives "=x".
    if (const std::size_t equals = a.find('=');
        a.starts_with("--") && equals != std::string::npos) {
      name = a.substr(0, equals);
      attached = a.substr(equals + 1);
    } else if (!a.starts_with("--") && a.size() > 2) {
      name = a.substr(0, 2);
      attached = a.substr(2);
    }
    const bool valued_option = known(valued, name);
    // This must come before the branches below, which ignore an attached value for flags and help
    // and would drop it silently.
    if (attached && !valued_option) {
      if (known(flags, name) || name == "--help" || name == "-h")
        throw UsageError{"option '" + name + "' takes no value"};
      throw UsageError{"unknown option '" + printable(a, 200) + "'"};
    }
    // Tested ahead of the duplicate check and never stored in options_, so a repeated --help is
    // accepted.
    if (name == "--help" || name == "-h") {
      help_ = true;
    } else if (options_.contains(name)) {
      throw UsageError{"option '" + name + "' is given more than once"};
    } else if (known(flags, name)) {
      // A flag's value is unused; flag() asks only whether the name is present.
      options_[name] = "";
    } else if (valued_option) {
      if (attached) {
        options_[name] = *attached;
      } else {
        if (i + 1 >= argv.size()) throw UsageError{"option '" + name + "' needs a value"};
        // Advancing i keeps the loop from reading the value again as an argument. The value is
        // taken as it stands, even when it begins with "-", which lets "-o -" work.
        options_[name] = argv[++i];
      }
    } else {
      throw UsageError{"unknown option '" + printable(a, 200) + "'"};
    }
  }
}

// Looks at the raw arguments, before any Args exists, so help is shown even when the rest would be
// a usage error.
bool asks_for_help(const std::vector<std::string>& argv) {
  for (const std::string& a : argv) {
    if (a == "--") return false;
    if (a == "--help" || a == "-h") return true;
  }
  return false;
}

void Args::expect_positionals(std::size_t count) const {
  if (positionals_.size() < count) throw UsageError{"missing arguments"};
  // Positionals count from 0, so index count is the first one too many: with count 1 and three
  // given, the second is named.
  if (positionals_.size() > count)
    throw UsageError{"unexpected argument '" + printable(positionals_[count], 200) + "'"};
}

std::optional<std::string> Args::option(const std::string& name) const {
  auto it = options_.find(name);
  if (it == options_.end()) return std::nullopt;
  return it->second;
}

int Args::int_option(const std::string& name, int fallback, int low, int high) const {
  auto value = option(name);
  // The range applies only to a value the user gave; the fallback is returned unchecked, so
  // callers must pass one that suits them.
  return value ? parse_int_argument(*value, name, low, high) : fallback;
}

std::string Args::required_option(const std::string& name) const {
  auto value = option(name);
  if (!value) throw UsageError{"option '" + name + "' is required"};
  return *value;
}

int parse_room_argument(const std::string& text) {
  return parse_int_argument(text, "ROOM", 0, MAX_ROOMS);
}

int parse_int_argument(const std::string& text, const std::string& what, int low, int high) {
  int value = 0;
  const char* end = text.data() + text.size();
  // from_chars takes a leading minus but no plus sign or blanks, and stops at the first other
  // character. For "5x" ptr stays at the "x", short of end, so the text is refused; a number too
  // large for int sets ec.
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || value < low || value > high)
    throw UsageError{what + " must be a whole number from " + std::to_string(low) + " to " +
                     std::to_string(high) + ", not " + quote(text)};
  return value;
}

// Meant for names that are read: "-" is always shown as standard input, even though it means
// standard output after -o.
std::string shown_argument(const std::string& path) {
  return path == STANDARD_STREAM ? std::string("standard input") : printable(path, 4096);
}

void report_error(const std::string& message) { print_error("brakmoor-cli: " + message + '\n'); }

namespace {

// What a command reads from `path`; FileError and PyramidFileError are
// reported and give nothing. A FileError names its file already; a refusal
// of what the file holds is told after the file's name.
template <typename Result, typename Read>
std::optional<Result> read_or_report(const std::string& path, Read read) {
  try {
    return read();
  } catch (const FileError& e) {
    report_error(e.what());
    return std::nullopt;
  } catch (const std::exception& e) {
    // Covers any standard exception thrown while reading, not only refusals of the content, so
    // each ends as a message and an empty result.
    report_error(shown_argument(path) + ": " + e.what());
    return std::nullopt;
  }
}

}  // namespace

std::optional<Pyramid> load_pyramid_or_report(const std::string& path) {
  return read_or_report<Pyramid>(path, [&] {
    // A file is parsed while it is read, never held whole.
    return path == STANDARD_STREAM ? parse_pyramid(read_standard_input().bytes)
                                   : load_pyramid_file(path);
  });
}

std::optional<OriginalGame> load_original_or_report(const std::string& path) {
  return read_or_report<OriginalGame>(path, [&] {
    return original_game_from(path == STANDARD_STREAM ? read_standard_input() : read_file(path),
                              shown_argument(path));
  });
}

void write_output(const std::string& path, std::string_view bytes) {
  // Only the exact text "-" selects standard output; "./-" still names a file.
  if (path == STANDARD_STREAM)
    write_standard_output(bytes);
  else
    write_file_safely(path, bytes);
}

namespace {

// Every command, in the order the tool's --help lists them. A new command
// is a file of its own that defines its Command, and a line here.
constexpr const Command* COMMANDS[] = {
    &format_command, &check_command,  &script_command, &export_command, &import_command,
    &grid_command,   &render_command, &map_command,    &tiles_command,
};

// Built from COMMANDS at each call, so a command added to the table appears here without further
// change.
std::string tool_help() {
  std::string text =
      "Usage: brakmoor-cli COMMAND [ARGUMENTS]\n\n"
      "The headless companion of Brakmoor Level Editor: checks, compiles and\n"
      "draws pyramid files without a window.\n\nCommands:\n";
  for (const Command* c : COMMANDS) {
    text += "  ";
    text += c->usage;
    text += "\n      ";
    text += c->summary;
    text += '\n';
  }
  text +=
      "\nRun 'brakmoor-cli COMMAND --help' for the details of one command.\n"
      "A file name '-' reads standard input, and '-o -' writes to standard output;\n"
      "'--' ends the options. 'brakmoor-cli --version' prints the version.\n"
      "Exit status: 0 on success, 1 when the job fails, 2 for a usage error.\n";
  return text;
}

std::string usage_line(const Command& c) {
  return "Usage: brakmoor-cli " + std::string(c.usage) + '\n';
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Help nobody asked for is an error and goes to standard error with exit 2; requested help goes
  // to standard output with exit 0.
  if (args.empty()) {
    print_error(tool_help());
    return EXIT_USAGE;
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    print_output(tool_help());
    return EXIT_OK;
  }
  if (args[0] == "--version") {
    print_output(version_line("brakmoor-cli") + '\n');
    return EXIT_OK;
  }
  for (const Command* c : COMMANDS) {
    if (c->name != args[0]) continue;
    std::vector<std::string> rest(args.begin() + 1, args.end());
    // Must precede run, because the commands themselves never look at Args::help().
    if (asks_for_help(rest)) {
      print_output(usage_line(*c) + '\n' + std::string(c->summary) + '\n' + std::string(c->help));
      return EXIT_OK;
    }
    const std::string name(c->name);
    try {
      return c->run(rest);
    } catch (const UsageError& e) {
      report_error(name + ": " + e.message);
      print_error(usage_line(*c));
      return EXIT_USAGE;
    } catch (const std::exception& e) {
      report_error(name + ": " + e.what());
      return EXIT_FAILED;
    }
  }
  // Reached only when no name matched, since a match returns from inside the loop.
  report_error("unknown command '" + printable(args[0], 200) + "'");
  print_error(tool_help());
  return EXIT_USAGE;
}

}  // namespace brakmoor::cli

// The program's entry point; the main inside the namespace is an ordinary function, and its result
// becomes the exit status unchanged.
int main(int argc, char** argv) {
  // A failed write of the help or the version, outside any command.
  try {
    return brakmoor::cli::main(argc, argv);
  } catch (const brakmoor::FileError& e) {
    brakmoor::cli::report_error(e.what());
    return brakmoor::cli::EXIT_FAILED;
  }
}
