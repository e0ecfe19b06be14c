// SWAP, EXEC and SHELL, and starting an external program without a shell.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "interpreter/interpreter_fixture.h"
#include "interpreter/program_start.h"

namespace orvanta {
namespace {

// Checks three statements through the calculator, then the two free functions beneath program
// starting. The fixture's tests type commands and read the output transcript, the variables or the
// list of programs the host was asked to start, so EXEC and SHELL launch nothing here. The last
// test does launch a real process, and sees its effect through a file that the process creates.
class SimpleStatementsTest : public InterpreterTest {
 protected:
  void SetUp() override {
    StartCalculator();
    ClearOutput();
  }
};

TEST_F(SimpleStatementsTest, SwapTakesTwoVariables) {
  Command("a=1: b=2");
  ClearOutput();
  Command("swap a, b");
  EXPECT_EQ(Variable("a"), 2);
  EXPECT_EQ(Variable("b"), 1);
  // Each refused form must report 87 and leave a at 2, the value from the successful swap, so a
  // refusal changes nothing halfway.
  for (const char* refused : {"swap a", "swap a, 1", "swap a, b+1", "swap a, b, a", "swap a, nobody"}) {
    ClearOutput();
    Command(refused);
    EXPECT_NE(Output().find("87;"), std::string::npos) << refused;
    EXPECT_EQ(Variable("a"), 2) << refused;
  }
}

TEST_F(SimpleStatementsTest, ExecHandsTheCommandLineToTheHost) {
  Command("exec \"viewer \"");
  Command("SHELL \"\"");
  Command("exec");
  // Three commands leave two entries, and the trailing blank of "viewer " survives.
  EXPECT_EQ(host.startedPrograms, (std::vector<Str255>{"viewer ", ""}));
  Command("shell 5");
  EXPECT_NE(Output().find("78;"), std::string::npos);
}

TEST(SplitCommandLineTest, QuotesGroupAnArgument) {
  const struct {
    const char* line;
    std::vector<std::string> arguments;
  } cases[] = {
      {"", {}},
      {"   ", {}},
      {"prog", {"prog"}},
      {" prog  a\tb ", {"prog", "a", "b"}},
      {"prog \"two words\" x", {"prog", "two words", "x"}},
      {"prog \"\" x", {"prog", "", "x"}},
      {"prog a\"b c\"d", {"prog", "ab cd"}},
      {"prog \"open", {"prog", "open"}},
      {"prog $(rm -rf x) ; y", {"prog", "$(rm", "-rf", "x)", ";", "y"}},
  };
  // Quotes join their text to the surrounding characters, so a"b c"d is one argument, and an empty
  // pair still yields one.
  for (const auto& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.arguments) << c.line;
}

TEST(StartDetachedProgramTest, StartsWithoutAShellAndWithoutWaiting) {
  const std::string marker = ::testing::TempDir() + "orvanta_started_" + std::to_string(getpid());
  // A leftover file of this name would end the wait at once and prove nothing.
  std::remove(marker.c_str());
  // The quoted name with its blanks-free path is one argument of touch.
  ASSERT_TRUE(StartDetachedProgram(Str255("touch \"" + marker + "\"")));
  // The program runs on its own: look for its file, for at most 20 seconds by the clock.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!std::ifstream(marker) && std::chrono::steady_clock::now() < deadline) usleep(10000);
  EXPECT_TRUE(std::ifstream(marker).good());
  std::remove(marker.c_str());

  // A start that fails is reported to the caller even though nobody waits for the program.
  EXPECT_FALSE(StartDetachedProgram("orvanta-no-such-program-here"));
  EXPECT_FALSE(StartDetachedProgram(""));
}

}  // namespace
}  // namespace orvanta
