/*
 * Two passes over a statement decide which of its names hold texts. NoteDeclarations scans the
 * whole token list and records in the shared texts_ what AS STRING clauses and procedure headers
 * declare; WritesAsText then answers from those records, one token at a time. The scan has to come
 * first, and the tokens must arrive in order, because previous_ and jumpTargets_ carry over from
 * call to call.
 */
#include "interpreter/text_names.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/char_classes.h"
#include "engine/text_functions.h"
#include "interpreter/interpreter.h"

namespace orvanta {

namespace {

// Words the lexer gives no kind of their own that are not names either.
constexpr std::array<std::string_view, 20> kPlainWords = {
    "TO",  "STEP", "UNTIL", "AS",   "IS",     "MOD",     "AND",  "OR",     "NOT",   "XOR",
    "EQV", "IMP",  "SPC",   "TAB",  "BASE",   "STRING",  "INTEGER", "LONG", "SINGLE", "DOUBLE"};

bool IsJumpWord(const Str255& word) { return word == "GOTO" || word == "GOSUB" || word == "RESTORE"; }

// The last character is part of the name: no type suffix.
bool HasNoSuffix(const Str255& word) {
  // Both callers rule out an empty word first. A1 passes; A$ and A% do not.
  const unsigned char last = word.Last();
  return IsNameStart(last) || IsDigit(last);
}

}  // namespace

bool IsLanguageWord(const Str255& word) {
  for (std::string_view plain : kPlainWords) {
    if (word.View() == plain) return true;
  }
  return DialectWordOf(word) != DialectWord::kNone || FindTextFunction(word.View()) != nullptr;
}

bool TextNamer::NoteDeclarations(const std::vector<StatementToken>& tokens) {
  texts_.statement.clear();
  if (tokens.empty()) return false;
  const Str255& head = tokens[0].word;
  const Str255 second = tokens.size() > 1 ? tokens[1].word : Str255();
  const bool declare = head == "DECLARE";
  const Str255& kindWord = declare ? second : head;
  const bool header = kindWord == "SUB" || kindWord == "FUNCTION";
  if (head == "END" && (second == "SUB" || second == "FUNCTION")) {
    texts_.LeaveProcedure();
    return false;
  }
  if (header && !declare) texts_.EnterProcedure();
  const size_t nameAt = declare ? 2 : 1;
  if (kindWord == "SUB" && tokens.size() > nameAt) texts_.subs.insert(tokens[nameAt].word.ToString());

  bool any = false;
  int depth = 0;
  std::array<Str255, 8> lastName;  // the last name at each depth of parentheses
  for (size_t i = 0; i < tokens.size(); ++i) {
    const Str255& word = tokens[i].word;
    if (word == "(") ++depth;
    if (word == ")") --depth;
    // In FUNCTION F(A AS STRING) AS STRING, A lands in slot 1 and F stays in slot 0 for the
    // closing clause. Nesting past seven levels shares the last slot, and a stray ")" falls back
    // to slot 0.
    const size_t at = static_cast<size_t>(std::clamp(depth, 0, static_cast<int>(lastName.size()) - 1));
    if (word != "AS") {
      if (IsNameStart(word[1]) && tokens[i].kind != TokenKind::kDelimiter) lastName[at] = word;
      continue;
    }
    if (i + 1 >= tokens.size() || tokens[i + 1].word != "STRING") continue;
    any = true;
    const Str255& name = lastName[at];
    // A name with a suffix is not declared, yet the clause still counts in the result.
    if (name.Empty() || !HasNoSuffix(name)) continue;
    TextScope scope = texts_.inProcedure ? TextScope::kProcedure : TextScope::kModule;
    // Parameters of a DECLARE must not outlive it; other names in parentheses belong to the
    // procedure.
    if (depth > 0) scope = declare ? TextScope::kStatement : TextScope::kProcedure;
    if (depth == 0 && header) scope = TextScope::kModule;  // the FUNCTION's own name
    texts_.Declare(name.ToString(), scope);
  }
  return any;
}

bool TextNamer::WritesAsText(const Str255& word, TokenKind kind, bool first, const Str255& next) {
  const Str255 previous = previous_;
  // Updated before any return, so delimiters and keywords count as the previous token too.
  previous_ = word;
  if (first) jumpTargets_ = false;
  // Stays set until the next statement starts, so in ON X GOTO A, B both A and B are labels.
  if (IsJumpWord(word)) jumpTargets_ = true;
  if (kind != TokenKind::kOther || word.Empty() || !IsNameStart(word[1]) || !HasNoSuffix(word)) return false;
  if (jumpTargets_ || previous == "CALL" || previous == "SUB" || IsLanguageWord(word)) return false;
  if (!texts_.IsText(word.ToString())) return false;
  // A statement's first name followed by neither "=" nor "(" is a label or a SUB called.
  if (first && !calculator_ && next != "=" && next != "(") return false;
  return true;
}

}  // namespace orvanta
