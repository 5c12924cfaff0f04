// brakmoor-cli follows the conventions of a Unix tool: "-" for standard
// input and output, "--" to end the options, a repeated option as a usage
// error, --version; and what the command line brings is shown escaped.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/file_io.hpp"
#include "model/pyramid_file.hpp"
#include "tests/support/cli_runner.hpp"
#include "tests/support/example_room.hpp"
#include "tests/support/temp_folder.hpp"

namespace fs = std::filesystem;
using brakmoor::read_whole_file;
using brakmoor::test::CliOptions;
using brakmoor::test::CliRun;

namespace {

// Runs the command line tool as a child process in the test's folder and checks its exit code,
// both output streams and the files it leaves. SetUp provides a valid pyramid file and a small
// original, which the tests name by relative paths. Exit code 0 stands for success, 1 for work
// that failed and 2 for a wrong command line. Several tests compare two runs with each other, so
// that one way of passing data serves as the reference for the other.
const std::string kOriginal("\xFF\xFF\x00\x20\x01\x20\xA9\x00", 8);

class CliConventions : public brakmoor::test::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    // The entry counts in the tests rest on these two files being the only ones at the start.
    write("p.json", std::string("{\"4\": ") + brakmoor::test::kExampleRoomJson + "}");
    write("original.xex", kOriginal);
  }
  void write(const std::string& name, const std::string& bytes) const { brakmoor::write_file_safely(path(name), bytes); }
  // Runs the tool in the test's folder, standard input from `input` when given.
  CliRun run(const std::vector<std::string>& args, const std::string& input = "") const {
    // The input is the path of a file, not its text. The working folder lets bare names such as
    // "p.json" resolve, and designated initializers must keep the order in which CliOptions
    // declares its members.
    return brakmoor::test::run_cli_in_child(args, CliOptions{.standard_input = input, .working_folder = folder_.string()});
  }
  // The empty braces become a default directory_iterator, which is the end of the range;
  // subfolders would count as one entry each.
  std::size_t entries() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), {})); }
};

}  // namespace

TEST_F(CliConventions, DashWritesToStandardOutput) {
  const CliRun format = run({"format", "p.json", "-o", "-"});
  EXPECT_EQ(format.exit_code, 0) << format.err;
  // The expected text comes from the library called in this process, so the tool must add nothing
  // to it.
  EXPECT_EQ(format.out, brakmoor::format_pyramid(brakmoor::load_pyramid_file(path("p.json"))));

  const CliRun to_file = run({"export", "p.json", "original.xex", "-o", "new.xex"});
  const CliRun to_output = run({"export", "p.json", "original.xex", "-o", "-"});
  EXPECT_EQ(to_output.exit_code, 0) << to_output.err;
  // Equality of all bytes also shows that no message is mixed into the exported data.
  EXPECT_EQ(to_output.out, read_whole_file(path("new.xex")));

  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"render", "p.json", "4", "--tile", "2", "-o", "-"},
        std::vector<std::string>{"map", "p.json", "--tile", "1", "-o", "-"},
        std::vector<std::string>{"tiles", "--tile", "2", "-o", "-"}}) {
    const CliRun picture = run(args);
    EXPECT_EQ(picture.exit_code, 0) << args[0] << ": " << picture.err;
    // These are the eight bytes that open every PNG file; the picture itself is not compared.
    EXPECT_TRUE(picture.out.starts_with("\x89PNG\r\n\x1a\n")) << args[0];
  }
  EXPECT_FALSE(fs::exists(path("-")));  // no file of that name
  // The three are p.json, original.xex and new.xex, so the picture commands left no file behind.
  EXPECT_EQ(entries(), 3u);
}

// A command whose result goes to standard output fails when that cannot
// take it (here a full device), whether it reports why or not, and still
// prints nothing else.
TEST_F(CliConventions, StandardOutputThatCannotBeWrittenFails) {
  // On Linux this device opens normally but fails each write with ENOSPC; systems without it skip
  // the test.
  if (!fs::is_character_file("/dev/full")) GTEST_SKIP() << "no /dev/full";
  struct Case {
    std::vector<std::string> args;
    std::string err;  // standard error, whole
  };
  // With an empty text the exit code is the only sign of failure; the other two must also name the
  // cause.
  const std::vector<Case> cases = {
      {{"check", "p.json"}, ""},
      {{"check", "p.json", "--json"}, ""},
      {{"grid", "p.json", "4"}, ""},
      {{"script", "p.json"}, "brakmoor-cli: script: cannot write standard output: No space left on device\n"},
      {{"format", "p.json", "-o", "-"}, "brakmoor-cli: format: cannot write standard output: No space left on device\n"},
  };
  for (const Case& c : cases) {
    // Calls the runner directly, because run() has no way to pass before_exec.
    const CliRun r = brakmoor::test::run_cli_in_child(
        c.args, CliOptions{.before_exec = [] {
                             const int full = ::open("/dev/full", O_WRONLY);
                             // Puts the full device in place of standard output. If that fails,
                             // 125 differs from the expected 1, so a broken setup cannot pass as
                             // the wanted failure.
                             if (full < 0 || ::dup2(full, 1) < 0) ::_exit(125);
                           },
                           .working_folder = folder_.string()});
    EXPECT_EQ(r.exit_code, 1) << c.args[0] << ": " << r.err;
    EXPECT_EQ(r.err, c.err) << c.args[0];
  }
}

TEST_F(CliConventions, DashReadsStandardInput) {
  const CliRun script = run({"script", "-"}, path("p.json"));
  EXPECT_EQ(script.exit_code, 0) << script.err;
  // Reading the same file by name gives the reference output.
  EXPECT_EQ(script.out, run({"script", "p.json"}).out);

  const CliRun from_input = run({"export", "-", "original.xex", "-o", "a.xex"}, path("p.json"));
  const CliRun original_from_input = run({"export", "p.json", "-", "-o", "b.xex"}, path("original.xex"));
  EXPECT_EQ(from_input.exit_code, 0) << from_input.err;
  EXPECT_EQ(original_from_input.exit_code, 0) << original_from_input.err;
  // Each run takes a different one of its two inputs from standard input, and both must still
  // build the same file.
  EXPECT_EQ(read_whole_file(path("a.xex")), read_whole_file(path("b.xex")));

  // Standard input holds one of the two.
  const CliRun both = run({"export", "-", "-", "-o", "c.xex"}, path("p.json"));
  // Two dashes are a fault of the command line, hence 2 and not 1.
  EXPECT_EQ(both.exit_code, 2);
  EXPECT_NE(both.err.find("standard input can be read only once"), std::string::npos) << both.err;

  write("bad.json", "[1]");
  const CliRun refused = run({"check", "-"}, path("bad.json"));
  EXPECT_EQ(refused.exit_code, 1);
  // The text is valid JSON but an array, and the message says "standard input" where a file name
  // would stand.
  EXPECT_EQ(refused.err, "brakmoor-cli: standard input: the top level is not a JSON object\n");
}

TEST_F(CliConventions, DoubleDashEndsTheOptions) {
  write("-o", std::string("{\"4\": ") + brakmoor::test::kExampleRoomJson + "}");
  write("--help", "{}");
  // The first "-o" is the option with its value out.json; the one after "--" is the input file of
  // that name.
  const CliRun dashed = run({"format", "-o", "out.json", "--", "-o"});
  EXPECT_EQ(dashed.exit_code, 0) << dashed.err;
  EXPECT_EQ(read_whole_file(path("out.json")), run({"format", "p.json", "-o", "-"}).out);  // "-o" holds p.json's text

  const CliRun help_file = run({"check", "--", "--help"});
  EXPECT_EQ(help_file.exit_code, 0) << help_file.err;
  // The file holds an empty object, so there is no room line and the total is 0.
  EXPECT_EQ(help_file.out, "total: 0 of 20256 bytes available\n");
  // The same word without "--" is the option again; 26 is the length of the expected opening.
  EXPECT_EQ(run({"check", "--help"}).out.substr(0, 26), "Usage: brakmoor-cli check ");
}

TEST_F(CliConventions, RepeatedAndUnknownOptionsAreUsageErrors) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  // A flag without a value, such as --json, may not be repeated either, even with other arguments
  // in between.
  const Case cases[] = {
      {{"format", "p.json", "-o", "a.json", "-o", "b.json"}, "option '-o' is given more than once"},
      {{"render", "p.json", "4", "--level", "1", "--level", "2", "-o", "r.png"}, "option '--level' is given more than once"},
      {{"check", "--json", "p.json", "--json"}, "option '--json' is given more than once"},
      {{"check", "--jsn", "p.json"}, "unknown option '--jsn'"},
      {{"format", "p.json", "-o"}, "option '-o' needs a value"},
  };
  for (const Case& c : cases) {
    const CliRun r = run(c.args);
    EXPECT_EQ(r.exit_code, 2) << c.says;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
  // Only the files of SetUp remain, so a.json, b.json and r.png were not begun before the options
  // were refused.
  EXPECT_EQ(entries(), 2u);
}

TEST_F(CliConventions, Version) {
  const CliRun r = run({"--version"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "brakmoor-cli 1.0\n");
  EXPECT_NE(run({"--help"}).out.find("--version"), std::string::npos);
#ifdef BRAKMOOR_EDITOR
  // The editor answers before it opens a window, so without any display.
  for (const char* option : {"--version", "--help"}) {
    // BRAKMOOR_EDITOR must be a string literal for this to compile. The quotes keep paths with
    // spaces whole, and the output goes to a file because std::system returns only a status.
    const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '") +
                                BRAKMOOR_EDITOR + "' " + option + " > '" + path("editor.txt") + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << option;
    const std::string out = read_whole_file(path("editor.txt"));
    if (std::string(option) == "--version")
      EXPECT_EQ(out, "brakmoor-editor 1.0\n");
    else
      EXPECT_TRUE(out.starts_with("Usage: brakmoor-editor")) << out;
  }
#endif
}

TEST_F(CliConventions, CommandLineTextIsShownEscaped) {
  // The argument starts with the terminal sequence that clears the screen; the message must show
  // its escape byte as the four characters \x1b.
  const CliRun command = run({"\x1b[2Jwipe"});
  EXPECT_EQ(command.exit_code, 2);
  EXPECT_NE(command.err.find("unknown command '\\x1b[2Jwipe'"), std::string::npos) << command.err;
  const CliRun file = run({"check", "line\nfeed\x07.json"});
  // An odd file name is still a proper argument, so this fails as a file error with 1.
  EXPECT_EQ(file.exit_code, 1);
  EXPECT_NE(file.err.find("line\\nfeed\\x07.json"), std::string::npos) << file.err;
  // The escaped form could appear beside the raw one, so the bell byte itself is also ruled out.
  EXPECT_EQ(file.err.find('\x07'), std::string::npos);
  const CliRun level = run({"grid", "p.json", "4", "--level", "\x1b]0;x"});
  EXPECT_EQ(level.exit_code, 2);
  EXPECT_EQ(level.err.find('\x1b'), std::string::npos) << level.err;
}
