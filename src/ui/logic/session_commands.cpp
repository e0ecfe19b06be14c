/*
 * Decides from a command's text whether a new session has to replay it. The command is cut into
 * statements at its colons; it qualifies when at least one of them assigns or defines a name and
 * none outside a procedure body reaches outside the calculator. SessionStepOf combines that answer
 * with the outcome of the run, and Supersedes separately recognises two constant assignments to
 * the same variable. Matching goes by words alone: nothing is evaluated and no state is kept
 * between calls.
 */
#include "ui/logic/session_commands.h"

#include <array>
#include <string>
#include <vector>

namespace orvanta {

namespace {

// Entries are in lower case because words are lowered before the comparison. The array size must
// equal the number of entries: a spare one would be an empty text, which equals the empty first
// word of a statement such as "?x" and would make it count as a definition.
constexpr std::array<std::string_view, 15> kDefiningWords = {
    "def",    "sub",    "function", "dim",    "redim",  "const",  "load",  "swap",
    "erase",  "option", "defstr",   "defint", "deflng", "defsng", "defdbl"};
constexpr std::array<std::string_view, 15> kOutsideWords = {
    "input", "open", "diary", "plot", "quit", "exec", "shell", "save",
    "restart", "cls", "locate", "wait", "beep", "help", "about"};

// In Windows-1251 the letters А to я fill 0xC0 to 0xFF. The parameter is unsigned because a plain
// char may be negative there and would fail the comparison.
bool IsNameStart(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0xC0; }
bool IsNamePart(unsigned char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '$'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string LowerAscii(std::string_view word) {
  std::string lower(word);
  for (char& c : lower) c = Lower(c);
  return lower;
}

template <size_t N>
bool OneOf(const std::string& word, const std::array<std::string_view, N>& words) {
  for (std::string_view w : words)
    if (word == w) return true;
  return false;
}

// The statements of a command: cut at the colons outside strings and parentheses.
std::vector<std::string_view> Statements(std::string_view command) {
  std::vector<std::string_view> statements;
  int depth = 0;
  bool inString = false;
  size_t start = 0;
  for (size_t i = 0; i < command.size(); ++i) {
    const char c = command[i];
    if (c == '"') inString = !inString;
    // Colons and parentheses inside a string are text. A string left open therefore takes the rest
    // of the command into its statement.
    if (inString) continue;
    if (c == '(') ++depth;
    // A stray ")" is ignored; a negative depth would keep later colons from cutting.
    if (c == ')' && depth > 0) --depth;
    if (c == ':' && depth == 0) {
      statements.push_back(command.substr(start, i - start));
      start = i + 1;
    }
  }
  // The tail is added even when empty, so the result holds at least one statement. The views point
  // into the command's own text and are valid only as long as it is.
  statements.push_back(command.substr(start));
  return statements;
}

size_t SkipBlanks(std::string_view text, size_t at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  return at;
}

// "name =" or "name(...) =" (not "=="): an assignment or a function shorthand.
bool IsAssignment(std::string_view statement) {
  size_t at = SkipBlanks(statement, 0);
  if (at >= statement.size() || !IsNameStart(static_cast<unsigned char>(statement[at]))) return false;
  while (at < statement.size() && IsNamePart(static_cast<unsigned char>(statement[at]))) ++at;
  at = SkipBlanks(statement, at);
  // Subscripts or parameters are stepped over with their nesting: in "a(b(1))=5" the depth goes 1,
  // 2, 1, 0, and the "=" is looked for after the last parenthesis.
  if (at < statement.size() && statement[at] == '(') {
    int depth = 0;
    for (; at < statement.size(); ++at) {
      if (statement[at] == '(') ++depth;
      if (statement[at] == ')' && --depth == 0) break;
    }
    if (at >= statement.size()) return false;
    at = SkipBlanks(statement, at + 1);
  }
  return at < statement.size() && statement[at] == '=' &&
         (at + 1 >= statement.size() || statement[at + 1] != '=');
}

// The result is empty when the statement begins with something that cannot be part of a name, and
// then matches no listed word.
std::string FirstWord(std::string_view statement) {
  size_t at = SkipBlanks(statement, 0);
  const size_t start = at;
  while (at < statement.size() && IsNamePart(static_cast<unsigned char>(statement[at]))) ++at;
  return LowerAscii(statement.substr(start, at - start));
}

// Any word of the statement outside strings is one of the words that reach outside.
bool StatementReachesOutside(std::string_view statement) {
  bool inString = false;
  for (size_t i = 0; i < statement.size();) {
    const unsigned char c = static_cast<unsigned char>(statement[i]);
    if (c == '"') inString = !inString;
    if (inString || !IsNameStart(c)) {
      ++i;
      continue;
    }
    // The word is taken whole before it is compared, so "reopen" does not match "open". Its place
    // does not matter: "if a then beep" is caught by its last word.
    const size_t start = i;
    while (i < statement.size() && IsNamePart(static_cast<unsigned char>(statement[i]))) ++i;
    if (OneOf(LowerAscii(statement.substr(start, i - start)), kOutsideWords)) return true;
  }
  return false;
}

// "end sub", "END FUNCTION": the end of a procedure's body.
bool EndsProcedure(std::string_view statement) {
  if (FirstWord(statement) != "end") return false;
  size_t at = SkipBlanks(statement, 0);
  while (at < statement.size() && IsNamePart(static_cast<unsigned char>(statement[at]))) ++at;
  const std::string second = FirstWord(statement.substr(at));
  return second == "sub" || second == "function";
}

// A statement outside the bodies of the SUBs and FUNCTIONs the command defines reaches
// outside: a body only runs when it is called, which replaying the definition does not do.
bool ReachesOutside(std::string_view command) {
  int bodies = 0;
  for (std::string_view statement : Statements(command)) {
    const std::string first = FirstWord(statement);
    if (first == "sub" || first == "function") {
      ++bodies;
    } else if (bodies > 0 && EndsProcedure(statement)) {
      --bodies;
    } else if (bodies == 0 && StatementReachesOutside(statement)) {
      return true;
    }
  }
  return false;
}

size_t SkipDigits(std::string_view text, size_t at) {
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
  return at;
}

// Where a number ("-2.5", "1e-3", ".5") or a string without quotes inside begins at
// `at` ends; npos when none does.
size_t ConstantEnd(std::string_view text, size_t at) {
  if (at < text.size() && text[at] == '"') {
    const size_t close = text.find('"', at + 1);
    return close == std::string_view::npos ? close : close + 1;
  }
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
  const size_t whole = SkipDigits(text, at);
  size_t end = whole;
  if (end < text.size() && text[end] == '.') end = SkipDigits(text, end + 1);
  // The second test catches a lone point: "." leaves whole at the start and end one further, while
  // ".5" puts end two further and "5." has moved whole, so both pass.
  if (end == at || (end == at + 1 && whole == at)) return std::string_view::npos;  // no digit
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    size_t exponent = end + 1;
    if (exponent < text.size() && (text[exponent] == '-' || text[exponent] == '+')) ++exponent;
    const size_t digits = SkipDigits(text, exponent);
    // An exponent mark without digits, as in "1e", makes the whole text no constant rather than
    // the number 1.
    if (digits == exponent) return std::string_view::npos;
    end = digits;
  }
  return end;
}

// The variable a one-statement command gives a constant ("x = 5", "x=5;"), else empty.
std::string_view ConstantAssignee(std::string_view command) {
  const size_t start = SkipBlanks(command, 0);
  size_t at = start;
  if (at >= command.size() || !IsNameStart(static_cast<unsigned char>(command[at]))) return {};
  while (at < command.size() && IsNamePart(static_cast<unsigned char>(command[at]))) ++at;
  const std::string_view name = command.substr(start, at - start);
  at = SkipBlanks(command, at);
  if (at >= command.size() || command[at] != '=') return {};
  const size_t end = ConstantEnd(command, SkipBlanks(command, at + 1));
  if (end == std::string_view::npos) return {};
  at = SkipBlanks(command, end);
  if (at < command.size() && command[at] == ';') at = SkipBlanks(command, at + 1);
  // Nothing may be left over: in "x=5+y" the constant ends after the 5 and the remaining "+y"
  // rejects the command, as ":y=6" would.
  if (at != command.size() || OneOf(LowerAscii(name), kDefiningWords) ||
      OneOf(LowerAscii(name), kOutsideWords))
    return {};
  return name;
}

}  // namespace

// The empty check is needed because two commands that assign no constant both give an empty name
// and would otherwise match. Names are compared as typed, so "Rate=1" does not replace "rate=1".
bool Supersedes(std::string_view later, std::string_view earlier) {
  const std::string_view name = ConstantAssignee(later);
  return !name.empty() && name == ConstantAssignee(earlier);
}

bool MakesNames(std::string_view command) {
  // This is asked of the whole command first, because a command is replayed whole: "x=1:beep" is
  // refused although it makes x.
  if (ReachesOutside(command)) return false;
  for (std::string_view statement : Statements(command)) {
    if (IsAssignment(statement) || OneOf(FirstWord(statement), kDefiningWords)) return true;
  }
  return false;
}

SessionStep SessionStepOf(std::string_view command, bool failed, bool runStateRenewed) {
  // RESTART ends the command it is in, so nothing of it is left to keep either.
  if (runStateRenewed) return SessionStep::kForgetAll;
  // Failure is looked at only after the renewal above, so a command that discarded the names and
  // then failed still empties the list.
  if (failed || !MakesNames(command)) return SessionStep::kNothing;
  return SessionStep::kAppend;
}

std::string SessionRestoredMessage(int replayed, int failed) {
  std::string text = " Восстановлены переменные и функции прошлого сеанса (команд: " +
                     std::to_string(replayed) + ")";
  if (failed > 0) text += ", не выполнено: " + std::to_string(failed);
  return text;
}

}  // namespace orvanta
