/*
 * Sorts characters and tokens into the language's classes by membership in the header's fixed
 * sets. The token tests judge by the first character, except that type words are also compared
 * whole, exactly as written. No state is kept between calls.
 */
#include "engine/char_classes.h"

#include <initializer_list>

#include "engine/string_primitives.h"

namespace orvanta {

namespace {

bool IsOneOf(const Str255& text, std::initializer_list<std::string_view> words) {
  for (std::string_view w : words)
    if (text.View() == w) return true;
  return false;
}

}  // namespace


bool IsNameStart(unsigned char ch) {
  const unsigned char up = UpperCase866(ch);
  return (up >= 'A' && up <= 'Z') || ch == '_';
}

bool IsForeignChar(const Str255& text) {
  if (text.Empty()) return false;
  const unsigned char first = text[1];
  return !IsLanguageChar(first) && !IsOperatorChar(first);
}

bool IsTypeWord(const Str255& text) {
  switch (text[1]) {
    case '!': case '%': case '#': case '&': case '$':
      return true;
    default:
      return IsOneOf(text, {"AS", "SINGLE", "DOUBLE", "STRING", "LONG", "INTEGER", "LOCAL", "SHARED"});
  }
}

bool IsUnsupportedType(const Str255& text) {
  return IsTypeWord(text) &&
         !IsOneOf(text, {"AS", "SHARED", "LOCAL", "DOUBLE", "#", "INTEGER", "LONG", "SINGLE", "STRING"});
}

bool StartsWithNonWord(const Str255& text) {
  if (text.Empty()) return false;
  const unsigned char first = text[1];
  // A digit, a blank or "." at the start gives true; "(" and "_a" give false, as does empty text.
  return !IsOperatorChar(first) && !IsNameStart(first);
}

}  // namespace orvanta
