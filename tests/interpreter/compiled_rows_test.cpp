// Compiled rows whose names change meaning between two runs of the same row: each
// case runs with compiling on and off and must write the same text and report the
// same errors; a few results are also checked by value.

#include <string>
#include <vector>

#include "interpreter/interpreter_fixture.h"
#include "interpreter/loading_files.h"
#include "interpreter/expression_cache.h"
#include "interpreter/interpreter_probe.h"
#include "engine/lexer.h"
#include "interpreter/row_cache.h"

namespace orvanta {
namespace {

struct Outcome {
  std::string output;
  std::vector<int> errors;
};

class CompiledRowsTest : public InterpreterTest {
 protected:
  Outcome Calculator(bool compiled, const std::vector<std::string>& commands) {
    interpreter.SetCompileRows(compiled);
    host.reportedErrors.clear();
    ClearOutput();
    StartCalculator();
    for (const std::string& command : commands) Command(command);
    return Collect();
  }

  Outcome Program(bool compiled, std::initializer_list<const char*> rows) {
    interpreter.SetCompileRows(compiled);
    host.reportedErrors.clear();
    ClearOutput();
    StoreProgram(rows);
    interpreter.RunProgram();
    return Collect();
  }

  // The rows as a program file's lines: FOR ... NEXT rewritten.
  Outcome SourceProgram(bool compiled, std::initializer_list<const char*> lines) {
    interpreter.SetCompileRows(compiled);
    host.reportedErrors.clear();
    ClearOutput();
    StartProgramMode();
    for (const char* line : lines) {
      interpreter.PreprocessProgramLine(CanonicalLine(Str255(line)));
    }
    interpreter.RunProgram();
    return Collect();
  }

  std::string SameBothWaysFromSource(std::initializer_list<const char*> lines) {
    const Outcome text = SourceProgram(false, lines);
    const Outcome compiled = SourceProgram(true, lines);
    EXPECT_EQ(compiled.output, text.output);
    EXPECT_EQ(compiled.errors, text.errors);
    return compiled.output;
  }

  Outcome Collect() {
    Outcome outcome{Output(), {}};
    for (const auto& error : host.reportedErrors) outcome.errors.push_back(error.number);
    return outcome;
  }

  // The output of the compiled run, after checking it against the text path.
  std::string SameBothWays(const std::vector<std::string>& commands) {
    const Outcome text = Calculator(false, commands);
    const Outcome compiled = Calculator(true, commands);
    EXPECT_EQ(compiled.output, text.output);
    EXPECT_EQ(compiled.errors, text.errors);
    return compiled.output;
  }

  std::string SameBothWays(std::initializer_list<const char*> rows) {
    const Outcome text = Program(false, rows);
    const Outcome compiled = Program(true, rows);
    EXPECT_EQ(compiled.output, text.output);
    EXPECT_EQ(compiled.errors, text.errors);
    return compiled.output;
  }
};

TEST_F(CompiledRowsTest, ABodyRowFollowsItsNamesFromCallToCall) {
  // k is unknown, then a variable (which cannot become an array); h is defined
  // again after g was run.
  const std::string output = SameBothWays(std::vector<std::string>{
      "f(x)=x*k", "f(2)", "k=3", "f(2)", "erase k", "dim k(4)", "f(2)",
      "h(x)=x*10", "g(x)=h(x)+1", "g(1)", "h(x)=x*100", "g(1)", "h(x,y)=x*y", "g(1)"});
  EXPECT_NE(output.find("ans =      6"), std::string::npos) << output;
  EXPECT_NE(output.find("ans =     11"), std::string::npos) << output;
}

TEST_F(CompiledRowsTest, ArraysErasedRedimensionedOrReplacedByVariables) {
  SameBothWays(std::vector<std::string>{
      "dim s(5)", "u(x)=s(x)+1", "s(2)=7", "u(2)", "erase s", "u(2)", "s=4", "u(2)",
      "dim t(2,2)", "v(x)=t(x,1)", "t(1,1)=5", "v(1)", "erase t", "dim t(3)", "v(1)",
      "dim w(3)", "w(1)=nan", "w(2)=inf", "w(3)=-inf", "w(1)", "w(1)+1", "w(2)*2", "w(3)", "nan=2"});
}

TEST_F(CompiledRowsTest, RestartAndNewVariablesBetweenRuns) {
  SameBothWays(std::vector<std::string>{
      "a=1", "a=a+1", "a", "restart", "a=a+1", "a=5", "a=a+1", "b=b+1", "c=2", "option explicit",
      "d=1", "_e=1"});
}

TEST_F(CompiledRowsTest, SharedAndLocalNamesInNewFrames) {
  const std::string output = SameBothWays({
      "FUNCTION F(N)",
      "  LOCAL B",
      "  B = N * 2",
      "  IF N > 0 THEN",
      "    F = B + F(N - 1) + A",
      "  ELSE",
      "    F = B + A",
      "  END IF",
      "END FUNCTION",
      "SUB S(P)",
      "  LOCAL A",
      "  A = 100",
      "  PRINT F(P); A",
      "END SUB",
      "SHARED A",
      "A = 1",
      "PRINT F(3)",
      "CALL S(2)",
      "A = 10",
      "PRINT F(3)",
  });
  EXPECT_FALSE(output.empty());
}

TEST_F(CompiledRowsTest, AFunctionThatErasesAnArrayTheCallerStillReads) {
  SameBothWays({
      "DIM S(5)",
      "FUNCTION KILL(X)",
      "  ERASE S",
      "  KILL = X",
      "END FUNCTION",
      "FUNCTION GROW(X)",
      "  REDIM S(9)",
      "  GROW = X",
      "END FUNCTION",
      "S(5) = 3",
      "Y = GROW(1) + S(5)",
      "PRINT Y",
      "S(8) = 2",
      "Z = S(8) + GROW(2) + S(8)",
      "PRINT Z",
      "Q = KILL(1) + S(1)",
      "PRINT Q",
  });
  SameBothWays({
      "DIM S(5)",
      "FUNCTION KILL(X)",
      "  ERASE S",
      "  KILL = X",
      "END FUNCTION",
      "S(KILL(1)) = 4",
      "PRINT S(1)",
  });
}

TEST_F(CompiledRowsTest, ErrorsAtEachKindOfCompiledRow) {
  // Rows are compiled the second time they run: each fails on its third run.
  for (const char* failing : {"A = 5 MOD (K - 3)", "S(K * 4) = 1", "S(1) = 1 MOD (K - 3)",
                              "B = S(K * 4)", "IF 1 MOD (K - 3) = 0 THEN", "B = F(K - 3)",
                              "WHILE J < 1 MOD (K - 3)", "B = S(K * 3)", "Q = S(3 - K)"}) {
    const std::string row = failing;
    const bool opensBlock = row.rfind("IF", 0) == 0 || row.rfind("WHILE", 0) == 0;
    SameBothWays({
        "FUNCTION F(X)", "  F = 1 MOD X", "END FUNCTION", "DIM S(10)", "Q = 1", "K = 0",
        "WHILE K < 5", "K = K + 1", "J = 0", failing, opensBlock ? "J = 1" : "J = 2",
        opensBlock ? (row[0] == 'I' ? "END IF" : "WEND") : "J = 3", "PRINT K; A; B; J", "WEND"});
    EXPECT_FALSE(host.reportedErrors.empty()) << row;
  }
  SameBothWays(std::vector<std::string>{
      "dim s(3)", "e(x)=5 mod x", "e(1)", "e(2)", "e(0)", "g(x)=s(x)", "g(1)", "g(2)", "g(9)",
      "h(x)=s(x)+e(x)", "h(1)", "h(2)", "h(0)", "h(7)"});
}

TEST_F(CompiledRowsTest, TheTestOfAComputedStepFollowsItsOperands) {
  // The step changes sign and becomes 0 inside the loop; the limit is an array
  // element that is redimensioned; in the calculator the step's name is erased and
  // made an array, then a function, between runs of the same row.
  const std::string output = SameBothWaysFromSource({
      "DIM L(3)", "L(1) = 9", "D = 2", "N = 0",
      "FOR I = 1 TO L(1) STEP D", "  N = N + 1", "  IF N = 3 THEN D = -1", "  IF N = 3 THEN L(1) = -3",
      "  IF N = 6 THEN REDIM L(3)", "  IF N > 7 THEN D = 0", "  PRINT I; D; N", "NEXT I",
      "FOR K = 10 TO 1 STEP D * 3", "PRINT K", "NEXT K",
  });
  EXPECT_NE(output.find(" 0.00000000000E+0000  0.00000000000E+0000  8.00000000000E+0000"),
            std::string::npos) << output;
  EXPECT_FALSE(host.reportedErrors.empty());
  SameBothWays(std::vector<std::string>{
      "s=2", "for i=1 to 7 step s : print i : next i", "for i=1 to 7 step s : print i : next i",
      "erase s", "dim s(3)", "for i=1 to 7 step s : print i : next i", "erase s",
      "s(x)=x+1", "for i=1 to 7 step s(1) : print i : next i",
      "for i=1 to 7 step s : print i : next i", "q=3", "for i=9 to q step -q : print i : next i",
      "for i=9 to q step -q : print i : next i"});
}

TEST_F(CompiledRowsTest, AFunctionHeaderIsReadAgainWhenItsRowOrItsNamesChange) {
  // Redefined with other parameters at the same rows; a parameter name made an
  // array of the caller, then a function; RESTART; a module with a function of the
  // same name loaded twice, its header changed in between.
  TempFiles files;
  const std::string first = files.Write("m.bas", "def g(x)\ng=x*10\nend def\n");
  const std::string output = SameBothWays(std::vector<std::string>{
      "f(x)=x*2", "f(3)", "f(4)", "restart", "f(x,y)=x*y", "f(3,4)", "f(5,6)", "restart",
      "h(a)=a+1", "h(1)", "h(2)", "dim a(3)", "a(1)=7", "h(2)", "h(2)", "erase a", "h(2)",
      "a(x)=x*100", "h(2)", "h(2)", "load \"" + first + "\"", "g(2)", "g(3)"});
  EXPECT_NE(output.find("ans =     12"), std::string::npos) << output;
  EXPECT_NE(output.find("ans =     30"), std::string::npos) << output;
  files.Write("m.bas", "def g(x, y)\ng=x+y\nend def\n");
  const std::vector<std::string> again = {"load \"" + first + "\"", "g(2, 5)", "g(3, 5)"};
  EXPECT_NE(SameBothWays(again).find("ans =      8"), std::string::npos);
  // A program: array parameters and scalar ones, the header row read from call to call.
  SameBothWays({
      "FUNCTION S(V(), N)", "  S = V(N) + N", "END FUNCTION",
      "FUNCTION T(P, Q)", "  IF P > 0 THEN", "    T = T(P - 1, Q) + Q", "  ELSE", "    T = 0",
      "  END IF", "END FUNCTION",
      "DIM W(5)", "W(2) = 3", "PRINT S(W(), 2); S(W(), 2); T(4, 2); T(3, 3)",
  });
}

TEST_F(CompiledRowsTest, TablesOfTheSameSizeWithOtherNames) {
  // The same text in two SUBs whose frames are as large but hold other names: in Q,
  // X is the module's.
  const std::string subs = SameBothWays({
      "SUB P(X)", "  PRINT X * 2", "  Y = X + 1", "  PRINT Y", "END SUB",
      "SUB Q(Z)", "  PRINT X * 2", "  Y = X + 1", "  PRINT Y", "END SUB",
      "X = 7", "CALL P(3)", "CALL Q(4)", "CALL P(5)", "CALL Q(6)", "CALL P(3)",
  });
  EXPECT_NE(subs.find(" 1.40000000000E+0001"), std::string::npos) << subs;
  const std::string functions = SameBothWays({
      "FUNCTION P(X)", "  PRINT X * 2", "  P = X + 1", "END FUNCTION",
      "FUNCTION Q(Z)", "  PRINT X * 2", "  Q = X + 1", "END FUNCTION",
      "X = 7", "PRINT P(3)", "PRINT Q(4)", "PRINT P(5)", "PRINT Q(6)", "PRINT P(3)",
      "DIM R(2)", "R(1) = P(3) + Q(4) + P(5) + Q(6)", "PRINT R(1)",
  });
  EXPECT_NE(functions.find(" 1.40000000000E+0001"), std::string::npos) << functions;
  EXPECT_NE(functions.find(" 8.00000000000E+0000"), std::string::npos) << functions;
  // Array parameters of other names at the same slot.
  const std::string arrays = SameBothWays({
      "FUNCTION S(V(), N)", "  S = V(N) + W(N)", "END FUNCTION",
      "FUNCTION T(W(), N)", "  T = V(N) + W(N)", "END FUNCTION",
      "DIM V(3)", "DIM W(3)", "DIM U(3)", "V(1) = 1", "W(1) = 10", "U(1) = 100",
      "PRINT S(U(), 1); T(U(), 1); S(U(), 1); T(U(), 1)",
      "DIM M(2, 2)", "M(1, 1) = 1000", "PRINT S(U(), 1); S(U(), 1)", "PRINT S(M(), 1)",
      "PRINT S(U(), 1)",
  });
  EXPECT_NE(arrays.find(" 1.10000000000E+0002  1.01000000000E+0002  1.10000000000E+0002"),
            std::string::npos) << arrays;
  // An ERASE moves the arrays after it down: as many arrays, each in another slot.
  SameBothWays(std::vector<std::string>{
      "dim a(3)", "dim b(3)", "b(1)=5", "a(1)=2", "x=b(1)+1", "x=b(1)+1", "b(1)+a(1)",
      "b(1)+a(1)", "erase a", "dim a(2,2)", "x=b(1)+1", "x=b(1)+1", "b(1)+a(1)", "b(1)+a(1,1)",
      "redim b(4,4)", "x=b(1)+1", "x=b(1,1)+1", "erase b", "dim b(2)", "x=b(1)+1"});
}

TEST_F(CompiledRowsTest, ValuesCarriedAsTheirTextsCarryThem) {
  // -0 has the text of 0; a literal keeps its digits until it is computed with; an
  // argument is handed to a function with all of them.
  const std::string output = SameBothWays(std::vector<std::string>{
      "a=-0", "1/a", "b=0.333333333333333333", "b*3", "c=1e15+1", "c-1e15", "f(x)=x*3",
      "f(0.333333333333333333)", "f(b)", "d=-0*1", "1/d", "format \"####.####################\"",
      "b", "0.1+0.2"});
  EXPECT_NE(output.find("+Inf"), std::string::npos) << output;
}

TEST_F(CompiledRowsTest, TheCacheGoesWithTheRows) {
  interpreter.SetCompileRows(true);
  StartCalculator();
  for (int i = 0; i < 2000; ++i) Command("a" + std::to_string(i) + "=" + std::to_string(i) + "*2+1");
  ASSERT_TRUE(InterpreterProbe::Compiled(interpreter).Rows);
  // Only the rows still stored have a place, and only rows that ran twice are compiled.
  EXPECT_LE(InterpreterProbe::Compiled(interpreter).Rows->Size(), static_cast<size_t>(interpreter.LineCount()) + 1);
  EXPECT_LE(InterpreterProbe::Compiled(interpreter).Rows->CompiledCount(), 2u);
  // The texts evaluated are kept up to a bound.
  ASSERT_TRUE(InterpreterProbe::Compiled(interpreter).Expressions);
  EXPECT_LE(InterpreterProbe::Compiled(interpreter).Expressions->Size(), ExpressionCache::kMaxEntries + 1);
  EXPECT_EQ(Variable("a1999"), 3999);
}

// A recursive function's rows meet the tables of each depth again; what they bound
// at a depth holds only while the tables are what they were: between the runs an
// array comes and goes, and the function's free name becomes an array of its own.
TEST_F(CompiledRowsTest, ARecursionRebindsAtEachDepthWhenTheTablesChanged) {
  const std::string output = SameBothWaysFromSource({
      "FUNCTION R(N)",
      "  IF N > 0 THEN",
      "    R = K + R(N - 1)",
      "  ELSE",
      "    R = 0",
      "  END IF",
      "END FUNCTION",
      "K = 2",
      "PRINT R(40)",
      "DIM A(3)",
      "K = 5",
      "PRINT R(40)",
      "ERASE A",
      "PRINT R(40)",
      "PRINT R(40)",
  });
  EXPECT_NE(output.find("8.00000000000E+0001"), std::string::npos) << output;
  EXPECT_NE(output.find("2.00000000000E+0002"), std::string::npos) << output;
}

// A SUB called again from the same tables goes through the epochs of its last call,
// and a clean call brings its caller's epoch back; a call that changed more than its
// own frame must not. Each program reads through compiled rows what the calls left.
TEST_F(CompiledRowsTest, SubCallsThatChangeMoreThanTheirFrames) {
  // A REDIM in a SUB changes an array of the caller: the rows bound before it see
  // the new shape (error 87 at the third call).
  std::string output = SameBothWaysFromSource({
      "DIM P(3)",
      "P(1) = 1",
      "SUB LOOK(A(), N, R)",
      "  R = A(1) + N",
      "END SUB",
      "SUB RESHAPE(A())",
      "  REDIM A(2, 2)",
      "END SUB",
      "FOR I = 1 TO 3",
      "  CALL LOOK(P(), I, Y)",
      "  X = P(1) + Y",
      "  PRINT X",
      "  IF I = 2 THEN CALL RESHAPE(P())",
      "NEXT I",
  });
  EXPECT_NE(output.find("Код ошибки :       87"), std::string::npos) << output;
  EXPECT_NE(output.find(" 4.00000000000E+0000 "), std::string::npos) << output;
  // The same SUB from the same tables with an array of another shape.
  SameBothWaysFromSource({
      "DIM P(3), Q(3, 3)",
      "P(1) = 1",
      "SUB LOOK(A(), N, R)",
      "  R = A(1) + N",
      "END SUB",
      "FOR I = 1 TO 3",
      "  CALL LOOK(P(), I, Y)",
      "  PRINT Y",
      "NEXT I",
      "FOR I = 1 TO 3",
      "  CALL LOOK(Q(), I, Y)",
      "  PRINT Y",
      "NEXT I",
  });
  // ERASE in the body, a FUNCTION in the body and in an argument, a LOCAL, an
  // array DIMmed again by the caller between calls.
  output = SameBothWaysFromSource({
      "DIM G(2)",
      "G(1) = 7",
      "FUNCTION SQ(X)",
      "  SQ = X * X",
      "END FUNCTION",
      "SUB WIPE(F)",
      "  LOCAL T",
      "  T = 0",
      "  FOR K = 1 TO F",
      "    T = T + SQ(K)",
      "  NEXT K",
      "  IF F = 2 THEN ERASE G",
      "  PRINT \"in\"; F; T",
      "END SUB",
      "SUB TOUCH(F)",
      "  H = F",
      "END SUB",
      "FOR I = 1 TO 4",
      "  CALL TOUCH(SQ(I))",
      "  CALL WIPE(I)",
      "  CALL TOUCH(I)",
      "  IF I = 3 THEN DIM G(5)",
      "  IF I >= 3 THEN G(1) = I",
      "  IF I <> 2 THEN PRINT \"out\"; I; G(1)",
      "NEXT I",
  });
  EXPECT_NE(output.find("in  4.00000000000E+0000  3.00000000000E+0001"), std::string::npos) << output;
}

// Locals that differ from call to call, arrays passed from two call sites, results
// handed back, a variable made between calls, recursion and nested calls.
TEST_F(CompiledRowsTest, SubCallsFromCallToCall) {
  std::string output = SameBothWaysFromSource({
      "DIM P(3), Q(3)",
      "SUB FILL(A(), N)",
      "  IF N MOD 2 = 0 THEN",
      "    E = N * 2",
      "    A(1) = A(1) + E",
      "  ELSE",
      "    O = N * 3",
      "    A(1) = A(1) + O",
      "  END IF",
      "  N = N + 1",
      "END SUB",
      "FOR I = 1 TO 6",
      "  J = I",
      "  CALL FILL(P(), J)",
      "  CALL FILL(Q(), I + 0)",
      "  PRINT I; J; P(1); Q(1)",
      "  IF I = 3 THEN NEWV = 5 + Q(1)",
      "  IF I >= 3 THEN PRINT NEWV",
      "NEXT I",
  });
  EXPECT_NE(output.find(" 6.00000000000E+0000  7.00000000000E+0000  5.10000000000E+0001 "),
            std::string::npos) << output;
  output = SameBothWaysFromSource({
      "SUB DOWN(N, T)",
      "  IF N > 0 THEN",
      "    T = T + N",
      "    CALL DOWN(N - 1, T)",
      "  END IF",
      "END SUB",
      "SUB OUTER(V)",
      "  W = V + 1",
      "  CALL INNER(W)",
      "  V = W",
      "END SUB",
      "SUB INNER(X)",
      "  X = X * 10",
      "END SUB",
      "FOR I = 1 TO 4",
      "  S = 0",
      "  CALL DOWN(I, S)",
      "  CALL OUTER(S)",
      "  K = I * 2",
      "  CALL INNER(K)",
      "  PRINT I; S; K",
      "NEXT I",
  });
  EXPECT_NE(output.find(" 4.00000000000E+0000  1.10000000000E+0002  8.00000000000E+0001 "),
            std::string::npos) << output;
}

}  // namespace
}  // namespace orvanta
