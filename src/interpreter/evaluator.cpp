// Evaluate: syntax check, conversion to postfix form, evaluation on a value stack.
// Values travel between the steps as number texts, so every intermediate result is
// rounded to 15 significant digits.

#include <array>
#include <cmath>
#include <string_view>

#include "engine/array_store.h"
#include "engine/binary_operators.h"
#include "engine/builtins.h"
#include "engine/char_classes.h"
#include "interpreter/expression_cache.h"
#include "engine/integer_conversion.h"
#include "engine/lexer.h"
#include "engine/number_text.h"
#include "engine/operator_codes.h"
#include "interpreter/postfix_progress.h"
#include "engine/string_primitives.h"
#include "engine/type_suffixes.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"
#include "interpreter/program_functions.h"

namespace orvanta {

namespace {

// Level of an operator character: 1 binds tightest; 0 for everything else (names).
int OperatorPrecedence(unsigned char ch) {
  switch (ch) {
    case kUnaryMinusCode:
      return 1;
    case '^':
      return 2;
    case '*':
    case '/':
      return 3;
    case '\\':
      return 4;
    case kModCode:
      return 5;
    case '+':
    case '-':
      return 6;
    case '=':
    case kNotEqualCode:
    case kGreaterEqualCode:
    case kLessEqualCode:
    case '<':
    case '>':
      return 7;
    case kNotCode:
      return 8;
    case kAndCode:
    case kXorCode:
    case kEqvCode:
    case kImpCode:
      return 9;
    case kOrCode:
      return 10;
    case ',':
      return 11;
    case '(':
    case ')':
    case '[':
    case ']':
      return 12;
    case ';':
      return 13;
    case ':':
    case '\'':
      return 14;
    default:
      return 0;
  }
}

// A token counts as an operand when its first character is no operator (it has
// precedence 0) or is ")".
bool IsOperandStart(unsigned char first) { return OperatorPrecedence(first) == 0 || first == ')'; }

bool IsBoundFunction(const Str255& name) {
  if (name.Length() != 6) return false;
  const Str255 upper = UpperCase866(name);
  return upper == "UBOUND" || upper == "LBOUND" || upper == "DIMENS";
}

// Whether the character at i of the operator stack belongs to a name: no operator
// character, or the "$" that ends a text's name, or a type suffix (A%(, N&().
bool IsNamePart(const Str255& stack, int i) {
  if (!IsOperatorChar(stack[i])) return true;
  const bool ending = stack[i] == kTextNameMark || IsNameSuffixAt(stack, i);
  if (!ending || i <= 1 || stack[i - 1] == ' ') return false;
  // "A%$" is no name; the suffix or "$" follows a name's own character.
  return !IsOperatorChar(stack[i - 1]);
}

// Start of the name that ends the operator stack (names are the runs of characters
// that are no operator characters); 0 when the stack ends in an operator.
int TrailingNameStart(const Str255& stack) {
  int i = stack.Length();
  while (i >= 1 && IsNamePart(stack, i)) --i;
  return i < stack.Length() ? i + 1 : 0;
}


}  // namespace

// ---- Evaluate ---------------------------------------------------------------------------

void Interpreter::Evaluate(const Str255& expression, Str255& result) {
  if (ErrorFlag) return;
  if (IsTextExpression(expression)) {
    const Value value = EvaluateValue(expression);
    if (ErrorFlag) return;
    if (value.isText) {
      RaiseError(ErrTypeMismatch);
      return;
    }
    result = NumberToText(value.number);
    return;
  }
  EvaluateOnNumberPath(expression, result);
}

double Interpreter::EvaluateNumberOnly(const Str255& expression) {
  Str255 result;
  EvaluateOnNumberPath(expression, result);
  return TextToNumber(result);
}

void Interpreter::EvaluateOnNumberPath(const Str255& expression, Str255& result) {
  if (ErrorFlag) return;
  if (Compiled.Enabled) {
    if (!Compiled.Expressions) Compiled.Expressions = std::make_unique<ExpressionCache>();
    if (Compiled.Expressions->Evaluate(*this, Eval, expression, result)) return;
  }
  if (!SyntaxAccepts(expression,
                     Eval.SemicolonEnds ? SyntaxMode::kPrintItems : SyntaxMode::kExpression)) {
    Eval.PointedFailure = Eval.LastSyntaxFailure;
    RaiseError(ErrBadExpression);
  }
  if (ErrorFlag) return;
  int count = 0;
  int position = 1;
  ToPostfix(expression, count, position);
  if (ErrorFlag) return;
  Str255 value = EvaluatePostfix(count);
  if (!ErrorFlag) result = value;
}

Str255 Interpreter::Evaluate(const Str255& expression) {
  Str255 result;
  Evaluate(expression, result);
  return result;
}

double Interpreter::EvaluateNumber(const Str255& expression) {
  if (!ErrorFlag && Compiled.Enabled) {
    if (!Compiled.Expressions) Compiled.Expressions = std::make_unique<ExpressionCache>();
    double value = 0;
    if (Compiled.Expressions->EvaluateNumber(*this, Eval, expression, value)) return value;
  }
  return TextToNumber(Evaluate(expression));
}

// ---- ToPostfix ------------------------------------------------------------------------

void Interpreter::ToPostfix(const Str255& expression, int& count, int& position) {
  count = 0;
  Str255 stack;  // operator codes and whole names, top at the end
  Str255 token;
  unsigned char previous = '(';  // first character of the last token; the start
                                 // counts as "after an operator"
  TokenKind kind = TokenKind::kDelimiter;
  // 1: the last callable was UBOUND, LBOUND or DIMENS; 2: and "(" followed it.
  int boundState = 0;

  auto output = [&](std::string_view item) {
    if (count >= kEvaluatorListSize) {
      RaiseError(ErrBadExpression);
      return;
    }
    Str255& slot = Eval.PostfixList[static_cast<size_t>(++count)];
    slot.Clear();
    slot += item;
  };

  auto push = [&](const Str255& item) {
    if (stack.Length() + item.Length() > Str255::kCapacity) {
      RaiseError(ErrBadExpression);
      return;
    }
    stack += item;
  };
  auto handleOperator = [&](const Str255& t) {
    const unsigned char first = t[1];
    if (first == '(' && t.Length() == 1) {
      push(t);
      return;
    }
    if (t.Length() == 1 && (first == kNotCode || first == kUnaryMinusCode) &&
        stack.Length() >= 1 && stack.Last() == first) {
      push(t);
      return;
    }
    if (int nameStart = TrailingNameStart(stack)) {
      output(stack.View().substr(static_cast<size_t>(nameStart) - 1));
      stack.SetLength(nameStart - 1);
    }
    const int p = t.Length() == 1 ? OperatorPrecedence(first) : 0;
    while (!ErrorFlag && stack.Length() > 0 && OperatorPrecedence(stack.Last()) <= p) {
      const unsigned char top = stack.Last();
      const bool last = top == '(' || (top == ',' && first == ',' && t.Length() == 1);
      stack.SetLength(stack.Length() - 1);
      if (!IsNoOutputChar(top)) {
        const char code = static_cast<char>(top);
        output(std::string_view(&code, 1));
      }
      if (last) break;
    }
    // ")" has done its work; the end token ":" only flushes.
    if (!(t.Length() == 1 && (first == ')' || first == ':'))) push(t);
  };

  // The innermost open parenthesis on the stack follows the name of a user function.
  auto InUserFunctionArguments = [&](const Str255& operators) {
    int open = operators.Length();
    while (open >= 1 && operators[open] != '(') --open;
    int nameStart = open - 1;
    while (nameStart >= 1 && IsNamePart(operators, nameStart)) --nameStart;
    if (open < 1 || nameStart + 1 >= open) return false;
    return FindCallable(Copy(operators, nameStart + 1, open - nameStart - 1)) >
           kBuiltinCallables + Arrays.Count;
  };

  while (!ErrorFlag) {
    NextToken(expression, position, token, kind);
    const int callable = Eval.LastTokenCallable;
    const bool delimiter = kind == TokenKind::kDelimiter && token.Length() == 1;
    if (delimiter && token[1] == ':') {
      handleOperator(token);  // flushes the whole stack
      break;
    }
    if (delimiter && token[1] == '-' && !IsOperandStart(previous)) token.Set(1, kUnaryMinusCode);
    const unsigned char thisFirst = token[1];
    switch (kind) {
      case TokenKind::kVariable:
      case TokenKind::kNumber:
      case TokenKind::kConstant:
      case TokenKind::kOther:
      case TokenKind::kString:
        output(token.View());
        boundState = 0;
        break;
      case TokenKind::kCallable:
        if (ArrayIndexOf(callable) != 0 && (previous == '(' || previous == ',') &&
            InUserFunctionArguments(stack) && SkipEmptyParentheses(expression, position)) {
          // A whole array as an argument: passed by name, as to UBOUND.
          output((token + " ").View());
          boundState = 0;
        } else if (ArgumentCount(callable) == 0) {
          output(token.View());
          boundState = 0;
        } else {
          const bool bound = IsBoundFunction(token);
          // A built-in by its table's name: RND( is _RND(, RND(n).
          if (callable <= kBuiltinCallables) token = Str255(ActiveFunctionName(callable));
          if (boundState == 2) token += ' ';  // an array passed by name
          handleOperator(token);
          boundState = bound ? 1 : 0;
        }
        break;
      case TokenKind::kDelimiter:
        if (delimiter && thisFirst == '(' && boundState >= 1) {
          boundState = 2;
        } else {
          boundState = 0;
        }
        if (delimiter && thisFirst == '+' && !IsOperandStart(previous)) break;  // a unary plus
        handleOperator(token);
        break;
      default:  // keywords inside an expression are dropped
        boundState = 0;
        break;
    }
    previous = thisFirst;
  }
}

bool Interpreter::SkipEmptyParentheses(const Str255& expression, int& position) {
  int ahead = position;
  Str255 token;
  TokenKind kind = TokenKind::kDelimiter;
  NextToken(expression, ahead, token, kind);
  if (token != "(") return false;
  NextToken(expression, ahead, token, kind);
  if (token != ")") return false;
  const int afterClose = ahead;
  NextToken(expression, ahead, token, kind);
  if (token != "," && token != ")") return false;
  position = afterClose;
  return true;
}

// ---- EvaluatePostfix -------------------------------------------------------------------

Str255 Interpreter::EvaluatePostfix(int count) {
  if (count < 1 || count > kEvaluatorListSize) {
    RaiseError(ErrBadExpression);
    return Str255();
  }
  PostfixProgress progress;
  progress.remaining = count;
  progress.read = 1;
  return ContinuePostfix(count, progress);
}

Str255 Interpreter::ContinuePostfix(int count, PostfixProgress& progress) {
  int& remaining = progress.remaining;
  int& read = progress.read;
  int& top = progress.top;
  // numbers[i] is TextToNumber(ValueStack[i]), read once when the text is pushed.
  std::array<double, kEvaluatorListSize + 1>& numbers = progress.numbers;
  // The item at `read` is the number text of a result just written there: its
  // value is `computed`, and it need not be told from a name.
  bool& fresh = progress.fresh;
  double& computed = progress.computed;

  auto push = [&](const Str255& text, double number) {
    if (top >= kEvaluatorListSize) {
      RaiseError(ErrBadExpression);
      return false;
    }
    ++top;
    Eval.ValueStack[static_cast<size_t>(top)] = text;
    numbers[static_cast<size_t>(top)] = number;
    return true;
  };
  // A result replaces the item just read, which is then read again as an operand.
  auto replace = [&](double result) {
    ++remaining;
    --read;
    Str255& slot = Eval.PostfixList[static_cast<size_t>(read)];
    slot = NumberToText(result);
    computed = TextToNumber(slot);
    fresh = true;
  };
  auto value = [&](int index) { return numbers[static_cast<size_t>(index)]; };

  while (remaining > 1 || top > 0) {
    if (remaining == 0) RaiseError(ErrBadExpression);
    if (ErrorFlag) return Str255();
    const bool wasFresh = fresh;
    fresh = false;
    const Str255* slot = &Eval.PostfixList[static_cast<size_t>(read)];
    Str255 trimmed;
    bool byName = false;
    if (slot->Length() > 1 && slot->Last() == ' ') {
      trimmed = *slot;
      trimmed.SetLength(trimmed.Length() - 1);
      slot = &trimmed;
      byName = true;
    }
    const Str255& item = *slot;
    const bool lastItem = read == count;
    --remaining;
    ++read;

    if (wasFresh) {
      if (!push(item, computed)) return Str255();
      continue;
    }
    if (item.Length() == 1 && IsOperatorChar(item[1])) {
      const unsigned char code = item[1];
      if (code == kNotCode || code == kUnaryMinusCode) {
        if (top < 1) {
          RaiseError(ErrBadExpression);
          return Str255();
        }
        const double x = value(top);
        --top;
        replace(ApplyFunction1(item, x, Modes.LowerCaseDialect));
      } else {
        if (top < 2) {
          RaiseError(ErrBadExpression);
          return Str255();
        }
        const double left = value(top - 1);
        const double right = value(top);
        top -= 2;
        const double result = ApplyOperator(code, left, right);
        if (ErrorFlag) return Str255();
        replace(result);
      }
      continue;
    }
    // Literals and computed values start with a digit, a blank or a sign; a name
    // such as e5 reads as a number text too but is looked up as the name it is.
    if (!IsNameStart(item[1]) && IsNumberText(item)) {
      if (!push(item, TextToNumber(item))) return Str255();
      continue;
    }
    // A variable made by assigning to a constant's name (PI = 4 * ATN(1)) hides it.
    if (FindConstant(item) != 0 && !(Variables.Hides(item) && FindVariable(item) != 0)) {
      const Str255 text = NumberToText(ConstantValue(item));
      if (!push(text, TextToNumber(text))) return Str255();
      continue;
    }
    const int number = FindCallable(item);
    // Inside a function body the function's name is also its result variable; the
    // syntax check lets it into an expression only as a call, so a name that takes
    // arguments is called (the function recurses) rather than read.
    if (const int index = FindVariable(item); index != 0 && ArgumentCount(number) == 0) {
      const Str255 text = NumberToText(Variables.Values[static_cast<size_t>(index)]);
      if (!push(text, TextToNumber(text))) return Str255();
      continue;
    }
    if (number == 0) {
      if (item[1] == '"') continue;  // a string has no value
      RaiseError(ErrSyntax);
      return Str255();
    }
    const bool array = ArrayIndexOf(number) != 0;
    if (array && byName) {  // an array passed by name to UBOUND, LBOUND or DIMENS
      if (!push(item, 0)) return Str255();
      continue;
    }
    const int arguments = ArgumentCount(number);
    if (arguments > top) {
      RaiseError(ErrBadExpression);
      return Str255();
    }
    if (number <= kBuiltinCallables) {
      double result = 0;
      if (arguments == 0) {
        result = ApplyFunction0(item, *Random);
      } else if (arguments == 1) {
        if (!ApplyBuiltin1(item, value(top), Modes.LowerCaseDialect, *Random, result)) {
          RaiseError(ErrOverflow);
          return Str255();
        }
      } else {
        result = ApplyFunction2(item, value(top - 1), value(top), Modes.LowerCaseDialect);
      }
      top -= arguments;
      replace(result);
    } else if (array) {
      std::vector<int64_t> subscripts(static_cast<size_t>(arguments));
      for (int d = 0; d < arguments; ++d) {
        subscripts[static_cast<size_t>(d)] = TruncSubscript(value(top - arguments + 1 + d));
      }
      top -= arguments;
      const Str255 element = ArrayElement(item, subscripts, Eval.ElementReference && lastItem);
      ++remaining;
      --read;
      Eval.PostfixList[static_cast<size_t>(read)] = element;
    } else {
      // The body's evaluations overwrite the work lists, this item included.
      const Str255 name = item;
      Eval.LivePostfixCount = count;
      const double result = CallUserFunction(name, top + 1 - arguments);
      if (ErrorFlag) return Str255();
      top -= arguments;
      replace(result);
    }
  }

  Str255& last = Eval.PostfixList[static_cast<size_t>(read)];
  // Only a name is resolved: a literal or a computed value stays as it is.
  if (!Eval.KeepLastItem && !fresh && IsNameStart(last[1])) {
    if (const int index = FindVariable(last)) {
      last = NumberToText(Variables.Values[static_cast<size_t>(index)]);
    } else if (FindConstant(last) != 0) {
      last = NumberToText(ConstantValue(last));
    } else if (const int number = FindCallable(last); number != 0 && ArgumentCount(number) == 0) {
      if (number <= kBuiltinCallables) {
        last = NumberToText(ApplyFunction0(last, *Random));
      } else if (ArrayIndexOf(number) == 0) {
        const Str255 name = last;
        Eval.LivePostfixCount = count;
        const double result = CallUserFunction(name, 0);
        if (ErrorFlag) return Str255();
        Eval.PostfixList[static_cast<size_t>(read)] = NumberToText(result);
      }
    }
  }
  return Eval.PostfixList[static_cast<size_t>(read)];
}

// ---- ApplyOperator -----------------------------------------------------------------------

double Interpreter::ApplyOperator(unsigned char code, double left, double right) {
  bool divisionByZero = false;
  const double result = ApplyBinaryOperator(code, left, right, divisionByZero);
  if (divisionByZero) RaiseError(ErrDivisionByZero);
  return result;
}

}  // namespace orvanta
