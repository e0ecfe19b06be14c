// The compiled forms of stored rows change no output: every transcript input,
// every example and a few hundred generated programs and calculator sessions run
// through orvanta-cli with compiling on and off (ORVANTA_NO_COMPILE=1) must give the
// same standard output, standard error and exit status, byte for byte.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "unique_folder.h"

namespace {

namespace fs = std::filesystem;

// Holds what one run left behind. Run sets status to -1 when the shell did not exit normally, a
// value no real exit status can equal.
struct RunResult {
  std::string out;
  std::string err;
  int status = 0;
  bool operator==(const RunResult&) const = default;
};

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Makes one shell word of the text: single quotes stop the shell from interpreting anything
// inside. A quote cannot stand within single quotes, so it closes them, adds an escaped quote and
// opens them again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char ch : text) {
    if (ch == '\'') {
      quoted += "'\\''";
    } else {
      quoted += ch;
    }
  }
  return quoted + "'";
}

class CompiledPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_ = orvanta::UniqueTempFolder("orvanta_compiled_path_");
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(scratch_, ignored);
  }

  // orvanta-cli with args, input on standard input, from folder.
  RunResult Run(bool compiled, const std::string& args, const fs::path& input,
                const fs::path& folder) {
    const fs::path out = scratch_ / "out";
    const fs::path err = scratch_ / "err";
    // Because of && nothing runs if the folder cannot be entered. The variable is set for this one
    // command and leaves the test's own environment alone. Args goes in unquoted so that the shell
    // splits it into words, which is why callers pass a file name through Quoted. The redirections
    // are opened after the cd, so a relative path would be looked up in that folder.
    const std::string command = "cd " + Quoted(folder.string()) + " && " +
                                (compiled ? "" : "ORVANTA_NO_COMPILE=1 ") +
                                Quoted(std::string(ORVANTA_BIN_DIR) + "/orvanta-cli") + " " +
                                args + " < " + Quoted(input.string()) + " > " +
                                Quoted(out.string()) + " 2> " + Quoted(err.string());
    const int raw = std::system(command.c_str());
    RunResult result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    // Each run writes the same two files and the next one truncates them, so both are read into
    // the result before it is returned.
    result.out = ReadAll(out);
    result.err = ReadAll(err);
    return result;
  }

  // Both ways; a failure names the case.
  void ExpectSame(const std::string& what, const std::string& args, const fs::path& input,
                  const fs::path& folder) {
    // The two runs follow one another and share folder and input, so a run that changed files
    // there would change what the second one sees.
    const RunResult compiled = Run(true, args, input, folder);
    const RunResult text = Run(false, args, input, folder);
    EXPECT_EQ(compiled.out, text.out) << what;
    EXPECT_EQ(compiled.err, text.err) << what;
    EXPECT_EQ(compiled.status, text.status) << what;
  }

  // The temporary stream closes at the end of its statement, so the text is in the file before the
  // path is handed to a run. An existing file of that name is replaced; the names out and err
  // belong to Run.
  fs::path Write(const std::string& name, const std::string& text) {
    const fs::path path = scratch_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  fs::path scratch_;
};

TEST_F(CompiledPathTest, TranscriptInputsGiveTheSameOutput) {
  const fs::path source = ORVANTA_SOURCE_DIR;
  int cases = 0;
  for (const auto& entry : fs::directory_iterator(source / "tests/cli/transcripts")) {
    if (entry.path().extension() != ".in") continue;
    fs::path argsFile = entry.path();
    argsFile.replace_extension(".args");
    std::string args;
    if (fs::exists(argsFile)) {
      // Newlines at the end have to go: left in, one would end the shell command before the
      // redirections that Run appends, and the CLI would run without its input file. With no .args
      // file the arguments stay empty.
      args = ReadAll(argsFile);
      while (!args.empty() && (args.back() == '\n' || args.back() == '\r')) args.pop_back();
    }
    // Runs that write files into the source folder are left to their own tests.
    if (args.find("--plot") != std::string::npos || args.find("--format") != std::string::npos) {
      continue;
    }
    ExpectSame(entry.path().filename().string(), args, entry.path(), source);
    ++cases;
  }
  EXPECT_GT(cases, 30);
}

TEST_F(CompiledPathTest, ExamplesGiveTheSameOutput) {
  const fs::path source = ORVANTA_SOURCE_DIR;
  const fs::path empty = Write("empty.txt", "");
  int cases = 0;
  for (const auto& entry : fs::directory_iterator(source / "examples")) {
    const std::string relative = "examples/" + entry.path().filename().string();
    if (entry.path().extension() == ".bas") {
      // input.bas asks for values: it gets a few.
      const fs::path answers = Write("answers.txt", "3\n4\n5\n6\n");
      ExpectSame(relative, Quoted(relative), answers, source);
    } else if (entry.path().extension() == ".txt") {
      ExpectSame(relative, "", entry.path(), source);
    }
    ++cases;
  }
  EXPECT_GT(cases, 5);
  (void)empty;
}

// ---- Generated programs -------------------------------------------------------------

class Generator {
 public:
  // The seed fixes the sequence of picks, so a failing seed gives the same text again with the
  // same build. Another compiler may give another text: the distribution is the library's own, and
  // the order in which the two sides of a + draw their picks is unspecified.
  Generator(unsigned seed, bool calculator) : random_(seed), calculator_(calculator) {}

  // Gives 0 to n - 1, so n must be at least 1; Pick(0) would ask for the range 0 to -1, which the
  // distribution does not allow.
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  bool Chance(int percent) { return Pick(100) < percent; }

  std::string Name(const char* program, const char* calculator) {
    return calculator_ ? calculator : program;
  }

  // These are pieces of source text, not values, and go in without brackets: 1E15+1 followed by *2
  // becomes 1E15+1*2. Several sit at the edges of a double: 1E-320 is subnormal and 1E308*16
  // overflows.
  std::string Literal() {
    static const char* const kLiterals[] = {
        "0", "1", "2", "3", "7", "2.5", "0.1", "0.2", ".5", "1E15", "1E15+1", "999999999999999",
        "123456789012345678", "0.333333333333333333", "1E308", "1E-300", "1E-320", "4.35",
        "1.0000000000000002", "16", "-0", "0.000001", "1E16", "65536"};
    return kLiterals[Pick(static_cast<int>(std::size(kLiterals)))];
  }

  std::string Variable() {
    static const char* const kProgram[] = {"A", "B", "C", "D", "E"};
    static const char* const kCalculator[] = {"a", "b", "c", "d", "e"};
    return (calculator_ ? kCalculator : kProgram)[Pick(5)];
  }

  // Depth limits the nesting: at 0 or below Pick(4) reaches just the leaves, cases 0 to 3, and
  // above that operands are built with depth - 1. Subscript is the exception, since it may start
  // again at depth 1 whatever the depth here; it does so in 7.5% of cases (15% times 50%), which
  // keeps such chains short.
  std::string Expression(int depth) {
    const int choice = depth <= 0 ? Pick(4) : Pick(14);
    switch (choice) {
      case 0:
        return Literal();
      case 1:
      case 2:
        return Variable();
      case 3: {
        static const char* const kProgram[] = {"PI", "INF", "NAN", "TRUE", "FALSE"};
        static const char* const kCalculator[] = {"pi", "inf", "nan", "true", "false"};
        return (calculator_ ? kCalculator : kProgram)[Pick(5)];
      }
      case 4:
      case 5:
      case 6: {
        static const char* const kOperators[] = {"+", "-", "*", "/", "\\", "^", " MOD ",
                                                 "=", "<>", "<", ">", "<=", ">=", " AND ",
                                                 " OR ", " XOR "};
        std::string op = kOperators[Pick(static_cast<int>(std::size(kOperators)))];
        if (calculator_) {
          for (char& ch : op) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        }
        // The operands get no brackets, so precedence and associativity decide what is computed:
        // A-B joined by * with C is A-B*C. Grouping brackets come from case 7 alone.
        return Expression(depth - 1) + op + Expression(depth - 1);
      }
      case 7:
        return "(" + Expression(depth - 1) + ")";
      case 8:
        return (Chance(50) ? "-" : Name("NOT ", "not ")) + Expression(depth - 1);
      case 9: {
        static const char* const kProgram[] = {"SIN", "ABS", "SQR", "INT", "FIX", "SGN", "EXP"};
        static const char* const kCalculator[] = {"sin", "abs", "sqrt", "floor", "trunc",
                                                  "sign", "exp"};
        return std::string((calculator_ ? kCalculator : kProgram)[Pick(7)]) + "(" +
               Expression(depth - 1) + ")";
      }
      case 10:
        return Name("MAX(", "max(") + Expression(depth - 1) + "," + Expression(depth - 1) + ")";
      case 11:
        return Name("S(", "s(") + Subscript() + ")";
      case 12:
        return Name("F(", "f(") + Expression(depth - 1) + ")";
      default:
        return calculator_ ? "g(" + Expression(depth - 1) + "," + Expression(depth - 1) + ")"
                           : "G(" + Expression(depth - 1) + "," + Expression(depth - 1) + ")";
    }
  }

  // Mostly inside 0..10, now and then outside or not whole.
  std::string Subscript() {
    if (Chance(85)) return std::to_string(Pick(11));
    return Chance(50) ? Expression(1) : std::to_string(Pick(30) - 10);
  }

  std::string Condition() {
    return Expression(1) + (Chance(50) ? " < " : " >= ") + Expression(1);
  }

  std::string ProgramText() {
    std::string text;
    // F's random body may call F again with nothing to stop it; such a program stays in the test,
    // and both runs have to end alike.
    text += "FUNCTION F(X)\n  F = " + Expression(1) + " + X\nEND FUNCTION\n";
    text += "FUNCTION G(X, Y)\n  IF X > Y THEN\n    G = X - Y\n  ELSE\n    G = X * 2 + Y\n"
            "  END IF\nEND FUNCTION\n";
    // Assigns to its second parameter. The calls pass a plain variable there, so a value carried
    // back to the caller shows up in the variables printed at the end.
    text += "SUB T(P, Q)\n  Q = P * 2 + Q\nEND SUB\n";
    text += "FUNCTION H(V(), N)\n  H = V(N) + UBOUND(V)\nEND FUNCTION\n";
    // Recursion, through a function computing from its arguments alone.
    text += "FUNCTION R(N, X)\n  IF N < 1 THEN\n    R = X\n  ELSE\n    R = R(N - 1, G(X, N)) / 2\n"
            "  END IF\nEND FUNCTION\n";
    // Now and then every digit carried is shown.
    if (Chance(50)) text += "FORMAT \"##########.##########\"\n";
    if (Chance(30)) text += "CONST K0 = " + Literal() + "\n";
    text += "DIM S(10)\n";
    // A text pair and a variable of a whole-number type for the statements of texts,
    // types and SELECT CASE.
    text += "S$ = \"ab\"\nT$ = \"\"\nN% = 0\n";
    // Every variable has a value, except now and then one, which is then an error.
    for (const char* name : {"A", "B", "C", "D", "E"}) {
      if (Chance(97)) text += std::string(name) + " = " + Literal() + "\n";
    }
    const int statements = 8 + Pick(16);
    for (int i = 0; i < statements; ++i) text += Statement(1);
    // Shows the state the statements left, so a wrong value that no earlier PRINT displayed still
    // counts. S(1) to S(3) exist whatever REDIM ran, since its smallest bound is 5. S$ may have
    // grown long, hence its length and 40 characters.
    text += "PRINT A; B; C; D; E\nPRINT S(1); S(2); S(3)\nPRINT N%; LEN(S$); \" \"; LEFT$(S$, 40); \"|\"; T$\nEND\n";
    return text;
  }

  // At depth 0 Pick(6) leaves just the simple statements, cases 0 to 5, so a block drawn at depth
  // 1 holds no further block. Case 11 has no label and falls to default.
  std::string Statement(int depth) {
    switch (Pick(depth > 0 ? 23 : 6)) {
      case 0:
      case 1:
      case 2:
        return Variable() + " = " + Expression(2) + "\n";
      case 3:
        return "S(" + Subscript() + ") = " + Expression(2) + "\n";
      case 4:
        return "PRINT " + Expression(2) + "; " + Expression(1) + "\n";
      case 5:
        return "CALL T(" + Expression(1) + ", " + Variable() + ")\n";
      case 6:
        return "IF " + Condition() + " THEN\n" + Statement(depth - 1) + "ELSE\n" +
               Statement(depth - 1) + "END IF\n";
      case 7: {
        // The body comes from Statement(0), which assigns none of K, L and I, so the loop ends.
        // Starting at a greater depth would nest loops that share these counters.
        const std::string counter = Chance(50) ? "K" : "L";
        return counter + " = 0\nWHILE " + counter + " < " + std::to_string(Pick(5)) + "\n" +
               Statement(depth - 1) + counter + " = " + counter + " + 1\nWEND\n";
      }
      case 8:
        return "FOR I = 1 TO " + std::to_string(Pick(6)) + "\n  S(I) = S(I) + " + Expression(1) +
               "\n" + Statement(depth - 1) + "NEXT I\n";
      case 9:
        return Chance(50) ? "REDIM S(" + std::to_string(5 + Pick(10)) + ")\n"
                          : "IF " + Condition() + " THEN " + Variable() + " = " + Expression(1) + "\n";
      case 10:
        return "PRINT F(" + Variable() + "); G(" + Expression(1) + ", " + Variable() + ")\n";
      case 12:
        return "FOR I = " + std::to_string(Pick(8)) + " TO " + std::to_string(Pick(8)) + " STEP " +
               (Chance(50) ? std::string("-1") : std::string("0.5")) + "\n" + Statement(depth - 1) +
               "NEXT I\n";
      case 13:
        return "IF " + Condition() + " THEN\n" + Statement(depth - 1) + "ELSEIF " + Condition() +
               " THEN\n" + Statement(depth - 1) + "END IF\n";
      case 14:
        return "L = 0\nDO WHILE L < " + std::to_string(Pick(4)) + "\n" + Statement(depth - 1) +
               "L = L + 1\nLOOP\n";
      case 15:
        // K0 is a constant in the 30% of programs that declare it and an ordinary variable in the
        // others, so this assignment meets both. H gets a subscript of 0 to 11, and 11 lies
        // outside S(10).
        return Chance(50) ? "K0 = " + Expression(1) + "\n"
                          : Variable() + " = H(S(), " + std::to_string(Pick(12)) + ")\n";
      case 16:
        return "FOR I = 1 TO 5\n  IF " + Condition() + " THEN EXIT FOR\n" + Statement(depth - 1) +
               "NEXT I\n";
      case 17:
        return TextStatement();
      case 18:
        // Mostly within INTEGER's range, now and then past it.
        static const char* const kSmall[] = {"1", "2.5", "0.5", "1.5", "7", "-3.5", "1000.5"};
        // The halves put N% on rounding ties, as 0 + 0.5 does, when the sum is stored in a
        // whole-number variable.
        return Chance(10) ? "N% = " + Expression(1) + "\n"
                          : "N% = N% " + std::string(Chance(50) ? "+ " : "- ") +
                                std::string(kSmall[Pick(static_cast<int>(std::size(kSmall)))]) + "\n";
      case 19:
        return "FOR I = 1 TO " + std::to_string(1 + Pick(5)) + "\n" + TextStatement() + TextStatement() +
               Statement(depth - 1) + "NEXT I\n";
      case 20:
        return SelectStatement(depth);
      case 21:
        return "FOR I = 1 TO " + std::to_string(Pick(6)) + "\n  CALL T(" + Expression(1) + ", " + Variable() +
               ")\n" + Statement(depth - 1) + "NEXT I\n";
      case 22:
        // Each level calls R with N - 1 and G(X, N), then halves: R(1, 3) calls R(0, 2) because
        // G(3, 1) is 2, and gives 1. N is mostly 0 to 39; an expression can make it fractional,
        // huge or not a number.
        return Variable() + " = R(" + (Chance(80) ? std::to_string(Pick(40)) : Expression(1)) + ", " +
               Expression(1) + ")\n";
      default:
        return Variable() + " = " + Variable() + " + F(" + Expression(1) + ")\n";
    }
  }

  // A text: a literal, a variable, or a text function of them.
  std::string TextExpression(int depth) {
    switch (depth <= 0 ? Pick(3) : Pick(9)) {
      case 0: {
        static const char* const kTexts[] = {"\"\"", "\"a\"", "\"xyz\"", "\"B\"", "\"Ж\"", "\"10\""};
        return kTexts[Pick(static_cast<int>(std::size(kTexts)))];
      }
      case 1: return "S$";
      case 2: return "T$";
      case 3: return TextExpression(depth - 1) + " + " + TextExpression(depth - 1);
      case 4: return "LEFT$(" + TextExpression(depth - 1) + ", " + std::to_string(Pick(4)) + ")";
      // Now and then an argument outside what the function takes.
      case 5:
        return "MID$(" + TextExpression(depth - 1) + ", " + std::to_string(Chance(95) ? 1 + Pick(3) : 0) + ", " +
               std::to_string(Pick(4)) + ")";
      case 6: return "CHR$(" + std::to_string(65 + Pick(26)) + (Chance(5) ? " + " + Variable() : "") + ")";
      case 7: return "STR$(" + Expression(1) + ")";
      default: return "UCASE$(" + TextExpression(depth - 1) + ")";
    }
  }

  std::string TextStatement() {
    switch (Pick(6)) {
      case 0: return "S$ = S$ + " + TextExpression(1) + "\n";
      case 1: return "T$ = " + TextExpression(2) + "\n";
      case 2:
        return "IF " + TextExpression(1) + (Chance(50) ? " < " : " = ") + TextExpression(1) + " THEN " + Variable() +
               " = " + Expression(1) + "\n";
      case 3: return Variable() + " = LEN(" + TextExpression(1) + ") + INSTR(S$, " + TextExpression(0) + ")\n";
      // The added q means ASC is given at least one character even when S$ is empty.
      case 4: return Variable() + " = VAL(" + TextExpression(1) + ") + ASC(S$ + \"q\")\n";
      // S$ = S$ + S$ doubles the text, so ab has 64 characters after five passes of a loop. When
      // drawn, this statement cuts a long text back to its last 10 characters.
      default: return "IF LEN(S$) > 200 THEN S$ = RIGHT$(S$, 10)\n";
    }
  }

  std::string SelectStatement(int depth) {
    const bool text = Chance(35);
    std::string out = "SELECT CASE " + (text ? TextExpression(1) : Expression(1)) + "\n";
    const int cases = 1 + Pick(3);
    for (int k = 0; k < cases; ++k) {
      if (text) {
        switch (Pick(3)) {
          case 0: out += "CASE " + TextExpression(0) + ", " + TextExpression(0) + "\n"; break;
          case 1: out += "CASE " + TextExpression(0) + " TO " + TextExpression(0) + "\n"; break;
          default: out += "CASE IS " + std::string(Chance(50) ? "<" : ">=") + " " + TextExpression(1) + "\n"; break;
        }
      } else {
        switch (Pick(3)) {
          case 0: out += "CASE " + Literal() + ", " + Expression(1) + "\n"; break;
          case 1: out += "CASE " + Expression(0) + " TO " + Expression(1) + "\n"; break;
          default: out += "CASE IS " + std::string(Chance(50) ? "<" : ">=") + " " + Expression(1) + "\n"; break;
        }
      }
      out += Statement(depth - 1);
    }
    if (Chance(50)) out += "CASE ELSE\n" + Statement(depth - 1);
    return out + "END SELECT\n";
  }

  std::string CalculatorText() {
    std::string text = "dim s(10)\nf(x)=x*2+1\ng(x,y)=x-y\n";
    for (const char* name : {"a", "b", "c", "d", "e"}) {
      if (Chance(90)) text += std::string(name) + "=" + Literal() + "\n";
    }
    const int commands = 10 + Pick(20);
    for (int i = 0; i < commands; ++i) {
      switch (Pick(11)) {
        case 9:
          // A loop runs its rows again: they run compiled from the second pass on.
          text += "for i=1 to " + std::to_string(1 + Pick(4)) + ": " + Variable() + "=" +
                  Expression(2) + ": s(i)=" + Expression(1) + ": print " + Expression(1) +
                  ": next i\n";
          break;
        case 10:
          // k is not among the variables a to e, so nothing in the row can change it but k=k+1,
          // and the loop makes three passes.
          text += "k=0: while k<3: k=k+1: if " + Expression(1) + "<" + Expression(1) +
                  " then " + Variable() + "=f(" + Expression(1) + ") else " + Variable() + "=" +
                  Expression(1) + ": wend\n";
          break;
        case 0:
        case 1:
        case 2:
          text += Variable() + "=" + Expression(2) + "\n";
          break;
        case 3:
          text += Expression(2) + "\n";
          break;
        case 4:
          text += "s(" + Subscript() + ")=" + Expression(2) + "\n";
          break;
        case 5:
          text += "print " + Expression(2) + ";" + Expression(1) + "\n";
          break;
        case 6:
          text += Variable() + "=" + Expression(1) + ";" + Variable() + "=" + Expression(1) + "\n";
          break;
        case 7:
          text += Chance(50) ? "erase s\n" : "dim s(" + std::to_string(3 + Pick(10)) + ")\n";
          break;
        default:
          text += Expression(1) + ";\n";
          break;
      }
    }
    return text;
  }

 private:
  // Shared by all picks, so adding, removing or reordering one changes the rest of the text for
  // that seed.
  std::mt19937 random_;
  bool calculator_;
};

TEST_F(CompiledPathTest, GeneratedProgramsGiveTheSameOutput) {
  const fs::path empty = Write("empty.txt", "");
  for (unsigned seed = 1; seed <= 150; ++seed) {
    Generator generator(seed, false);
    const std::string program = generator.ProgramText();
    const fs::path file = Write("generated.bas", program);
    // The message carries the seed and the whole program, so a failure can be repeated by hand.
    // Standard input is empty, so a read meets its end at once.
    ExpectSame("program of seed " + std::to_string(seed) + ":\n" + program, Quoted(file.string()),
               empty, scratch_);
  }
}

TEST_F(CompiledPathTest, GeneratedCalculatorSessionsGiveTheSameOutput) {
  for (unsigned seed = 1; seed <= 150; ++seed) {
    Generator generator(seed, true);
    const std::string commands = generator.CalculatorText();
    const fs::path file = Write("commands.txt", commands);
    ExpectSame("commands of seed " + std::to_string(seed) + ":\n" + commands, "", file, scratch_);
  }
}

}  // namespace
