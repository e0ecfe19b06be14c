#pragma once
// The character classes of the language and the character tests built on them.

#include <string_view>

#include "foundations/str255.h"

namespace orvanta {

// The 37 separator characters: "..", ! " # $ % & ' ( ) * + , - / : ; < = > ? [ \ ]
// ^ | ~ and the ten one-byte operator codes above 127. Blank and "." are not members.
bool IsOperatorChar(unsigned char ch);
inline constexpr int kOperatorCharCount = 37;

// The characters a calculator line may be written in (91 of them, in this order).
inline constexpr std::string_view kLanguageAlphabet =
    " !%#$&|~*-/=>+.<\\^';,:()[]?_\""
    "1234567890"
    "abcdefghijklmnopqrstuvwxyz"
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
bool IsLanguageChar(unsigned char ch);

// Space, tab and carriage return: skipped in front of a token.
inline bool IsReaderBlank(unsigned char ch) { return ch == ' ' || ch == '\t' || ch == '\r'; }
// A Latin letter of either case or "_".
bool IsNameStart(unsigned char ch);
inline bool IsDigit(unsigned char ch) { return ch >= '0' && ch <= '9'; }
// Characters the postfix conversion never writes out: ( ) , : ; [ ] _
bool IsNoOutputChar(unsigned char ch);

// The text starts with a character outside the alphabet and the separators.
bool IsForeignChar(const Str255& text);
// A type suffix (! % # & $ as first character) or one of the words AS, SINGLE,
// DOUBLE, STRING, LONG, INTEGER, LOCAL, SHARED (compared as written: callers
// pass upper-cased text).
bool IsTypeWord(const Str255& text);
// A type word naming a type other than DOUBLE: the suffixes ! % & $, "#" followed
// by more, and SINGLE, STRING, LONG, INTEGER.
bool IsUnsupportedType(const Str255& text);
// The text starts with a character that is neither a separator nor a name start.
bool StartsWithNonWord(const Str255& text);

}  // namespace orvanta
