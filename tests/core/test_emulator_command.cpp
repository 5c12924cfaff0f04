// The play-test's emulator command: split without a shell, placeholders put
// in after splitting.

#include <gtest/gtest.h>

#include "rules/emulator_command.hpp"

using namespace brakmoor;

namespace {

TEST(EmulatorCommand, SplitsLikeAShellButRunsNothing) {
  struct Case {
    const char* line;
    std::vector<std::string> arguments;
  };
  const Case cases[] = {
      {"atari800 -run {file}", {"atari800", "-run", "/tmp/a b/play.xex"}},
      {"  emu\t--room={room}  {file} ", {"emu", "--room=12", "/tmp/a b/play.xex"}},
      {"'/opt/my emu/run' \"-x {room}\"", {"/opt/my emu/run", "-x 12"}},
      {"emu a\\ b \"q\\\"uote\" ''", {"emu", "a b", "q\"uote", ""}},
      // Shell syntax is only text: nothing is expanded, piped or chained.
      {"emu $(rm -rf ~) ; ls | cat > x `id` ~",
       {"emu", "$(rm", "-rf", "~)", ";", "ls", "|", "cat", ">", "x", "`id`", "~"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Each row gets the same room 12 and the same path with a blank in it, so a line that was
    // split after the path was put in would yield one argument too many.
    const EmulatorCommand command = emulator_command(c.line, "/tmp/a b/play.xex", 12);
    ASSERT_TRUE(command.ok()) << command.error;
    EXPECT_EQ(command.arguments, c.arguments);
  }
}

TEST(EmulatorCommand, APathStaysOneArgumentWhateverItHolds) {
  // Besides quotes, blanks and a semicolon, the path holds {room} itself. It has to come out as
  // plain text; a second round of replacement would turn it into 3.
  const std::string hostile = "/tmp/x'; rm -rf ~; '\" {room} $HOME.xex";
  const EmulatorCommand command = emulator_command("emu {file}", hostile, 3);
  ASSERT_TRUE(command.ok());
  EXPECT_EQ(command.arguments,
            (std::vector<std::string>{"emu", "/tmp/x'; rm -rf ~; '\" {room} $HOME.xex"}));
}

TEST(EmulatorCommand, EmptyOrUnclosedLinesAreRefused) {
  EXPECT_FALSE(emulator_command("", "f", 0).ok());
  // Blanks only separate arguments, so this line names no program, just like the empty one.
  EXPECT_FALSE(emulator_command("   ", "f", 0).ok());
  // A quote left open, of either kind, fails the line instead of being closed by its end.
  EXPECT_FALSE(emulator_command("emu 'open", "f", 0).ok());
  EXPECT_FALSE(emulator_command("emu \"open", "f", 0).ok());
}

}  // namespace
