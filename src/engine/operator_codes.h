#pragma once
// Operator codes. Operators written with more than one character (and the word
// operators) travel through normalised text as one byte; the table below is the
// one every reader of expression text uses.

#include <cstdint>
#include <string_view>

#include "engine/lexer_token_kinds.h"
#include "foundations/str255.h"

namespace orvanta {

enum OperatorCode : unsigned char {
  kRangeCode = 16,          // ".."
  kEqualsCode = '=',        // "=", ":=", "=="
  kPowerCode = '^',         // "^", "**"
  kNotCode = '~',           // NOT, "~"
  kOrCode = 179,            // OR, "|"
  kImpCode = 180,           // IMP
  kModCode = 186,           // MOD
  kAndCode = 193,           // AND, "&"
  kUnaryMinusCode = 196,    // unary minus, made by the postfix conversion from "-"
  kXorCode = 197,           // XOR
  kEqvCode = 205,           // EQV
  kGreaterEqualCode = 242,  // ">=", "=>"
  kLessEqualCode = 243,     // "<=", "=<"
  kNotEqualCode = 245,      // "<>", "!=", "~="
};

// The code of a two-character operator (":=", "==", "**", ">=", "=>", "<=", "=<",
// "<>", "!=", "~=", "..") or of a word operator written in capitals (MOD, NOT,
// AND, OR, XOR, IMP, EQV); a blank (32) when the text is none of these.
unsigned char WordOperatorCode(const Str255& text);
unsigned char WordOperatorCode(unsigned char first, unsigned char second);

// "&" gives the AND code, "|" the OR code, "[" and "]" give "(" and ")"; any
// other character stands for itself.
unsigned char MapSingleCharCode(unsigned char ch);
Str255 MapSingleChar(unsigned char ch);

// Turns a delimiter token (kind 0) back into its written form: the word
// operators become AND, OR, NOT, IMP, MOD, XOR, EQV with the keyword kind (7),
// the range, unary minus and comparison codes become "..", "-", ">=", "<=", "<>"
// and stay of kind 0. Every other token passes unchanged.
Str255 DecodeOperator(const Str255& token, TokenKind& kind);
// The same without a copy: the written form, viewing either a fixed text or the
// token itself (valid while the token is).
std::string_view DecodedOperatorText(const Str255& token, TokenKind& kind);

}  // namespace orvanta
