/*
 * Feeds made-up argument vectors to SetProgramArguments and reads them back in three ways: as one
 * joined tail, as words split at delimiters and as whole arguments. The argument list lives
 * outside the fixture, so a test sets its own list before reading, and the fixture leaves a bare
 * program name behind. The last test sets no list and looks at word 0, the path of the running
 * program.
 */
#include "foundations/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace orvanta {
namespace {

// Restores an empty argument list after each test.
class CommandLineTest : public ::testing::Test {
 protected:
  void TearDown() override {
    const char* none[] = {"orvanta"};
    SetProgramArguments(1, none);
  }
};

TEST_F(CommandLineTest, TailJoinsTheArguments) {
  const char* argv[] = {"/opt/orvanta/orvanta", "/RUN", "-Dw", "my prog.bas", "\"q\""};
  SetProgramArguments(5, argv);
  // The program name is left out, one blank goes before each argument, and the quotes stay.
  EXPECT_EQ(CommandTail(), " /RUN -Dw my prog.bas \"q\"");
  EXPECT_EQ(ParamWordCount(), 5);
  const char* words[] = {"", "RUN", "Dw", "my", "prog.bas", "\"q\""};
  // Entry 0 is only a filler, since words count from 1. "my prog.bas" is one argument but two
  // words, hence 5 words against 4 arguments.
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(ParamWord(n), words[n]) << n;
  EXPECT_EQ(ParamWord(6), "");
  EXPECT_EQ(ProgramArgumentCount(), 4);
  EXPECT_EQ(ProgramArgument(3), "my prog.bas");
  EXPECT_EQ(ProgramArgument(5), "");
  EXPECT_EQ(ProgramArgument(-1), "");
}

TEST_F(CommandLineTest, SlashesAndDashesSplitWords) {
  const char* argv[] = {"orvanta", "RUN", "/home/u/a-b.bas"};
  SetProgramArguments(3, argv);
  // The words are RUN, home, u, a and b.bas; a dot does not split.
  EXPECT_EQ(ParamWordCount(), 5);
  EXPECT_EQ(ParamWord(2), "home");
  EXPECT_EQ(ParamWord(5), "b.bas");
  EXPECT_EQ(ProgramArgument(2), "/home/u/a-b.bas");
}

TEST_F(CommandLineTest, NoArgumentsAndLongArguments) {
  const char* bare[] = {"orvanta"};
  SetProgramArguments(1, bare);
  EXPECT_EQ(CommandTail(), "");
  EXPECT_EQ(ParamWordCount(), 0);
  EXPECT_EQ(ParamWord(1), "");

  std::string big(200, 'a');
  const char* argv[] = {"orvanta", big.c_str(), big.c_str()};
  SetProgramArguments(3, argv);
  Str255 tail = CommandTail();
  EXPECT_EQ(tail.Length(), 255);
  EXPECT_EQ(tail, Str255(" " + big + " " + big));
  // Blank, 200 letters and blank take 202 of the 255 characters, which leaves 53 for the second
  // word.
  EXPECT_EQ(ParamWord(2).Length(), 53);
}

TEST_F(CommandLineTest, WordZeroIsTheRunningProgram) {
  Str255 path = ParamWord(0);
  ASSERT_FALSE(path.Empty());
  std::filesystem::path program(path.ToString());
  EXPECT_TRUE(program.is_absolute());
  EXPECT_TRUE(std::filesystem::exists(program));
  // Renaming the test executable breaks this check.
  EXPECT_EQ(program.filename().string(), "tests_foundations");
}

}  // namespace
}  // namespace orvanta
