#pragma once
// The character classes of the language and the character tests built on them.

#include <string_view>

#include "foundations/char_set.h"
#include "foundations/str255.h"

namespace orvanta {

// The 37 separator characters: "..", ! " # $ % & ' ( ) * + , - / : ; < = > ? [ \ ]
// ^ | ~ and the ten one-byte operator codes above 127. Blank and "." are not members.
inline constexpr CharSet kOperatorChars = CharSet::Of(
    "\x10!\"#$%&'()*+,-/:;<=>?[\\]^|~"
    "\xB3\xB4\xBA\xC1\xC4\xC5\xCD\xF2\xF3\xF5");
inline bool IsOperatorChar(unsigned char ch) { return kOperatorChars.Contains(ch); }

// The last character of the name of a text variable, array or function ("A$").
inline constexpr unsigned char kTextNameMark = '$';
inline bool IsTextName(std::string_view name) {
  return name.size() > 1 && static_cast<unsigned char>(name.back()) == kTextNameMark;
}

// The characters a calculator line may be written in (91 of them, in this order).
inline constexpr std::string_view kLanguageAlphabet =
    " !%#$&|~*-/=>+.<\\^';,:()[]?_\""
    "1234567890"
    "abcdefghijklmnopqrstuvwxyz"
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr CharSet kLanguageChars = CharSet::Of(kLanguageAlphabet);
inline bool IsLanguageChar(unsigned char ch) { return kLanguageChars.Contains(ch); }

// Space, tab and carriage return: skipped in front of a token.
inline bool IsReaderBlank(unsigned char ch) { return ch == ' ' || ch == '\t' || ch == '\r'; }
// A Latin letter of either case or "_".
bool IsNameStart(unsigned char ch);
inline bool IsDigit(unsigned char ch) { return ch >= '0' && ch <= '9'; }
// Characters the postfix conversion never writes out: ( ) , : ; [ ] _
inline constexpr CharSet kNoOutputChars = CharSet::Of("(),:;[]_");
inline bool IsNoOutputChar(unsigned char ch) { return kNoOutputChars.Contains(ch); }

// The text starts with a character outside the alphabet and the separators.
bool IsForeignChar(const Str255& text);
// A type suffix (! % # & $ as first character) or one of the words AS, SINGLE,
// DOUBLE, STRING, LONG, INTEGER, LOCAL, SHARED (compared as written: callers
// pass upper-cased text).
bool IsTypeWord(const Str255& text);
// A type word naming a type the language does not have: a suffix ! % & $ as a
// token of its own, "#" followed by more.
bool IsUnsupportedType(const Str255& text);
// The text starts with a character that is neither a separator nor a name start.
bool StartsWithNonWord(const Str255& text);

}  // namespace orvanta
