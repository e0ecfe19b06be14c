// The evaluator: values as number texts, precedence and associativity, truth values,
// NAN, literals in their written form, the syntax check and its modes, the two
// dialects, the integer operators and the limits of the work lists.

#include <cmath>
#include <limits>
#include <string>

#include "engine/lexer.h"
#include "engine/operator_codes.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter_fixture.h"
#include "interpreter/interpreter_probe.h"

namespace orvanta {
namespace {

// Gives expressions to the evaluator and compares the returned number texts, syntax answers and
// errors with tables of expected values. ToPostfix fills a list indexed from 1 and EvaluatePostfix
// computes a value from it; besides whole expressions, some tests call these steps, the tokenizer
// and ApplyOperator on their own. Values come back as text, so expected numbers are mostly put
// through EngineForm first. An error stays set until Recover is called, so a test that goes on
// after a refused expression has to recover before the next one.
struct Case {
  const char* expression;
  double value;
};

// Starts each test in calculator mode. The test of the program dialect uses InterpreterTest
// directly and chooses its own mode.
class CalculatorEvaluatorTest : public InterpreterTest {
 protected:
  void SetUp() override { StartCalculator(); }
};

TEST_F(CalculatorEvaluatorTest, ComputedValuesComeBackInTheEngineForm) {
  // A computed value takes 23 characters: a place for the sign, one digit, the point, 14 decimals
  // and an exponent with sign and four digits.
  EXPECT_EQ(Eval("2+3*sin(pi/2)"), " 5.00000000000000E+0000");
  // 1/3 is carried as 0.333333333333333, so the product misses 1.
  EXPECT_EQ(Eval("1/3*3"), " 9.99999999999999E-0001");
  EXPECT_EQ(Eval("pi"), " 3.14159265358979E+0000");
  // Padded to the same 23 characters: 19 blanks and the four of +Inf.
  EXPECT_EQ(Eval("1/0"), std::string(19, ' ') + "+Inf");
  // Dividing by zero with "/" gives a value and raises nothing.
  EXPECT_FALSE(interpreter.HasError());
}

TEST_F(CalculatorEvaluatorTest, PrecedenceAndAssociativity) {
  // Many rows use operands for which another order would give another value. 7\2*2 is 7\4 = 1,
  // while (7\2)*2 would be 6; 2+7 mod 4 is 2+3 = 5, while (2+7) mod 4 would be 1; 0 imp 0 and 0 is
  // -1 AND 0 = 0, while the other grouping would give -1.
  const Case cases[] = {
      {"2^3^2", 64},         // left to right
      {"-2^2", 4},           // unary minus binds tightest
      {"2^-2", 0.25},
      {"- -3", 3},
      {"--3", 3},
      {"-(2^2)", -4},
      {"2+3*4", 14},
      {"(2+3)*4", 20},
      {"10-4-3", 3},
      {"2*3^2", 18},
      {"7\\2*2", 1},         // "\" below "*": 7 \ 4
      {"9 mod 4\\2", 1},     // MOD below "\": 9 MOD 2
      {"2+7 mod 4", 5},      // "+" below MOD
      {"1+2=3", -1},         // comparisons below "+"
      {"not 1=2", -1},       // NOT below the comparisons
      {"not 0 and 0", 0},    // NOT above AND
      {"-1 or 0 and 0", -1}, // AND above OR
      {"0 and 0 or -1", -1},
      {"0 imp 0 and 0", 0},  // one level, left to right: (0 IMP 0) AND 0
      {"+2*+3", 6},          // unary plus is dropped
      {"2*-3", -6},
  };
  for (const Case& c : cases) {
    // The result is a text such as " 6.40000000000000E+0001", so the expected 64 is brought into
    // that form before the two are compared.
    EXPECT_EQ(Eval(c.expression), EngineForm(c.value)) << c.expression;
  }
}

TEST_F(CalculatorEvaluatorTest, ComparisonsAndLogicGiveMinusOneOrZero) {
  // Operands are not reduced to true or false first. 3>2 gives -1, but -1 AND 1 gives 0, while OR
  // accepts 3 as true. XOR and EQV compare the numbers themselves, so 5 xor 5 is 0 and 2 eqv 3 is
  // 0. IMP gives 0 for -1 imp 0 but -1 for 5 imp 0.
  const Case cases[] = {
      {"3>2", -1},          {"3<2", 0},          {"2<=2", -1},       {"2>=3", 0},
      {"2<>2", 0},          {"2=2", -1},         {"3>2 and 1", 0},   {"3 and 5", 0},
      {"3 or 0", -1},       {"0 or 0", 0},       {"not 0", -1},      {"not 5", 0},
      {"not -1", 0},        {"-1 xor 0", -1},    {"5 xor 5", 0},     {"-1 eqv -1", -1},
      {"2 eqv 3", 0},       {"-1 imp 0", 0},     {"0 imp 0", -1},    {"5 imp 0", -1},
      {"true", -1},         {"false", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Eval(c.expression), EngineForm(c.value)) << c.expression;
  }
}

TEST_F(CalculatorEvaluatorTest, NanIsEqualToAndLessThanEveryValue) {
  // The logic rows fit the same rule of equality. NAN passes for 0, so not nan is -1 and nan or 0
  // is 0; it also passes for -1, so nan and -1 is -1. With -1 imp nan it again counts as 0, which
  // makes the implication false.
  const Case cases[] = {
      {"nan=5", -1},     {"nan<5", -1},     {"nan<=5", -1},   {"5<nan", -1},
      {"nan>5", 0},      {"nan>=5", 0},     {"nan<>5", 0},    {"nan=nan", -1},
      {"nan eqv 3", -1}, {"nan xor 3", 0},  {"nan and -1", -1}, {"nan and 0", 0},
      {"nan or 0", 0},   {"nan or 1", -1},  {"not nan", -1},  {"-1 imp nan", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Eval(c.expression), EngineForm(c.value)) << c.expression;
  }
  // Arithmetic, unlike the comparisons, passes NAN on.
  EXPECT_EQ(Eval("nan+1"), std::string(20, ' ') + "Nan");
}

TEST_F(CalculatorEvaluatorTest, ASingleLiteralComesBackAsWritten) {
  // A fraction made of zeros alone is dropped and a bare point gets a 0 in front, but other zeros
  // stay: 1.000 becomes 1, while 2.50 and 007 are kept.
  const char* cases[][2] = {
      {"2.50", "2.50"}, {"0.0", "0"},   {"1.000", "1"}, {".5", "0.5"},
      {"007", "007"},   {"1e3", "1e3"}, {" 42 ", "42"},
  };
  for (const auto& c : cases) EXPECT_EQ(Eval(c[0]), c[1]) << c[0];
  // Any operation gives the engine form.
  EXPECT_EQ(Eval("+2.50"), "2.50");
  // The value is unchanged by the multiplication, but the written form is lost.
  EXPECT_EQ(Eval("2.50*1"), " 2.50000000000000E+0000");
}

TEST_F(CalculatorEvaluatorTest, IntegerDivisionAndModConvertOnlyInRange) {
  // "\" converts the quotient, while MOD converts both operands before it takes the remainder. A
  // value that does not fit becomes -2^63: 1e300 mod 7 is then -2^63 mod 7, and as 2^63 = 8^21
  // leaves 1, the answer is -1. The remainder has the sign of the left operand, so 7 mod -2 is 1.
  const Case cases[] = {
      {"7 mod -2", 1},
      {"-7 mod 2", -1},
      {"7.9 mod 2.9", 1},  // both truncated first
      {"7\\2", 3},
      {"-7\\2", -3},
      {"5\\0", -9223372036854775808.0},     // not finite
      {"1e300\\1", -9223372036854775808.0}, // outside the 64-bit range
      {"nan\\1", -9223372036854775808.0},
      {"1e300 mod 7", -1},  // the left operand becomes -2^63
      {"7 mod 1e300", 7},   // the right operand becomes -2^63
      {"9 mod -1", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Eval(c.expression), EngineForm(c.value)) << c.expression;
  }
  // None of the rows sets the error, 5\0 included, so the flag does not reveal that a result was
  // out of range.
  EXPECT_FALSE(interpreter.HasError());
}

TEST_F(CalculatorEvaluatorTest, ModByAnOperandThatTruncatesToZeroIsAnError) {
  // 0.5 and -0.9 truncate to 0 before the remainder is taken. Unlike 5\0, this is reported.
  for (const char* expression : {"5 mod 0", "5 mod 0.5", "5 mod -0.9"}) {
    // A failed evaluation has to leave the caller's variable alone; the starting text shows
    // whether it was written to.
    Str255 result = "untouched";
    interpreter.Evaluate(expression, result);
    EXPECT_TRUE(interpreter.HasError()) << expression;
    EXPECT_EQ(result, "untouched") << expression;
    EXPECT_NE(Output().find("200;Деление на ноль"), std::string::npos) << Output();
    Recover();
  }
}

TEST_F(CalculatorEvaluatorTest, RefusedSequencesRaiseError87AndKeepTheResult) {
  // Makes y a known variable, so that y(1) and y= are refused for their form. X gets no value, so
  // X + 1 fails on the name.
  interpreter.Assign("y", "=1");
  ClearOutput();
  // A wrong number of arguments ends in the same error 87 as a broken sequence; rnd takes no
  // argument, so rnd(6) belongs here too. An empty text is refused as well.
  for (const char* expression :
       {"X + 1", "(1,2)", "()", "2 3", "max(1,2,3)", "sin(1,2)", "max(1)", "rnd(6)", "1,2",
        "y(1)", "sin", "2+", "(2", "2)", "y=", ""}) {
    Str255 result = "before";
    interpreter.Evaluate(expression, result);
    EXPECT_TRUE(interpreter.HasError()) << expression;
    EXPECT_EQ(result, "before") << expression;
    EXPECT_NE(Output().find("87;"), std::string::npos) << expression;
    Recover();
  }
}

TEST_F(CalculatorEvaluatorTest, ATextWhereANumberBelongsIsATypeMismatch) {
  interpreter.Assign("y", "=1");
  // Two texts may be compared and give a number, so in the last row the first step succeeds and
  // the addition of "c" is what fails.
  for (const char* expression :
       {"\"a\"+1", "1+\"a\"", "-\"a\"", "\"a\"*2", "\"a\"=1", "not \"a\"", "\"a\"", "y+\"a\"",
        "sin(\"a\")", "(\"a\"<\"b\")+\"c\""}) {
    // Cleared in each pass, so that the report of an earlier expression cannot satisfy the search
    // for 220.
    ClearOutput();
    Str255 result = "before";
    interpreter.Evaluate(expression, result);
    EXPECT_TRUE(interpreter.HasError()) << expression;
    EXPECT_EQ(result, "before") << expression;
    EXPECT_NE(Output().find("220;Несоответствие типов"), std::string::npos) << expression << Output();
    Recover();
  }
}

TEST_F(CalculatorEvaluatorTest, CheckSyntaxAnswersByKindOfFault) {
  interpreter.Assign("y", "=1");
  struct SyntaxCase {
    const char* text;
    SyntaxMode mode;
    SyntaxResult answer;
  };
  using enum SyntaxMode;
  using enum SyntaxResult;
  // A wrong argument count has its own answer, also for (1,2) with no function in front, whereas
  // empty parentheses are malformed. As a statement x=5 passes although x has no value yet,
  // because an assignment may introduce a name. In a definition the parameters need no value
  // either, but they must be names, so f(1)=2 is refused.
  const SyntaxCase cases[] = {
      {"max(1,2,3)", kExpression, kWrongArgumentCount},
      {"sin(1,2)", kExpression, kWrongArgumentCount},
      {"(1,2)", kExpression, kWrongArgumentCount},
      {"()", kExpression, kMalformed},
      {"2 3", kExpression, kMalformed},
      {"1+@", kExpression, kForeignCharacter},
      {"y+1", kExpression, kAcceptable},
      {"max(max(1,2),min(3,4))", kExpression, kAcceptable},
      // statements: only an assignment is one
      {"x=5", kStatement, kAcceptable},
      {"y(1)=2", kStatement, kMalformed},
      {"5", kStatement, kMalformed},
      {"y", kStatement, kMalformed},
      {"x", kStatement, kMalformed},
      {"ans=sin(1)", kStatement, kAcceptable},
      // PRINT item lists: strings only as whole items
      {"\"a\";y;\"b\"", kPrintItems, kAcceptable},
      {"\"a\"+1", kPrintItems, kMalformed},
      {"y;;2", kPrintItems, kAcceptable},
      // one-line function definitions
      {"f(x)=x^2", kFunctionDefinition, kAcceptable},
      {"g(a,b)=a*b+y", kFunctionDefinition, kAcceptable},
      {"f(1)=2", kFunctionDefinition, kMalformed},
      {"y(x)=x", kFunctionDefinition, kMalformed},  // y is a variable
      {"sin(x)=x", kFunctionDefinition, kMalformed},
  };
  for (const SyntaxCase& c : cases) {
    EXPECT_EQ(interpreter.CheckSyntax(c.text, c.mode), c.answer)
        << c.text << " in mode " << static_cast<int>(c.mode);
  }
  // The faults above are told by the returned answer alone and leave the error flag clear.
  EXPECT_FALSE(interpreter.HasError());
}

TEST_F(CalculatorEvaluatorTest, SemicolonEndsAnItemOnlyWhilePrintSetsIt) {
  // With the flag set, evaluation stops at the ";" and leaves the 7 aside. The flag is state kept
  // in the evaluator between calls, so it has to be set back, or later texts would be cut short
  // instead of refused.
  InterpreterProbe::Eval(interpreter).SemicolonEnds = true;
  EXPECT_EQ(Eval("2*3;7"), " 6.00000000000000E+0000");
  InterpreterProbe::Eval(interpreter).SemicolonEnds = false;
  Str255 result = "kept";
  interpreter.Evaluate("2*3;7", result);
  EXPECT_TRUE(interpreter.HasError());
  EXPECT_EQ(result, "kept");
}

TEST_F(CalculatorEvaluatorTest, PiShadowedByAVariable) {
  interpreter.Assign("pi", "=3");
  EXPECT_FALSE(interpreter.HasError());
  // Alone, the last item is looked up as a variable first; inside an expression
  // a constant is found before a variable.
  EXPECT_EQ(Eval("pi"), " 3.00000000000000E+0000");
  EXPECT_EQ(Eval("pi+0"), " 3.14159265358979E+0000");
  EXPECT_EQ(Eval("PI+0"), " 3.14159265358979E+0000");  // constants in any letter case
}

// "e5" would read as a number (a bare exponent), but as a token it is a name.
TEST_F(CalculatorEvaluatorTest, NamesThatLookLikeExponentsAreVariables) {
  interpreter.Assign("e5", "=3");
  interpreter.Assign("E1", "=-2");
  interpreter.Assign("e", "=7");
  // Read as a number, e5 would make 2*e5 a product with a power of ten; as a variable it gives 2*3
  // = 6. Likewise E1*e5 is -2*3 = -6.
  const Case cases[] = {
      {"e5", 3}, {"e5+1", 4}, {"2*e5", 6}, {"-e5", -3}, {"E1*e5", -6}, {"e+e5", 10},
      {"max(e5,E1)", 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Eval(c.expression), EngineForm(c.value)) << c.expression;
  }
  EXPECT_FALSE(interpreter.HasError());
}

TEST_F(CalculatorEvaluatorTest, CalculatorDialectFunctions) {
  // log takes the number first and the base second, so log(8,2) is 3. For -2.5 floor goes down to
  // -3, while trunc cuts towards zero to -2.
  const Case cases[] = {
      {"ln(exp(1))", 1},  {"log(8,2)", 3},     {"floor(-2.5)", -3}, {"trunc(-2.5)", -2},
      {"sqrt(16)", 4},    {"sign(-0.1)", -1},  {"max(2,5)", 5},     {"min(2,5)", 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Eval(c.expression), EngineForm(c.value)) << c.expression;
  }
  // LN in capitals is no function of this dialect: a new name, refused.
  EXPECT_EQ(Eval("LN(1)"), "");
  EXPECT_TRUE(interpreter.HasError());
}

TEST_F(InterpreterTest, ProgramDialectFunctions) {
  StartProgramMode();
  // LOG with one argument is the natural logarithm here, as ln is in the calculator. INT rounds
  // down like floor, and FIX cuts towards zero like trunc.
  const Case cases[] = {
      {"LOG(EXP(1))", 1}, {"INT(-2.5)", -3}, {"FIX(-2.5)", -2}, {"SQR(16)", 4},
      {"ATN(1)*4", 3.14159265358979}, {"PI", 3.14159265358979},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Eval(c.expression), EngineForm(c.value)) << c.expression;
  }
  EXPECT_EQ(Eval("LN(1)"), "");
  EXPECT_TRUE(interpreter.HasError());
  // Without this the error from LN(1) would still be set, and the last check would pass whatever
  // LOG(8,2) did.
  Recover();
  // The two-argument logarithm belongs to the calculator.
  EXPECT_EQ(Eval("LOG(8,2)"), "");
  EXPECT_TRUE(interpreter.HasError());
}

TEST_F(CalculatorEvaluatorTest, RndRepeatsAfterStartWithoutRandomize) {
  // This is 1/2^32. The generator starts from a fixed state, so the first draw can be checked
  // exactly; another use of rnd before this line would shift the sequence.
  EXPECT_EQ(Eval("rnd"), EngineForm(1.0 / 4294967296.0));
  const double second = Value("rnd");
  EXPECT_GT(second, 0.0);
  EXPECT_LT(second, 1.0);
}

TEST_F(CalculatorEvaluatorTest, TheLongestExpressionsFitTheWorkLists) {
  // 128 ones and 127 pluses: 255 postfix entries, the most a line can hold.
  std::string sum = "1";
  for (int i = 0; i < 127; ++i) sum += "+1";
  ASSERT_EQ(sum.size(), 255u);
  EXPECT_EQ(Eval(sum), EngineForm(128));
  // 254 unary minus signs stacked on the operator stack.
  EXPECT_EQ(Eval(std::string(254, '-') + "1"), EngineForm(1));
  // An odd number of signs shows that none is lost: 254 of them cancel out, 253 leave the value
  // negative.
  EXPECT_EQ(Eval(std::string(253, '-') + "1"), EngineForm(-1));
  EXPECT_FALSE(interpreter.HasError());
}

TEST_F(CalculatorEvaluatorTest, ParenthesesNestUpTo83Levels) {
  // The syntax check keeps three bytes per open parenthesis in a short string.
  EXPECT_EQ(Eval(std::string(83, '(') + "2" + std::string(83, ')')), "2");
  EXPECT_FALSE(interpreter.HasError());
  // The text has 84+1+84 = 169 characters and would fit a line, so it is refused for its depth and
  // not for its length.
  EXPECT_EQ(interpreter.CheckSyntax(Str255(std::string(84, '(') + "2" + std::string(84, ')')),
                                    SyntaxMode::kExpression),
            SyntaxResult::kMalformed);
  // The parenthesis of max counts as a level like the others: 40+1+42 = 83, which is still
  // accepted.
  EXPECT_EQ(interpreter.CheckSyntax(Str255(std::string(40, '(') + "max(1," + std::string(42, '(') +
                                           "2" + std::string(43, ')') + std::string(40, ')')),
                                    SyntaxMode::kExpression),
            SyntaxResult::kAcceptable);
}

TEST_F(CalculatorEvaluatorTest, WorkListsBeyondTheirSizeAreRefused) {
  // Each slot from 1 to the limit holds a valid operand, so the first refusal comes from the count
  // and not from a bad entry.
  for (int i = 1; i <= kEvaluatorListSize; ++i) InterpreterProbe::Eval(interpreter).PostfixList[static_cast<size_t>(i)] = "1";
  EXPECT_EQ(InterpreterProbe::EvaluatePostfix(interpreter, kEvaluatorListSize + 1), "");
  EXPECT_TRUE(interpreter.HasError());
  Recover();
  // 255 operands and no operator: refused, not read past the stack.
  EXPECT_EQ(InterpreterProbe::EvaluatePostfix(interpreter, kEvaluatorListSize), "");
  EXPECT_TRUE(interpreter.HasError());
  Recover();
  // An empty list has no value to give, which is an error and not 0.
  EXPECT_EQ(InterpreterProbe::EvaluatePostfix(interpreter, 0), "");
  EXPECT_TRUE(interpreter.HasError());
  Recover();
  // An operator without operands.
  InterpreterProbe::Eval(interpreter).PostfixList[1] = "*";
  InterpreterProbe::Eval(interpreter).PostfixList[2] = "1";
  EXPECT_EQ(InterpreterProbe::EvaluatePostfix(interpreter, 2), "");
  EXPECT_TRUE(interpreter.HasError());
  Recover();
  // The refused lists must leave nothing behind that disturbs an ordinary expression.
  EXPECT_EQ(Eval("1+2"), EngineForm(3));
}

TEST_F(CalculatorEvaluatorTest, ToPostfixListsNamesAndOperators) {
  interpreter.Assign("a", "=1");
  interpreter.Assign("b", "=2");
  int count = 0;
  int position = 1;
  interpreter.ToPostfix("a+b*max(a,-b)", count, position);
  // Parentheses and the comma leave no entry, and each operator or function follows its operands.
  // The minus before b has the code \xC4, which keeps it apart from the "-" of a subtraction.
  const char* expected[] = {"a", "b", "a", "b", "\xC4", "max", "*", "+"};
  ASSERT_EQ(count, 8);
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(InterpreterProbe::Eval(interpreter).PostfixList[static_cast<size_t>(i) + 1], expected[i]) << i;
  }
  // The position ends past the end token: a second list can follow.
  InterpreterProbe::Eval(interpreter).SemicolonEnds = true;
  // The call moves the position on, so it starts again at 1. The "a" is character 1 and the ";"
  // character 2, which leaves 3, the start of "b".
  position = 1;
  interpreter.ToPostfix("a;b", count, position);
  InterpreterProbe::Eval(interpreter).SemicolonEnds = false;
  EXPECT_EQ(count, 1);
  EXPECT_EQ(position, 3);
}

TEST_F(CalculatorEvaluatorTest, ApplyOperatorTable) {
  struct OperatorCase {
    unsigned char code;
    double left, right, result;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Operators are passed as single-byte codes, with the word operators and two-character
  // comparisons under named constants. The expected results can be held exactly in a double, so
  // they are compared without a tolerance.
  const OperatorCase cases[] = {
      {'+', 2, 3, 5},         {'-', 2, 3, -1},      {'*', 2, 3, 6},       {'/', 3, 2, 1.5},
      {'^', 2, 10, 1024},     {'^', -2, 3, -8},     {'\\', -7, 2, -3},    {kModCode, -7, 2, -1},
      {'=', 1, 1, -1},        {kNotEqualCode, 1, 2, -1}, {'<', 2, 1, 0},  {'>', 2, 1, -1},
      {kLessEqualCode, 1, 1, -1}, {kGreaterEqualCode, 1, 2, 0}, {kAndCode, -1, -1, -1},
      {kAndCode, -1, 1, 0},   {kOrCode, 0, 0, 0},   {kOrCode, 0, 7, -1},  {kXorCode, 1, 2, -1},
      {kEqvCode, 1, 2, 0},    {kImpCode, -1, 0, 0}, {kImpCode, 0, -1, -1}, {'<', nan, 1, -1},
      {'>', 1, nan, 0},
  };
  for (const OperatorCase& c : cases) {
    EXPECT_EQ(InterpreterProbe::ApplyOperator(interpreter, c.code, c.left, c.right), c.result)
        << static_cast<int>(c.code) << " " << c.left << " " << c.right;
  }
  EXPECT_TRUE(std::isinf(InterpreterProbe::ApplyOperator(interpreter, '/', 1, 0)));
  // NaN is not equal even to itself in C++, so this result cannot be a row of the table.
  EXPECT_TRUE(std::isnan(InterpreterProbe::ApplyOperator(interpreter, '/', 0, 0)));
}

TEST_F(CalculatorEvaluatorTest, NextTokenClassifiesNames) {
  // Makes v a variable. An unassigned name such as newname is classified as kOther.
  interpreter.Assign("v", "=1");
  struct TokenCase {
    const char* text;
    const char* token;
    TokenKind kind;
  };
  // Word operators and ">=" shrink to a one-byte code, in either letter case. A comment and the
  // end of the text both read as ":", so a caller sees the end of a statement. A number stops
  // where it would cease to be valid: 1.2.3 gives 1.2 and 1e gives 1. An unclosed string is still
  // a string, without the second quote.
  const TokenCase cases[] = {
      {"  v", "v", TokenKind::kVariable},
      {"sin", "sin", TokenKind::kCallable},
      {"pi", "pi", TokenKind::kConstant},
      {"PRINT", "PRINT", TokenKind::kKeyword},
      {"newname", "newname", TokenKind::kOther},
      {"x1.5+2", "x1.5", TokenKind::kOther},
      {"mod", "\xBA", TokenKind::kDelimiter},
      {"Xor", "\xC5", TokenKind::kDelimiter},
      {">=", "\xF2", TokenKind::kDelimiter},
      {":=", "=", TokenKind::kDelimiter},
      {"\"a:b\"", "\"a:b\"", TokenKind::kString},
      {"\"open", "\"open", TokenKind::kString},
      {"'note", ":", TokenKind::kDelimiter},
      {"", ":", TokenKind::kDelimiter},
      {"1.2.3", "1.2", TokenKind::kNumber},
      {".25", "0.25", TokenKind::kNumber},
      {"1e", "1", TokenKind::kNumber},
      {"@", "@", TokenKind::kOther},
  };
  for (const TokenCase& c : cases) {
    Str255 token;
    // Starts outside the expected kinds, so a call that leaves it unset shows up as a mismatch.
    TokenKind kind = static_cast<TokenKind>(99);
    int position = 1;
    interpreter.NextToken(c.text, position, token, kind);
    EXPECT_EQ(token, c.token) << c.text;
    EXPECT_EQ(kind, c.kind) << c.text;
  }
}

}  // namespace
}  // namespace orvanta
