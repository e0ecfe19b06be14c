// Tab in the console's line editor: what replaces the word before the caret, or the
// listing of the names it begins.

#include "cli/console_completion.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli/console_host.h"
#include "cli/console_session.h"
#include "cli/fake_line_source.h"
#include "interpreter/interpreter.h"

namespace orvanta {
namespace {

class ConsoleCompletionTest : public ::testing::Test {
 protected:
  ConsoleCompletionTest() : host(out, err, in, false) {
    BindConsole(interpreter, host, CodePage::kWindows1251);
    interpreter.StartCalculator();
    interpreter.ExecuteCommandText("speed=3");
  }
  std::ostringstream out;
  std::ostringstream err;
  FakeLineSource in;
  ConsoleHost host;
  Interpreter interpreter;
  HelpDescriptions help;
};

TEST_F(ConsoleCompletionTest, TheWordBeforeTheCaretIsCompletedOrItsNamesListed) {
  struct Case {
    const char* before;
    size_t replaceBytes;
    const char* insert;
    bool listed;
  };
  const Case cases[] = {
      {"sq", 2, "sqrt(", false},       // one name: taken, with its bracket
      {"2*spe", 3, "speed", false},    // a variable of the session
      {"log1", 4, "log10(", false},
      {"loc", 3, "loca", false},       // local, locate: what they share
      {"lo", 0, "", true},             // nothing shared beyond the word: the listing
      {"", 0, "", false},              // no word: nothing
      {"2+", 0, "", false},
      {"zq", 0, "", false},            // no name begins with it
  };
  for (const Case& c : cases) {
    const LineCompletion completion = CompleteLine(c.before, interpreter, help);
    EXPECT_EQ(completion.replaceBytes, c.replaceBytes) << c.before;
    EXPECT_EQ(completion.insert, c.insert) << c.before;
    EXPECT_EQ(!completion.listing.empty(), c.listed) << c.before;
  }
  const std::string listing = CompleteLine("lo", interpreter, help).listing;
  for (const char* name : {"  load ", "  log10 ", "  log2 "})
    EXPECT_NE(listing.find(name), std::string::npos) << name << " in " << listing;
}

}  // namespace
}  // namespace orvanta
