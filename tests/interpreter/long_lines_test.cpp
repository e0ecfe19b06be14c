// Lines longer than 255 characters: refused with error 201 where the cut would lose
// part of a statement, in the calculator, in program files, included modules and
// command files; loaded as before where only blanks or comment text are lost.

#include <string>

#include "foundations/code_pages.h"
#include "interpreter/interpreter_fixture.h"
#include "interpreter/long_lines.h"
#include "loading_files.h"

namespace orvanta {
namespace {

// Feeds lines around and beyond 255 characters to the cut check itself, to the calculator, to
// program files with their includes and continuations, and to a file replayed by OPEN. LongSum
// makes statements of an exact length, so a test can sit on either side of the limit: LongSum(125)
// has 255 characters, LongSum(140) has 285. A refused line is recognized by error 201 and by what
// did not happen, such as a missing x or no printed number.
const std::string kTooLong = "Строка длиннее 255 символов";

// x = 1+1+...+1 with n ones after the first: 5 + 2n characters.
std::string LongSum(int n) {
  std::string text = "x = 1";
  for (int i = 0; i < n; ++i) text += "+1";
  return text;
}

TEST(LineCutLosesText, OnlyBlanksAndCommentTextMayBeCut) {
  // The lengths are chosen around column 255. LongSum(100) has 205 characters, so 100 blanks carry
  // the line past the cut, and 80 blanks put a following comment wholly behind it. With 252
  // leading blanks "REM" fills columns 253 to 255 and survives; one blank more leaves "RE", which
  // is no comment. An $INCLUDE line counts as a statement although it looks like a comment, since
  // the cut would lose part of its file name.
  const struct {
    std::string text;
    bool loses;
  } cases[] = {
      {LongSum(125), false},                                  // exactly 255: nothing is cut
      {LongSum(126), true},
      {LongSum(100) + std::string(100, ' '), false},          // trailing blanks
      {LongSum(100) + std::string(100, ' ') + "\t", false},
      {LongSum(100) + std::string(100, ' ') + ";", true},     // the ";" would go
      {"' " + std::string(300, 'c'), false},
      {"REM " + std::string(300, 'r'), false},
      {"rem " + std::string(300, 'r'), false},
      {"x=1 ' " + std::string(300, 'k'), false},
      {"x=1 : REM " + std::string(300, 'k'), false},
      {LongSum(100) + std::string(80, ' ') + "' dropped whole", false},
      {std::string(253, ' ') + "REM comment that is cut", true},   // "RE" would be left
      {std::string(252, ' ') + "REM comment that is cut", false},  // "REM" is kept
      {std::string(252, ' ') + "' comment that is cut", false},
      {"x=\"'\" + " + std::string(300, 'y'), true},           // a mark inside a string
      {"REMARK=1+" + std::string(300, '1'), true},            // REM only as a word
      {"PRINT \"" + std::string(300, 's') + "\"", true},
      {"' $INCLUDE \"" + std::string(300, 'f') + ".bas\"", true},
      {"REM $include \"" + std::string(300, 'f') + ".bas\"", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LineCutLosesText(c.text), c.loses) << c.text.substr(0, 60) << "... (" << c.text.size() << ")";
  }
}

class LongCommandTest : public InterpreterTest {
 protected:
  void SetUp() override { StartCalculator(); }
};

TEST_F(LongCommandTest, ADamagedCommandIsRefusedAndTheNextOneAnswers) {
  const std::string command = LongSum(140);
  interpreter.ExecuteCommandText(command);
  EXPECT_EQ(Output(), CalculatorReport(201, kTooLong, command.substr(0, 255)));
  EXPECT_EQ(interpreter.FindVariable("x"), 0);  // nothing of it ran
  // The refusal must leave no error state behind, so that y=2 below is answered normally.
  EXPECT_FALSE(interpreter.HasError());
  ClearOutput();
  interpreter.ExecuteCommandText("y=2");
  EXPECT_EQ(Output(), " y =      2 \r\n");
}

TEST_F(LongCommandTest, CommandsThatLoseOnlyBlanksOrCommentsRun) {
  // Leading blanks must go before the cut: the first 255 characters here are all blanks, and x=4
  // would be lost.
  interpreter.ExecuteCommandText(std::string(300, ' ') + "x=4" + std::string(300, ' '));
  EXPECT_EQ(Output(), " x =      4 \r\n");
  ClearOutput();
  interpreter.ExecuteCommandText("y=5 ' " + std::string(300, 'c'));
  EXPECT_EQ(Output(), "");  // two rows, the comment's and the assignment's: no echo
  EXPECT_EQ(Variable("y"), 5);
  // Exactly 255 characters, so the command runs whole: 1 plus 125 ones is 126.
  interpreter.ExecuteCommandText(LongSum(125));
  EXPECT_EQ(Variable("x"), 126);
}

class LongProgramLineTest : public InterpreterTest {
 protected:
  void SetUp() override {
    StartProgramMode();
    interpreter.SetTargetCodePage(CodePage::kWindows1251);
    interpreter.SetSourceCodePage(CodePage::kWindows1251);
  }
  TempFiles files;
};

TEST_F(LongProgramLineTest, AProgramWithADamagedLineIsRefusedAndNamesIt) {
  const std::string line = LongSum(140);
  const std::string path = files.Write("long.bas", "PRINT 1\r\n" + line + "\r\nPRINT X\r\n");
  interpreter.RunProgramFile(Str255(path));
  const std::string output = Output();
  EXPECT_NE(output.find("Код ошибки :      201;" + kTooLong), std::string::npos) << output;
  // The report shows the line as row 3, after "DEFDBL A-Z" and PRINT 1.
  EXPECT_NE(output.find("Строка :      3 (Внутренняя нумерация)"), std::string::npos) << output;
  // The report shows the line without the blanks that the source has around "=".
  EXPECT_NE(output.find("Строка :        3 : x=1+1+1"), std::string::npos) << output;
  // Nothing ran: no value was printed.
  EXPECT_EQ(output.find("E+0000"), std::string::npos) << output;
  EXPECT_GT(interpreter.ErrorCount(), 0);
}

TEST_F(LongProgramLineTest, AContinuedLineTooLongWhenJoinedIsRefused) {
  // Both parts fit on their own, 206 characters with the "_" and 101 after it. Joined without the
  // "_" they make 306, so the length must be checked after joining.
  const std::string path =
      files.Write("joined.bas", LongSum(100) + "_\r\n" + std::string(100, '+') + "1\r\n");
  interpreter.RunProgramFile(Str255(path));
  EXPECT_NE(Output().find("201;" + kTooLong), std::string::npos) << Output();
}

TEST_F(LongProgramLineTest, LongCommentLinesLoadAsBefore) {
  const std::string path = files.Write(
      "comments.bas", "' " + std::string(300, 'c') + "\r\nREM " + std::string(300, 'r') +
                          "\r\nPRINT 2" + std::string(300, ' ') + "\r\nPRINT 3 ' " +
                          std::string(300, 'k') + "\r\n");
  // Loading and running are separate steps here, so that whatever the load writes can be cleared
  // and the comparison sees only the printed values.
  interpreter.LoadProgramFile(Str255(path));
  ASSERT_FALSE(interpreter.HasError()) << Output();
  ClearOutput();
  interpreter.RunProgram();
  EXPECT_EQ(Output(), " 2.00000000000E+0000 \r\n 3.00000000000E+0000 \r\n");
  // Row 0 is the DEFDBL row. The "' " of the source becomes "REM  ", 5 characters, which leaves
  // room for 250 of the 300.
  EXPECT_EQ(Rows()[1], "REM  " + std::string(250, 'c'));  // the comment keeps what fits
}

TEST_F(LongProgramLineTest, AnIncludedModuleWithADamagedLineIsRefused) {
  // The damaged line sits in a procedure that is never called; the program is refused all the
  // same, before PRINT 1 can run.
  const std::string module = files.Write("m.bas", "SUB S\r\n" + LongSum(140) + "\r\nEND SUB\r\n");
  const std::string path = files.Write("main.bas", "' $INCLUDE \"" + module + "\"\r\nPRINT 1\r\n");
  interpreter.RunProgramFile(Str255(path));
  EXPECT_NE(Output().find("201;" + kTooLong), std::string::npos) << Output();
  EXPECT_EQ(Output().find("E+0000"), std::string::npos) << Output();
}

TEST_F(LongCommandTest, OpenRefusesADamagedCommandAndReplaysTheOthers) {
  interpreter.SetTargetCodePage(CodePage::kWindows1251);
  interpreter.SetSourceCodePage(CodePage::kWindows1251);
  TempFiles files;
  const std::string line = LongSum(140);
  const std::string path = files.Write("commands.txt", "a=1;\r\n" + line + "\r\nb=2;\r\n");
  interpreter.ExecuteCommandText("open \"" + path + "\"");
  // The damaged line has no ";", so it is echoed after the prompt, cut to 255 characters, before
  // its report. The lines ending in ";" show only their values, and the one after the refusal
  // still runs.
  EXPECT_EQ(Output(), " a =      1 \r\n> " + line.substr(0, 255) + "\r\n" +
                          CalculatorReport(201, kTooLong, line.substr(0, 255)) +
                          " b =      2 \r\n");
  EXPECT_EQ(Variable("a"), 1);
  EXPECT_EQ(Variable("b"), 2);
  EXPECT_EQ(interpreter.FindVariable("x"), 0);
}

}  // namespace
}  // namespace orvanta
