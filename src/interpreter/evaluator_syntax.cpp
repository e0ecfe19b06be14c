// The syntax check of the evaluator: every token becomes a class symbol, consecutive
// symbols must follow the adjacency rules, and a stack of groups follows parentheses,
// argument counts and a pending assignment.

#include "engine/char_classes.h"
#include "engine/lexer.h"
#include "engine/operator_codes.h"
#include "engine/string_primitives.h"
#include "foundations/char_set.h"
#include "interpreter/interpreter.h"

namespace orvanta {

namespace {

// Class symbols besides the operators themselves.
constexpr unsigned char kString = 's';
constexpr unsigned char kNumber = 'n';
constexpr unsigned char kVariable = 'v';
constexpr unsigned char kFunction = 'f';
constexpr unsigned char kArray = 'a';
constexpr unsigned char kNewName = 'm';

// The 40 symbols the adjacency rules know.
constexpr CharSet kClassAlphabet = CharSet{'~', '!', '%', '#', '$', '&', '*', '-', '/', kModCode,
                                           '=', '+', '.', '\\', '^', '\'', ';', ',', ':', '(',
                                           ')', '?', '_', 's', 'n', 'v', 'f', 'a', 'm',
                                           kNotEqualCode, kGreaterEqualCode, kLessEqualCode, '<',
                                           '>', kAndCode, kXorCode, kEqvCode, kImpCode, kOrCode,
                                           kUnaryMinusCode};

constexpr CharSet kBinaryOperators = CharSet{
    kUnaryMinusCode, '^', '*', '/', '\\', kModCode, '+', '-', '=', kNotEqualCode,
    kGreaterEqualCode, kLessEqualCode, '<', '>', kAndCode, kXorCode, kEqvCode, kImpCode,
    kOrCode, '|', '&'};

// A pair of neighbouring symbols is judged by the first rule whose previous set holds the left
// one; its allowed set then decides alone, so a symbol should stand in one previous set per table.
struct Rule {
  CharSet previous;
  CharSet allowed;
};

// A comma has no rule here, so what follows it is limited only by the class alphabet. A new name
// (m) may not follow an operator or an opening parenthesis, which is how an unknown name inside an
// expression is refused.
const Rule kStatementRules[] = {
    {CharSet{':'}, CharSet{'m', 'v', 'a', ':', 'o'}},
    {CharSet{';'}, CharSet{kNotCode, '-', '+', 'v', 'a', 'f', 'n', 's', ':', '[', '(', ';'}},
    {CharSet{'s'}, CharSet{';', ':'}},
    {kBinaryOperators | CharSet{kNotCode},
     CharSet{kUnaryMinusCode, '+', '-', kNotCode, '(', '[', 'f', 'n', 'v', 'a'}},
    {CharSet{')', ']', 'v', 'n'}, kBinaryOperators | CharSet{',', ':', ';', ']', ')'}},
    {CharSet{'f', 'a'}, CharSet{'(', '['}},
    {CharSet{'(', '['},
     CharSet{kNotCode, '-', kUnaryMinusCode, '+', 'v', 'a', 'f', 'n', '(', '['}},
    {CharSet{'m'}, CharSet{'='}},
};

// These rules hold only up to the "=" of a one-line definition. That "=" is itself judged by the
// statement rules, which let it follow ")" or a new name.
const Rule kHeaderRules[] = {
    {CharSet{':'}, CharSet{'m'}},
    {CharSet{'m', 'v', 'a'}, CharSet{',', '[', ']', '(', ')'}},
    {CharSet{'(', '[', ','}, CharSet{'m', 'v', 'a'}},
    {CharSet{')', ']'}, CharSet{':'}},
};

// The stack of groups: two base bytes (the second is "=" while an assignment is
// pending), then three bytes per open parenthesis: "(", the expected comma count and
// the commas met so far.
constexpr int kMaxGroupBytes = 252;

// The length of two also proves that no parenthesis is open.
bool IsBase(const Str255& groups, unsigned char first, unsigned char second) {
  return groups.Length() == 2 && groups[1] == first && groups[2] == second;
}

// The first byte of a group: "(" for parentheses, an array's subscripts and a
// built-in function's arguments, "u" for the arguments of a user function, which
// may be whole arrays.
constexpr unsigned char kGroupOpen = '(';
constexpr unsigned char kUserFunctionGroup = 'u';

// With two base bytes and three per group, 83 groups fit (251 bytes); the 84th is refused and the
// caller reports malformed text.
bool PushGroup(Str255& groups, int expectedCommas, unsigned char opener = kGroupOpen) {
  if (groups.Length() + 3 > kMaxGroupBytes) return false;
  groups += opener;
  groups += static_cast<unsigned char>(expectedCommas);
  groups += static_cast<unsigned char>(0);
  return true;
}

// UBOUND, LBOUND or DIMENS in any letter case.
bool IsBoundFunction(const Str255& name) {
  if (name.Length() != 6) return false;
  const Str255 upper = UpperCase866(name);
  return upper == "UBOUND" || upper == "LBOUND" || upper == "DIMENS";
}

// Symbols are single characters; a keyword keeps its whole text as its symbol and
// is then no member of the class alphabet. kNoSymbol stands for such a symbol.
constexpr unsigned char kNoSymbol = 0;

// A symbol outside the alphabet fails on either side, while a known symbol without a rule may be
// followed by any other known one.
bool IsAllowedPair(unsigned char previous, unsigned char current, bool headerMode) {
  if (!kClassAlphabet.Contains(previous) || !kClassAlphabet.Contains(current)) return false;
  if (headerMode) {
    for (const Rule& rule : kHeaderRules) {
      if (rule.previous.Contains(previous)) return rule.allowed.Contains(current);
    }
  } else {
    for (const Rule& rule : kStatementRules) {
      if (rule.previous.Contains(previous)) return rule.allowed.Contains(current);
    }
  }
  return true;
}

unsigned char SymbolOf(const Str255& text) { return text.Length() == 1 ? text[1] : kNoSymbol; }

// The symbol the text is read as following.
unsigned char SymbolBefore(SyntaxMode mode) {
  switch (mode) {
    case SyntaxMode::kStatement:
    case SyntaxMode::kFunctionDefinition: return ':';
    // An empty expression fails, since ":" may not follow "=". An empty statement or print list
    // passes, because ":" may follow both ":" and ";".
    case SyntaxMode::kExpression: return '=';
    case SyntaxMode::kPrintItems: return ';';
  }
  return kNoSymbol;
}

}  // namespace

SyntaxResult Interpreter::CheckSyntax(const Str255& expression, SyntaxMode mode) {
  const bool savedSemicolonEnds = Eval.SemicolonEnds;
  Eval.SemicolonEnds = false;

  Str255 token;
  TokenKind kind = TokenKind::kDelimiter;
  unsigned char previous = SymbolBefore(mode);
  unsigned char current = kNoSymbol;
  bool headerMode = mode == SyntaxMode::kFunctionDefinition;
  Str255 groups;
  groups += static_cast<unsigned char>(0);
  groups += static_cast<unsigned char>(headerMode ? '=' : 0);
  bool afterEquals = false;
  bool afterBoundFunction = false;

  SyntaxResult result = SyntaxResult::kAcceptable;
  bool ended = false;
  int position = 1;
  int tokenStart = 0;
  int tokenNumber = 0;
  while (!ended && result == SyntaxResult::kAcceptable) {
    tokenStart = position - 1;
    ++tokenNumber;
    NextToken(expression, position, token, kind);
    const int callable = Eval.LastTokenCallable;
    ended = kind == TokenKind::kDelimiter && token.Length() == 1 && token[1] == ':';
    // TIMER = 5, SUB S(CINT): a built-in that gives way to names becomes the name the
    // text makes of it.
    if (kind == TokenKind::kCallable && callable <= kBuiltinCallables && GivesWayToNames(callable) &&
        (headerMode || previous == ':')) {
      kind = TokenKind::kOther;
    }
    const unsigned char first = token[1];

    if (headerMode) {
      if (kind == TokenKind::kVariable) {
        if (previous == ':') {
          result = SyntaxResult::kMalformed;
          break;
        }
        kind = TokenKind::kOther;
      } else if (kind == TokenKind::kNumber || kind == TokenKind::kCallable ||
                 kind == TokenKind::kConstant) {
        result = SyntaxResult::kMalformed;
        break;
      }
    }
    if (afterEquals && kind == TokenKind::kOther) kind = TokenKind::kVariable;
    if (!headerMode && IsBase(groups, 0, '=') && first != '=' && first != '(') {
      result = SyntaxResult::kMalformed;
      break;
    }

    switch (kind) {
      case TokenKind::kVariable:
        current = kVariable;
        if (previous == ':') groups.Set(2, '=');
        break;
      case TokenKind::kNumber:
      case TokenKind::kConstant: current = kNumber; break;
      case TokenKind::kString: current = kString; break;
      case TokenKind::kOther:
        if (!IsOperatorChar(first) && !IsLanguageChar(first)) {
          result = SyntaxResult::kForeignCharacter;
        } else {
          current = kNewName;
          groups.Set(2, '=');
        }
        break;
      case TokenKind::kCallable: {
        if (previous == ':' && FindVariable(token) != 0) {
          current = kVariable;
          break;
        }
        const bool isArray = ArrayIndexOf(callable) != 0;
        // A whole array, written name(), as an argument of a user function.
        const int groupCount = groups.Length();
        if (isArray && !headerMode && groupCount >= 5 && groups[groupCount - 2] == kUserFunctionGroup &&
            (previous == '(' || previous == ',') && SkipEmptyParentheses(expression, position)) {
          current = kNumber;
          afterBoundFunction = false;
          break;
        }
        int count = ArgumentCount(callable);
        if (afterBoundFunction && isArray) count = 0;
        afterBoundFunction = IsBoundFunction(token);
        if (count == 0) {
          current = kNumber;
        } else {
          current = isArray ? kArray : kFunction;
          const bool userFunction = !isArray && callable > kBuiltinCallables;
          if (!PushGroup(groups, count - 1, userFunction ? kUserFunctionGroup : kGroupOpen)) {
            result = SyntaxResult::kMalformed;
          }
          if (previous == ':') groups.Set(2, '=');
        }
        break;
      }
      default:  // keywords and delimiters stand for themselves
        current = SymbolOf(token);
        if (kind != TokenKind::kDelimiter) break;
        if (first == '(') {
          if (headerMode && !IsBase(groups, 0, '=')) {
            result = SyntaxResult::kMalformed;
          } else if (afterBoundFunction && previous == '(') {
            result = SyntaxResult::kMalformed;
          } else if (previous != kArray && previous != kFunction) {
            if (!PushGroup(groups, 0)) result = SyntaxResult::kMalformed;
          }
        } else {
          if (first == ',') {
            groups.Set(groups.Length(), static_cast<unsigned char>(groups.Last() + 1));
          } else if (first == ')') {
            const int n = groups.Length();
            if (n < 3) {
              result = SyntaxResult::kMalformed;
            } else if (!headerMode && groups[n] != groups[n - 1]) {
              result = SyntaxResult::kWrongArgumentCount;
            } else {
              groups.SetLength(n - 3);
            }
          } else if (first == ':' || first == ';') {
            if (!IsBase(groups, 0, 0)) result = SyntaxResult::kMalformed;
          } else if (first == '=') {
            if (headerMode) {
              headerMode = false;
              afterEquals = true;
              groups.Set(1, 0);
            }
            if (IsBase(groups, 0, '=')) groups.Set(2, 0);
          }
          afterBoundFunction = false;
        }
        break;
    }

    if (result == SyntaxResult::kAcceptable && !IsAllowedPair(previous, current, headerMode)) {
      result = SyntaxResult::kMalformed;
    }
    if (result == SyntaxResult::kAcceptable) previous = current;
  }

  Eval.SemicolonEnds = savedSemicolonEnds;
  if (result != SyntaxResult::kAcceptable) {
    // Where it stopped: the refused token, past the blanks before it.
    while (tokenStart < expression.Length() && IsReaderBlank(expression[tokenStart + 1])) ++tokenStart;
    SyntaxFailure& failure = Eval.LastSyntaxFailure;
    failure.found = true;
    failure.text = expression;
    failure.tokenStart = tokenStart;
    failure.tokenNumber = tokenNumber;
    failure.token = token;
    failure.unknownName = kind == TokenKind::kOther && current == kNewName && IsNameStart(token[1]);
    if (mode == SyntaxMode::kExpression) Eval.ExpressionSyntaxFailure = failure;
    if (mode == SyntaxMode::kStatement) Eval.StatementSyntaxFailure = failure;
  }
  return result;
}

}  // namespace orvanta
