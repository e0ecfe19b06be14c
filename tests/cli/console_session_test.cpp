#include "cli/console_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/fake_line_source.h"
#include "unique_folder.h"

namespace orvanta {
namespace {

const std::string kInterruptedMessage = "Вычисления прерваны пользователем";
const std::string kInterrupted = "Код ошибки :       40;" + kInterruptedMessage + "\n";

// An interpreter bound to a console host on string streams; the user's Ctrl-C is
// simulated by the interrupt check.
struct Session {
  explicit Session(bool terminal) : host(out, err, input, terminal) {
    BindConsole(interpreter, host, CodePage::kWindows1251);
    host.SetInterruptCheck([this] {
      if (interruptAfter > 0 && --interruptAfter == 0) return true;
      return false;
    });
  }
  void Run() { RunCalculatorSession(interpreter, host, input); }

  std::ostringstream out;
  std::ostringstream err;
  FakeLineSource input;
  ConsoleHost host;
  Interpreter interpreter;
  int interruptAfter = 0;  // the interrupt check answers yes at this call
};

TEST(CalculatorSession, PipeOutputIsExactlyWhatTheInterpreterWrites) {
  Session s(false);
  // A command's last ";" only turns the echo off, so PRINT keeps the line open
  // with two.
  s.input = {"2+3", "x = 1 _", "+ 2", "print 1;;", "print 2", "", "   "};
  s.Run();
  EXPECT_EQ(s.out.str(), " ans =      5 \n x =      3 \n     1      2 \n");
  EXPECT_EQ(s.err.str(), "");
  // The history gets the commands as typed, continuations joined.
  EXPECT_EQ(s.input.history,
            (std::vector<std::string>{"2+3", "x = 1 + 2", "print 1;;", "print 2"}));
  ASSERT_EQ(s.host.CommandHistory().size(), 4u);
  EXPECT_EQ(s.host.CommandHistory()[1], " x = 1 + 2");
}

TEST(CalculatorSession, TerminalPromptsAndLineEnds) {
  Session s(true);
  s.input = {"print 1;;", "y = 2 _", "+ 3"};
  s.Run();
  EXPECT_EQ(s.input.prompts, (std::vector<std::string>{"> ", "> ", "_ ", "> "}));
  // The prompt after an open output line starts a line of its own. The start of
  // the session does not clear the terminal.
  EXPECT_EQ(s.out.str(), "     1 \n y =      5 \n");
}

TEST(CalculatorSession, CtrlCAtThePromptDropsTheContinuedCommand) {
  Session s(true);
  s.input.Line("x = 1 _").Interrupt().Line("x = 7");
  s.Run();
  EXPECT_EQ(s.out.str(), " x =      7 \n");
}

TEST(CalculatorSession, EndOfInputClosesAContinuedCommand) {
  Session s(false);
  s.input = {"z = 4 _"};
  s.Run();
  EXPECT_EQ(s.out.str(), " z =      4 \n");
}

TEST(CalculatorSession, CtrlCStopsARunningCommandWithError40) {
  Session s(false);
  s.input = {"i=0: while i<1e9: i=i+1: wend", "i > 0"};
  s.interruptAfter = 500;
  s.Run();
  const std::string out = s.out.str();
  ASSERT_EQ(out.rfind(kInterrupted, 0), 0u) << out;
  // The variables stay as they were at the stop.
  EXPECT_NE(out.find(" ans =     -1 \n"), std::string::npos) << out;
}

TEST(CalculatorSession, CtrlCWhileIdleDoesNotStopTheNextCommand) {
  Session s(false);
  s.input = {"print 5"};
  s.interruptAfter = 1;  // answered by the check before the command runs
  s.Run();
  EXPECT_EQ(s.out.str(), "     5 \n");
}

TEST(CalculatorSession, ConfirmedQuitReadsNoFurtherLine) {
  Session s(false);
  s.input = {"x=1", "quit", "x=2"};
  s.Run();
  EXPECT_EQ(s.out.str(), " x =      1 \n");
  EXPECT_EQ(s.err.str(), "Хотите выйти?\n");
  EXPECT_EQ(s.input.replies.size(), 1u);
}

TEST(CalculatorSession, ExitStatusOfAPipeTellsWhetherACommandFailed) {
  struct Case {
    std::vector<std::string> commands;
    bool terminal;
    int status;
  };
  const Case cases[] = {
      {{"x=1", "print x"}, false, 0},
      {{"x=1+", "print 2"}, false, 1},
      // An error that does not end the command still counts.
      {{"load \"no such module.bas\": y=1"}, false, 1},
      // A user at the terminal saw the report; the session itself went well.
      {{"x=1+"}, true, 0},
  };
  for (const Case& c : cases) {
    Session s(c.terminal);
    for (const std::string& command : c.commands) s.input.Line(command);
    s.Run();
    EXPECT_EQ(CalculatorExitStatus(s.host, c.terminal), c.status) << c.commands[0];
  }
}

TEST(CalculatorSession, EveryErrorIsOneLineOnTheErrorStream) {
  Session s(false);
  s.input = {"1+", "x=2", "print \"open"};
  s.Run();
  EXPECT_EQ(s.err.str(),
            "orvanta:1:3: ошибка 87: Ошибка в арифметическо-логическом выражении\n"
            "orvanta: ошибка 8: Незакрытые кавычки\n");
  // The report on the output stays as it is.
  EXPECT_EQ(s.out.str().rfind("Код ошибки :       87;", 0), 0u) << s.out.str();
}

TEST(CalculatorSession, RefusedQuitGoesOn) {
  Session s(true);
  s.input = {"quit", "n", "x=2"};
  s.Run();
  EXPECT_EQ(s.out.str(), " x =      2 \n");
  EXPECT_FALSE(s.host.TerminationRequested());
}

// ---- Program files ------------------------------------------------------------------------

class ProgramSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = UniqueTempFolder("orvanta_program_");
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string Program(const std::string& text) {
    const std::filesystem::path path = folder_ / "p.bas";
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
  std::filesystem::path folder_;
};

TEST_F(ProgramSessionTest, ExitStatusTellsWhetherTheRunReportedAnError) {
  struct Case {
    std::string program;
    int status;
    std::string errorLine;  // after the file name; empty: none
  };
  const Case cases[] = {
      {"x = 2\r\nPRINT x * 3\r\nEND\r\n", 0, ""},
      {"\nPRINT 1 +\n", 1, ":2:10: ошибка 87: Ошибка в арифметическо-логическом выражении\n"},
      // Stopped by Ctrl-C inside the loop, which says so.
      {"i = 0\nWHILE i < 1E9\ni = i + 1\nWEND\n", 1, "ошибка 40: " + kInterruptedMessage + "\n"},
  };
  for (const Case& c : cases) {
    Session s(false);
    s.interruptAfter = 200;
    const std::string path = Program(c.program);
    EXPECT_EQ(RunProgramSession(s.interpreter, s.host, path), c.status)
        << c.program << s.out.str();
    // The end of the run shows no message box; errors are one line each on the
    // error stream.
    const std::string err = s.err.str();
    if (c.errorLine.empty()) {
      EXPECT_EQ(err, "");
    } else {
      EXPECT_EQ(err.rfind(path + ":", 0), 0u) << err;
      EXPECT_TRUE(err.ends_with(c.errorLine)) << err;
    }
    EXPECT_EQ(s.out.str().find(kInterrupted) != std::string::npos, c.errorLine.find("40") != std::string::npos)
        << s.out.str();
  }
}

TEST_F(ProgramSessionTest, OnATerminalOnlyClsClearsAndTheEndDoesNotWait) {
  Session s(true);
  s.input = {"a reply nobody should read"};
  EXPECT_EQ(RunProgramSession(s.interpreter, s.host, Program("PRINT 1\nCLS\nPRINT 2\nWAIT\n")), 0);
  // The run starts without clearing; CLS clears once; WAIT reads the one reply and
  // the end of the run no other.
  const std::string out = s.out.str();
  EXPECT_EQ(out.find("\x1b[2J"), out.rfind("\x1b[2J")) << out;
  EXPECT_LT(out.find("1"), out.find("\x1b[2J")) << out;
  EXPECT_TRUE(s.input.replies.empty());
  EXPECT_EQ(s.input.prompts.size(), 1u);
  EXPECT_EQ(s.err.str().find("Press any key"), std::string::npos) << s.err.str();
}

TEST_F(ProgramSessionTest, MissingFileIsAnError) {
  Session s(false);
  EXPECT_EQ(RunProgramSession(s.interpreter, s.host, (folder_ / "none.bas").string()), 1);
  EXPECT_NE(s.out.str().find("Код ошибки :        4;"), std::string::npos) << s.out.str();
}

}  // namespace
}  // namespace orvanta
