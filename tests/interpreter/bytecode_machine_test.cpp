// Loops run by the bytecode machine: every case runs with compiling on and off and
// must write the same text and report the same errors at the same rows; the cases
// that must run compiled also show that the machine ran them.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/lexer.h"
#include "interpreter/bytecode/machine.h"
#include "interpreter/bytecode_fixture.h"
#include "interpreter/interpreter_probe.h"
#include "interpreter/loading_files.h"

namespace orvanta {
namespace {

// A program without an expected output: the text path's run of the same lines is the reference, so
// a new case needs just its lines and the flag.
struct ProgramCase {
  const char* name;
  std::vector<std::string> lines;
  // False merely drops the demand; it does not assert that nothing was compiled.
  bool runsCompiled;  // the machine runs at least one loop of it
};

// SameBothWays runs the lines on the text path, then compiled, and compares the output, the error
// numbers and their rows. The cases are chosen for places where two implementations could drift
// apart: rounding of carried digits, NAN, whole-number types, text limits, jumps out of nested
// blocks, and names or array shapes that change while the loop is running.
TEST_F(BytecodeMachineTest, LoopsGiveTheTextPathsOutputAndErrors) {
  const std::vector<ProgramCase> cases = {
      {"sums carried to 15 digits",
       {"S = 0", "FOR I = 1 TO 1000", "S = S + 1 / I - I * 0.1", "NEXT", "PRINT S"}, true},
      {"whole numbers beyond 10^15",
       {"X = 999999999999990", "FOR I = 1 TO 20", "X = X + 3", "Y = X * 7", "NEXT", "PRINT X, Y"}, true},
      {"a number written with more digits than a value keeps",
       {"X = 0.12345678901234567", "Y = 0", "FOR I = 1 TO 3", "Y = Y + X", "X = X * 3", "NEXT", "PRINT X, Y"}, true},
      {"MOD, integer division, powers and functions",
       {"T = 0", "FOR I = -7 TO 7", "T = T + I MOD 3 + I \\ 2 + 2 ^ I + SQR(ABS(I)) + SIN(I) * EXP(-I / 10) + INT(-I / 4) + MAX(I, 2)",
        "NEXT", "PRINT T"}, true},
      {"comparisons with NAN",
       {"N = NAN", "C = 0", "FOR I = 1 TO 3", "IF N < I THEN C = C + 1", "IF N = I THEN C = C + 10",
        "IF N > I THEN C = C + 100", "IF N <> I THEN C = C + 1000", "IF (N >= I) = TRUE THEN C = C + 10000", "NEXT", "PRINT C"}, true},
      {"IF, ELSE and nested loops",
       {"T = 0", "FOR I = 1 TO 30", "FOR J = I TO 30 STEP 2", "IF (I + J) MOD 3 = 0 THEN", "T = T + J", "ELSE",
        "IF J > 20 THEN T = T - 1 ELSE T = T + 0.5", "END IF", "NEXT", "NEXT", "PRINT T"}, true},
      {"ELSEIF chains",
       {"T = 0", "FOR I = 1 TO 20", "IF I MOD 5 = 0 THEN", "T = T + 100", "ELSEIF I MOD 3 = 0 THEN", "T = T + 10",
        "ELSEIF I > 15 THEN", "PRINT I;", "ELSE", "T = T + 1", "END IF", "IF I = 7 THEN", "T = T * 2", "ELSEIF I = 8 THEN",
        "T = T / 2", "END IF", "NEXT", "PRINT T"}, true},
      {"DO loops with their conditions at either end",
       {"I = 0", "DO WHILE I < 10", "I = I + 1", "J = 0", "DO", "J = J + I", "LOOP UNTIL J > 20", "PRINT J;", "LOOP",
        "K = 5", "DO UNTIL K = 0", "K = K - 1", "LOOP WHILE K > 2", "PRINT K", "DO", "K = K + 1", "LOOP WHILE K < 1 MOD 0"}, true},
      {"an ELSEIF condition that fails to evaluate",
       {"DIM A(3)", "FOR I = 1 TO 5", "IF I = 1 THEN", "PRINT 1", "ELSEIF A(I) = 0 THEN", "PRINT I", "END IF", "NEXT"}, true},
      {"WHILE with a condition of any value",
       {"X = 10", "WHILE X", "X = X - 1", "IF X = 4 THEN PRINT \"four\"", "WEND", "PRINT X"}, true},
      {"a subscript outside the array",
       {"DIM A(10)", "FOR I = 1 TO 12", "A(I) = I * I", "NEXT", "PRINT \"unreached\""}, true},
      {"a subscript outside in a read",
       {"DIM A(3, 4)", "S = 0", "FOR I = 0 TO 3", "FOR J = 0 TO 5", "S = S + A(I, J) + 1", "NEXT", "NEXT"}, true},
      {"MOD by a divisor whose whole part is 0",
       {"K = 5", "FOR I = 1 TO 10", "Z = 7 MOD (K - I + 0.5)", "PRINT Z;", "NEXT"}, true},
      {"an element that is no number",
       {"DIM A(3)", "A(2) = INF - INF", "S = 0", "FOR I = 0 TO 3", "S = S + A(I)", "NEXT", "PRINT S"}, true},
      {"an assignment to a constant",
       {"CONST C = 3", "FOR I = 1 TO 2", "C = I", "NEXT"}, false},
      {"PRINT, a FUNCTION call and a SUB call as text rows",
       {"FUNCTION F(X)", "F = X * 2 + 1", "END FUNCTION", "SUB P(V)", "PRINT V;", "END SUB", "T = 0",
        "FOR I = 1 TO 5", "T = T + F(I)", "PRINT T;", "IF I = 3 THEN CALL P(T)", "NEXT", "PRINT", "PRINT T"}, true},
      {"a variable made inside the loop",
       {"FOR I = 1 TO 4", "IF I = 2 THEN NEWV = 10", "IF I > 2 THEN NEWV = NEWV + I", "NEXT", "PRINT NEWV"}, true},
      {"an array erased and made again inside the loop",
       {"DIM A(5)", "S = 0", "FOR I = 1 TO 5", "A(I) = I", "S = S + A(I)", "IF I = 3 THEN ERASE A",
        "IF I = 3 THEN DIM A(5)", "NEXT", "PRINT S, A(3), A(5)"}, true},
      {"REDIM to another shape inside the loop",
       {"DIM A(3)", "FOR I = 1 TO 6", "IF I = 3 THEN REDIM A(10)", "A(I) = I", "NEXT", "PRINT A(6)"}, true},
      {"a loop left by EXIT FOR",
       {"FOR I = 1 TO 10", "IF I = 4 THEN EXIT FOR", "NEXT", "PRINT I"}, true},
      {"EXIT FOR from the inner and from the outer loop, in either branch",
       {"S = 0", "FOR I = 1 TO 100", "FOR J = 1 TO 100", "IF J <= I THEN", "S = S + J", "ELSE", "EXIT FOR", "END IF",
        "NEXT", "IF S > 5000 THEN EXIT FOR", "NEXT", "PRINT S; I; J"}, true},
      {"EXIT DO through a WHILE loop inside it, EXIT FOR through a DO",
       {"K = 0", "DO", "K = K + 1", "W = 0", "WHILE W < 10", "W = W + 1", "IF W * K > 30 THEN EXIT DO", "WEND", "LOOP",
        "PRINT K; W", "FOR I = 1 TO 9", "DO WHILE K > 0", "K = K - 1", "IF K = 2 THEN EXIT FOR", "LOOP", "K = 10",
        "NEXT", "PRINT I; K"}, true},
      {"EXIT FOR from a CASE", {"FOR I = 1 TO 5", "SELECT CASE I", "CASE 3", "EXIT FOR", "CASE ELSE", "PRINT I;",
                                "END SELECT", "NEXT", "PRINT I"}, true},
      {"EXIT of a kind not open is the text path's error",
       {"FOR I = 1 TO 5", "IF I = 4 THEN EXIT DO", "NEXT", "PRINT \"unreached\""}, false},
      {"END inside a loop",
       {"FOR I = 1 TO 10", "IF I = 4 THEN END", "NEXT", "PRINT I"}, true},
      {"a loop after a block the declaration pass left open",
       {"FOR I = 3 TO 0 STEP -1", "PRINT I;", "NEXT", "PRINT \"after\"", "X = 0", "WHILE X TO 1 STEP"}, false},
      {"whole-number types round halves to even",
       {"DEFINT I-K", "DIM K(4)", "X% = 0", "DIM N AS LONG", "N = 0", "Y = 0", "FOR I = 1 TO 8", "X% = X% + 2.5",
        "N = N * 3 - 0.5", "K(I MOD 4) = I / 4 - 0.25", "Y = Y + X% / 2", "NEXT", "PRINT X%, N, K(0), K(1), K(2), K(3), Y"},
       true},
      {"an INTEGER overflows past 32767",
       {"X% = 1", "FOR I = 1 TO 20", "X% = X% * 2", "PRINT X%;", "NEXT"}, true},
      {"a LONG overflows past -2147483648",
       {"DEFLNG A-Z", "V = -1", "WHILE V > -1E12", "V = V * 2 - 0.5", "PRINT V;", "WEND"}, true},
      {"an overflow in an element of a whole-number type",
       {"DEFINT A", "DIM A(3)", "FOR I = 0 TO 3", "A(I) = 16384 * I", "PRINT A(I);", "NEXT"}, true},
      {"a FOR counter of a whole-number type with a step that is not whole",
       {"DEFINT I", "FOR I = 1 TO 6 STEP 0.7", "PRINT I;", "NEXT", "PRINT I"}, true},
      {"texts built, cut and compared",
       {"S$ = \"\"", "N = 0", "FOR I = 1 TO 20", "S$ = S$ + CHR$(64 + I)",
        "IF LEN(S$) > 5 AND MID$(S$, 3, 1) = \"C\" THEN N = N + 1", "W$ = LEFT$(S$, 3) + \"-\" + RIGHT$(S$, 2)",
        "IF W$ < \"ABC-T\" THEN N = N + INSTR(S$, \"E\") + INSTR(3, S$, \"Q\")", "NEXT", "PRINT S$, N, W$"}, true},
      {"a text appended to itself past 32,767 bytes",
       {"T$ = \"x\"", "FOR I = 1 TO 16", "T$ = T$ + T$", "PRINT LEN(T$);", "NEXT"}, true},
      {"a text grown past 32,767 bytes from another",
       {"P$ = SPACE$(10000)", "T$ = \"\"", "FOR I = 1 TO 5", "T$ = P$ + T$", "PRINT LEN(T$);", "NEXT"}, true},
      {"arguments outside what a text function takes",
       {"S$ = \"abcdef\"", "FOR I = 3 TO 0 STEP -1", "PRINT MID$(S$, I, 2);", "X$ = MID$(S$, I, 2)", "NEXT"}, true},
      {"a character code outside Windows-1251",
       {"S$ = \"\"", "FOR I = 250 TO 260", "S$ = S$ + CHR$(I)", "NEXT", "PRINT LEN(S$)"}, true},
      {"a number where a text belongs",
       {"A$ = \"a\"", "FOR I = 1 TO 3", "A$ = A$ + \"b\"", "IF I = 2 THEN A$ = I", "NEXT", "PRINT A$"}, true},
      {"Cyrillic letters, letter case and codes",
       {"S$ = \"Привет, Мир\"", "C = 0", "FOR I = 1 TO LEN(S$)", "U$ = UCASE$(MID$(S$, I, 1))",
        "IF U$ <> MID$(S$, I, 1) THEN C = C + ASC(U$)", "L$ = LCASE$(U$) + L$", "NEXT", "PRINT C; L$"}, true},
      {"numbers of texts: STR$, VAL, HEX$ and numbers with more digits than a value keeps",
       {"X = 0", "FOR I = 1 TO 4", "X = X + VAL(\"0.12345678901234567\") * 3", "Y = VAL(STR$(I / 3))",
        "IF VAL(\"-1.0000000000000002\") THEN X = X + 1", "H$ = HEX$(I * 255) + OCT$(I) + LTRIM$(STR$(-I)) + RTRIM$(\"a \")",
        "NEXT", "PRINT X; Y; H$; STRING$(3, \"z\")"}, true},
      {"a text variable made inside the loop, and text rows between",
       {"FOR I = 1 TO 4", "IF I = 2 THEN NEW$ = \"a\"", "IF I > 2 THEN NEW$ = NEW$ + STR$(I)", "IF I > 1 THEN PRINT I; \"<\"; NEW$;",
        "B$ = \"q\"", "SWAP NEW$, B$", "NEXT", "PRINT NEW$, B$"}, false},
      {"elements of an array of texts, read in the loop and written by text rows",
       {"DIM N$(5), A(5)", "FOR I = 0 TO 5", "READ N$(I)", "A(I) = I * I", "NEXT",
        "DATA \"alpha\", \"beta\", \"gamma\", \"delta\", \"\", \"zeta\"", "T$ = \"\"", "C = 0", "FOR I = 0 TO 6",
        "IF LEN(N$(I)) > 4 THEN T$ = T$ + LEFT$(N$(I), 2)", "N$(I MOD 6) = N$(I MOD 6) + \"!\"", "C = C + A(LEN(N$(I MOD 6)) - 1)", "A(I MOD 6) = LEN(N$(I)) / 2",
        "PRINT T$; C; N$(I)", "NEXT"}, true},
      {"texts in WHILE and DO conditions",
       {"S$ = \"\"", "WHILE LEN(S$) < 5", "S$ = S$ + \"a\"", "WEND", "DO UNTIL S$ = \"aaaaaaa\"", "S$ = S$ + \"a\"",
        "LOOP", "PRINT S$"}, true},
      {"SELECT CASE of numbers with every form of CASE",
       {"T = 0", "FOR I = -3 TO 12", "SELECT CASE I MOD 7", "CASE 0", "T = T + 100", "CASE 1, 2 TO 3", "T = T + 10",
        "CASE IS > 2 + 3", "T = T - 1", "CASE IS <= -2", "T = T * 2", "CASE ELSE", "T = T + 1", "END SELECT", "NEXT",
        "PRINT T"}, true},
      {"SELECT CASE of NAN and of a value not carried",
       {"T = 0", "N = NAN", "FOR I = 1 TO 3", "SELECT CASE N", "CASE N", "T = T + 1", "CASE 0 TO INF", "T = T + 10",
        "CASE IS < 1", "T = T + 100", "END SELECT", "SELECT CASE 0.1 + 0.2", "CASE 0.3", "T = T + 1000", "END SELECT",
        "NEXT", "PRINT T"}, true},
      {"SELECT CASE of texts",
       {"K$ = \"\"", "FOR I = 1 TO 8", "SELECT CASE CHR$(96 + I)", "CASE \"a\", \"c\" TO \"d\"", "K$ = K$ + \"x\"",
        "CASE IS >= \"g\"", "K$ = K$ + \"g\"", "CASE ELSE", "K$ = K$ + \"-\"", "END SELECT", "NEXT", "PRINT K$"}, true},
      {"SELECTs inside one another",
       {"T = 0", "FOR I = 1 TO 6", "SELECT CASE I MOD 2", "CASE 0", "SELECT CASE I", "CASE 2", "T = T + 1", "CASE ELSE",
        "T = T + 10", "END SELECT", "CASE 1", "T = T + 100", "END SELECT", "NEXT", "PRINT T"}, true},
      {"an error in a CASE item",
       {"DIM A(3)", "FOR I = 1 TO 5", "SELECT CASE I", "CASE 1", "PRINT \"one\"", "CASE A(I)", "PRINT \"zero\"",
        "END SELECT", "NEXT"}, true},
      {"a SELECT the text path goes on with after a call in one of its cases",
       {"SUB P(V)", "PRINT \"P\"; V;", "END SUB", "FOR I = 1 TO 4", "SELECT CASE I", "CASE 2", "IF I = 2 THEN CALL P(I)",
        "PRINT \"two\";", "CASE 3", "PRINT \"three\";", "CASE ELSE", "PRINT \"else\";", "END SELECT", "NEXT"}, true},
      {"a CASE of a number against a text",
       {"FOR I = 1 TO 2", "SELECT CASE I", "CASE \"a\"", "PRINT I", "END SELECT", "NEXT"}, false},
      {"GOTO inside the loop, back and forward, out of an IF",
       {"T = 0", "FOR I = 1 TO 10", "J = 0", "10 J = J + 1", "IF J < I THEN GOTO 10", "IF J > 8 THEN 20", "T = T + J",
        "20 REM", "IF I = 9 THEN GOTO 30", "NEXT", "30 PRINT T, I, J"}, true},
      {"GOTO to labels, out of an inner loop and out of a SELECT",
       {"T = 0", "FOR I = 1 TO 6", "FOR K = 1 TO 100", "IF K * I > 12 THEN GOTO again", "T = T + 1", "NEXT K", "again:",
        "SELECT CASE I", "CASE 2", "GOTO done", "CASE ELSE", "T = T + 100", "END SELECT", "done:", "PRINT I; K;", "NEXT",
        "PRINT T"}, true},
      {"GOTO back to the loop's own row",
       {"I = 0", "T = 0", "WHILE I < 5", "I = I + 1", "IF I = 3 THEN GOTO skip", "T = T + I", "skip:", "IF I < 5 THEN GOTO 40",
        "40 WEND", "PRINT T"}, true},
      {"INPUT at the end of the input inside a loop",
       {"FOR I = 1 TO 3", "INPUT X", "NEXT", "PRINT X"}, true},
  };
  for (const ProgramCase& c : cases) {
    // The comparisons fail inside SameBothWays, where the case is not known; the trace adds its
    // name to their messages.
    SCOPED_TRACE(c.name);
    const Outcome outcome = SameBothWays(c.lines);
    if (c.runsCompiled) {
      // The machine's counter keeps growing over the cases, but SameBothWays has taken off the
      // count from before the compiled run, so this speaks of the present case alone.
      EXPECT_GT(outcome.loopsRun, 0u);
    }
  }
}

// Checks that compiled code in use by outer calls survives a new compilation of the same loop. The
// kind of W is decided anew in the calls by the one-line IF at the top of the function, so a form
// made for a plain variable does not fit depth 2, and one made for the array does not fit depth 1.
TEST_F(BytecodeMachineTest, FunctionRecompiledInTheMiddleOfItsRecursion) {
  // At depth 2 W is an array, elsewhere a variable: the loop is compiled again at
  // that depth and again below it, while the outer levels run their own forms.
  const Outcome outcome = SameBothWays({
      "FUNCTION R(N)",
      "IF N = 2 THEN DIM W(5) ELSE W = 7",
      "S = 0",
      "FOR I = 1 TO 3",
      "IF N > 1 THEN S = S + R(N - 1)",
      "IF N = 2 THEN W(I) = I * 10 ELSE W = W + I",
      "IF N = 2 THEN S = S + W(I) ELSE S = S + W",
      "NEXT",
      "R = S + N",
      "END FUNCTION",
      "PRINT R(4)",
  });
  // Three passes a level, with one call in each down to N = 1, make 1 + 3 + 9 + 27 = 40 entries
  // into the loop. The bound is far lower, so it asks that the machine took part more than a few
  // times without fixing how often.
  EXPECT_GT(outcome.loopsRun, 3u);
  // Numbers are printed in exponent form here, so E+ shows that PRINT R(4) was reached. Without
  // it, two runs that broke off with the same error would also count as equal.
  EXPECT_NE(outcome.output.find("E+"), std::string::npos);
}

// The array changes shape at I = 2, before a subscript passes the old bound of 3. If the loop went
// on with the old shape, A(4) would be refused at I = 4. With the new one the run gets to the end,
// where S is 2 * (1 + ... + 10) = 110 and A(10) is 20.
TEST_F(BytecodeMachineTest, ProceduresThatRedimTheCallersArray) {
  // The FUNCTION runs as a text row of the loop and gives the array another shape:
  // the loop reads it as it is after the row. The SUB does the same through CALL.
  SameBothWays({"DIM A(3)", "FUNCTION G(K)", "IF K = 2 THEN REDIM A(20)", "G = K", "END FUNCTION",
                "S = 0", "FOR I = 1 TO 10", "X = G(I)", "A(I) = X * 2", "S = S + A(I)", "NEXT", "PRINT S, A(10)"});
  // Here the change comes from a CALL standing as a row of its own, not from a function inside an
  // assignment, so the loop must look at the array again after that kind of row too.
  SameBothWays({"DIM A(3)", "SUB GROW(K)", "IF K = 2 THEN REDIM A(20)", "END SUB", "S = 0", "FOR I = 1 TO 10",
                "CALL GROW(I)", "A(I) = I * 2", "S = S + A(I)", "NEXT", "PRINT S, A(10)"});
}

// LOAD adds rows and a new function while the program is running, after one loop has already been
// run. The second loop then calls a function that did not exist when the run began. S is 6 after
// the first loop, and TWICE adds 2 + 4 + 6 + 8 = 20, which makes 26.
TEST_F(BytecodeMachineTest, ModuleLoadedByTheRunningProgram) {
  // Has to live to the end of the test, since the text run and the compiled run both load the
  // module from it.
  TempFiles files;
  const std::string module = files.Write("m.bas", "FUNCTION TWICE(X)\r\nTWICE = 2 * X\r\nEND FUNCTION\r\n");
  const Outcome outcome = SameBothWays({"S = 0", "FOR I = 1 TO 3", "S = S + I", "NEXT", "LOAD \"" + module + "\"",
                                        "FOR I = 1 TO 4", "S = S + TWICE(I)", "NEXT", "PRINT S"});
  // At least two, so the machine must have run a loop more than once: a count from the first loop
  // alone would not be enough.
  EXPECT_GT(outcome.loopsRun, 1u);
  EXPECT_GT(outcome.functionCallsRun, 0u);  // the module's function, compiled
}

// D(200) puts 200 calls on top of the one that loops, and the stop must unwind them all. The
// 100,000,000 passes are there so that the loop cannot finish before the stop is requested.
TEST_F(BytecodeMachineTest, StopDuringADeepRecursionEndsTheRunAtTheLoopsRow) {
  // The stop is requested once the innermost level's loop has run for a while; the
  // run ends there, and nothing after the call is written.
  const std::vector<std::string> lines = {
      "FUNCTION D(N)",
      "IF N > 0 THEN D = D(N - 1) ELSE D = 0",
      "IF N = 0 THEN",
      "S = 0",
      "FOR I = 1 TO 100000000",
      "S = S + I",
      "NEXT",
      "END IF",
      "END FUNCTION",
      "PRINT D(200)",
      "PRINT \"after\"",
  };
  // Run is called directly instead of SameBothWays, because each way needs its own count of events
  // starting from 0. The two outcomes are checked separately and not against each other.
  for (bool compiled : {true, false}) {
    SCOPED_TRACE(compiled ? "compiled" : "text path");
    int calls = 0;
    host.onPendingEvents = [&](bool*) {
      // Equality, not >=, so the stop is requested once even if further events arrive while the
      // run is ending.
      if (++calls == 50000) interpreter.RequestStop();
    };
    const Outcome outcome = Run(compiled, lines);
    // The hook refers to the local calls, which is gone after this pass of the loop, so it must be
    // removed before anything can invoke it again.
    host.onPendingEvents = nullptr;
    // Proves that the stop was really requested. A run that ended early for another reason would
    // also lack "after" and would pass the next check.
    EXPECT_GE(calls, 50000);
    EXPECT_EQ(outcome.output.find("after"), std::string::npos);
    // Unwinding must not take off more returns than the calls put on: the depth may not drop below
    // zero.
    EXPECT_TRUE(InterpreterProbe::Run(interpreter).ReturnDepth >= 0);
  }
}

// The listings of the loops of a few programs (tests/interpreter/listings/NAME.bas),
// as the compiler makes them once a run has made their names: NAME.listing.
TEST_F(BytecodeMachineTest, ListingsShowWhatTheCompilerMakes) {
  // ORVANTA_SOURCE_DIR must be defined by the build; the path does not depend on the directory the
  // tests are started from.
  const std::filesystem::path folder = std::filesystem::path(ORVANTA_SOURCE_DIR) / "tests/interpreter/listings";
  int programs = 0;
  // The iterator promises no order, so a listing must not depend on which program was handled
  // before it.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".bas") continue;
    ++programs;
    SCOPED_TRACE(entry.path().filename().string());
    StartProgramMode();
    std::ifstream source(entry.path());
    for (std::string line; std::getline(source, line);) {
      interpreter.PreprocessProgramLine(CanonicalLine(Utf8ToStr255(line)));
    }
    // This run is there to create the variables and arrays, whose kinds the compiler needs. It
    // takes the text path, so the listings below do not come from loops compiled during the run.
    // The order is fixed: rows first, then jumps, then the run, then the listings.
    interpreter.SetCompileRows(false);
    if (InterpreterProbe::ResolveJumps(interpreter)) interpreter.RunProgram();
    std::string listing;
    ProgramStore& program = InterpreterProbe::Program(interpreter);
    for (int row = 1; row <= interpreter.LineCount(); ++row) {
      // A FOR is stored as a WHILE row with its increment before WEND, so this prefix finds FOR
      // loops as well as those written as WHILE. Rows count from 1 to LineCount inclusive, and
      // substr simply returns less for a row shorter than five characters.
      if (program.Lines.TextView(row).substr(0, 5) == "WHILE") listing += bytecode::Machine::Listing(interpreter, row);
    }
    // A copy of the path is changed, so NAME.bas itself stays as the entry's path.
    const std::filesystem::path expectedPath = std::filesystem::path(entry.path()).replace_extension(".listing");
    // ORVANTA_WRITE_LISTINGS=1 writes the listings as they are now, to be read over.
    if (std::getenv("ORVANTA_WRITE_LISTINGS")) std::ofstream(expectedPath, std::ios::binary) << listing;
    // Opened after the optional write, whose temporary stream is closed at the end of its
    // statement, so a writing run compares with what it has just written. If the .listing file is
    // missing, the text read is empty and the comparison fails for any program that has a listing.
    std::ifstream expectedFile(expectedPath);
    const std::string expected((std::istreambuf_iterator<char>(expectedFile)), std::istreambuf_iterator<char>());
    EXPECT_EQ(listing, expected);
  }
  // Without the count, an empty folder would pass, as the loop would have nothing to compare.
  // Adding or removing a .bas file there means changing this number.
  EXPECT_EQ(programs, 11);
}

}  // namespace
}  // namespace orvanta
