// brakmoor-cli: the headless companion of the level editor.

#include <algorithm>
#include <charconv>
#include <exception>
#include <iostream>

#include "cli/command.hpp"
#include "model/file_io.hpp"
#include "model/pyramid_file.hpp"

namespace brakmoor::cli {

std::vector<Command>& registered_commands() {
  static std::vector<Command> commands;
  return commands;
}

Args::Args(const std::vector<std::string>& argv, const std::vector<std::string>& valued) {
  for (std::size_t i = 0; i < argv.size(); ++i) {
    const std::string& a = argv[i];
    if (a == "--help" || a == "-h") {
      help_ = true;
    } else if (a.size() > 1 && a[0] == '-' && !(a[1] >= '0' && a[1] <= '9')) {
      if (std::find(valued.begin(), valued.end(), a) == valued.end())
        throw UsageError{"unknown option '" + a + "'"};
      if (i + 1 >= argv.size()) throw UsageError{"option '" + a + "' needs a value"};
      options_[a] = argv[++i];
    } else {
      positionals_.push_back(a);
    }
  }
}

void Args::expect_positionals(std::size_t count) const {
  if (positionals_.size() < count) throw UsageError{"missing arguments"};
  if (positionals_.size() > count) throw UsageError{"unexpected argument '" + positionals_[count] + "'"};
}

std::optional<std::string> Args::option(const std::string& name) const {
  auto it = options_.find(name);
  if (it == options_.end()) return std::nullopt;
  return it->second;
}

int Args::int_option(const std::string& name, int fallback, int low, int high) const {
  auto value = option(name);
  return value ? parse_int_argument(*value, name, low, high) : fallback;
}

std::string Args::required_option(const std::string& name) const {
  auto value = option(name);
  if (!value) throw UsageError{"option '" + name + "' is required"};
  return *value;
}

int parse_int_argument(const std::string& text, const std::string& what, int low, int high) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || value < low || value > high)
    throw UsageError{what + " must be a whole number from " + std::to_string(low) + " to " +
                     std::to_string(high) + ", not '" + text + "'"};
  return value;
}

void report_error(const std::string& message) { std::cerr << "brakmoor-cli: " << message << '\n'; }

std::optional<Pyramid> load_pyramid_or_report(const std::string& path) {
  try {
    return load_pyramid_file(path);
  } catch (const std::exception& e) {
    report_error(path + ": " + e.what());
    return std::nullopt;
  }
}

namespace {

std::vector<Command> sorted_commands() {
  auto commands = registered_commands();
  std::sort(commands.begin(), commands.end(),
            [](const Command& a, const Command& b) { return a.order < b.order; });
  return commands;
}

void print_tool_help(std::ostream& out) {
  out << "Usage: brakmoor-cli COMMAND [ARGUMENTS]\n\n"
         "The headless companion of Brakmoor Level Editor: checks, compiles and\n"
         "draws pyramid files without a window.\n\nCommands:\n";
  for (const auto& c : sorted_commands()) out << "  " << c.usage << "\n      " << c.summary << '\n';
  out << "\nRun 'brakmoor-cli COMMAND --help' for the details of one command,\n"
         "'brakmoor-cli --version' for the version.\n"
         "Exit status: 0 on success, 1 when the job fails, 2 for a usage error.\n";
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    print_tool_help(std::cerr);
    return EXIT_USAGE;
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    print_tool_help(std::cout);
    return EXIT_OK;
  }
  if (args[0] == "--version") {
    std::cout << "brakmoor-cli " << BRAKMOOR_VERSION << '\n';
    return EXIT_OK;
  }
  for (const auto& c : registered_commands()) {
    if (c.name != args[0]) continue;
    std::vector<std::string> rest(args.begin() + 1, args.end());
    if (std::find(rest.begin(), rest.end(), "--help") != rest.end() ||
        std::find(rest.begin(), rest.end(), "-h") != rest.end()) {
      std::cout << "Usage: brakmoor-cli " << c.usage << "\n\n" << c.summary << "\n" << c.help;
      return EXIT_OK;
    }
    try {
      return c.run(rest);
    } catch (const UsageError& e) {
      report_error(c.name + ": " + e.message);
      std::cerr << "Usage: brakmoor-cli " << c.usage << '\n';
      return EXIT_USAGE;
    } catch (const std::exception& e) {
      report_error(c.name + ": " + e.what());
      return EXIT_FAILED;
    }
  }
  report_error("unknown command '" + args[0] + "'");
  print_tool_help(std::cerr);
  return EXIT_USAGE;
}

}  // namespace brakmoor::cli

int main(int argc, char** argv) { return brakmoor::cli::main(argc, argv); }
