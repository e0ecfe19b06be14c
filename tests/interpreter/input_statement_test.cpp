// INPUT: the prompt, one answer per name, the retry of answers that are no number,
// the semicolon form, and the program dialect's D exponent.

#include <string>
#include <vector>

#include "interpreter/interpreter_fixture.h"

namespace orvanta {
namespace {

const char kRetry[] = " Неправильный формат числа,вводите снова\r\n";

class InputStatementTest : public InterpreterTest {
 protected:
  void SetUp() override {
    StartCalculator();
    ClearOutput();
  }
  void Answers(std::initializer_list<const char*> answers) {
    for (const char* a : answers) host.inputAnswers.push_back(a);
  }
};

TEST_F(InputStatementTest, PromptAndAnswers) {
  Answers({"12"});
  Command("input \"Value\"; x");
  EXPECT_EQ(Output(), "Value 12\r\n");
  ASSERT_EQ(host.inputPrompts.size(), 1u);
  EXPECT_EQ(host.inputPrompts[0], "Value ");
  EXPECT_EQ(Variable("x"), 12);

  ClearOutput();
  Answers({"-5", "7"});
  Command("input a, b");
  EXPECT_EQ(Output(), "-5\r\n7\r\n");  // no echo of the assignments
  EXPECT_EQ(Variable("a"), -5);
  EXPECT_EQ(Variable("b"), 7);

  // The semicolon form keeps the line: a blank after each answer.
  ClearOutput();
  Answers({"1", "2"});
  Command("input ;p, q");
  EXPECT_EQ(Output(), "1 2 ");
  EXPECT_EQ(Variable("q"), 2);

  // A prompt alone asks nothing; a cancelled question is 0.
  ClearOutput();
  host.inputPrompts.clear();
  Command("input \"Hello\"");
  EXPECT_EQ(Output(), "Hello ");
  EXPECT_TRUE(host.inputPrompts.empty());
  Command("input z");
  EXPECT_EQ(Variable("z"), 0);
}

TEST_F(InputStatementTest, WrongAnswersAreAskedAgain) {
  Answers({"abc", "1d3", "1D3"});
  Command("input x");
  EXPECT_EQ(Output(), std::string("abc\r\n") + kRetry + "1d3\r\n" + kRetry + "1D3\r\n");
  EXPECT_EQ(Variable("x"), 1000);
  ClearOutput();
  Answers({"?", "4"});
  Command("input ;y");
  EXPECT_EQ(Output(), std::string("? \r\n") + kRetry + "4 ");
}

TEST_F(InputStatementTest, ProgramDialectReadsAnswersInCapitals) {
  host.inputAnswers = {"1d3", "inf", "-inf"};
  host.sourceLines = {"INPUT A, B, C", "IF A=1000 THEN PRINT \"a\"",
                      "IF B>1E308 THEN PRINT \"b\"", "IF C<-1E308 THEN PRINT \"c\""};
  interpreter.RunEditorProgram();
  EXPECT_EQ(host.screen, "1d3\r\ninf\r\n-inf\r\na \r\nb \r\nc \r\n");
}

TEST_F(InputStatementTest, OnlySimpleVariablesReceiveAnswers) {
  Answers({"1"});
  Command("input 5");
  EXPECT_NE(Output().find("87;"), std::string::npos);
  EXPECT_TRUE(host.inputPrompts.empty());
  // An error of the assignment does not stop the questions.
  ClearOutput();
  Command("option explicit");
  Command("known=0");
  Answers({"1", "2"});
  Command("input fresh, known");
  EXPECT_NE(Output().find("25;"), std::string::npos);
  EXPECT_EQ(host.inputPrompts.size(), 2u);
}

TEST_F(InputStatementTest, StopEndsTheQuestions) {
  // A host that keeps answering nonsense; Stop (Esc) ends the statement.
  for (int i = 0; i < 5; ++i) host.inputAnswers.push_back("no");
  int calls = 0;
  host.onPendingEvents = [&](bool* stop) {
    if (++calls == 3 && stop) *stop = true;
  };
  Command("input x");
  // One event check before the statement, one after each refused answer.
  EXPECT_EQ(host.inputPrompts.size(), 2u);
  EXPECT_NE(Output().find("40;"), std::string::npos);
}

}  // namespace
}  // namespace orvanta
