#pragma once
// Which names of a statement being stored are written with a "$": those declared
// to hold texts (text_declarations.h) where they stand as variables, arrays or
// functions, not as words of the language, labels or SUB names.

#include <vector>

#include "engine/lexer_token_kinds.h"
#include "foundations/str255.h"
#include "interpreter/text_declarations.h"

namespace orvanta {

struct StatementToken {
  Str255 word;  // upper case, blanks trimmed
  TokenKind kind;
};

class TextNamer {
 public:
  TextNamer(TextDeclarations& texts, bool calculator) : texts_(texts), calculator_(calculator) {}

  // Before the statement is stored: its tokens up to its end. Notes its AS STRING
  // declarations and the procedure it opens or closes; true when the statement
  // holds an AS STRING clause.
  bool NoteDeclarations(const std::vector<StatementToken>& tokens);
  // For each token of the statement in turn: whether this one gets a "$". first:
  // it starts the statement; next: the token after it (upper case).
  bool WritesAsText(const Str255& word, TokenKind kind, bool first, const Str255& next);

 private:
  TextDeclarations& texts_;
  const bool calculator_;
  bool jumpTargets_ = false;  // after GOTO, GOSUB, RESTORE: labels
  Str255 previous_;
};

// A word of the language that reads as a plain name to the lexer (TO, STEP, LEN,
// DO, ...): never a variable.
bool IsLanguageWord(const Str255& word);

}  // namespace orvanta
