// Bad input of every kind gets a report or its defined behaviour, and the next
// command still works: long lines, binary bytes, unclosed quotes, closers without
// openers, deep nesting, long item lists, random lines.

#include <random>
#include <string>

#include "interpreter/interpreter_fixture.h"
#include "interpreter/interpreter_probe.h"

namespace orvanta {
namespace {

// All inputs of a test go to the same interpreter, one after another, so damage left by one of
// them shows in the sum that ExpectHealthy sends next.
class DispatcherRobustnessTest : public InterpreterTest {
 protected:
  void SetUp() override {
    StartCalculator();
    ClearOutput();
  }
  // The calculator still computes after whatever came before.
  void ExpectHealthy(const std::string& after) {
    interpreter.ResetFormat();  // a random FORMAT may have changed it
    // Drops what the bad input wrote, so the comparison sees nothing but the answer to 2+3.
    ClearOutput();
    Command("2+3");
    EXPECT_EQ(Output(), " ans =      5 \r\n") << "after: " << after;
  }
};

TEST_F(DispatcherRobustnessTest, MalformedCommands) {
  // The generated lines are far longer than the 255 characters a line may have: nested has 601,
  // operators 801 and items 607.
  const std::string many(300, '(');
  const std::string nested = many + "1" + std::string(300, ')');
  std::string operators = "1";
  for (int i = 0; i < 400; ++i) operators += "+1";
  std::string items = "print 1";
  for (int i = 0; i < 300; ++i) items += ";1";
  // The string with a zero byte needs its explicit length 3; built from the plain literal it would
  // end after "a".
  const std::string commands[] = {
      std::string(400, 'x'),
      std::string(255, '9') + "=1",
      "x=\"unclosed",
      "print \"unclosed",
      "end", "wend", "else", "next", "end if", "end sub", "end def",
      "if", "while", "for", "for i", "for i=1 to", "next i, , j",
      "def", "def =", "sub", "function",
      nested, operators, items,
      "\x01\x02\x7f", "\xff\xfe", std::string("a\0b", 3), "x=\t1",
      ":::", ";;;", "'", "rem", "?", "??", "print ?", "((", "))", "=", "==1",
      "a(", "f(x)=", "f(=1", "(x)=1", "_x=1", "1e999999", "x=1e-999999",
      "format \"" + std::string(240, '#') + "^\"",
      "print using \"" + std::string(200, '#') + ".###^\"; 1",
      "input \"" + std::string(240, 'p') + "\"; z",
  };
  for (const std::string& command : commands) {
    Command(command);
    // Both evaluator flags must be down again even when a command failed halfway. They are checked
    // before ExpectHealthy sends another command through the same evaluator.
    EXPECT_FALSE(InterpreterProbe::Eval(interpreter).SemicolonEnds) << command;
    EXPECT_FALSE(InterpreterProbe::Eval(interpreter).KeepLastItem) << command;
    ExpectHealthy(command);
  }
}

TEST_F(DispatcherRobustnessTest, ProgramsWithUnbalancedBlocksEnd) {
  // Closers without openers, openers without closers, a second ELSE and a name of 300 characters.
  const std::vector<std::vector<Str255>> programs = {
      {"WEND", "WEND", "END", "END"},
      {"WHILE 1<2", "X=1"},
      {"IF 2>1 THEN", "ELSE", "ELSE", "END IF", "END IF", "END IF"},
      {"NEXT I", "NEXT I"},
      {"END DEF", "END FUNCTION", "END SUB", "PRINT 1"},
      {std::string(300, 'A')},
  };
  for (const auto& program : programs) {
    host.sourceLines = program;
    interpreter.RunEditorProgram();
    // The next program runs in the same interpreter, so no block of this one may stay open.
    EXPECT_TRUE(interpreter.Blocks().Empty());
  }
  // ExpectHealthy sends a calculator command, so the calculator has to be started again after the
  // program runs.
  StartCalculator();
  ExpectHealthy("programs");
}

TEST_F(DispatcherRobustnessTest, DeepBlocksAreRefusedNotOverflowed) {
  std::vector<Str255> program;
  // Each condition holds, so no IF is skipped as part of a false branch and the nesting really
  // grows. Error 50 is the one for block structure.
  for (int i = 0; i < 300; ++i) program.push_back("IF 2>1 THEN");
  host.sourceLines = program;
  interpreter.RunEditorProgram();
  EXPECT_NE(Output().find("50;"), std::string::npos);
}

TEST_F(DispatcherRobustnessTest, RandomLines) {
  static const char* const pieces[] = {
      "x", "y", "=", "+", "-", "*", "/", "^", "(", ")", ",", ";", ":", "'", "\"", "1", "2.5",
      "e", " ", "if ", "then ", "else ", "end ", "while ", "wend", "for ", "to ", "next ",
      "print ", "using ", "all", "input ", "format ", "def ", "swap ", "option ", "explicit",
      "rem ", "?", "#", "$", "%", "mod ", "and ", "not ", "sin", "pi", "f(x)", "..", "_",
      "\x80", "\xC4", "\x10", "local ", "shared ", "exec ", "locate ", "erase ", "dim "};
  // The fixed seed makes a failing line come back on the next run. The distributions may differ
  // between standard libraries, so another platform can get other lines.
  std::mt19937 random(1234);
  // Both ends of the range are included, hence the - 1.
  std::uniform_int_distribution<size_t> pick(0, std::size(pieces) - 1);
  std::uniform_int_distribution<int> length(1, 40);
  for (int n = 0; n < 400; ++n) {
    std::string line;
    for (int k = length(random); k > 0; --k) line += pieces[pick(random)];
    // Refilled for each line, so that a random INPUT finds an answer waiting.
    host.inputAnswers = {"1"};
    Command(line);
    EXPECT_FALSE(InterpreterProbe::Eval(interpreter).SemicolonEnds) << line;
    // Option Explicit, once switched on by a random line, would refuse new variables in later
    // lines, and stored rows pile up over the 400 rounds. In either case the calculator starts
    // afresh before the health check.
    if (interpreter.OptionExplicit() || interpreter.LineCount() > 2000) {
      StartCalculator();
    }
    ExpectHealthy(line);
  }
}

}  // namespace
}  // namespace orvanta
