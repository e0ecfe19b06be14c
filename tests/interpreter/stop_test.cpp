// A stop request ends the statement it lands in: wherever in a FUNCTION or a SUB
// the stop comes, nothing of the statement that called it follows (no assignment,
// echo or output), nothing after it runs, and the run stops at the caller's row
// (a FUNCTION's, whose call is part of that statement) or at the SUB's row that
// was running. On the compiled path as on the text path.

#include <set>
#include <string>
#include <vector>

#include "engine/lexer.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter_fixture.h"
#include "interpreter/interpreter_probe.h"

namespace orvanta {
namespace {

// F's body holds a statement of every kind; the stop lands before one of them on
// the call made once ARMED is 1 (the calls before run the rows once and again, so
// that on the compiled path they run compiled).
const std::vector<std::string> kProcedures = {
    "FUNCTION F (A)",
    "K = A",
    "PRINT \"in\";",
    "IF K > 0 THEN",
    "K = K + 1",
    "END IF",
    "WHILE K < A + 3",
    "K = K + 1",
    "WEND",
    "CALL S(K)",
    "FOR J = 1 TO 2",
    "K = K + J",
    "NEXT J",
    "DO WHILE K < A + 8",
    "K = K + 1",
    "LOOP",
    "SELECT CASE K",
    "CASE 1",
    "K = K + 1",
    "CASE ELSE",
    "K = K + 0",
    "END SELECT",
    "DIM E(3)",
    "E(1) = K",
    "T$ = \"t\"",
    "PRINT USING \"##\"; K;",
    "F = G(K) + A",
    "END FUNCTION",
    "SUB S (Q)",
    "Q = Q + 1",
    "PRINT \"sub\";",
    "IF Q > 0 THEN PRINT \"q\";",
    "FOR M = 1 TO 2: Q = Q + M: NEXT",
    "U$ = \"u\" + STR$(Q)",
    "DO: Q = Q - 1: LOOP UNTIL Q < 10",
    "END SUB",
    "FUNCTION G (B)",
    "G = B * 2",
    "END FUNCTION",
    "SUB T (R)",
    "PRINT \"tee\"; R",
    "END SUB",
};

// The rows of F, S and G the stop can land before, as stored.
const char* const kTargets[] = {
    // F: assignments, PRINT, IF, WHILE, CALL, FOR, DO, SELECT, DIM, texts, PRINT USING
    "K=A", "PRINT \"in\";", "IF K>0", "END IF", "WHILE K<A+3", "WEND", "CALL S(K)", "J=1", "K=K+J", "J=J+1",
    "DO WHILE K<A+8", "LOOP", "SELECT CASE K", "CASE ELSE", "K=K+0", "END SELECT", "DIM E(3)", "E(1)=K",
    "T$=\"t\"", "PRINT USING \"##\";K;", "F=G(K)+A", "END FUNCTION",
    // S, called from F
    "Q=Q+1", "PRINT \"sub\";", "IF Q>0", "M=1", "Q=Q+M", "M=M+1", "U$=\"u\"+STR$(Q)", "DO", "Q=Q-1",
    "LOOP UNTIL Q<10", "END SUB",
    // G, called from F
    "G=B*2",
};

// The rows inside loops, which the bytecode machine runs whole, and G's body.
const std::set<std::string> kRunInTheMachine = {"WEND",  "G=B*2", "K=K+J", "J=J+1",          "LOOP",
                                                "Q=Q+M", "Q=Q-1", "M=M+1", "LOOP UNTIL Q<10"};

class StopTest : public InterpreterTest {
 protected:
  // Runs the program (the procedures, two warm-up calls, ARMED = 1, the caller);
  // the stop is requested when the target row is about to run after ARMED = 1.
  // Answers the output written from ARMED = 1 on.
  std::string RunStopped(bool compiled, const std::string& caller, const std::string& target) {
    StartProgramMode();
    ClearOutput();
    interpreter.SetCompileRows(compiled);
    std::vector<std::string> lines = kProcedures;
    lines.insert(lines.end(), {"Y = F(1): CALL S(1): Y = F(2): CALL S(2)", "PRINT \"|\";", "ARMED = 1"});
    for (const std::string& line : lines) interpreter.PreprocessProgramLine(CanonicalLine(Str255(line)));
    callerRow_ = interpreter.LineCount() + 1;  // the first row of the caller's line
    interpreter.PreprocessProgramLine(CanonicalLine(Str255(caller)));
    interpreter.PreprocessProgramLine(CanonicalLine(Str255("PRINT \"after\"")));
    bool requested = false;
    host.onPendingEvents = [&](bool*) {
      const int armed = interpreter.FindVariable("ARMED");
      if (requested || armed == 0 || InterpreterProbe::Variables(interpreter).Values[static_cast<size_t>(armed)] != 1)
        return;
      const int row = interpreter.CurrentLine();
      if (row >= 1 && row <= interpreter.LineCount() && interpreter.ProgramLines().GetString(row) == target) {
        requested = true;
        interpreter.RequestStop();
      }
    };
    interpreter.RunProgram();
    host.onPendingEvents = nullptr;
    EXPECT_TRUE(requested) << target;
    const std::string output = Output();
    return output.substr(output.find('|') + 1);
  }

  int callerRow_ = 0;
};

TEST_F(StopTest, AStopInAProcedureEndsTheStatementThatCalledIt) {
  const struct {
    const char* caller;
    // What the caller would write after the call; none of it may come.
    const char* wouldFollow;
  } callers[] = {
      {"X = F(3) + 100: PRINT \"X=\"; X", "X="},
      {"PRINT \"p\"; F(3); \"tail\"", "tail"},
      {"IF F(3) > 0 THEN PRINT \"yes\"", "yes"},
      {"WHILE F(3) < 0: PRINT \"loop\": WEND", "after"},
      {"CALL T(F(3))", "tee"},
  };
  for (bool compiled : {true, false}) {
    for (const auto& c : callers) {
      for (const char* target : kTargets) {
        // On the compiled path a loop runs whole in the bytecode machine, which
        // looks for a stop at its backward jump, not before each of its rows; so
        // does G's body, which computes from its argument alone (at its calls).
        if (compiled && kRunInTheMachine.count(target)) continue;
        SCOPED_TRACE(std::string(compiled ? "compiled: " : "text path: ") + c.caller + " / " + target);
        const std::string output = RunStopped(compiled, c.caller, target);
        EXPECT_EQ(output.find(c.wouldFollow), std::string::npos) << output;
        EXPECT_EQ(output.find("after"), std::string::npos) << output;
        EXPECT_TRUE(interpreter.StopLanded());
        EXPECT_EQ(host.reportedErrors.size(), 0u) << "a stop is no error of the program";
        host.reportedErrors.clear();
        // X was never assigned (the assignment made it before the call, as 0).
        if (const int x = interpreter.FindVariable("X")) {
          EXPECT_EQ(InterpreterProbe::Variables(interpreter).Values[static_cast<size_t>(x)], 0) << output;
        }
        // The call of F is part of the caller's statement (S and G are called from
        // F): the run stops at the caller's row.
        EXPECT_EQ(interpreter.CurrentLine(), callerRow_) << output;
      }
    }
  }
}

TEST_F(StopTest, AStopInASubCalledByCallStopsAtTheSubsRow) {
  for (bool compiled : {true, false}) {
    for (const char* target : {"Q=Q+1", "PRINT \"sub\";", "IF Q>0", "M=1", "U$=\"u\"+STR$(Q)", "DO", "END SUB"}) {
      SCOPED_TRACE(std::string(compiled ? "compiled: " : "text path: ") + target);
      const std::string output = RunStopped(compiled, "CALL S(5): PRINT \"after\"", target);
      EXPECT_EQ(interpreter.ProgramLines().GetString(interpreter.CurrentLine()), target);
      EXPECT_TRUE(interpreter.StopLanded());
      EXPECT_EQ(output.find("after"), std::string::npos) << output;
      // The SUB's PRINT wrote "sub" only when the stop landed after it.
      if (std::string(target) != "Q=Q+1" && std::string(target) != "PRINT \"sub\";") {
        EXPECT_NE(output.find("sub"), std::string::npos) << output;
      } else {
        EXPECT_EQ(output.find("sub"), std::string::npos) << output;
      }
    }
  }
}

TEST_F(StopTest, TheCalculatorShowsNoEchoAndReportsTheCallersStatement) {
  for (bool compiled : {true, false}) {
    SCOPED_TRACE(compiled ? "compiled" : "text path");
    interpreter.SetCompileRows(compiled);
    StartCalculator();
    Command("function f(a): k = 0: while k < 1000: k = k + 1: wend: f = a: end function");
    Command("x = 1");
    Command("x = f(1) + 100");  // runs the body's rows once and again
    ClearOutput();
    int calls = 0;
    host.onPendingEvents = [&](bool* stop) {
      if (++calls == 20 && stop) *stop = true;
    };
    Command("x = f(3) + 100");
    host.onPendingEvents = nullptr;
    EXPECT_EQ(Output(),
              "Код ошибки :       40;Вычисления прерваны пользователем\r\n"
              " string : x=f(3)+100\r\n");
    EXPECT_EQ(Variable("x"), 101);
  }
}

TEST_F(StopTest, AStopWhileInputWaitsAssignsNothing) {
  for (bool compiled : {true, false}) {
    SCOPED_TRACE(compiled ? "compiled" : "text path");
    interpreter.SetCompileRows(compiled);
    StartCalculator();
    Command("sub ask(v): input \"v\"; v: print \"asked\"; v: end sub");
    Command("x = 5");
    ClearOutput();
    host.inputAnswers = {"7"};
    host.onInputLine = [&] { interpreter.RequestStop(); };
    Command("ask x");
    host.onInputLine = nullptr;
    host.inputAnswers.clear();
    EXPECT_EQ(Output(),
              "v 7Код ошибки :       40;Вычисления прерваны пользователем\r\n"
              " string : input \"v\";v\r\n");
    EXPECT_EQ(Variable("x"), 5);
  }
}

TEST_F(StopTest, InputAtTheEndOfTheInputEndsTheRun) {
  StartProgramMode();
  for (const char* line : {"INPUT \"A\"; A", "INPUT \"B\"; B", "PRINT \"sum\"; A + B"}) {
    interpreter.PreprocessProgramLine(CanonicalLine(Str255(line)));
  }
  host.inputAnswers = {"21"};
  host.inputEndsAfterAnswers = true;
  interpreter.RunProgram();
  host.inputEndsAfterAnswers = false;
  ASSERT_EQ(host.reportedErrors.size(), 1u) << Output();
  EXPECT_EQ(host.reportedErrors[0].number, ErrNoInputData);
  EXPECT_EQ(Output().find("sum"), std::string::npos) << Output();
  EXPECT_EQ(Variable("A"), 21);
  EXPECT_EQ(interpreter.FindVariable("B"), 0);
  // The report names the second INPUT's row.
  EXPECT_NE(Output().find("Строка :        3 : INPUT \"B\";B\r\n"), std::string::npos) << Output();
}

TEST_F(StopTest, ACancelledDialogStillAnswersZero) {
  StartProgramMode();
  interpreter.PreprocessProgramLine(CanonicalLine(Str255("INPUT \"A\"; A: PRINT A")));
  interpreter.RunProgram();
  EXPECT_TRUE(host.reportedErrors.empty());
  EXPECT_EQ(Variable("A"), 0);
}

// How many lines of the transcript begin with the given text.
int LinesStartingWith(const std::string& transcript, const std::string& start) {
  int count = 0;
  for (size_t at = 0; (at = transcript.find(start, at)) != std::string::npos; at += start.size()) {
    if (at == 0 || transcript[at - 1] == '\n') ++count;
  }
  return count;
}

TEST_F(StopTest, AStopEndsALongVariableListingWithinAFewLines) {
  StartCalculator();
  for (int i = 1; i <= 3000; ++i) Command("v" + std::to_string(i) + "=" + std::to_string(i) + ";");
  ClearOutput();
  bool requested = false;
  host.onPendingEvents = [&](bool*) {
    // Once the listing has begun to write values, the user asks to stop.
    if (!requested && LinesStartingWith(Output(), " v") > 0) {
      requested = true;
      interpreter.RequestStop();
    }
  };
  Command("print all");
  host.onPendingEvents = nullptr;
  ASSERT_TRUE(requested);
  EXPECT_TRUE(interpreter.StopLanded());
  EXPECT_LT(LinesStartingWith(Output(), " v"), 300) << "the listing went on after the stop";
  EXPECT_EQ(Output().find("Конец листа переменных"), std::string::npos);
  EXPECT_NE(Output().find(CalculatorReport(ErrInterrupted, "Вычисления прерваны пользователем", "print all")),
            std::string::npos)
      << Output().substr(Output().size() > 400 ? Output().size() - 400 : 0);
}

TEST_F(StopTest, AnOpenSubHeaderWhoseBodyListsAndCallsItselfStopsPromptly) {
  // The header left open makes the commands after it its body: each call lists
  // every frame and calls again, down to the depth limit.
  StartCalculator();
  Command("sub s(q)");
  Command("print all");
  ClearOutput();
  bool requested = false;
  host.onPendingEvents = [&](bool*) {
    if (!requested && Output().size() > 200000) {
      requested = true;
      interpreter.RequestStop();
    }
  };
  Command("s(1)");
  host.onPendingEvents = nullptr;
  ASSERT_TRUE(requested);
  EXPECT_TRUE(interpreter.StopLanded());
  // A listing or two may follow the request, not the rest of a recursion 20,000
  // deep (gigabytes of listings).
  EXPECT_LT(Output().size(), 220000u);
}

}  // namespace
}  // namespace orvanta
