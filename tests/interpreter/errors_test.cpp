// Error reports: the layout in the calculator and in program mode, the position
// report through the status hook, and the error counter.

#include <fstream>
#include <string>

#include "interpreter/error_messages.h"
#include "interpreter/interpreter_fixture.h"
#include "interpreter/interpreter_probe.h"
#include "plot/null_graphics_surface.h"

namespace orvanta {
namespace {

// Brings the interpreter into errors, by running commands and programs or by calling RaiseError
// directly, and compares the resulting report with the expected text. A calculator report gives
// the error and the command, while a program report adds the file name and the internal row. When
// graph output is active and the host has a picture, the report is painted there instead of being
// written as text. Where nothing needs to run, InterpreterProbe sets the current row and statement
// that the report shows.
TEST_F(InterpreterTest, CalculatorReportNamesTheFailedCommand) {
  StartCalculator();
  ClearOutput();
  // An expression alone is no statement, so this fails. The ";" that ends the command is left out
  // of the report.
  Command("2+3;");
  EXPECT_EQ(Output(),
            "Код ошибки :       87;Ошибка в арифметическо-логическом выражении\r\n"
            " string : 2+3\r\n");
  EXPECT_EQ(interpreter.ErrorCount(), 1);
  EXPECT_FALSE(interpreter.HasError());  // cleared for the next command
}

TEST_F(InterpreterTest, ProgramReportHasFileAndInternalLine) {
  StoreProgram({"X=1", "Y=X+"});
  interpreter.SetProgramFileName("prog.bas");
  interpreter.RunProgram();
  // Stored statements start at row 2, so the second one is row 3. The row takes six places in the
  // position line and eight in front of the statement.
  EXPECT_EQ(Output(),
            " Файл : prog.bas\r\n"
            "Строка :      3 (Внутренняя нумерация) \r\n"
            "Код ошибки :       87;Ошибка в арифметическо-логическом выражении\r\n"
            "Строка :        3 : Y=X+\r\n");
  // The error stays set after a program run, unlike after a calculator command.
  EXPECT_TRUE(interpreter.HasError());
}

TEST_F(InterpreterTest, ProgramReportOutsideTheStoredLines) {
  StartProgramMode();
  interpreter.SetProgramFileName("p.bas");
  struct LineCase {
    int line;
    const char* last;
  };
  const LineCase cases[] = {
      {1, " string : IF @\r\n"},  // rows 0 and 1 show the statement under examination
      {0, " string : IF @\r\n"},
      {9, ""},  // past the stored rows: no statement line
  };
  for (const LineCase& c : cases) {
    InterpreterProbe::Run(interpreter).CurrentLine = c.line;
    InterpreterProbe::Run(interpreter).CurrentStatement = "IF @";
    interpreter.RaiseError(ErrBadChar);
    // Rebuilds the six-place field of the row: 9 gets five blanks in front. The report shows 0 for
    // ErrBadChar, so 0 is an error number like the others and does not mean success.
    const std::string expected = std::string(" Файл : p.bas\r\nСтрока : ") +
                                 std::string(6 - std::to_string(c.line).size(), ' ') +
                                 std::to_string(c.line) +
                                 " (Внутренняя нумерация) \r\n"
                                 "Код ошибки :        0;символ не входит в алфавит языка \r\n" +
                                 c.last;
    EXPECT_EQ(Output(), expected) << c.line;
    // The next pass compares the whole output, so this report has to be gone by then.
    Recover();
  }
}

TEST_F(InterpreterTest, MessagesOfTheTableAndBeyond) {
  StartCalculator();
  InterpreterProbe::Run(interpreter).CurrentStatement = "s";
  // Number 3 has no text of its own and gets the general message, but the number is still printed
  // as given.
  const struct {
    int number;
    const char* message;
  } cases[] = {
      {10, " Попытка объявить массив с уже ипользуемым именем,или\n\r зарезервированным словом , как его имя"},
      {40, "Вычисления прерваны пользователем"},
      {3, " Неизвестная ошибка"},
      {ErrDivisionByZero, "Деление на ноль"},
  };
  for (const auto& c : cases) {
    ClearOutput();
    // Errors raised one after another without Recover are still reported and counted, which gives
    // the 4 checked below.
    interpreter.RaiseError(c.number);
    const std::string number = std::to_string(c.number);
    // The number is right-aligned in eight places: 200 gets five blanks.
    EXPECT_EQ(Output(), "Код ошибки : " + std::string(8 - number.size(), ' ') + number + ";" +
                            c.message + "\r\n string : s\r\n");
  }
  EXPECT_EQ(interpreter.ErrorCount(), 4);
}

// A picture that keeps the texts painted on it.
class TextSurface : public NullGraphicsSurface {
 public:
  TextSurface() : NullGraphicsSurface(640, 480) {}
  std::vector<std::string> texts;
  // Keeps the position with the text, converted to UTF-8 to match the literals in this source.
  void TextAt(int16_t x, int16_t y, const Str255& text) override {
    texts.push_back(std::to_string(x) + "," + std::to_string(y) + ":" + Win1251ToUtf8(text));
  }
};

TEST_F(InterpreterTest, ReportsArePaintedOnTheGraphWhilePlotting) {
  StartCalculator();
  TextSurface surface;
  // The host holds a plain pointer to this local object, so it is set back to null before the test
  // ends.
  host.graphics = &surface;
  InterpreterProbe::Run(interpreter).CurrentStatement = "plot(x,x=1..1,y=0..1)";
  interpreter.SetGraphOutputActive(true);
  ClearOutput();
  interpreter.RaiseError(ErrPlotBounds);
  EXPECT_EQ(Output(), "");
  // The pieces share one point, so each is preceded by 60 blanks that wipe out the one before.
  const std::string blank = "20,20:" + std::string(60, ' ');
  EXPECT_EQ(surface.texts, (std::vector<std::string>{
                               blank, "20,20:Код ошибки : ",
                               blank, "20,20:      91;Неправильные границы вычерчивания графика",
                               blank, "20,20: string : ",
                               blank, "20,20:plot(x,x=1..1,y=0..1)"}));
  // Without a picture the host writes the report as text.
  host.graphics = nullptr;
  // Graph output is still active here; the absent picture alone sends the report back to the text
  // output.
  interpreter.RaiseError(ErrPlotBounds);
  EXPECT_NE(Output().find("91;Неправильные границы вычерчивания графика"), std::string::npos);
  interpreter.SetGraphOutputActive(false);
  EXPECT_FALSE(interpreter.GraphOutputActive());
}

TEST_F(InterpreterTest, PositionReportGoesToTheHost) {
  StoreProgram({"X=1", "Y=2"});
  interpreter.SetProgramFileName("t.bas");
  interpreter.SetShowPosition(true);
  interpreter.RunProgram();
  // Two passes over two statements.
  ASSERT_EQ(host.runPositions.size(), 4u);
  EXPECT_EQ(Win1251ToUtf8(host.runPositions[0]), "Файл: t.bas Строка:      2 ");
  // The last report comes from the second pass, at the second statement, which is row 3.
  EXPECT_EQ(Win1251ToUtf8(host.runPositions[3]), "Файл: t.bas Строка:      3 ");
}

TEST_F(InterpreterTest, ErrorCounterReachesTheProgressWindow) {
  StartCalculator();
  std::string command = "x=0";
  // Thirteen assignments succeed and the fourteenth, x=x+, lacks an operand, so the window has to
  // show one error. They form a single command and share a single window.
  for (int i = 0; i < 12; ++i) command += ":x=x+1";
  command += ":x=x+";
  Command(command);
  ASSERT_EQ(host.progressWindows.size(), 1u);
  EXPECT_TRUE(host.progressWindows[0].everVisible);
  EXPECT_EQ(host.progressWindows[0].errorCount, 1);
}

}  // namespace
}  // namespace orvanta
