// Re-indenting the editor's program text: the stored form, the indent question and
// its answers, and the cases that leave the editor text as it was.

#include <optional>
#include <string>
#include <vector>

#include "interpreter/interpreter_fixture.h"
#include "interpreter/interpreter_probe.h"

namespace orvanta {
namespace {

// A recording host whose editor text can be replaced, and which notes the captions
// of its questions.
class EditorHost : public RecordingHost {
 public:
  // Empty means the editor text was never replaced, which differs from a replacement by no lines.
  std::optional<std::vector<std::string>> replacedText;
  std::vector<std::string> captions;
  std::vector<std::string> defaults;

  void ReplaceOutputText(const std::vector<Str255>& lines) override {
    std::vector<std::string> text;
    for (const Str255& line : lines) text.push_back(line.ToString());
    replacedText = text;
  }
  bool InputDialog(const Str255& caption, const Str255& prompt, Str255& value) override {
    captions.push_back(Win1251ToUtf8(caption));
    // Read before the base class call, because value carries the proposed default in and the
    // answer out.
    defaults.push_back(value.ToString());
    return RecordingHost::InputDialog(caption, prompt, value);
  }
};

class FormatProgramTest : public ::testing::Test {
 protected:
  // Passing &host relies on the member order below: host is declared first, so it is built before
  // the interpreter and outlives it.
  FormatProgramTest() : interpreter(&host) { InitFloatingPoint(); }

  // Loads the source, queues the answers for the indent question and runs the formatter once. Only
  // replacedText is reset between calls in one test; captions and defaults keep growing, so a test
  // that counts them should format once.
  void Format(std::initializer_list<const char*> source, std::initializer_list<const char*> answers) {
    host.sourceLines.clear();
    for (const char* line : source) host.sourceLines.push_back(Utf8ToStr255(line));
    host.inputAnswers.clear();
    for (const char* answer : answers) host.inputAnswers.push_back(answer);
    host.replacedText.reset();
    interpreter.FormatProgram();
  }

  EditorHost host;
  Interpreter interpreter;
};

using Lines = std::vector<std::string>;

TEST_F(FormatProgramTest, TheEditorReceivesTheStoredRowsIndented) {
  Format({"a = 1 : WHILE a < 3", "FOR i = 1 TO 3", "PRINT i", "NEXT i", "a = a + 1", "WEND",
          "SUB s", "DIM x", "x=1", "END SUB"},
         {"2"});
  // An ASSERT leaves the test here when nothing was replaced, so the optional is not dereferenced
  // while empty.
  ASSERT_TRUE(host.replacedText.has_value());
  // FOR and NEXT stay as written; DIM stands one unit left of its block.
  EXPECT_EQ(*host.replacedText, (Lines{"DEFDBL A-Z",
                                       "  A=1",
                                       "  WHILE A<3",
                                       "    FOR I=1 TO 3",
                                       "      PRINT I",
                                       "    NEXT I",
                                       "    A=A+1",
                                       "  WEND",
                                       "  SUB S",
                                       "  DIM X",
                                       "    X=1",
                                       "  END SUB"}));
  // The run state is released again.
  EXPECT_EQ(interpreter.LineCount(), 0);
  // Formatting ends with neither the calculator nor the formatting state left switched on.
  EXPECT_FALSE(interpreter.CalculatorMode());
  EXPECT_FALSE(interpreter.Formatting());
}

// The editor gets the program back as it is stored: one-line IFs as blocks,
// comments as REM rows, "?" as PRINT.
TEST_F(FormatProgramTest, TheStoredFormReplacesTheShortForms) {
  Format({"IF a > 1 THEN b = 1 ELSE b = 2", "x = 1 ' set", "? x"}, {"2"});
  ASSERT_TRUE(host.replacedText.has_value());
  // The trailing comment moves to a row of its own ahead of its statement and takes no indent,
  // while the IF branches sit one unit deeper than IF, ELSE and END IF.
  EXPECT_EQ(*host.replacedText, (Lines{"DEFDBL A-Z", "  IF A>1 THEN", "    B=1", "  ELSE",
                                       "    B=2", "  END IF", "REM  set", "  X=1",
                                       "  PRINT X"}));
}

TEST_F(FormatProgramTest, AnEmptyTextBecomesTheTwoRowsOfAnEmptyProgram) {
  Format({}, {"2"});
  ASSERT_TRUE(host.replacedText.has_value());
  // Even with the width 2 on offer, neither of these rows is indented.
  EXPECT_EQ(*host.replacedText, (Lines{"DEFDBL A-Z", "END"}));
}

TEST_F(FormatProgramTest, TheWidthIsAskedAgainUntilTheAnswerWillDo) {
  // Five answers are refused: 9 and -1 lie outside 0 to 8, 2.5 is not whole, and "abc" and the
  // empty text are no numbers. The sixth, 0, is taken, hence six captions and rows without any
  // indent.
  Format({"WHILE 1", "x=1", "WEND"}, {"9", "abc", "", "-1", "2.5", "0"});
  ASSERT_TRUE(host.replacedText.has_value());
  EXPECT_EQ(*host.replacedText, (Lines{"DEFDBL A-Z", "WHILE 1", "X=1", "WEND"}));
  ASSERT_EQ(host.captions.size(), 6u);
  EXPECT_EQ(host.captions[0], " Форматирование текста программы ");
  EXPECT_EQ(Win1251ToUtf8(host.inputPrompts[0]),
            " Введите число пробелов - единичный отступ ( от 0 до 8)");
  // Every repeat of the question proposes 2 again, not the answer just refused.
  for (const std::string& value : host.defaults) EXPECT_EQ(value, "2");
}

TEST_F(FormatProgramTest, TheWidthIsTheLowestByteOfTheAnswer) {
  const struct {
    const char* answer;
    const char* indented;  // the row inside the loop
  } cases[] = {
      {"3", "      X=1"},   {" 1 ", "  X=1"},      {"+4", "        X=1"},
      {"264", "                X=1"},              {"-256", "X=1"},
      {"8", "                X=1"},
  };
  // The row inside the loop stands two units deep, so width 3 gives 6 blanks. 264 is 256 + 8,
  // whose lowest byte 8 passes the range check and gives 16 blanks; -256 has the lowest byte 0 and
  // gives none.
  for (const auto& c : cases) {
    Format({"WHILE 1", "x=1", "WEND"}, {c.answer});
    ASSERT_TRUE(host.replacedText.has_value()) << c.answer;
    ASSERT_EQ(host.replacedText->size(), 4u) << c.answer;
    EXPECT_EQ((*host.replacedText)[2], c.indented) << c.answer;
  }
  // Beyond 32 bits the answer is no whole number of the dialog.
  Format({"WHILE 1", "x=1", "WEND"}, {"4294967304", "1"});
  ASSERT_TRUE(host.replacedText.has_value());
  // 4294967304 is 2^32 + 8, so its lowest byte would have given 16 blanks. The 2 blanks show that
  // it was refused and the second answer, 1, was used.
  EXPECT_EQ((*host.replacedText)[2], "  X=1");
}

TEST_F(FormatProgramTest, AFailedLoadingLeavesTheEditorText) {
  Format({"x = 1", "b = 2%"}, {"2"});
  EXPECT_FALSE(host.replacedText.has_value());
  EXPECT_TRUE(host.captions.empty());  // not asked at all
  // The loading error 34 is reported in the transcript, and the rows already stored are dropped
  // again.
  EXPECT_NE(host.TranscriptUtf8().find("34;"), std::string::npos) << host.TranscriptUtf8();
  EXPECT_EQ(interpreter.LineCount(), 0);
  EXPECT_FALSE(interpreter.Formatting());
}

TEST_F(FormatProgramTest, ACancelledQuestionLeavesTheEditorText) {
  Format({"x=1"}, {"abc"});  // then cancelled
  EXPECT_FALSE(host.replacedText.has_value());
  // The first question gets "abc" and is repeated; the second finds no answer left, which the host
  // treats as a cancel.
  EXPECT_EQ(host.captions.size(), 2u);
  EXPECT_EQ(interpreter.LineCount(), 0);
}

TEST_F(InterpreterTest, NextProgramLineEndsWithTheEndMarker) {
  StoreProgram({"PRINT 1"});
  const Str255 endMarker = Str255::Of(0);
  Str255 line;
  // Row 0 lies before the program, whose first row is DEFDBL A-Z, so the first call answers the
  // end marker.
  InterpreterProbe::Run(interpreter).CurrentLine = 0;
  InterpreterProbe::NextProgramLine(interpreter, line);
  EXPECT_EQ(line, endMarker);
  InterpreterProbe::NextProgramLine(interpreter, line);
  EXPECT_EQ(line, "DEFDBL A-Z");
  InterpreterProbe::NextProgramLine(interpreter, line);
  EXPECT_EQ(line, "PRINT 1");
  InterpreterProbe::NextProgramLine(interpreter, line);
  EXPECT_EQ(line, endMarker);
  // Each call reads the current row and then moves on by one, even when it answers the marker:
  // four calls read rows 0 to 3 and leave the position at 4.
  EXPECT_EQ(interpreter.CurrentLine(), 4);
}

}  // namespace
}  // namespace orvanta
