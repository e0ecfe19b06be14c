// Which rows of a calculator command stay stored once it has run: those a later
// command can reach (procedures, their bodies while a header is open, DATA, what
// LOAD or OPEN brought in); the others go, so a long session does not grow.

#include <string>
#include <vector>

#include "interpreter/interpreter_fixture.h"
#include "interpreter/loading_files.h"

namespace orvanta {
namespace {

class CommandRowsTest : public InterpreterTest {
 protected:
  void SetUp() override {
    StartCalculator();
    ClearOutput();
  }
  // Runs the command; the number of rows it left stored.
  int RowsLeftBy(const std::string& command) {
    const int before = interpreter.LineCount();
    Command(command);
    return interpreter.LineCount() - before;
  }
};

TEST_F(CommandRowsTest, OnlyRowsALaterCommandCanReachStay) {
  const struct {
    const char* command;
    int rowsLeft;
  } cases[] = {
      {"x=1", 0},
      {"x=x+1: y=x*2", 0},
      {"for i=1 to 3: s=s+i: next", 0},
      {"if x>1 then print \"big\" else print \"small\"", 0},
      {"while x<5: x=x+1: wend", 0},
      {"sq(t)=t*t", 4},  // the row made a comment and the three of its DEF block
      {"def fna(t)=t+1", 3},
      {"sub show(q): print q: end sub", 3},
      {"function twice(v): twice = 2 * v: end function", 3},
      {"data 7, 8", 1},
      {"x=2: data 9", 2},
      // A header left open: the commands after it are its body until its END.
      {"sub later(q)", 1},
      {"print \"in later\"", 1},
      {"end sub", 1},
      {"show 5", 0},
      {"print sq(3); fna(1); twice(4)", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(RowsLeftBy(c.command), c.rowsLeft) << c.command;
}

TEST_F(CommandRowsTest, WhatStaysStillWorksAfterTheOtherRowsWent) {
  Command("sq(t)=t*t");
  Command("x=1");
  Command("data 3, 4");
  Command("y=2");
  Command("read a");
  Command("sub later(q)");
  Command("print \"in later\"");
  Command("end sub");
  Command("z=3");
  Command("data 5");
  ClearOutput();
  Command("read b, c");
  Command("call later(sq(3))");
  Command("print a; b; c; sq(3)");
  EXPECT_EQ(Output(), "in later \r\n     3      4      5      9 \r\n");
}

TEST_F(CommandRowsTest, ModulesAndReplayedCommandFilesStay) {
  TempFiles files;
  files.Write("m.inc", "SUB HELLO\r\nPRINT \"hello\"\r\nEND SUB\r\n");
  const std::string commands = files.Write("c.txt", "x=1\r\nsub hi: print \"hi\": end sub\r\n");
  EXPECT_GT(RowsLeftBy("load \"" + files.Path("m.inc") + "\""), 3);
  EXPECT_GT(RowsLeftBy("open \"" + commands + "\""), 3);
  ClearOutput();
  Command("hi");
  EXPECT_EQ(Output(), "hi \r\n");
}

}  // namespace
}  // namespace orvanta
