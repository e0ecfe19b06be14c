// The statements the dispatcher handles so far besides assignments and blocks, and
// the joining of source lines.

#include <string>
#include <vector>

#include "interpreter/error_messages.h"
#include "interpreter/interpreter_fixture.h"
#include "interpreter/line_joiner.h"

namespace orvanta {
namespace {

class StatementsTest : public InterpreterTest {
 protected:
  // Commands are typed as in the calculator, and the output is cleared so that exact comparisons
  // see only what the test itself causes.
  void SetUp() override {
    StartCalculator();
    ClearOutput();
  }
};

TEST_F(StatementsTest, OptionExplicitRefusesNewVariables) {
  // Each refused form must leave the option off. That includes "option explicit now", whose first
  // two words alone would switch it on.
  const struct {
    const char* command;
    const char* report;
  } errors[] = {
      {"option", "39; Вместе с \"option\" поддерживается только \"explicit\""},
      {"option base", "39;"},
      {"option explicit now", "19;Ожидался конец строки"},
  };
  for (const auto& e : errors) {
    ClearOutput();
    Command(e.command);
    EXPECT_NE(Output().find(e.report), std::string::npos) << e.command << Output();
    EXPECT_FALSE(interpreter.OptionExplicit());
  }
  // known has to be created before the option is set. Afterwards fresh is refused with 25, while
  // known can still be assigned and echoed.
  Command("known=1");
  Command("option explicit");
  EXPECT_TRUE(interpreter.OptionExplicit());
  ClearOutput();
  Command("fresh=1");
  EXPECT_NE(Output().find("25;"), std::string::npos);
  ClearOutput();
  Command("known=2");
  EXPECT_EQ(Output(), " known =      2 \r\n");
}

TEST_F(StatementsTest, SwapExchangesTwoVariables) {
  Command("a=1:b=2");
  Command("swap a, b");
  EXPECT_EQ(Variable("a"), 2);
  EXPECT_EQ(Variable("b"), 1);
}

TEST_F(StatementsTest, ExecNeedsAQuotedCommandLine) {
  // The quoted text reaches the host without its quotes. A bare shell starts nothing, and an
  // unquoted word is refused with 78.
  Command("exec \"notepad x.txt\"");
  Command("shell");
  EXPECT_EQ(host.startedPrograms, (std::vector<Str255>{"notepad x.txt"}));
  ClearOutput();
  Command("exec notepad");
  EXPECT_NE(Output().find("78;"), std::string::npos);
}

TEST_F(StatementsTest, SimpleStatementsReachTheHost) {
  Command("beep");
  Command("cls");
  Command("wait");
  Command("help");
  Command("help print");
  Command("locate 1, 2");
  EXPECT_EQ(host.beeps, 1);
  EXPECT_EQ(host.clearScreens, 2);  // StartCalculator and CLS
  // Of the six commands above only one opens a message box, and none of them writes to the output.
  ASSERT_EQ(host.messageBoxes.size(), 1u);
  EXPECT_EQ(Win1251ToUtf8(host.messageBoxes[0]), " нажмите OK для продолжения");
  EXPECT_EQ(Output(), "");
  Command("locate 1");
  EXPECT_NE(Output().find("87;"), std::string::npos);  // _LOC takes two arguments
}

TEST_F(StatementsTest, PrintItems) {
  // A number takes six places and a blank, so 1 and 2 come out as two fields of seven characters,
  // and 2.5 is shown as 2.50. Text is also followed by one blank. An empty item between two
  // semicolons adds nothing, and a lone ";" still ends the line.
  const struct {
    const char* command;
    const char* output;
  } cases[] = {
      {"print", "\r\n"},
      {"print ;", "\r\n"},
      {"print 1; 2", "     1      2 \r\n"},
      {"print \"a\";;\"b\"", "a b \r\n"},
      // A typed command loses its trailing ";" to the echo switch.
      {"print \"x =\"; 2.5;", "x =   2.50 \r\n"},
  };
  for (const auto& c : cases) {
    ClearOutput();
    Command(c.command);
    EXPECT_EQ(Output(), c.output) << c.command;
  }
  // Within a statement it keeps the output on the line.
  ClearOutput();
  // Calling PrintStatement directly bypasses the handling of a typed command, so the trailing ";"
  // takes effect and the 7 lands on the same line.
  interpreter.PrintStatement("\"x =\"; 2.5;");
  interpreter.PrintStatement("7");
  EXPECT_EQ(Output(), "x =   2.50      7 \r\n");
  ClearOutput();
  // A comma does not separate PRINT items, so this is refused with 87.
  Command("print a, b");
  EXPECT_NE(Output().find("87;"), std::string::npos);
}

TEST_F(StatementsTest, ForeignFirstCharactersAreRefused) {
  Command("А=1");  // a Cyrillic letter
  EXPECT_NE(Output().find("0;символ не входит в алфавит языка "), std::string::npos) << Output();
}

TEST(LineJoinerTest, ContinuationAndEmptyLines) {
  // A trailing "_" is removed and the next line is appended without a blank. Empty lines are
  // dropped while another line follows, but the last line is kept as it is, even when it is empty
  // or ends in "_".
  const struct {
    std::vector<const char*> source;
    std::vector<const char*> joined;
  } cases[] = {
      {{"a=1_", "+2", "b"}, {"a=1+2", "b"}},
      {{"", "", "x"}, {"x"}},
      {{"x_"}, {"x_"}},  // the last line keeps its "_"
      {{"a", ""}, {"a", ""}},
      {{}, {}},
  };
  for (const auto& c : cases) {
    size_t next = 0;
    // The joiner pulls its input through this callback, which returns false when the source is
    // used up. It captures next and c by reference, so each case needs its own joiner and its own
    // counter.
    LineJoiner joiner([&](Str255& line) {
      if (next >= c.source.size()) return false;
      line = c.source[next++];
      return true;
    });
    std::vector<std::string> joined;
    std::string line;
    while (joiner.Next(line)) joined.push_back(line);
    EXPECT_EQ(joined, std::vector<std::string>(c.joined.begin(), c.joined.end()));
  }
}

}  // namespace
}  // namespace orvanta
