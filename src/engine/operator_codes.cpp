/*
 * Translates operators between their written spellings and one-byte codes. On the way in,
 * WordOperatorCode looks up spellings of two or three characters and MapSingleCharCode handles
 * single ones; on the way back, DecodedOperatorText turns a delimiter's code into text and may
 * change the token's kind. Several spellings share a code, so the way back gives one standard
 * form: "=<" becomes code 243 and returns as "<=".
 */
#include "engine/operator_codes.h"

#include <string_view>

#include "engine/lexer_token_kinds.h"

namespace orvanta {

namespace {

constexpr unsigned char kNoOperator = ' ';

struct WrittenOperator {
  std::string_view text;
  unsigned char code;
};

constexpr WrittenOperator kWordOperators[] = {
    {"MOD", kModCode}, {"NOT", kNotCode}, {"AND", kAndCode}, {"OR", kOrCode},
    {"XOR", kXorCode}, {"IMP", kImpCode}, {"EQV", kEqvCode},
};

// The code when the condition holds, else no operator.
constexpr unsigned char CodeIf(bool condition, OperatorCode code) {
  return condition ? static_cast<unsigned char>(code) : kNoOperator;
}

}  // namespace

unsigned char WordOperatorCode(unsigned char first, unsigned char second) {
  switch (first) {
    case ':': return CodeIf(second == '=', kEqualsCode);
    case '*': return CodeIf(second == '*', kPowerCode);
    case '.': return CodeIf(second == '.', kRangeCode);
    case '!':
    case '~': return CodeIf(second == '=', kNotEqualCode);
    case '=':
      if (second == '=') return kEqualsCode;
      if (second == '>') return kGreaterEqualCode;
      if (second == '<') return kLessEqualCode;
      return kNoOperator;
    case '>': return CodeIf(second == '=', kGreaterEqualCode);
    case '<':
      if (second == '=') return kLessEqualCode;
      if (second == '>') return kNotEqualCode;
      return kNoOperator;
    default: return kNoOperator;
  }
}

unsigned char WordOperatorCode(const Str255& text) {
  // "OR" also has two characters: the pair lookup gives a blank for it, so it goes on to the word
  // table.
  if (text.Length() == 2) {
    const unsigned char code = WordOperatorCode(text[1], text[2]);
    if (code != kNoOperator) return code;
  }
  // The table's words start with letters from A (AND) to X (XOR) and have two or three characters;
  // a word added outside these bounds would never be found.
  if (text.Length() < 2 || text.Length() > 3 || text[1] < 'A' || text[1] > 'X') return kNoOperator;
  for (const WrittenOperator& op : kWordOperators)
    if (op.text[0] == static_cast<char>(text[1]) && op.text == text.View()) return op.code;
  return kNoOperator;
}

unsigned char MapSingleCharCode(unsigned char ch) {
  switch (ch) {
    case '&': return kAndCode;
    case '|': return kOrCode;
    case '[': return '(';
    case ']': return ')';
    // "~", "=" and "^" already equal their operator codes, so they need no case.
    default: return ch;
  }
}

Str255 MapSingleChar(unsigned char ch) { return Str255::Of(MapSingleCharCode(ch)); }

std::string_view DecodedOperatorText(const Str255& token, TokenKind& kind) {
  // The caller must set kind beforehand: it is read here, and becomes kKeyword only for the word
  // operators.
  if (kind != TokenKind::kDelimiter || token.Length() != 1) return token.View();
  switch (token[1]) {
    case kRangeCode: return "..";
    case '&':
    case kAndCode: kind = TokenKind::kKeyword; return "AND";
    case '|':
    case kOrCode: kind = TokenKind::kKeyword; return "OR";
    case kNotCode: kind = TokenKind::kKeyword; return "NOT";
    case kImpCode: kind = TokenKind::kKeyword; return "IMP";
    case kModCode: kind = TokenKind::kKeyword; return "MOD";
    case kUnaryMinusCode: return "-";
    case kXorCode: kind = TokenKind::kKeyword; return "XOR";
    case kEqvCode: kind = TokenKind::kKeyword; return "EQV";
    case kGreaterEqualCode: return ">=";
    case kLessEqualCode: return "<=";
    case kNotEqualCode: return "<>";
    default: return token.View();
  }
}

Str255 DecodeOperator(const Str255& token, TokenKind& kind) {
  return Str255(DecodedOperatorText(token, kind));
}

}  // namespace orvanta
