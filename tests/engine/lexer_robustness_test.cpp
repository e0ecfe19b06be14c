// Every text operation of the lexer on arbitrary bytes: nothing may crash, read
// outside the text or fail to finish, and the results keep their basic shape.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/char_classes.h"
#include "engine/lexer.h"
#include "engine/name_tables.h"
#include "engine/operator_codes.h"
#include "engine/string_primitives.h"

namespace orvanta {
namespace {

bool IsKnownKind(TokenKind kind) {
  // Without a default label, compilers that check enum switches can report an enumerator missing
  // from the list.
  switch (kind) {
    case TokenKind::kDelimiter:
    case TokenKind::kVariable:
    case TokenKind::kNumber:
    case TokenKind::kCallable:
    case TokenKind::kConstant:
    case TokenKind::kKeyword:
    case TokenKind::kOther:
    case TokenKind::kString: return true;
  }
  return false;
}

// Reads the whole text token by token from every starting point.
void CheckScanning(const Str255& text, bool semicolonEnds) {
  // Positions count from 1. Starting at each one also enters the text in the middle of names,
  // numbers and quoted strings; Length() + 1 stands for an empty rest, where the loop does not
  // run.
  for (int start = 1; start <= text.Length() + 1; ++start) {
    int position = start;
    int calls = 0;
    while (position <= text.Length()) {
      const int before = position;
      // 255 is no known kind, so the check below fails if ScanToken leaves the kind unset.
      TokenKind kind = static_cast<TokenKind>(255);
      Str255 token;
      ScanToken(text, position, kind, token, semicolonEnds);
      ASSERT_GT(position, before) << "no progress in " << testing::PrintToString(text.ToString());
      ASSERT_FALSE(token.Empty());
      ASSERT_TRUE(IsKnownKind(kind)) << static_cast<int>(kind);
      TokenKind decodedKind = kind;
      const Str255 decoded = DecodeOperator(token, decodedKind);
      ASSERT_FALSE(decoded.Empty());
      ASSERT_TRUE(IsKnownKind(decodedKind));
      // Each call must consume at least one character, so the number of calls cannot exceed the
      // length; the counter is a second guard against an endless loop.
      ASSERT_LE(++calls, text.Length() + 1);
    }
  }
}

Str255 WithoutLeadingSpaces(const Str255& text) {
  // Only spaces are skipped, since those are what the indenter puts in front.
  int first = 1;
  while (first <= text.Length() && text[first] == ' ') ++first;
  return CopyFrom(text, first);
}

// Both indenters are references kept by the caller and see the same lines in the same order. Their
// depth carries over from text to text, so stray openers and closers pile up. The flat one has
// unit 0 and adds no blanks, which makes its result the reference for the other.
void CheckNormalisers(const Str255& text, ProgramIndenter& indenter, ProgramIndenter& flat) {
  const Str255 respaced = RespaceLine(text);
  ASSERT_FALSE(IsReaderBlank(respaced[1]));

  const Str255 canonical = CanonicalLine(text);
  ASSERT_FALSE(IsReaderBlank(canonical[1]));
  ASSERT_NE(canonical[1], ':');
  ASSERT_NE(canonical.Last(), ':');

  // Indenting adds blanks in front and never changes or cuts the statement.
  const Str255 indented = indenter.IndentLine(text);
  const Str255 unindented = flat.IndentLine(text);
  ASSERT_EQ(WithoutLeadingSpaces(indented), unindented) << testing::PrintToString(text.ToString());
}

void CheckPrimitives(const Str255& text, const Str255& other) {
  const Str255 upper = UpperCase866(text);
  const Str255 lower = LowerCase866(text);
  // Case conversion maps byte to byte, so no length may change.
  ASSERT_EQ(upper.Length(), text.Length());
  ASSERT_EQ(lower.Length(), text.Length());
  ASSERT_TRUE(EqualsIgnoreCase866(upper, lower));

  const int items = ListItemCount(text);
  ASSERT_GE(items, 0);
  ASSERT_LE(items, text.Length() + 1);
  int itemLengths = 0;
  // Item numbers 0 and items + 1 lie outside the list on purpose. The lengths of all items
  // together cannot exceed the text, or items would overlap or an outside number would return
  // text.
  for (int n = 0; n <= items + 1; ++n) itemLengths += NthListItem(text, n).Length();
  ASSERT_LE(itemLengths, text.Length());

  const int at = PosOutsideParens(other, text);
  ASSERT_GE(at, 0);
  ASSERT_LE(at, text.Length());
  // 0 means not found. Any other position must really hold the searched text, which Copy confirms.
  if (at > 0) {
    ASSERT_EQ(Copy(text, at, other.Length()), other);
  }

  // Replacing with the whole text is the worst case for growth, and the replacement can contain
  // the searched text again; the call must still finish and stay within 255.
  ASSERT_LE(ReplaceAll(text, other, text).Length(), 255);
  const Str255 removed = ReplaceAll(text, other, Str255());
  ASSERT_LE(removed.Length(), text.Length());
  // Starts run from -1 in steps of 7 and the count of 300 exceeds the longest text, so both limits
  // of SafeCopy are crossed.
  for (int start = -1; start <= text.Length() + 1; start += 7)
    ASSERT_LE(SafeCopy(text, start, 300).Length(), text.Length());

  // Results are ignored; these calls only have to return for arbitrary bytes.
  IsForeignChar(text);
  IsTypeWord(text);
  IsUnsupportedType(text);
  StartsWithNonWord(text);
  WordOperatorCode(text);
}

void CheckEverything(const Str255& text, const Str255& other) {
  CheckScanning(text, false);
  CheckScanning(text, true);
  CheckPrimitives(text, other);
}

class LexerRobustness : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { GetParam() ? SelectProgramDialect() : SelectCalculatorDialect(); }
};

TEST_P(LexerRobustness, EveryByteValue) {
  ProgramIndenter indenter(8), flat(0);
  for (int ch = 0; ch < 256; ++ch) {
    const auto c = static_cast<unsigned char>(ch);
    // Building the string from a count and a character keeps byte 0, which a C string would drop.
    const std::string one(1, static_cast<char>(c));
    for (const std::string& text :
         {one, std::string(255, static_cast<char>(c)), "a" + one + "=", one + "\"" + one,
          "REM" + one, "'" + one, one + "=" + one}) {
      const Str255 line(text);
      CheckEverything(line, Str255(one));
      CheckNormalisers(line, indenter, flat);
      // An ASSERT leaves only the helper it stands in, so the test asks for failures itself and
      // stops at the first bad text.
      if (HasFailure()) return;
    }
  }
}

TEST_P(LexerRobustness, EmptyAndGrowingTexts) {
  ProgramIndenter indenter(8), flat(0);
  std::vector<std::string> texts = {"", " ", "\"", ":", "'", "''", ":=", "\"\"\""};
  // Units are repeated up to the full 255 characters. Some of them grow when rewritten, such as
  // "&" into AND, and so push the result against the limit.
  for (const char* unit : {"&", ".", "|", "a&", "2x", "~a", "\xC1", "\x10", "a:", "1.2.3",
                           "\"", "' ", "FOR ", "NEXT a,", "IF ", "[", "]"}) {
    std::string text;
    while (text.size() < 255) text += unit;
    // Longer units overshoot: "FOR " stops at 256, so the cut leaves the last one incomplete.
    texts.push_back(text.substr(0, 255));
  }
  for (const std::string& text : texts) {
    const Str255 line(text);
    CheckEverything(line, Str255("a"));
    CheckNormalisers(line, indenter, flat);
    if (HasFailure()) return;
  }
}

TEST_P(LexerRobustness, RandomTexts) {
  // Seeds are fixed and std::mt19937 gives the same numbers on every platform, so a failing text
  // comes back on the next run. The two dialects get different sequences.
  std::mt19937 random(GetParam() ? 20240611u : 7u);
  // Half the texts are raw bytes, half are glued from pieces of the language so
  // that comments, strings, keywords and operators meet in odd places.
  const std::vector<std::string> pieces = {
      "REM", "rem ", "'", "\"", ":", ":=", "=", "==", "&", "|", "AND", "and", "FOR", "NEXT",
      "IF", "END", "WEND", "DIM", ",", "(", ")", "[", "]", "1.5e", "E+", ".", " ", "\t", "\r",
      "x", "PRINT", "**", "<", ">", "!", "~", "\xC4", "\x10", "\xE0", "\xFF", "\x00", "_", ";"};
  ProgramIndenter indenter(3), flat(0);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    const size_t length = random() % 256;
    if (round % 2 == 0) {
      while (text.size() < length) text += static_cast<char>(random() % 256);
    } else {
      while (text.size() < length) text += pieces[random() % pieces.size()];
    }
    std::string other;
    // Zero to three pieces are joined, so an empty search text is tried as well.
    for (size_t n = random() % 4; n > 0; --n) other += pieces[random() % pieces.size()];
    // The last piece can carry the text past 255, so it is cut before the conversion.
    const Str255 line(text.substr(0, 255));
    CheckEverything(line, Str255(other));
    CheckNormalisers(line, indenter, flat);
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Dialects, LexerRobustness, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           // Readable suffixes replace the default numbering of the two dialects
                           // in test names.
                           return std::string(info.param ? "Program" : "Calculator");
                         });

}  // namespace
}  // namespace orvanta
