#include "ui/logic/session_commands.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(SessionCommands, CommandsThatMakeNamesAreReplayed) {
  const struct {
    const char* command;
    bool makes;
  } cases[] = {
      {"x=1", true},
      {"  y = 2*x", true},
      {"f(x)=x^2+1", true},
      {"a(2)=5", true},
      {"dim a(10)", true},
      {"DEF g(x)=2*x", true},
      {"sub s(a): print a: end sub", true},
      {"const e2 = 7.39", true},
      {"load \"lib.bas\"", true},
      {"x=1: print x", true},
      {"z$=\"a:b\"", true},
      {"defstr t", true},
      {"dim w as string", true},
      {"mid$(z$, 1, 1) = \"x\"", true},
      {"line input a$", false},
      {"2+3", false},
      {"x", false},
      {"x==1", false},
      {"print \"x=1\"", false},
      {"sin(1)", false},
      {"", false},
      // Commands that ask the user or reach outside never run again by themselves.
      {"x=input(\"?\")", false},
      {"input x", false},
      {"plot(sin(x),x=-1..1)", false},
      {"open \"w.hst\"", false},
      {"diary \"w.hst\"", false},
      {"y=1: quit", false},
      {"shell \"ls\"", false},
      // The words inside strings do not count.
      {"t$=\"quit plot\"", true},
  };
  for (const auto& c : cases) EXPECT_EQ(MakesNames(c.command), c.makes) << c.command;
}

TEST(SessionCommands, TheMessageCountsWhatRan) {
  EXPECT_EQ(SessionRestoredMessage(3, 0), " Восстановлены переменные и функции прошлого сеанса (команд: 3)");
  EXPECT_EQ(SessionRestoredMessage(2, 1),
            " Восстановлены переменные и функции прошлого сеанса (команд: 2), не выполнено: 1");
}

}  // namespace
}  // namespace orvanta
