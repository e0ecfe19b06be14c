// PRINT, PRINT USING, PRINT ALL and FORMAT, with exact texts (blanks count). The
// calculator's default format is picture "######.##", fixed, width 6, 2 decimals.

#include <string>

#include "interpreter/interpreter_fixture.h"
#include "interpreter/interpreter_probe.h"

namespace orvanta {
namespace {

class PrintStatementTest : public InterpreterTest {
 protected:
  void SetUp() override {
    StartCalculator();
    ClearOutput();
  }
  std::string Print(const char* arguments) {
    ClearOutput();
    interpreter.PrintStatement(Utf8ToStr255(arguments));
    return Output();
  }
};

TEST_F(PrintStatementTest, ItemsInTheCurrentFormat) {
  const struct {
    const char* arguments;
    const char* output;
  } cases[] = {
      {"", "\r\n"},
      {";", "\r\n"},
      {"1; 2", "     1      2 \r\n"},
      {"\"x =\"; 2.5;", "x =   2.50 "},
      {"\"a\";;\"b\"", "a b \r\n"},
      {"3.14159; -0.004; 1234567.891", "  3.14  -0.00 1234567.89 \r\n"},
      {"1/0; -1/0", "  +Inf   -Inf \r\n"},
      {"\"a;b\"; \"\"", "a;b  \r\n"},
      {"1: 2", "     1 \r\n"},  // what follows ":" is not an item
      {"using \"##.###\"; pi", "3.142 \r\n"},
      {"using \"#.##^^^^\"; 1234.5", " 1.2E+0003 \r\n"},
      {"using \"###\"; 42; 2.5; \"text\"", " 42   3 text \r\n"},
      {"USING \"##.#\"; -1.25;", "-1.3 "},
  };
  for (const auto& c : cases) EXPECT_EQ(Print(c.arguments), c.output) << c.arguments;
  EXPECT_FALSE(InterpreterProbe::Eval(interpreter).SemicolonEnds);
  EXPECT_FALSE(interpreter.HasError());
}

TEST_F(PrintStatementTest, ColoursFrameTheOutputInTheCalculator) {
  host.colours.clear();
  Print("1");
  Print("all");
  EXPECT_EQ(host.colours, (std::vector<int>{3, 7, 3, 7}));
}

TEST_F(PrintStatementTest, AFailingItemIsWrittenFromItsFirstToken) {
  // The error is reported and every item from the failing one on is written from
  // its first token alone; the line still ends.
  EXPECT_EQ(Print("1; 2; a, b"),
            "Код ошибки :       87;Ошибка в арифметическо-логическом выражении\r\n"
            " string : \r\n"
            "     1      2      0 \r\n");
  EXPECT_TRUE(interpreter.HasError());
  EXPECT_FALSE(InterpreterProbe::Eval(interpreter).SemicolonEnds);
  Recover();
  // A text with a number is the type error of its item.
  Command("print 7; \"s\"+1; 8");
  EXPECT_EQ(Output(),
            "     7 Код ошибки :      220;Несоответствие типов\r\n"
            " string : print 7;\"s\"+1;8\r\n"
            "s      8 \r\n");
}

TEST_F(PrintStatementTest, FormatChangesEveryLaterNumber) {
  Command("format \"#.##^^^^\"");
  EXPECT_EQ(interpreter.Format().FormatWidth, 11);
  EXPECT_EQ(interpreter.Format().FormatMode, kScientificFormat);
  EXPECT_EQ(Print("1234.5"), " 1.23E+0003 \r\n");
  EXPECT_EQ(Print("5"), " 5.00E+0000 \r\n");
  ClearOutput();
  Command("format");
  EXPECT_EQ(Output(), "Current format is: #.##^^^^ \r\n");

  Command("format \"##.####\"");
  EXPECT_EQ(Print("3.14159; 5"), "3.1416  5 \r\n");
  Command("format  abc ");  // no "#": width 0
  EXPECT_EQ(interpreter.Format().FormatPicture, "abc");
  EXPECT_EQ(Print("12; 0.5"), "12 1 \r\n");
  // The echo of an assignment follows the format too.
  ClearOutput();
  Command("x=2");
  EXPECT_EQ(Output(), " x = 2 \r\n");
}

TEST_F(PrintStatementTest, PrintAllListsVariablesAndArrays) {
  Command("x=5");
  Command("y=2.5");
  EXPECT_EQ(Print("all"),
            "Переменные:ans x y \r\n"
            "Массивы : \r\n"
            "Переменные уровня модуля:\r\n"
            " ans =      0\r\n"
            " x =      5\r\n"
            " y =   2.50\r\n"
            "Конец листа переменных\r\n");
  // The frame of an open procedure shows after a marker line.
  MakeArray("v", {3});
  interpreter.AppendVariable("__", 0);
  interpreter.AppendVariable("t", -1);
  EXPECT_EQ(Print("ALL and the rest is ignored"),
            "Переменные:ans x y __ t \r\n"
            "Массивы : v \r\n"
            "Переменные уровня модуля:\r\n"
            " ans =      0\r\n"
            " x =      5\r\n"
            " y =   2.50\r\n"
            "********Переменные следующей процедуры\r\n"
            " t =     -1\r\n"
            "Конец листа переменных\r\n");
}

TEST_F(PrintStatementTest, ProgramModeUsesTheProgramFormat) {
  host.sourceLines = {"PRINT 5; 1/3", "PRINT USING \"##.##\"; 2/3"};
  ClearOutput();
  interpreter.RunEditorProgram();
  EXPECT_EQ(host.screen, " 5.00000000000E+0000  3.33333333333E-0001 \r\n0.67 \r\n");
  EXPECT_TRUE(host.colours.empty());  // colours belong to the calculator
}

// The echo of an assignment writes what PRINT " name =";name writes, colours and
// all, whatever the value and in every output format.
TEST_F(PrintStatementTest, TheEchoOfAnAssignmentIsThePrintItStandsFor) {
  const char* values[] = {"0",        "-0",       "1/3",     "-2/3",      "0.1+0.2", "1e15-1",
                          "1e15+1",   "2^53+1",   "1e300",   "-1e-300",   "1e-320",  "123456.785",
                          "999999.995", "1/0",    "-1/0",    "0/0",       "-(0/0)",  "pi"};
  const char* formats[] = {nullptr, "format \"##.####\"", "format \"#.###e+###\""};
  for (const char* format : formats) {
    if (format) Command(format);
    for (const char* value : values) {
      ClearOutput();
      host.colours.clear();
      Command(std::string("v=") + value);
      const std::string echo = Output();
      const std::vector<int> echoColours = host.colours;
      const std::string print = Print("\" v =\";v");
      SCOPED_TRACE(std::string(format ? format : "default format") + ", v=" + value);
      EXPECT_EQ(echo, print);
      EXPECT_EQ(echoColours, (std::vector<int>{3, 7}));
    }
  }
  // An element, and a name in lower case, are echoed as written.
  Command("dim a(3)");
  ClearOutput();
  Command("a(1+1)=7.5");
  const std::string element = Output();
  EXPECT_EQ(element, Print("\" a(1+1) =\";a(1+1)"));
  // A subscript that holds a text: the same echo as with the plain subscript, the
  // label as written.
  Command("dim q$(3)");
  const struct {
    const char* assignment;
    const char* plain;
    const char* label;
    const char* plainLabel;
  } texts[] = {
      {"a(len(\"ab\"))=7.5", "a(2)=7.5", "a(len(\"ab\"))", "a(2)"},
      {"a(instr(\"xyz\", \"z\"))=1/0", "a(3)=1/0", "a(instr(\"xyz\",\"z\"))", "a(3)"},
      {"q$(len(\"ab\"))=\"x\"+\"y\"", "q$(2)=\"xy\"", "q$(len(\"ab\"))", "q$(2)"},
  };
  for (const auto& c : texts) {
    ClearOutput();
    Command(c.plain);
    std::string expected = Output();
    expected.replace(expected.find(c.plainLabel), std::string(c.plainLabel).size(), c.label);
    ClearOutput();
    Command(c.assignment);
    EXPECT_EQ(Output(), expected) << c.assignment;
  }
}

}  // namespace
}  // namespace orvanta
