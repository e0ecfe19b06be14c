// DIFF and SIMPLIFY as statements: what they print and in which colour, the errors
// of their argument texts, their results checked with the engine's own values, and
// bad input that must end in a result or a report.

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/lexer.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter_fixture.h"
#include "interpreter/interpreter_probe.h"
#include "symbolic/differentiate.h"

namespace orvanta {
namespace {

constexpr const char* kBadExpressionReport =
    "Код ошибки :       87;Ошибка в арифметическо-логическом выражении\r\n";

class SymbolicStatementsTest : public InterpreterTest {
 protected:
  void SetUp() override {
    StartCalculator();
    ClearOutput();
  }

  // The one line a symbolic command printed (line end removed); empty when it
  // printed something else.
  std::string PrintedLine(const std::string& command) {
    ClearOutput();
    host.colours.clear();
    Command(command);
    const std::string out = Output();
    if (out.size() < 2 || out.find("\r\n") != out.size() - 2) return "";
    return out.substr(0, out.size() - 2);
  }

  // The value of a formula text at these variable values, with the engine.
  std::optional<double> EngineValue(const std::string& formula,
                                    const std::vector<std::pair<const char*, double>>& at) {
    for (const auto& [name, value] : at) {
      const int index = interpreter.FindVariable(name);
      if (index) InterpreterProbe::Variables(interpreter).Values[static_cast<size_t>(index)] = value;
      else interpreter.AppendVariable(name, value);
    }
    interpreter.ClearError();
    const Str255 text = CanonicalLine(Utf8ToStr255(formula));
    if (!interpreter.SyntaxAccepts(text, SyntaxMode::kExpression)) return std::nullopt;
    const Str255 value = interpreter.Evaluate(text);
    if (interpreter.HasError()) {
      interpreter.ClearError();
      return std::nullopt;
    }
    return TextToNumber(value);
  }
};

TEST_F(SymbolicStatementsTest, PrintResultsInTheResultColour) {
  const struct {
    const char* command;
    const char* printed;
  } cases[] = {
      {"diff (x^2, x)", "2*x^(2-1)"},
      {"diff (sin(x), x)", "cos(x)"},
      {"diff (x*y, x)", "y"},
      {"diff (x-x-x, x)", "1-1-1"},
      {"diff (cos(x), x)", "-sin(x)"},
      {"diff (x*sin(x), x)", "sin(x)+cos(x)*x"},
      {"diff (sin(x)^2, x)", "2*sin(x)^(2-1)*cos(x)"},
      {"diff (x^-2, x)", "-2*x^(-2-1)"},
      {"diff (2*x, x)", "2"},
      {"diff (5, x)", "0"},
      {"diff (x^2, y)", "0"},  // a variable that does not occur
      {"diff (t^2*x, t)", "2*t^(2-1)*x"},
      {"diff (x<1, x)", " can't take differ "},
      // The calculator's capital names of its functions are its functions as well.
      {"diff (SQR(x)+SIN(x), x)", "1/(2*sqrt(x))+cos(x)"},
      // The formula runs to the last comma, so MAX(x,1) stays whole (and is refused
      // by the symbolic algebra, not by the split).
      {"diff (max(x,1), x)", " can't take differ "},
      {"simplify ((x+y))", "x+y"},
      {"simplify a*(b+c)", "a*(b+c)"},
      {"simplify a--b", "a+b"},
      {"simplify 2*x^(2-1)*1", "2*x^(2-1)"},
      {"simplify 2*3", "2*3"},
      {"simplify -1*sin(x)", "-sin(x)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PrintedLine(c.command), c.printed) << c.command;
    EXPECT_EQ(host.colours, (std::vector<int>{3, 7})) << c.command;
    EXPECT_FALSE(interpreter.HasError()) << c.command;
  }
}

TEST_F(SymbolicStatementsTest, MalformedArgumentsRaiseError87) {
  const struct {
    const char* command;
    const char* shown;  // the statement as the report shows it
  } cases[] = {
      {"diff x^2, x", "diff x^2,x"},
      {"diff (x^2)", "diff(x^2)"},
      {"diff (x^2, x) y", "diff(x^2,x)y"},
      {"diff (x^2, 2)", "diff(x^2,2)"},
      {"diff (x^2, )", "diff(x^2,)"},
      {"diff (x^2, x y)", "diff(x^2,x y)"},
      {"diff (x^, x)", "diff(x^,x)"},
      {"diff (f(x), x)", "diff(f(x),x)"},
      {"diff (", "diff("},
      {"diff", "diff"},
      {"simplify x+", "simplify x+"},
      {"simplify", "simplify"},
      {"simplify (x", "simplify(x"},
  };
  for (const auto& c : cases) {
    ClearOutput();
    host.colours.clear();
    interpreter.ClearError();
    Command(c.command);
    EXPECT_EQ(Output(), std::string(kBadExpressionReport) + " string : " + c.shown + "\r\n")
        << c.command;
    EXPECT_TRUE(host.colours.empty()) << c.command;
  }
}

TEST_F(SymbolicStatementsTest, FreeNamesAreNotLeftBehindAsVariables) {
  Command("a=5");
  const int32_t before = interpreter.VariableCount();
  EXPECT_EQ(PrintedLine("diff (u*v+a, u)"), "v");
  EXPECT_EQ(PrintedLine("simplify (p*q)"), "p*q");
  EXPECT_EQ(interpreter.VariableCount(), before);
  EXPECT_EQ(interpreter.FindVariable("u"), 0);
  EXPECT_EQ(interpreter.FindVariable("p"), 0);
  // A name that is a variable already is a formula variable as well.
  EXPECT_EQ(PrintedLine("diff (a^2, a)"), "2*a^(2-1)");
  EXPECT_EQ(Variable("a"), 5);
}

// The program dialect writes its functions in capitals and some under other
// names (LOG, SQR, ATN, CH); its results are written the same way.
TEST_F(InterpreterTest, ProgramDialectDifferentiatesItsOwnFunctionNames) {
  host.sourceLines = {Str255("DIFF (SIN(X)^2, X)"), Str255("DIFF (X*LOG(X), X)"),
                      Str255("DIFF (SQR(X)+ATN(X)+SH(X), X)"), Str255("SIMPLIFY ((A+B))*1")};
  interpreter.RunEditorProgram();
  EXPECT_EQ(Output(),
            "2*SIN(X)^(2-1)*COS(X)\r\n"
            "LOG(X)+1/X*X\r\n"
            "1/(2*SQR(X))+1/(1+X^2)+CH(X)\r\n"
            "A+B\r\n");
  EXPECT_EQ(host.colours, (std::vector<int>{3, 7, 3, 7, 3, 7, 3, 7}));
}

// The printed derivative, read back by the engine, agrees with a central difference
// of the formula; the printed simplification has the formula's value.
TEST_F(SymbolicStatementsTest, PrintedResultsEvaluateToTheRightValues) {
  const char* formulas[] = {
      "x^2",          "x^3+2*x",       "x^-2",           "sin(x)^2",      "2*sin(x)^2",
      "x*sin(x)",     "x/(1+x^2)",     "ln(x)/x",        "exp(-x^2)",     "sqrt(1+x^2)",
      "tan(x)",       "cot(x)",        "arctan(x^2)",    "sinh(x)*cosh(x)", "tanh(x)",
      "log10(x)",     "log2(x*x)",     "2^x",            "x^x",           "1/x/x",
      "x-(x-x^2)",    "(x+1)^2*(x-1)", "x^(1/2)",        "exp(ln(x)*2)",  "x*y+y^x",
      "0*x+2*x",      "abs(x-1)",      "(1+x)^-3",       "1/(1+exp(-x))", "x**2+[x]",
  };
  const double points[] = {0.35, 0.8, 1.45, 2.2};
  for (const char* f : formulas) {
    const std::string derivative = PrintedLine(std::string("diff (") + f + ", x)");
    const std::string simplified = PrintedLine(std::string("simplify ") + f);
    ASSERT_FALSE(derivative.empty()) << f << Output();
    ASSERT_NE(derivative, kCannotDifferentiate) << f;
    ASSERT_FALSE(simplified.empty()) << f << Output();
    for (double x : points) {
      auto at = [&](double v) { return EngineValue(f, {{"x", v}, {"y", 1.3}}); };
      const double h = 1e-4;
      const auto up = at(x + h), down = at(x - h), upHalf = at(x + h / 2),
                 downHalf = at(x - h / 2), value = at(x);
      ASSERT_TRUE(up && down && upHalf && downHalf && value) << f;
      // Richardson's step on two central differences.
      const double expected = (4 * (*upHalf - *downHalf) / h - (*up - *down) / (2 * h)) / 3;
      const auto got = EngineValue(derivative, {{"x", x}, {"y", 1.3}});
      ASSERT_TRUE(got.has_value()) << derivative;
      EXPECT_NEAR(*got, expected, 1e-6 * std::max(1.0, std::fabs(expected)))
          << f << " -> " << derivative << " at x=" << x;
      const auto same = EngineValue(simplified, {{"x", x}, {"y", 1.3}});
      ASSERT_TRUE(same.has_value()) << simplified;
      EXPECT_NEAR(*same, *value, 1e-12 * std::max(1.0, std::fabs(*value)))
          << f << " -> " << simplified << " at x=" << x;
    }
  }
}

// Each bad input ends in a printed result or in an error report.
TEST_F(SymbolicStatementsTest, BadInputEndsInAResultOrAReport) {
  std::string longSum = "x";
  while (longSum.size() < 240) longSum += "+x";
  std::string growing = "sin(x)";
  while (growing.size() < 200) growing = "sin(" + growing + ")*x";
  const std::string inputs[] = {
      "simplify " + longSum,
      "diff (" + longSum + ", x)",
      "simplify " + std::string(120, '(') + "x" + std::string(120, ')'),
      "diff (" + std::string(120, '(') + "x*y" + std::string(120, ')') + ", x)",
      "simplify " + std::string(200, '(') + "x",
      "diff (" + std::string(200, '(') + "x, x)",
      "simplify ((x+1)",
      "simplify (x+1))*x",
      "diff ((x+1)), x)",
      "diff (" + growing + ", x)",  // the derivative outgrows 255 characters
      "diff (x/(x+1)/(x+2)/(x+3)/(x+4)/(x+5)/(x+6), x)",
      "simplify " + std::string(246, 'x'),
      std::string("diff ((((x^2)^2)^2)^2, x)"),
  };
  for (const std::string& command : inputs) {
    SCOPED_TRACE(command);
    ClearOutput();
    host.colours.clear();
    interpreter.ClearError();
    Command(command);
    const std::string out = Output();
    const bool reported = out.rfind("Код ошибки :", 0) == 0;
    EXPECT_TRUE(reported || host.colours == (std::vector<int>{3, 7})) << out;
    EXPECT_NE(out, "");
  }
}

// The handlers on their own, with texts of the full length.
TEST_F(SymbolicStatementsTest, FormulasOfTheFullLengthReachTheHandlers) {
  std::string sum = "xy";
  while (sum.size() < 254) sum += "+x";
  ASSERT_EQ(sum.size(), 254u);
  Str255 text(sum + "+");  // no expression
  ASSERT_EQ(text.Length(), 255);
  InterpreterProbe::SimplifyStatement(interpreter, text);
  EXPECT_EQ(Output().rfind(kBadExpressionReport, 0), 0u) << Output();
  EXPECT_TRUE(interpreter.HasError());

  Recover();
  std::string product = "x";
  while (product.size() < 253) product += "*x";
  ASSERT_EQ(product.size(), 253u);
  text = Str255(product + "*1");
  ASSERT_EQ(text.Length(), 255);
  InterpreterProbe::SimplifyStatement(interpreter, text);
  // A formula of 255 characters comes back as it is.
  EXPECT_EQ(Output(), product + "*1\r\n");

  Recover();
  text = Str255("(" + std::string(250, 'x') + ",x)");
  ASSERT_EQ(text.Length(), 254);
  InterpreterProbe::DiffStatement(interpreter, text);
  EXPECT_EQ(Output(), "0\r\n");  // a name of 250 letters, constant in x
}

}  // namespace
}  // namespace orvanta
