/*
 * Tells by looking ahead whether a type character closes the name before it; lines as written need
 * a scan past blanks for "&", while stored statements need at most the next character.
 */
#include "engine/type_suffixes.h"

#include <initializer_list>
#include <string_view>

#include "engine/char_classes.h"
#include "engine/string_primitives.h"
#include "foundations/char_set.h"

namespace orvanta {

namespace {

// What may follow a LONG suffix but never begins an operand.
constexpr CharSet kAfterLongSuffix = CharSet::Of("=)],;:*/^<>\\'");

}  // namespace

bool AmpersandEndsNameAt(const Str255& text, int position) {
  if (position < 1 || position > text.Length() || text[position] != '&') return false;
  int at = position + 1;
  while (at <= text.Length() && IsReaderBlank(text[at])) ++at;
  if (at > text.Length()) return true;
  if (kAfterLongSuffix.Contains(text[at])) return true;
  // Anything else that cannot start a name leaves "&" as AND.
  if (!IsNameStart(text[at])) return false;
  int end = at;
  while (end <= text.Length() && !IsReaderBlank(text[end]) && !IsOperatorChar(text[end])) ++end;
  // The whole word is compared, in capitals: "A& then" matches THEN, but "A& TOTAL" yields TOTAL,
  // not TO, and stays AND.
  const Str255 word = UpperCase866(Copy(text, at, end - at));
  for (std::string_view w : {"THEN", "ELSE", "TO", "STEP", "AS", "AND", "OR", "XOR", "MOD", "IMP", "EQV"}) {
    if (word.View() == w) return true;
  }
  return false;
}

bool IsNameSuffixAt(const Str255& text, int position) {
  if (position < 1 || position > text.Length()) return false;
  switch (text[position]) {
    case '%':
    case '&':
    case '#': return true;
    // Blanks are not skipped here: "A!=B" gives false, "A! =B" true.
    case '!': return text[position + 1] != '=';
    default: return false;
  }
}

}  // namespace orvanta
