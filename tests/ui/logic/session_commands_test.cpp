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
      // Nor the bodies of the procedures a command defines: a definition runs none.
      {"sub ask: input x: end sub", true},
      {"FUNCTION f(a): PRINT a: f=a: END FUNCTION", true},
      {"sub ask: input x: end sub: input y", false},
      {"sub s: end sub: x=1: plot(sin(x),x=-1..1)", false},
      // The words inside strings do not count.
      {"t$=\"quit plot\"", true},
  };
  for (const auto& c : cases) EXPECT_EQ(MakesNames(c.command), c.makes) << c.command;
}

TEST(SessionCommands, EachCommandThatRanChangesTheListAsItsStepSays) {
  const struct {
    const char* command;
    bool failed;
    bool renewed;
    SessionStep step;
  } cases[] = {
      {"x=1", false, false, SessionStep::kAppend},
      {"x=1", true, false, SessionStep::kNothing},  // failed: not made again
      {"2+3", false, false, SessionStep::kNothing},
      // The run state made anew: what came before is gone, whatever the command says.
      {"restart", false, true, SessionStep::kForgetAll},
      {"if a>0 then restart", false, true, SessionStep::kForgetAll},
      {"reset_all", false, true, SessionStep::kForgetAll},  // a SUB that ran RESTART
      {"restart", true, true, SessionStep::kForgetAll},
      // A RESTART that did not run forgets nothing.
      {"if 0 then restart", false, false, SessionStep::kNothing},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SessionStepOf(c.command, c.failed, c.renewed), c.step) << c.command;
}

TEST(SessionCommands, AConstantRightAfterAConstantTakesItsPlace) {
  const struct {
    const char* later;
    const char* earlier;
    bool supersedes;
  } cases[] = {
      {"rate=4", "rate=3", true},
      {" rate = -0.5e-3 ;", "rate=.5", true},
      {"t$=\"b\"", "t$ = \"a:b\"", true},
      {"x=5", "y=5", false},
      {"x=5", "X=5", false},        // the names compared as typed
      {"x=x+1", "x=5", false},      // reads what the earlier one gave
      {"x=y", "x=5", false},        // y may be a function that reads x
      {"x=5", "x=y", false},        // reading y may be what made something else
      {"x=5", "x=5: y=x", false},
      {"x=5: y=2", "x=4", false},
      {"a(1)=5", "a(1)=4", false},  // an element: the array may be new in between
      {"x=5.", "x=1", true},
      {"x=.", "x=1", false},
      {"x=1e", "x=1", false},
      {"x=\"open", "x=1", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Supersedes(c.later, c.earlier), c.supersedes) << c.later << " after " << c.earlier;
}

TEST(SessionCommands, TheMessageCountsWhatRan) {
  EXPECT_EQ(SessionRestoredMessage(3, 0), " Восстановлены переменные и функции прошлого сеанса (команд: 3)");
  EXPECT_EQ(SessionRestoredMessage(2, 1),
            " Восстановлены переменные и функции прошлого сеанса (команд: 2), не выполнено: 1");
}

}  // namespace
}  // namespace orvanta
