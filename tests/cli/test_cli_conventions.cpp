// brakmoor-cli follows the conventions of a Unix tool: "-" for standard
// input and output, "--" to end the options, values joined to their options
// ("--tile=10", "-oOUT"), a repeated option as a usage error, a failed write
// said, --version; and what the command line brings is shown escaped.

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

// The length is given because the bytes include zeros, at the first of which a plain C string
// would end. The leading $FF $FF is what export demands of an original game file.
const std::string kOriginal("\xFF\xFF\x00\x20\x01\x20\xA9\x00", 8);

// Gives each test a folder of its own holding p.json, a pyramid with room 4 alone, and
// original.xex. Tests that count entries() start from these two files, so another file written in
// SetUp would change their expected numbers.
class CliConventions : public brakmoor::test::TempFolderTest {
 protected:
  // The base class goes first: the files below are written to the folder it provides.
  void SetUp() override {
    TempFolderTest::SetUp();
    write("p.json", std::string("{\"4\": ") + brakmoor::test::kExampleRoomJson + "}");
    write("original.xex", kOriginal);
  }
  void write(const std::string& name, const std::string& bytes) const {
    brakmoor::write_file_safely(path(name), bytes);
  }
  // Runs the tool in the test's folder, standard input from `input` when given.
  CliRun run(const std::vector<std::string>& args, const std::string& input = "") const {
    // `input` is the path of a file to read from, not the text itself. The working folder lets the
    // tests name files without a path, and so the expected messages can be written out whole.
    return brakmoor::test::run_cli_in_child(
        args, CliOptions{.standard_input = input, .working_folder = folder_.string()});
  }
  // Counts what stands directly in the folder; a subfolder counts as one. The empty braces make
  // the end iterator.
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), {}));
  }
};

}  // namespace

TEST_F(CliConventions, DashWritesToStandardOutput) {
  const CliRun format = run({"format", "p.json", "-o", "-"});
  EXPECT_EQ(format.exit_code, 0) << format.err;
  // The expected text comes from the library's own loader and formatter, so the tool may add
  // nothing around it, not even a closing message.
  EXPECT_EQ(format.out, brakmoor::format_pyramid(brakmoor::load_pyramid_file(path("p.json"))));

  // This run makes new.xex, the reference for the run to standard output and the third entry in
  // the count at the end.
  const CliRun to_file = run({"export", "p.json", "original.xex", "-o", "new.xex"});
  const CliRun to_output = run({"export", "p.json", "original.xex", "-o", "-"});
  EXPECT_EQ(to_output.exit_code, 0) << to_output.err;
  EXPECT_EQ(to_output.out, read_whole_file(path("new.xex")));

  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"render", "p.json", "4", "--tile", "2", "-o", "-"},
        std::vector<std::string>{"map", "p.json", "--tile", "1", "-o", "-"},
        std::vector<std::string>{"tiles", "--tile", "2", "-o", "-"}}) {
    const CliRun picture = run(args);
    EXPECT_EQ(picture.exit_code, 0) << args[0] << ": " << picture.err;
    // These eight bytes are the PNG signature. Finding them at the very start shows that nothing
    // was printed before the picture; the pixels are not compared.
    EXPECT_TRUE(picture.out.starts_with("\x89PNG\r\n\x1a\n")) << args[0];
  }
  EXPECT_FALSE(fs::exists(path("-")));  // no file of that name
  // p.json, original.xex and new.xex: the runs with "-" have left no file behind under any name.
  EXPECT_EQ(entries(), 3u);
}

// A command whose result goes to standard output fails when that cannot
// take it (here a full device), says why, and prints nothing else; so do
// the help and the version.
TEST_F(CliConventions, StandardOutputThatCannotBeWrittenFails) {
  // On Linux each write to this device fails with "No space left on device"; a system without it
  // skips the test.
  if (!fs::is_character_file("/dev/full")) GTEST_SKIP() << "no /dev/full";
  struct Case {
    std::vector<std::string> args;
    std::string err;  // standard error, whole
  };
  // The reason is the system's own text for the error. A command puts its name before it, while
  // help and version do not, even when help is asked of a command, as in "render --help".
  const std::string no_space = "cannot write standard output: No space left on device\n";
  const std::vector<Case> cases = {
      {{"check", "p.json"}, "brakmoor-cli: check: " + no_space},
      {{"check", "p.json", "--json"}, "brakmoor-cli: check: " + no_space},
      {{"grid", "p.json", "4"}, "brakmoor-cli: grid: " + no_space},
      {{"script", "p.json"}, "brakmoor-cli: script: " + no_space},
      {{"format", "p.json", "-o", "-"}, "brakmoor-cli: format: " + no_space},
      {{"--help"}, "brakmoor-cli: " + no_space},
      {{"--version"}, "brakmoor-cli: " + no_space},
      {{"render", "--help"}, "brakmoor-cli: " + no_space},
  };
  for (const Case& c : cases) {
    const CliRun r = brakmoor::test::run_cli_in_child(
        c.args, CliOptions{.before_exec =
                               [] {
                                 const int full = ::open("/dev/full", O_WRONLY);
                                 // Descriptor 1 becomes the full device before the tool starts. If
                                 // that cannot be set up, the child leaves with 125, which the
                                 // check for exit code 1 then reports; _exit ends it without
                                 // running exit handlers or flushing stdio buffers.
                                 if (full < 0 || ::dup2(full, 1) < 0) ::_exit(125);
                               },
                           .working_folder = folder_.string()});
    EXPECT_EQ(r.exit_code, 1) << c.args[0] << ": " << r.err;
    // The whole of standard error is compared, so a second message or a missing one fails too.
    EXPECT_EQ(r.err, c.err) << c.args[0];
  }
}

TEST_F(CliConventions, DashReadsStandardInput) {
  const CliRun script = run({"script", "-"}, path("p.json"));
  EXPECT_EQ(script.exit_code, 0) << script.err;
  EXPECT_EQ(script.out, run({"script", "p.json"}).out);

  // Each of the two inputs comes through standard input once, with the other read from its file.
  // Both runs describe the same export, so a.xex and b.xex must hold the same bytes.
  const CliRun from_input = run({"export", "-", "original.xex", "-o", "a.xex"}, path("p.json"));
  const CliRun original_from_input =
      run({"export", "p.json", "-", "-o", "b.xex"}, path("original.xex"));
  EXPECT_EQ(from_input.exit_code, 0) << from_input.err;
  EXPECT_EQ(original_from_input.exit_code, 0) << original_from_input.err;
  EXPECT_EQ(read_whole_file(path("a.xex")), read_whole_file(path("b.xex")));

  // Standard input holds one of the two.
  const CliRun both = run({"export", "-", "-", "-o", "c.xex"}, path("p.json"));
  // Asking for standard input twice is an error of usage, 2, and not a failure to read, 1.
  EXPECT_EQ(both.exit_code, 2);
  EXPECT_NE(both.err.find("standard input can be read only once"), std::string::npos) << both.err;

  // This is valid JSON whose top level is an array, so the text is read and parsed before it is
  // refused. The message says "standard input" where a file's name would stand.
  write("bad.json", "[1]");
  const CliRun refused = run({"check", "-"}, path("bad.json"));
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_EQ(refused.err, "brakmoor-cli: standard input: the top level is not a JSON object\n");
}

TEST_F(CliConventions, DoubleDashEndsTheOptions) {
  // Both files are named like options, so they can be reached by these bare names only after "--".
  write("-o", std::string("{\"4\": ") + brakmoor::test::kExampleRoomJson + "}");
  write("--help", "{}");
  // The first "-o" is the option and takes out.json; the one after "--" is the input file.
  const CliRun dashed = run({"format", "-o", "out.json", "--", "-o"});
  EXPECT_EQ(dashed.exit_code, 0) << dashed.err;
  EXPECT_EQ(read_whole_file(path("out.json")),
            run({"format", "p.json", "-o", "-"}).out);  // "-o" holds p.json's text

  const CliRun help_file = run({"check", "--", "--help"});
  EXPECT_EQ(help_file.exit_code, 0) << help_file.err;
  // The file holds an empty pyramid, so its report is this one line. The same word without "--",
  // checked below, asks for the help instead.
  EXPECT_EQ(help_file.out, "total: 0 of 20256 bytes available\n");
  // 26 is the length of the expected text, its final blank included.
  EXPECT_EQ(run({"check", "--help"}).out.substr(0, 26), "Usage: brakmoor-cli check ");
}

TEST_F(CliConventions, RepeatedAndUnknownOptionsAreUsageErrors) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  // The cases mix the spaced and joined forms on purpose: "-o a.json" with "-ob.json", or
  // "--level=1" with "--level 2", is still one option given twice. A joined value is refused by
  // options that take none, and an unknown option is quoted together with its value, as in
  // '--jsn=1'.
  const Case cases[] = {
      {{"format", "p.json", "-o", "a.json", "-o", "b.json"}, "option '-o' is given more than once"},
      {{"render", "p.json", "4", "--level", "1", "--level", "2", "-o", "r.png"},
       "option '--level' is given more than once"},
      {{"check", "--json", "p.json", "--json"}, "option '--json' is given more than once"},
      {{"check", "--jsn", "p.json"}, "unknown option '--jsn'"},
      {{"format", "p.json", "-o"}, "option '-o' needs a value"},
      {{"format", "p.json", "-o", "a.json", "-ob.json"}, "option '-o' is given more than once"},
      {{"grid", "p.json", "4", "--level=1", "--level", "2"},
       "option '--level' is given more than once"},
      {{"check", "p.json", "--json=yes"}, "option '--json' takes no value"},
      {{"check", "p.json", "--help=me"}, "option '--help' takes no value"},
      {{"check", "p.json", "--jsn=1"}, "unknown option '--jsn=1'"},
      {{"check", "p.json", "-j"}, "unknown option '-j'"},
  };
  for (const Case& c : cases) {
    const CliRun r = run(c.args);
    EXPECT_EQ(r.exit_code, 2) << c.says;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    // A usage error speaks on standard error alone, so a pipe receives nothing.
    EXPECT_EQ(r.out, "");
  }
  // Only the two files of SetUp remain: none of the refused commands has created a.json, b.json or
  // r.png.
  EXPECT_EQ(entries(), 2u);
}

// An option's value may follow it in the same argument, as GNU tools take
// it: "--level=2" and "-oOUT" do what "--level 2" and "-o OUT" do.
TEST_F(CliConventions, ValuesJoinedToTheirOptionsAreTheSame) {
  // Each pair holds the spaced form and then the joined one. In "-o-" the value is "-", which
  // still means standard output, and the last pair also moves the option before the file.
  const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> forms = {
      {{"grid", "p.json", "4", "--level", "2"}, {"grid", "p.json", "4", "--level=2"}},
      {{"render", "p.json", "4", "--tile", "3", "-o", "-"},
       {"render", "p.json", "4", "--tile=3", "-o-"}},
      {{"map", "p.json", "--tile", "2", "--level", "3", "-o", "-"},
       {"map", "p.json", "--tile=2", "--level=3", "-o-"}},
      {{"format", "p.json", "-o", "-"}, {"format", "-o-", "p.json"}},
  };
  for (const auto& [spaced, joined] : forms) {
    const CliRun a = run(spaced), b = run(joined);
    // Both exit codes are checked before the outputs, since two failed runs would also print the
    // same nothing.
    EXPECT_EQ(a.exit_code, 0) << spaced[0] << ": " << a.err;
    EXPECT_EQ(b.exit_code, 0) << joined[0] << ": " << b.err;
    EXPECT_EQ(a.out, b.out) << joined[0];
  }
  // The value of -o joined to it names the file; "=" after a long option is
  // the value's start, even when more "=" follow.
  const CliRun to_file = run({"format", "p.json", "-oout.json"});
  EXPECT_EQ(to_file.exit_code, 0) << to_file.err;
  EXPECT_EQ(read_whole_file(path("out.json")), run({"format", "p.json", "-o", "-"}).out);
  // The argument is split at its first "=", so the value is "2=3". It is then refused as a number,
  // and the message quotes it whole.
  const CliRun level = run({"grid", "p.json", "4", "--level=2=3"});
  EXPECT_EQ(level.exit_code, 2);
  EXPECT_NE(level.err.find("--level must be a whole number from 1 to 4, not \"2=3\""),
            std::string::npos)
      << level.err;
}

// A room is 0 to 100, for every command that takes one.
TEST_F(CliConventions, RoomNumbersOutsideThePyramidAreUsageErrors) {
  for (const std::string command : {"grid", "render"}) {
    // 101 is the first number past the top, and the two long ones are the limits of a 32-bit int.
    // "-1" must be reported as a bad ROOM and not as an unknown option, unlike "-j" above; "4x"
    // must not pass as 4.
    for (const std::string room : {"101", "200", "-1", "2147483647", "-2147483648", "4x", ""}) {
      std::vector<std::string> args = {command, "p.json", room};
      // With an output file named, the check after the loops can tell that no refused render wrote
      // one.
      if (command == "render") args.insert(args.end(), {"-o", "r.png"});
      const CliRun r = run(args);
      EXPECT_EQ(r.exit_code, 2) << command << " " << room;
      EXPECT_NE(r.err.find("ROOM must be a whole number from 0 to 100, not \"" + room + "\""),
                std::string::npos)
          << r.err;
      EXPECT_EQ(r.out, "");
    }
    // Both ends of the range are accepted, although p.json holds room 4 alone: an absent room can
    // be shown as well.
    for (const std::string room : {"0", "100"}) {
      std::vector<std::string> args = {command, "p.json", room};
      if (command == "render") args.insert(args.end(), {"-o", "-"});
      EXPECT_EQ(run(args).exit_code, 0) << command << " " << room;
    }
  }
  EXPECT_FALSE(fs::exists(path("r.png")));
}

// A file that cannot be read is named once, in the words of the reason.
TEST_F(CliConventions, AnUnreadableFileIsNamedOnce) {
  // A folder can be opened but not read, so it brings out the "cannot read" message where a
  // missing file gives "cannot open".
  fs::create_directory(path("folder.json"));
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  // In the last case p.json stands in for the game file: it can be read, but it begins with a
  // brace and not with $FF $FF, so its content is refused.
  const Case cases[] = {
      {{"check", "missing.json"},
       "brakmoor-cli: cannot open 'missing.json': No such file or directory\n"},
      {{"script", "folder.json"}, "brakmoor-cli: cannot read 'folder.json': Is a directory\n"},
      {{"export", "p.json", "missing.xex", "-o", "x.xex"},
       "brakmoor-cli: cannot open 'missing.xex': No such file or directory\n"},
      {{"export", "p.json", "p.json", "-o", "x.xex"},
       "brakmoor-cli: cannot use p.json: the original game file is not an Atari binary load file, "
       "which begins "
       "with the bytes $FF $FF\n"},
  };
  for (const Case& c : cases) {
    const CliRun r = run(c.args);
    EXPECT_EQ(r.exit_code, 1) << c.args[1];
    // Comparing the whole message is what shows that the name appears once.
    EXPECT_EQ(r.err, c.err);
  }
}

TEST_F(CliConventions, Version) {
  const CliRun r = run({"--version"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "brakmoor-cli 1.0\n");
  EXPECT_NE(run({"--help"}).out.find("--version"), std::string::npos);
#ifdef BRAKMOOR_EDITOR
  // The editor answers before it opens a window, so without any display.
  for (const char* option : {"--version", "--help"}) {
    // "env -u" takes the display variables away for this one process. The command goes through a
    // shell, so the single quotes keep paths with blanks in one piece, and the output is caught in
    // a file.
    const std::string command =
        std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '") + BRAKMOOR_EDITOR +
        "' " + option + " > '" + path("editor.txt") + "'";
    // std::system gives 0 here only when the shell ran and the editor ended with exit code 0.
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
  // The argument begins with a real escape byte, and "[2J" after it would make a terminal clear
  // its screen. The message must show that byte as the four characters \x1b.
  const CliRun command = run({"\x1b[2Jwipe"});
  EXPECT_EQ(command.exit_code, 2);
  EXPECT_NE(command.err.find("unknown command '\\x1b[2Jwipe'"), std::string::npos) << command.err;
  const CliRun file = run({"check", "line\nfeed\x07.json"});
  EXPECT_EQ(file.exit_code, 1);
  EXPECT_NE(file.err.find("line\\nfeed\\x07.json"), std::string::npos) << file.err;
  // The escaped form being present does not rule out the raw byte elsewhere in the message, so its
  // absence is checked as well.
  EXPECT_EQ(file.err.find('\x07'), std::string::npos);
  // The text begins like a terminal's command to set the window title. The value of an option
  // passes through a different message from a command's or a file's name, so it is tried on its
  // own.
  const CliRun level = run({"grid", "p.json", "4", "--level", "\x1b]0;x"});
  EXPECT_EQ(level.exit_code, 2);
  EXPECT_EQ(level.err.find('\x1b'), std::string::npos) << level.err;
}
