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
// Also stands for named constants, functions without arguments, and an array name given to UBOUND,
// LBOUND or DIMENS.
constexpr unsigned char kNumber = 'n';
constexpr unsigned char kVariable = 'v';
constexpr unsigned char kFunction = 'f';
constexpr unsigned char kArray = 'a';
// A name that no table knows: the target of a new assignment, or a name inside a function header.
constexpr unsigned char kNewName = 'm';

// The 40 symbols the adjacency rules know.
constexpr CharSet kClassAlphabet = CharSet{'~', '!', '%', '#', '$', '&', '*', '-', '/', kModCode,
                                           '=', '+', '.', '\\', '^', '\'', ';', ',', ':', '(',
                                           ')', '?', '_', 's', 'n', 'v', 'f', 'a', 'm',
                                           kNotEqualCode, kGreaterEqualCode, kLessEqualCode, '<',
                                           '>', kAndCode, kXorCode, kEqvCode, kImpCode, kOrCode,
                                           kUnaryMinusCode};

// The unary minus is listed too, so that one rule says what may follow any operator. "=" serves
// both as assignment and as comparison.
constexpr CharSet kBinaryOperators = CharSet{
    kUnaryMinusCode, '^', '*', '/', '\\', kModCode, '+', '-', '=', kNotEqualCode,
    kGreaterEqualCode, kLessEqualCode, '<', '>', kAndCode, kXorCode, kEqvCode, kImpCode,
    kOrCode, '|', '&'};

struct Rule {
  CharSet previous;
  CharSet allowed;
};

// The first row whose previous set holds the symbol decides. A symbol without a row, such as ",",
// leaves its successor open to the whole class alphabet.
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

// Used up to the "=" of a function definition, where names may appear but no numbers, strings or
// operators.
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

// True when no parenthesis is open, since each open one adds three bytes to the two base bytes.
bool IsBase(const Str255& groups, unsigned char first, unsigned char second) {
  return groups.Length() == 2 && groups[1] == first && groups[2] == second;
}

bool PushGroup(Str255& groups, int expectedCommas) {
  // Two base bytes and 83 groups make 251 bytes; an 84th group would need 254 and is refused.
  if (groups.Length() + 3 > kMaxGroupBytes) return false;
  groups += '(';
  groups += static_cast<unsigned char>(expectedCommas);
  groups += static_cast<unsigned char>(0);
  return true;
}

bool IsBoundFunction(const Str255& name) {
  const Str255 upper = UpperCase866(name);
  return upper == "UBOUND" || upper == "LBOUND" || upper == "DIMENS";
}

}  // namespace

// Looks up one adjacent pair of symbols. A token longer than one character, such as a keyword,
// fails at the length test, because the class symbols are single bytes.
bool Interpreter::IsAllowedSequence(const Str255& previous, const Str255& current,
                                    bool headerMode) const {
  if (previous.Length() != 1 || current.Length() != 1) return false;
  const unsigned char p = previous[1];
  const unsigned char c = current[1];
  if (!kClassAlphabet.Contains(p) || !kClassAlphabet.Contains(c)) return false;
  if (headerMode) {
    for (const Rule& rule : kHeaderRules) {
      if (rule.previous.Contains(p)) return rule.allowed.Contains(c);
    }
  } else {
    for (const Rule& rule : kStatementRules) {
      if (rule.previous.Contains(p)) return rule.allowed.Contains(c);
    }
  }
  return true;
}

// Returns 0 for a well-formed statement, 1 for a broken rule of order or grouping, 2 for a wrong
// number of commas in a group and 10 for a character outside the language. Reading stops at the
// first error or the first ":" token. The mode text supplies the symbol that the first token is
// taken to follow.
int Interpreter::CheckSyntax(const Str255& expression, const Str255& mode) {
  const bool savedSemicolonEnds = SemicolonEnds;
  // NextToken reads this member, and here ";" has to arrive as a token of its own instead of
  // ending the text.
  SemicolonEnds = false;

  Str255 token;
  uint8_t kind = 0;
  int position = 1;
  NextToken(mode, position, token, kind);

  Str255 previous;
  Str255 current;
  Str255 groups;
  bool headerMode = false;
  bool afterEquals = false;
  bool afterBoundFunction = false;
  if (UpperCase866(token) == "_CHECKFUN") {
    previous = ":";
    headerMode = true;
    // A header starts with its assignment already pending, so a definition without "=" fails at
    // the closing ":".
    groups = Str255::Of(0) + Str255::Of('=');
  } else {
    previous = token;
    groups = Str255::Of(0) + Str255::Of(0);
  }

  int result = 0;
  bool ended = false;
  position = 1;
  while (!ended && result == 0) {
    NextToken(expression, position, token, kind);
    ended = kind == kDelimiterToken && token == ":";
    const unsigned char first = token[1];

    if (headerMode) {
      if (kind == kVariableToken) {
        // The defined name itself must not be an existing variable. Further on, a parameter may
        // share a variable's name and is treated like any new name.
        if (previous == ":") {
          result = 1;
          break;
        }
        kind = kOtherToken;
      } else if (kind == kNumberToken || kind == kCallableToken || kind == kConstantToken) {
        result = 1;
        break;
      }
    }
    // After the header's "=" unknown names are accepted as variables, so the parameters can be
    // used in the body.
    if (afterEquals && kind == kOtherToken) kind = kVariableToken;
    // Once the assignment target is complete, "X + 1" at the start of a statement stops here,
    // because "+" arrives while "=" is still due.
    if (!headerMode && IsBase(groups, 0, '=') && first != '=' && first != '(') {
      result = 1;
      break;
    }

    switch (kind) {
      case kVariableToken:
        current = Str255::Of(kVariable);
        if (previous == ":") groups.Set(2, '=');
        break;
      case kNumberToken:
      case kConstantToken:
        current = Str255::Of(kNumber);
        break;
      case kStringToken:
        current = Str255::Of(kString);
        break;
      case kOtherToken:
        if (!IsOperatorChar(first) && !IsLanguageChar(first)) {
          result = 10;
        } else {
          current = Str255::Of(kNewName);
          groups.Set(2, '=');
        }
        break;
      case kCallableToken: {
        // The token reader tries functions before variables, so a variable sharing a function's
        // name arrives as callable. At the start of a statement the variable wins.
        if (previous == ":" && FindVariable(token) != 0) {
          current = Str255::Of(kVariable);
          break;
        }
        const int number = FindCallable(token);
        const bool isArray = ArrayIndexOf(number) != 0;
        int count = ArgumentCount(number);
        // The bound functions take the array as a whole, so its name stands there without
        // subscripts and opens no group.
        if (afterBoundFunction && isArray) count = 0;
        afterBoundFunction = IsBoundFunction(token);
        if (count == 0) {
          current = Str255::Of(kNumber);
        } else {
          current = Str255::Of(isArray ? kArray : kFunction);
          // The group is opened at the name, where the argument count is known: two arguments mean
          // one expected comma.
          if (!PushGroup(groups, count - 1)) result = 1;
          if (previous == ":") groups.Set(2, '=');
        }
        break;
      }
      default:  // keywords and delimiters stand for themselves
        current = token;
        if (kind != kDelimiterToken) break;
        if (first == '(') {
          if (headerMode && !IsBase(groups, 0, '=')) {
            result = 1;
          } else if (afterBoundFunction && previous == "(") {
            result = 1;
          } else if (previous[1] != kArray && previous[1] != kFunction) {
            // A plain parenthesis expects no comma. After an array or function name the group is
            // already on the stack and must not be pushed twice.
            if (!PushGroup(groups, 0)) result = 1;
          }
        } else {
          if (first == ',') {
            // Counts in the innermost group. With none open, the second base byte is hit instead:
            // "1,2" turns it from 0 to 1, and the test at ":" then fails.
            groups.Set(groups.Length(), static_cast<unsigned char>(groups.Last() + 1));
          } else if (first == ')') {
            const int n = groups.Length();
            if (n < 3) {
              result = 1;
            } else if (!headerMode && groups[n] != groups[n - 1]) {
              // With two arguments expected, (1,2) compares 1 with 1 and passes, while (1,2,3)
              // compares 2 with 1. A header is exempt, as its parameter count is free.
              result = 2;
            } else {
              groups.SetLength(n - 3);
            }
          } else if (first == ':' || first == ';') {
            // A separator is accepted when all parentheses are closed and no assignment is
            // pending.
            if (!IsBase(groups, 0, 0)) result = 1;
          } else if (first == '=') {
            if (headerMode) {
              headerMode = false;
              afterEquals = true;
              groups.Set(1, 0);
            }
            // Inside parentheses "=" is a comparison and leaves the pending assignment alone.
            if (IsBase(groups, 0, '=')) groups.Set(2, 0);
          }
          afterBoundFunction = false;
        }
        break;
    }

    if (result == 0 && !IsAllowedSequence(previous, current, headerMode)) result = 1;
    if (result == 0) previous = current;
  }

  // The loop is left by break, not return, so that the saved setting is put back on errors too.
  SemicolonEnds = savedSemicolonEnds;
  return result;
}

}  // namespace orvanta
