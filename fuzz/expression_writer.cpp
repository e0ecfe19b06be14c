/*
 * Builds random expressions as text through methods that call one another, each taking its
 * decisions from choices_. Number, Condition and Text usually hand their parts a smaller depth,
 * and at depth 0 Number and Text write a leaf. A form the scope does not allow falls back to a
 * simpler one. When every draw is zero, Number gives 0 and Text an empty literal, so the result is
 * complete even after the decisions run out.
 */
#include "expression_writer.h"

#include <cctype>

namespace orvanta::fuzz {

namespace {

// A built-in as each dialect writes it, with what closes the call: where an
// argument could leave the function's domain, it is wrapped so that it cannot.
struct Builtin {
  const char* program;
  const char* calculator;
  // Shared by both dialects, so program and calculator must open the same number of parentheses:
  // "SQR(ABS(" and "SQRT(ABS(" both end with "))". For the logarithm, an argument of -3 becomes
  // LOG(ABS(-3) + 1), the logarithm of 4, and never of 0 or less.
  const char* close;
};

constexpr Builtin kBuiltins[] = {
    {"ABS(", "ABS(", ")"},
    {"INT(", "FLOOR(", ")"},
    {"FIX(", "TRUNC(", ")"},
    {"SGN(", "SIGN(", ")"},
    {"SIN(", "SIN(", ")"},
    {"COS(", "COS(", ")"},
    {"ATN(", "ARCTAN(", ")"},
    {"SQR(ABS(", "SQRT(ABS(", "))"},
    {"LOG(ABS(", "LN(ABS(", ") + 1)"},
    {"EXP(", "EXP(", " MOD 4)"},
    {"CINT(", "FLOOR(", " / 1000)"},
    {"TAN(", "TAN(", ")"},
};

constexpr const char* kNumberLiterals[] = {"0",   "1",   "2",    "3",   "5",   "7",    "10",
                                           "0.5", "1.25", "2.5", "0.1", "100", "1E3", "3E-2",
                                           "0.3333", "12"};
// "Жук" and "ёж" in Windows-1251, a blank at either end, digits.
constexpr const char* kTextLiterals[] = {"\"\"",  "\"a\"",   "\"Ab\"", "\"x y\"", "\"\xC6\xF3\xEA\"",
                                         "\"12\"", "\"-3.5\"", "\" p \"", "\"\xB8\xE6\"", "\"zz\""};
// Division is left out because Number writes it separately, with control over the divisor.
constexpr const char* kArithmetic[] = {" + ", " - ", " * "};
constexpr const char* kComparisons[] = {" = ", " <> ", " < ", " > ", " <= ", " >= "};

}  // namespace

// The result is never negative, so "MOD n" after it stays within 0 to n - 1.
std::string ExpressionWriter::Whole(const std::string& expression) const {
  return (style_ == Style::kCalculator ? "FLOOR(ABS(" : "INT(ABS(") + expression + "))";
}

std::string ExpressionWriter::NumberLiteral() { return choices_.Pick(kNumberLiterals); }

std::string ExpressionWriter::TextLiteral() { return choices_.Pick(kTextLiterals); }

std::string ExpressionWriter::NumberLeaf(const Scope& scope) {
  const int kind = choices_.Below(3);
  if (kind == 1 && !scope.numbers.empty()) {
    return scope.numbers[choices_.Below(static_cast<int>(scope.numbers.size()))];
  }
  if (kind == 2 && !scope.counters.empty()) {
    return scope.counters[choices_.Below(static_cast<int>(scope.counters.size()))];
  }
  return NumberLiteral();
}

// A counter case without counters in scope ends in the literal below, which is in range by itself.
std::string ExpressionWriter::Subscript(const Scope& scope, int size) {
  switch (choices_.Below(4)) {
    case 1:
      if (!scope.counters.empty()) {
        const std::string& counter = scope.counters[choices_.Below(static_cast<int>(scope.counters.size()))];
        // Counters run from 0 to 6.
        if (size > 10) return counter + " + " + std::to_string(choices_.Below(5));
        return counter + " MOD " + std::to_string(size);
      }
      break;
    case 2:
      // The depth starts again at 1, so an array element inside a subscript may hold another such
      // subscript; this nesting is ended by the draws, not by the depth.
      return Whole(Number(scope, 1)) + " MOD " + std::to_string(size);
    default:
      break;
  }
  return std::to_string(choices_.Below(size));
}

std::string ExpressionWriter::BuiltinCall(const Scope& scope, int depth) {
  if (choices_.Percent(12)) {
    const char* name = choices_.Percent(50) ? "MAX(" : "MIN(";
    return name + Number(scope, depth - 1) + ", " + Number(scope, depth - 1) + ")";
  }
  const Builtin& builtin = choices_.Pick(kBuiltins);
  const char* name = style_ == Style::kCalculator ? builtin.calculator : builtin.program;
  return name + Number(scope, depth - 1) + builtin.close;
}

std::string ExpressionWriter::TextToNumber(const Scope& scope, int depth) {
  switch (choices_.Below(4)) {
    case 1:
      // The appended "a" gives ASC a character even when the text is empty.
      return "ASC(" + Text(scope, depth - 1) + " + \"a\")";
    case 2:
      return "VAL(STR$(" + Number(scope, depth - 1) + "))";
    case 3:
      return "INSTR(" + Text(scope, depth - 1) + ", " + Text(scope, 0) + ")";
    default:
      return "LEN(" + Text(scope, depth - 1) + ")";
  }
}

// The caller must have checked that scope.functions is not empty, since an entry is read without a
// test. With smallArguments an argument of -7.5 becomes INT(ABS(-7.5)) MOD 5, which is 2.
std::string ExpressionWriter::UserCall(const Scope& scope, int depth) {
  const Callable& callable = scope.functions[choices_.Below(static_cast<int>(scope.functions.size()))];
  std::string call = callable.name + "(";
  for (int i = 0; i < callable.arity; ++i) {
    const std::string argument = Number(scope, depth - 1);
    call += (i > 0 ? ", " : "") + (callable.smallArguments ? Whole(argument) + " MOD 5" : argument);
  }
  return call + ")";
}

// Draws 0 and 1 give a leaf, as does a form whose names the scope lacks, so expressions often end
// before the depth is used up.
std::string ExpressionWriter::Number(const Scope& scope, int depth) {
  if (depth <= 0) return NumberLeaf(scope);
  switch (choices_.Below(12)) {
    case 2:
    case 3:
      // The parts are joined without parentheses, so the dialect's precedence decides the
      // grouping: "1 + 2", " * " and "3" give 1 + 2 * 3, which is 7 and not 9.
      return Number(scope, depth - 1) + choices_.Pick(kArithmetic) + Number(scope, depth - 1);
    case 4:
      // Mostly a divisor that cannot be 0; now and then one that can.
      if (choices_.Percent(85)) return "(" + Number(scope, depth - 1) + ") / (ABS(" + Number(scope, depth - 1) + ") + 1)";
      return Number(scope, depth - 1) + " / " + NumberLeaf(scope);
    case 5:
      return BuiltinCall(scope, depth);
    case 6:
      return "(" + Number(scope, depth - 1) + choices_.Pick(kComparisons) + Number(scope, depth - 1) + ")";
    case 7:
      if (scope.arrays) {
        if (choices_.Percent(60)) return "V(" + Subscript(scope, kVectorSize) + ")";
        return "M(" + Subscript(scope, kMatrixSize) + ", " + Subscript(scope, kMatrixSize) + ")";
      }
      break;
    case 8:
      if (!scope.functions.empty()) return UserCall(scope, depth);
      break;
    case 9:
      if (scope.textFunctions) return TextToNumber(scope, depth);
      break;
    case 10:
      if (choices_.Percent(50)) return "(" + Number(scope, depth - 1) + ") MOD " + std::to_string(1 + choices_.Below(7));
      // ABS keeps the base from being negative, which the power 0.5 could not take.
      return "ABS(" + Number(scope, depth - 1) + ") ^ " + choices_.Pick({"0", "2", "0.5", "3"});
    case 11:
      return choices_.Percent(50) ? "-(" + Number(scope, depth - 1) + ")" : "(" + Number(scope, depth - 1) + ")";
    default:
      break;
  }
  return NumberLeaf(scope);
}

// At depth 0 or less no form is drawn and two number leaves are compared; Number accepts the
// negative depth this passes on.
std::string ExpressionWriter::Condition(const Scope& scope, int depth) {
  switch (depth <= 0 ? 0 : choices_.Below(6)) {
    case 1:
      if (!scope.textFunctions) break;
      return Text(scope, 0) + choices_.Pick(kComparisons) + Text(scope, 1);
    case 2:
      return "(" + Condition(scope, depth - 1) + ") AND (" + Condition(scope, depth - 1) + ")";
    case 3:
      return "(" + Condition(scope, depth - 1) + ") OR (" + Condition(scope, depth - 1) + ")";
    case 4:
      return "NOT (" + Condition(scope, depth - 1) + ")";
    default:
      break;
  }
  return Number(scope, depth - 1) + choices_.Pick(kComparisons) + Number(scope, depth - 1);
}

// At most 6, the highest value of a counter; a literal count goes only to 4.
std::string ExpressionWriter::SmallCount(const Scope& scope) {
  if (!scope.counters.empty() && choices_.Percent(30)) {
    return scope.counters[choices_.Below(static_cast<int>(scope.counters.size()))];
  }
  return std::to_string(choices_.Below(5));
}

// A leaf is at most 6 characters long, as the count bounds every cut and the literals are shorter.
// Four leaves joined at depth 2 therefore stay within 24.
std::string ExpressionWriter::TextLeaf(const Scope& scope) {
  if (choices_.Percent(50) || scope.texts.empty()) return TextLiteral();
  const std::string& name = scope.texts[choices_.Below(static_cast<int>(scope.texts.size()))];
  if (scope.arrays && choices_.Percent(25)) {
    return "LEFT$(Q$(" + Subscript(scope, kTextArraySize) + "), " + SmallCount(scope) + ")";
  }
  const char* cut = choices_.Percent(50) ? "LEFT$(" : "RIGHT$(";
  return cut + name + ", " + SmallCount(scope) + ")";
}

std::string ExpressionWriter::Text(const Scope& scope, int depth) {
  if (depth <= 0) return TextLeaf(scope);
  switch (choices_.Below(9)) {
    case 2:
    case 3:
      return Text(scope, depth - 1) + " + " + Text(scope, depth - 1);
    case 4:
      // MID$ counts from 1, so the start is drawn from 1 to 3.
      return "MID$(" + Text(scope, depth - 1) + ", " + std::to_string(1 + choices_.Below(3)) + ", " +
             SmallCount(scope) + ")";
    case 5:
      return "STR$(" + Number(scope, depth - 1) + ")";
    case 6:
      // The code stays between 65 and 90, the letters A to Z: 27 gives 65 + 1 = 66, a B.
      return "CHR$(65 + " + Whole(Number(scope, depth - 1)) + " MOD 26)";
    case 7:
      return choices_.Pick({"UCASE$(", "LCASE$(", "LTRIM$(", "RTRIM$("}) + Text(scope, depth - 1) + ")";
    case 8:
      return choices_.Percent(50) ? "SPACE$(" + SmallCount(scope) + ")" : "STRING$(" + SmallCount(scope) + ", \"z\")";
    default:
      break;
  }
  return TextLeaf(scope);
}

// Each quote flips the state, so X = LEFT$("Ab", 1) becomes x = left$("Ab", 1). The cast to
// unsigned char is needed because tolower is undefined for negative values, which bytes above 127
// may be.
std::string CalculatorCase(std::string_view line) {
  std::string written;
  bool inText = false;
  for (const char c : line) {
    if (c == '"') inText = !inText;
    written += inText ? c : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return written;
}

}  // namespace orvanta::fuzz
