// Calls of user functions whose bodies the bytecode machine runs: every case runs
// with compiling on and off and must write the same text and report the same
// errors at the same rows; the cases the machine must run show that it ran calls.

#include <string>
#include <vector>

#include "foundations/deep_stack.h"
#include "interpreter/bytecode_fixture.h"
#include "interpreter/interpreter_probe.h"

namespace orvanta {
namespace {

// One program of a table. The name only labels failures. The flag speaks for the whole program, so
// a single call run by the machine satisfies true, while false means none at all wherever a test
// checks it.
struct CallCase {
  const char* name;
  std::vector<std::string> lines;
  bool runsCompiled;  // the machine runs function calls of it
};

// D(N) counts its own recursion: D(3) goes down to D(0) = 0 and adds 1 on each way back, giving 3
// from four nested calls. The argument therefore sets the depth directly, N + 1 calls, and the
// printed value shows whether every level returned.
const std::vector<std::string> kDepth = {
    "FUNCTION D(N)", "IF N = 0 THEN", "D = 0", "ELSE", "D = D(N - 1) + 1", "END IF", "END FUNCTION",
};

// Takes the first list by value, so the shared constants such as kDepth stay as they are for the
// next case. The definitions come first and the statements that use them after.
std::vector<std::string> With(std::vector<std::string> lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

// The runs go on a deep stack, as the hosts run programs: the text path's calls
// then go as deep as the depth limit lets them.
class CompiledCallsTest : public BytecodeMachineTest {
 protected:
  // SameBothWays does the comparing of the two runs; this only moves it to the deep stack and
  // hands back its Outcome, from which the tests read functionCallsRun and the errors.
  Outcome SameBothWaysDeep(const std::vector<std::string>& lines) {
    Outcome outcome;
    // The lambda fills the local by reference, so the work has to be finished when RunOnDeepStack
    // returns. EXPECT is used because an ASSERT returns without a value and cannot stand in a
    // function that returns an Outcome.
    EXPECT_TRUE(RunOnDeepStack([&] { outcome = SameBothWays(lines); }));
    return outcome;
  }
};

// Two checks per case: SameBothWays compares the runs, then the call count shows which route was
// taken. A case that silently fell back to the text path would pass the first check and fail the
// second.
TEST_F(CompiledCallsTest, CallsGiveTheTextPathsOutputAndErrors) {
  // Values that help when a case fails: FIB(20) is 6765, while 1.5 and -3 are below 2 and come
  // back as they are. A(2, 3) is 9 and A(3, 6) is 509. W(6000, ...) nests 6001 frames of eight
  // parameters, 48,008 in all. SUB DOWN takes X from 100 in steps of 7 to 2 and leaves by EXIT
  // SUB, then to -5 the same way; the third call skips the loop and sets -1.
  const std::vector<CallCase> cases = {
      {"recursion wide", {"FUNCTION FIB(N)", "IF N < 2 THEN", "FIB = N", "ELSE", "FIB = FIB(N - 1) + FIB(N - 2)",
                          "END IF", "END FUNCTION", "PRINT FIB(20)", "PRINT FIB(1.5); FIB(-3)"}, true},
      {"recursion 10,000 deep", With(kDepth, {"PRINT D(10000)", "PRINT \"after\""}), true},
      {"Ackermann", {"FUNCTION A(M, N)", "IF M = 0 THEN", "A = N + 1", "ELSEIF N = 0 THEN", "A = A(M - 1, 1)", "ELSE",
                     "A = A(M - 1, A(M, N - 1))", "END IF", "END FUNCTION", "PRINT A(2, 3)", "PRINT A(3, 6)"}, true},
      {"the depth limit", With(kDepth, {"PRINT \"a\"; D(30000) + 5; \"b\"", "X = D(25000)", "PRINT X"}), true},
      {"the variable table filled by parameters",
       {"FUNCTION W(A, B, C, E, F, G, H, K)", "IF A = 0 THEN W = 1 ELSE W = W(A - 1, B, C, E, F, G, H, K) + B",
        "END FUNCTION", "PRINT W(100, 2, 0, 0, 0, 0, 0, 0)", "PRINT W(6000, 1, 0, 0, 0, 0, 0, 0)", "PRINT \"after\""},
       true},
      {"an error deep inside", {"FUNCTION Q(N)", "IF N = 0 THEN Q = 7 MOD N ELSE Q = Q(N - 1) * 2", "END FUNCTION",
                                "PRINT Q(3) + 1", "PRINT \"after\""}, true},
      {"functions calling each other",
       {"FUNCTION EVEN(N)", "IF N = 0 THEN EVEN = 1 ELSE EVEN = ODD(N - 1)", "END FUNCTION", "FUNCTION ODD(N)",
        "IF N = 0 THEN ODD = 0 ELSE ODD = EVEN(N - 1)", "END FUNCTION", "PRINT EVEN(1001); ODD(1001); EVEN(10)"}, true},
      {"loops, built-ins and constants in a body",
       {"FUNCTION H(N)", "H = 0", "FOR I = 1 TO N", "H = H + 1 / I",
        "NEXT", "END FUNCTION", "FUNCTION P(X, Y)", "P = SQR(X * X + Y * Y) + SIN(PI / X) + MAX(X, Y) + (X > Y)",
        "END FUNCTION", "PRINT P(3, 4); P(0.1, 1E300); P(NAN, 1); H(100)"}, true},
      {"a parameter assigned in the body",
       {"FUNCTION DOWN(N, C)", "WHILE N > 0", "N = N - 3", "C = C + 1", "WEND", "DOWN = C", "END FUNCTION", "X = 10",
        "PRINT DOWN(X, 0); X"}, true},
      {"a compiled loop calling a function",
       {"FUNCTION F(X)", "F = X * 2 + 1", "END FUNCTION", "T = 0", "FOR I = 1 TO 300", "FOR J = 1 TO 30",
        "IF (I + J) MOD 3 = 0 THEN", "T = T + F(J / 7)", "ELSE", "T = T - 1", "END IF", "NEXT", "NEXT", "PRINT T"},
       true},
      {"a compiled loop whose call fails", {"FUNCTION R(N)", "R = 10 MOD N", "END FUNCTION", "S = 0",
                                            "FOR I = 3 TO -1 STEP -1", "S = S + R(I)", "PRINT S;", "NEXT"}, true},
      {"EXIT FUNCTION and EXIT SUB from inside loops",
       {"FUNCTION FIRST(N)", "FIRST = 0", "FOR D = 2 TO N", "IF N MOD D = 0 THEN", "FIRST = D", "EXIT FUNCTION",
        "END IF", "NEXT", "END FUNCTION", "SUB DOWN(A, B)", "DO WHILE A > 0", "A = A - B", "IF A < 5 THEN EXIT SUB",
        "LOOP", "A = -1", "END SUB", "T = 0", "FOR I = 2 TO 500", "T = T + FIRST(I)", "NEXT", "PRINT T", "X = 100",
        "FOR I = 1 TO 3", "CALL DOWN(X, 7)", "PRINT X;", "NEXT"}, true},
      {"a body's own variables, one in every frame of a recursion",
       {"FUNCTION S(N)", "T = N * 2", "IF N > 0 THEN T = T + S(N - 1)", "S = T", "END FUNCTION", "FUNCTION H(N)",
        "A = 0", "FOR K = 1 TO N", "A = A + 1 / K", "NEXT", "H = A", "END FUNCTION", "PRINT S(5000); H(100)",
        "FOR I = 1 TO 20", "Q = Q + H(I)", "NEXT", "PRINT Q"}, true},
      {"a name read before the row that would make it",
       {"FUNCTION G(X)", "IF X > 0 THEN Y = 1", "G = Y", "END FUNCTION", "PRINT G(1)", "PRINT G(0)"}, false},
      {"a body's own variable whose name the program takes later",
       {"FUNCTION G(X)", "L = X * 2", "G = L + 1", "END FUNCTION", "PRINT G(1)", "L = 100", "PRINT G(1); L",
        "FOR I = 1 TO 3", "T = T + G(I)", "NEXT", "PRINT T; L"}, true},
      {"OPTION EXPLICIT refuses a body's own variables",
       {"OPTION EXPLICIT", "FUNCTION G(X)", "L = X * 2", "G = L", "END FUNCTION", "PRINT G(1)"}, false},
      {"EXIT SUB in a FUNCTION is the text path's error",
       {"FUNCTION G(N)", "G = N", "IF N > 2 THEN EXIT SUB", "END FUNCTION", "PRINT G(1); G(3)"}, false},
      {"a function reading a variable of the program",
       {"FUNCTION G(X)", "G = X + BASE", "END FUNCTION", "BASE = 100", "PRINT G(1)", "BASE = 5", "PRINT G(1)"}, true},
      {"a function that prints stays on the text path",
       {"FUNCTION G(X)", "PRINT X;", "G = X", "END FUNCTION", "PRINT G(1) + G(2)"}, false},
      {"reading the function's own name is an error",
       {"FUNCTION G(N)", "G = 5", "G = G + N", "END FUNCTION", "PRINT G(1)"}, false},
  };
  for (const CallCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = SameBothWaysDeep(c.lines);
    // Without this check a case whose body was never compiled would compare the text path with
    // itself and prove nothing.
    if (c.runsCompiled) {
      EXPECT_GT(outcome.functionCallsRun, 0u);
    } else {
      // Zero covers the whole program: a body that has to be left to the text path must not run on
      // the machine even once, also when its output would have matched.
      EXPECT_EQ(outcome.functionCallsRun, 0u);
    }
  }
}

// A body reads the variables and arrays of the program where the text path finds
// them: the calling loop's registers are written back before it reads them, a
// parameter of the same name in the caller hides nothing, an array changed between
// calls is read as it is then, and a body that would assign one, write an element
// or read a text stays on the text path.
TEST_F(CompiledCallsTest, BodiesReadTheVariablesOfTheProgramAsTheTextPathDoes) {
  // INNER reads N, which is no parameter of it, and OUTER reaches it one call further down. A
  // wrong N therefore shows through two levels: with N = 10, OUTER(10) is (10 + 10) * 2 = 40.
  const std::vector<std::string> kNested = {"FUNCTION INNER(X)", "INNER = X + N", "END FUNCTION", "FUNCTION OUTER(X)",
                                            "OUTER = INNER(X) * 2", "END FUNCTION"};
  // The numbers are chosen so that a stale or wrongly found variable changes the output. In the
  // second case pass 2 takes S from 1 to 4, N to 5 and S to 7; with the old N of 1, S would be 3.
  // With N = 100 in the program, CALL P(50) prints OUTER(1) as 202, not the 102 that the parameter
  // would give. LOOK(8) to LOOK(10) are inside W, and 11 is the first subscript outside.
  const std::vector<CallCase> cases = {
      {"the calling loop assigns the variable on every pass",
       With(kNested, {"N = 1", "S = 0", "FOR I = 1 TO 100", "N = I", "S = S + OUTER(I)", "NEXT", "PRINT S; N"}), true},
      {"the loop assigns it between two calls of one statement's row",
       With(kNested, {"S = 0", "N = 0", "FOR I = 1 TO 10", "S = S + INNER(I)", "N = N + S", "S = S + INNER(-I)",
                      "NEXT", "PRINT S; N"}), true},
      {"a call in a text row of the loop",
       With(kNested, {"FOR I = 1 TO 3", "N = I * 10", "PRINT OUTER(I);", "NEXT"}), true},
      {"a SUB reading it in a loop", {"SUB ADDN(A)", "A = A + N", "END SUB", "T = 0", "N = 0", "FOR I = 1 TO 50", "N = I",
                                      "CALL ADDN(T)", "NEXT", "PRINT T"}, true},
      {"a caller's parameter of the same name",
       With(kNested, {"SUB P(N)", "PRINT OUTER(1); N", "END SUB", "N = 100", "CALL P(50)"}), true},
      {"recursion reading it at every level",
       {"FUNCTION DEEP(K)", "IF K = 0 THEN DEEP = N ELSE DEEP = DEEP(K - 1) + N", "END FUNCTION", "N = 0.1",
        "PRINT DEEP(3000)", "N = 2", "PRINT DEEP(10)"}, true},
      {"a CONST", {"CONST C = 7", "FUNCTION WITHC(X)", "WITHC = X * C", "END FUNCTION", "T = 0", "FOR I = 1 TO 9",
                   "T = T + WITHC(I)", "NEXT", "PRINT T"}, true},
      {"arrays of the program, one the loop writes",
       {"DIM W(10), M(3, 3)", "FOR I = 0 TO 3", "FOR J = 0 TO 3", "M(I, J) = I + 10 * J", "NEXT", "NEXT",
        "FUNCTION LOOK(K)", "LOOK = W(K) + M(K MOD 4, 1)", "END FUNCTION", "S = 0", "FOR I = 0 TO 10",
        "W(I) = I * I", "S = S + LOOK(I) + LOOK(10 - I)", "NEXT", "PRINT S"}, true},
      {"recursion over an array and a SUB summing it",
       {"DIM W(100)", "FOR I = 0 TO 100", "W(I) = I / 7", "NEXT", "FUNCTION SUMTO(N)",
        "IF N = 0 THEN SUMTO = W(0) ELSE SUMTO = SUMTO(N - 1) + W(N)", "END FUNCTION", "SUB TOTAL(S, N)", "S = 0",
        "FOR K = 0 TO N", "S = S + W(K)", "NEXT", "END SUB", "PRINT SUMTO(100)", "T = 0", "FOR I = 1 TO 3",
        "CALL TOTAL(T, I * 10)", "PRINT T;", "NEXT"}, true},
      {"bodies reading other arrays call each other",
       {"DIM A(20), B(20)", "FOR I = 0 TO 5", "A(I) = I", "B(I) = I * 100", "NEXT", "FUNCTION G(K)",
        "G = B(K) * 2", "END FUNCTION", "FUNCTION F(K)", "F = A(K) + G(K) + A(K + 1) + G(K + 1)",
        "END FUNCTION", "FOR I = 0 TO 4", "PRINT F(I);", "NEXT"}, true},
      {"a subscript outside the array inside a compiled body",
       {"DIM W(10)", "FUNCTION LOOK(K)", "LOOK = W(K) * 2", "END FUNCTION", "FOR I = 8 TO 12", "PRINT LOOK(I);",
        "NEXT", "PRINT \"unreached\""}, true},
      {"an array given another shape, erased and made again between calls",
       {"DIM W(5)", "W(2) = 4", "FUNCTION ONE(K)", "ONE = W(K) + 1", "END FUNCTION", "DIM Q(3)", "PRINT ONE(2)",
        "REDIM W(2, 2)", "PRINT ONE(2)", "ERASE Q", "ERASE W", "DIM W(9)", "W(2) = 8", "FOR I = 1 TO 3",
        "S = S + ONE(I)", "NEXT", "PRINT S"}, true},
      {"a body writing an element stays on the text path",
       {"DIM W(10)", "SUB PUT(K)", "W(K) = K * 3", "END SUB", "FOR I = 1 TO 10", "CALL PUT(I)", "NEXT",
        "PRINT W(4) + W(10)"}, false},
      {"a body assigning a variable of the program stays on the text path",
       {"FUNCTION SETS(X)", "N = X", "SETS = N", "END FUNCTION", "N = 0", "T = 0", "FOR I = 1 TO 5",
        "T = T + SETS(I) + N", "NEXT", "PRINT T; N"}, false},
      {"a body reading a text of the program stays on the text path",
       {"FUNCTION L(X)", "L = X + LEN(A$)", "END FUNCTION", "A$ = \"abc\"", "FOR I = 1 TO 3", "T = T + L(I)", "NEXT",
        "PRINT T"}, false},
  };
  for (const CallCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = SameBothWaysDeep(c.lines);
    if (c.runsCompiled) {
      EXPECT_GT(outcome.functionCallsRun, 0u);
    } else {
      // Guards the last three cases of the table: SETS assigns N, PUT writes W(K) and L reads A$.
      // A new ability of the compiler in one of these areas makes this fail, and the flag of that
      // case then has to change with it.
      EXPECT_EQ(outcome.functionCallsRun, 0u);
    }
  }
}

// What a SUB does to its parameters must arrive in the caller's variables after every call, since
// the next pass of the loop reads them again.
TEST_F(CompiledCallsTest, SubCallsInALoopCopyTheirParametersOutAsTheTextPathDoes) {
  const std::vector<CallCase> cases = {
      {"a result argument", {"SUB ADDTO(S, V)", "S = S + V", "END SUB", "T = 0", "FOR I = 1 TO 1000",
                             "CALL ADDTO(T, I)", "NEXT I", "PRINT T; I"}, true},
      {"the same variable twice, expressions, a constant and a parameter the SUB changes",
       {"SUB TWO(A, B, C)", "A = A * 2 + C", "B = B + 1", "C = 99", "END SUB", "X = 1", "Y = 0.1", "FOR I = 1 TO 20",
        "CALL TWO(X, X, I / 3)", "CALL TWO(Y, X, PI)", "CALL TWO(1, 2, Y)", "NEXT", "PRINT X; Y; I"}, true},
      {"a SUB whose body fails", {"SUB DIVIDE(R, D)", "R = 100 MOD D", "END SUB", "R = 0", "FOR D = 3 TO -1 STEP -1",
                                  "CALL DIVIDE(R, D)", "PRINT R;", "NEXT"}, true},
      {"a SUB with a loop inside and a call in an IF",
       {"SUB SUMTO(S, N)", "S = 0", "FOR K = 1 TO N", "S = S + K", "NEXT", "END SUB", "T = 0", "FOR I = 1 TO 50",
        "IF I MOD 7 = 0 THEN", "CALL SUMTO(T, I)", "ELSE", "T = T + 1", "END IF", "NEXT", "PRINT T; K"}, false},
      {"a SUB that prints stays on the text path",
       {"SUB SHOW(V)", "PRINT V;", "END SUB", "FOR I = 1 TO 3", "IF I > 1 THEN", "CALL SHOW(I)", "END IF", "NEXT"}, false},
      {"a constant as the result argument", {"CONST C = 5", "SUB INC(S)", "S = S + 1", "END SUB", "FOR I = 1 TO 3",
                                             "CALL INC(C)", "NEXT", "PRINT C"}, false},
  };
  for (const CallCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = SameBothWaysDeep(c.lines);
    // False asks for nothing here, unlike in the two tables before: such a case only has to give
    // equal results. The count includes SUB calls, as the first case has no FUNCTION and must
    // still be above zero.
    if (c.runsCompiled) {
      EXPECT_GT(outcome.functionCallsRun, 0u);
    }
  }
}

// A SUB called from a compiled loop whose body calls functions: the SUB and the
// functions run compiled (at least `frames` frames), or give up where the text path
// would report something, which then makes the call.
TEST_F(CompiledCallsTest, SubsCallingFunctionsGiveTheTextPathsResults) {
  // The frames field is a lower bound for functionCallsRun. Zero makes no demand, which suits
  // cases where the machine may give the call up.
  struct SubCase {
    const char* name;
    std::vector<std::string> lines;
    uint64_t frames;
  };
  // DEEP wraps the recursion in a SUB and brings the value back through R. R = 0 creates the
  // variable before the loop of each case passes it.
  const std::vector<std::string> deep = With(kDepth, {"SUB DEEP(R, N)", "R = D(N)", "END SUB", "R = 0"});
  // How the bounds come about: each CALL ADDSQ is one SUB and two SQ calls, so 100 passes make
  // 300. D(1000), D(2000) and D(3000) make 1001 + 2001 + 3001 calls, and the three SUBs bring that
  // to 6006. FILL with 4092 alone needs 4093 frames of W. In SHADOW, GETX reads the program's X,
  // so the first R is 10 + 1 + 100 = 111.
  const std::vector<SubCase> cases = {
      {"a SUB adding up a function's values",
       {"FUNCTION SQ(N)", "SQ = N * N", "END FUNCTION", "SUB ADDSQ(S, V)", "S = S + SQ(V) + SQ(V / 2)", "END SUB",
        "T = 0", "FOR I = 1 TO 100", "CALL ADDSQ(T, I)", "NEXT", "PRINT T"},
       300},
      {"a parameter of the SUB named like a variable the function reads",
       {"FUNCTION GETX(N)", "GETX = X + N", "END FUNCTION", "SUB SHADOW(X, R)", "R = GETX(1) + X", "END SUB", "X = 10",
        "R = 0", "FOR I = 1 TO 3", "CALL SHADOW(I * 100, R)", "PRINT R; X;", "NEXT"},
       0},
      {"recursion inside a SUB", With(deep, {"FOR I = 1 TO 3", "CALL DEEP(R, I * 1000)", "PRINT R;", "NEXT"}), 6000},
      {"the depth limit reached inside a SUB",
       With(deep, {"FOR I = 19996 TO 20001", "CALL DEEP(R, I)", "PRINT R;", "NEXT", "PRINT \"after\""}), 0},
      {"an error deep in a function a SUB calls",
       {"FUNCTION Q(N)", "IF N = 0 THEN Q = 7 MOD N ELSE Q = Q(N - 1) * 2", "END FUNCTION", "SUB S(R, N)", "R = Q(N)",
        "END SUB", "R = 0", "FOR I = 3 TO 0 STEP -1", "CALL S(R, I)", "PRINT R;", "NEXT", "PRINT \"after\""},
       3},
      {"the variable table filled by a function a SUB calls, up to its last entry",
       {"FUNCTION W(A, B, C, E, F, G, H, K)", "IF A = 0 THEN W = 1 ELSE W = W(A - 1, B, C, E, F, G, H, K) + B",
        "END FUNCTION", "SUB FILL(R, N)", "R = W(N, 1, 0, 0, 0, 0, 0, 0)", "END SUB", "R = 0", "FOR I = 4092 TO 4096",
        "CALL FILL(R, I)", "PRINT R;", "NEXT", "PRINT \"after\""},
       4000},
  };
  for (const SubCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = SameBothWaysDeep(c.lines);
    // A minimum and not an exact count, because a call the machine gives up is made again by the
    // text path, and how many frames ran before that is no part of the result.
    EXPECT_GE(outcome.functionCallsRun, c.frames);
  }
}

// A name's meaning at compile time is no lasting fact: an assignment in the program can turn a
// built-in constant into a variable, and the body compiled before it must not be used with the old
// value.
TEST_F(CompiledCallsTest, ANameThatChangesMeaningTakesTheBodyToTheTextPath) {
  // PI becomes a variable of the program: inside the body it is that variable, so
  // the body is compiled again, reading it.
  const Outcome outcome = SameBothWays({"FUNCTION AREA(R)", "AREA = PI * R * R", "END FUNCTION", "PRINT AREA(2)",
                                        "PI = 3", "PRINT AREA(2)", "FOR I = 1 TO 3", "S = S + AREA(I)", "NEXT",
                                        "PRINT S"});
  // Does not tell which of the calls ran compiled; that the new value was used is checked by the
  // next line.
  EXPECT_GT(outcome.functionCallsRun, 0u);
  // With PI = 3, AREA(2) is 3 * 2 * 2 = 12, printed in this form. The constant would give about
  // 12.566, and the final sum is 3 + 12 + 27 = 42, so neither can match by accident.
  EXPECT_NE(outcome.output.find("1.20000000000E+0001"), std::string::npos) << outcome.output;
  // The same in the middle of a compiled loop: the loop is compiled again, with the
  // call as a text row.
  const Outcome inLoop = SameBothWays({"FUNCTION AREA(R)", "AREA = PI * R * R", "END FUNCTION", "S = 0",
                                       "FOR I = 1 TO 6", "IF I = 3 THEN PI = 3", "S = S + AREA(I)", "NEXT", "PRINT S"});
  EXPECT_GT(inLoop.functionCallsRun, 0u);
  // The program has a single FOR, so a count above one means that the loop entered the machine
  // again after PI changed on pass 3.
  EXPECT_GT(inLoop.loopsRun, 1u);
}

// Uses SameBothWays directly, not the deep variant, since the ordinary stack is what is tested.
TEST_F(CompiledCallsTest, CallsDeeperThanTheStackLetsTheTextPathGoAreMadeThere) {
  // Off the deep stack the text path's calls end with error 50 far sooner; the
  // compiled calls go as deep as the stack left surely lets the text path go (a few
  // dozen levels with AddressSanitizer), then the text path makes them.
  const Outcome outcome = SameBothWays(With(kDepth, {"PRINT D(20)", "PRINT D(10000)"}));
  // D(20) alone makes 21 calls, from D(20) down to D(0), so the bound already holds when that
  // shallow recursion runs compiled as a whole.
  EXPECT_GT(outcome.functionCallsRun, 20u);
  // ASSERT ends the test here when the count is wrong, so the next line never indexes an empty
  // list. Exactly one error also means that D(20) went through without any.
  ASSERT_EQ(outcome.errors.size(), 1u);
  EXPECT_EQ(outcome.errors[0], 50);
}

// Here the stack is deep enough, so error 50 comes from the limit on nested calls and not from the
// stack running short.
TEST_F(CompiledCallsTest, TheDepthLimitIsReportedAsOnTheTextPath) {
  const Outcome outcome = SameBothWaysDeep(With(kDepth, {"PRINT D(20001)"}));
  // One error for the whole recursion: the frames given up on the way out must not each report it
  // again.
  ASSERT_EQ(outcome.errors.size(), 1u);
  EXPECT_EQ(outcome.errors[0], 50);
}

// The stop is asked for from the host's event callback, the only place where this test gets
// control while the recursion is under way.
TEST_F(CompiledCallsTest, StopDuringADeepCompiledRecursionStopsAtTheCallersRow) {
  // Each D(2000) is 2001 calls and the loop makes 50 of them, about 100,000 in all, so the stop
  // arrives with plenty of work left and the last PRINT must not be reached.
  const std::vector<std::string> lines = With(kDepth, {"FOR K = 1 TO 50", "X = D(2000)", "NEXT", "PRINT \"after\""});
  for (bool compiled : {true, false}) {
    SCOPED_TRACE(compiled ? "compiled" : "text path");
    int calls = 0;
    host.onPendingEvents = [&](bool*) {
      // Equality makes the request once, although the callback goes on counting. The stop goes
      // through RequestStop, so the flag pointer the callback receives is left alone.
      if (++calls == 50) interpreter.RequestStop();
    };
    Outcome outcome;
    // Run goes one way only. The output of the two ways is not compared, as the stop need not land
    // at the same pass in both.
    EXPECT_TRUE(RunOnDeepStack([&] { outcome = Run(compiled, lines); }));
    // The callback refers to the local counter of this pass, so it has to be removed before the
    // counter goes out of scope and the interpreter is used again.
    host.onPendingEvents = nullptr;
    // Shows that the request was made at all; the checks after it would otherwise describe a run
    // that was never stopped.
    EXPECT_GE(calls, 50);
    EXPECT_EQ(outcome.output.find("after"), std::string::npos);
    EXPECT_TRUE(interpreter.StopLanded());
    // Differs from a calculator command, where a stop is shown as error 40.
    EXPECT_TRUE(outcome.errors.empty()) << "a stop is no error of the program";
    // The call is part of the caller's statement: the run stops at its row.
    EXPECT_EQ(interpreter.ProgramLines().GetString(interpreter.CurrentLine()), Str255("X=D(2000)"));
    if (compiled) {
      // Less than the 2001 calls of one complete D(2000), so the check does not depend on how many
      // passes were finished before the stop.
      EXPECT_GT(outcome.functionCallsRun, 1000u);
    }
  }
}

// Differs from the test before in that the recursion is started by a row inside a SUB, which gives
// the stop more than one row to land on.
TEST_F(CompiledCallsTest, StopDuringARecursionInsideASubEndsTheRunInTheCall) {
  // The two paths look at the host's events at different moments, so the stop
  // lands at the CALL's row or at a row of the SUB's body, never after it.
  const std::vector<std::string> lines =
      With(kDepth, {"SUB DEEP(R, N)", "R = D(N)", "END SUB", "X = 0", "FOR K = 1 TO 50", "CALL DEEP(X, 2000)", "NEXT",
                    "PRINT \"after\""});
  for (bool compiled : {true, false}) {
    SCOPED_TRACE(compiled ? "compiled" : "text path");
    int calls = 0;
    host.onPendingEvents = [&](bool*) {
      // A count of its own, later than in the test before; what matters is only that it falls
      // inside the 50 passes.
      if (++calls == 90) interpreter.RequestStop();
    };
    Outcome outcome;
    EXPECT_TRUE(RunOnDeepStack([&] { outcome = Run(compiled, lines); }));
    host.onPendingEvents = nullptr;
    EXPECT_GE(calls, 90);
    EXPECT_EQ(outcome.output.find("after"), std::string::npos);
    EXPECT_TRUE(interpreter.StopLanded());
    EXPECT_TRUE(outcome.errors.empty()) << "a stop is no error of the program";
    // Rows are stored without the blanks of the source, so the text to compare with is CALL
    // DEEP(X,2000), with none after the comma.
    const Str255 row = interpreter.ProgramLines().GetString(interpreter.CurrentLine());
    // The three rows are the call itself, the body's statement and the end of the body. NEXT is
    // missing on purpose: landing there would mean that the stop was noticed only after the call
    // had returned.
    EXPECT_TRUE(row == Str255("CALL DEEP(X,2000)") || row == Str255("R=D(N)") || row == Str255("END SUB"));
    if (compiled) {
      EXPECT_GT(outcome.functionCallsRun, 1000u);
    }
  }
}

}  // namespace
}  // namespace orvanta
