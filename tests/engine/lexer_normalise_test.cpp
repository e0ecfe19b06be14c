/*
 * Checks how the lexer rewrites text: single operators to and from their one-byte codes, and whole
 * lines to a uniform spacing and spelling. The line tests are parameterised over pairs of input
 * and expected output, and their fixtures select the dialect first, because the active name tables
 * are shared state that an earlier test may have switched. RespaceLine drops the ":" between
 * statements, while CanonicalLine keeps it and also carries comments and DATA items through. The
 * last tests cover lines that outgrow the 255 characters of a Str255.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/lexer.h"
#include "engine/name_tables.h"
#include "engine/operator_codes.h"
#include "param_text.h"

namespace orvanta {
namespace {

// The kind is both input and output. Kind 0 is a delimiter; a code that is written back as a word,
// such as \xBA as MOD, leaves with kind 7, while one written back as signs, such as \xF2 as ">=",
// stays 0.
struct DecodeCase {
  const char* token;
  int kindIn;
  const char* text;
  int kindOut;
};

TEST(DecodeOperator, WritesCodesBack) {
  const DecodeCase cases[] = {
      {"\x10", 0, "..", 0},  {"&", 0, "AND", 7},   {"\xC1", 0, "AND", 7}, {"|", 0, "OR", 7},
      {"\xB3", 0, "OR", 7},  {"~", 0, "NOT", 7},   {"\xB4", 0, "IMP", 7}, {"\xBA", 0, "MOD", 7},
      {"\xC4", 0, "-", 0},   {"\xC5", 0, "XOR", 7}, {"\xCD", 0, "EQV", 7}, {"\xF2", 0, ">=", 0},
      {"\xF3", 0, "<=", 0},  {"\xF5", 0, "<>", 0},
      // other delimiters and tokens of other kinds pass unchanged
      {"=", 0, "=", 0},      {"^", 0, "^", 0},     {":", 0, ":", 0},      {"\xC1", 8, "\xC1", 8},
      {"~", 9, "~", 9},      {"\xF5\xF5", 0, "\xF5\xF5", 0},              {"", 0, "", 0},
  };
  for (const DecodeCase& c : cases) {
    // The kind is passed as a variable because DecodeOperator changes it in place. It acts only on
    // kind 0, so the byte \xC1 inside a name (8) or a "~" of kind 9 is left alone.
    TokenKind kind = static_cast<TokenKind>(c.kindIn);
    EXPECT_EQ(DecodeOperator(Str255(c.token), kind).ToString(), c.text) << c.token;
    EXPECT_EQ(static_cast<int>(kind), c.kindOut) << c.token;
  }
}

// The codes are the bytes that DecodeOperator writes back, which makes variant spellings uniform:
// "=>" gives 242, that is \xF2, and decodes to ">=". A blank is the answer for text that is no
// such operator, including single signs like "=" and words not in capitals.
TEST(WordOperatorCode, KnowsExactlyTheWrittenForms) {
  struct Case {
    const char* text;
    int code;
  };
  const Case cases[] = {
      {"..", 16},  {":=", '='}, {"==", '='}, {"**", '^'}, {">=", 242}, {"=>", 242}, {"<=", 243},
      {"=<", 243}, {"<>", 245}, {"!=", 245}, {"~=", 245}, {"MOD", 186}, {"NOT", '~'},
      {"AND", 193}, {"OR", 179}, {"XOR", 197}, {"IMP", 180}, {"EQV", 205},
      // none of these
      {"and", ' '}, {"Or", ' '}, {"=", ' '}, {"&", ' '}, {"><", ' '}, {"ANDX", ' '}, {"", ' '},
      {"<>=", ' '},
  };
  for (const Case& c : cases) EXPECT_EQ(WordOperatorCode(Str255(c.text)), c.code) << c.text;
}

TEST(MapSingleChar, MapsOnlyFourCharacters) {
  EXPECT_EQ(MapSingleChar('&'), "\xC1");
  EXPECT_EQ(MapSingleChar('|'), "\xB3");
  EXPECT_EQ(MapSingleChar('['), "(");
  EXPECT_EQ(MapSingleChar(']'), ")");
  // The remaining 252 byte values must each come back as a string of just that character.
  for (int ch = 0; ch < 256; ++ch) {
    if (ch == '&' || ch == '|' || ch == '[' || ch == ']') continue;
    EXPECT_EQ(MapSingleChar(static_cast<unsigned char>(ch)), Str255::Of(static_cast<unsigned char>(ch)));
  }
}

struct LineCase {
  const char* line;
  const char* expected;
};

// GoogleTest finds this overload through the namespace of LineCase and uses it to show the
// parameter. Its fallback would dump the bytes of the struct, here two pointers that say nothing
// about the line.
void PrintTo(const LineCase& c, std::ostream* os) { *os << orvanta::testing::Quoted(c.line); }

// The leading "::" matters: inside orvanta a plain "testing" would find orvanta::testing, where
// Quoted lives, and not GoogleTest's namespace.
class RespaceLineTest : public ::testing::TestWithParam<LineCase> {
 protected:
  void SetUp() override { SelectProgramDialect(); }
};

TEST_P(RespaceLineTest, Respaces) {
  EXPECT_EQ(RespaceLine(Str255(GetParam().line)).ToString(), GetParam().expected);
}

// A blank survives only where two words or numbers would otherwise run together, so "2x" even
// gains one while "( b + c )" loses all of them. Word operators are recognised in capitals only,
// but "x mod 2" keeps its blanks because mod then reads as a name.
INSTANTIATE_TEST_SUITE_P(
    Lines, RespaceLineTest,
    ::testing::Values(LineCase{"IF  a>=b  THEN", "IF a>=b THEN"},
                      LineCase{"x mod 2", "x mod 2"},
                      LineCase{"x  MOD  2", "x MOD 2"},
                      LineCase{"a&b", "a AND b"},
                      LineCase{"~a|b", "NOT a OR b"},
                      LineCase{"a \xC4 b", "a-b"},
                      LineCase{"a  =  ( b + c )  *  2", "a=(b+c)*2"},
                      LineCase{"a != b", "a<>b"},
                      LineCase{"PRINT  \"a  b\" ;  x", "PRINT \"a  b\";x"},
                      LineCase{"PRINT 5", "PRINT 5"},
                      LineCase{"2x", "2 x"},
                      LineCase{"f ( .5 )", "f(0.5)"},
                      // separators are dropped without gluing words together
                      LineCase{"a=1 : b=2:", "a=1 b=2"},
                      LineCase{"DIM  a(3) , b(4)", "DIM a(3),b(4)"},
                      LineCase{"", ""},
                      LineCase{"  ", ""},
                      LineCase{":", ""}));

class CanonicalLineTest : public ::testing::TestWithParam<LineCase> {
 protected:
  void SetUp() override { SelectProgramDialect(); }
};

TEST_P(CanonicalLineTest, Normalises) {
  EXPECT_EQ(CanonicalLine(Str255(GetParam().line)).ToString(), GetParam().expected);
}

// Runs after SetUp and so overrides its choice of dialect; SetUp selects the program dialect again
// before the next case.
TEST_P(CanonicalLineTest, IsTheSameInTheCalculatorDialect) {
  SelectCalculatorDialect();
  EXPECT_EQ(CanonicalLine(Str255(GetParam().line)).ToString(), GetParam().expected);
}

// Comment text after ' or REM keeps its inner blanks and colons, and an apostrophe inside a
// string, even an unclosed one, starts no comment. DATA protects its items only at the start of a
// statement: "DATA = 2 & 3" is an assignment and "PRINT data" uses a name, so both are normalised
// as usual.
INSTANTIATE_TEST_SUITE_P(
    Lines, CanonicalLineTest,
    ::testing::Values(LineCase{"a = 1 :  b=a * 2", "a=1:b=a*2"},
                      LineCase{"x=1 ' note", "x=1' note"},
                      LineCase{"REM  any  text", "REM  any  text"},
                      LineCase{"[a]**2", "(a)^2"},
                      LineCase{"a != b", "a<>b"},
                      LineCase{"a:=b", "a=b"},
                      LineCase{"  :x=1:  ", "x=1"},
                      LineCase{"x = 1 :", "x=1"},
                      LineCase{"::", ""},
                      LineCase{"' only a comment ", "' only a comment"},
                      LineCase{"x=1 ': y", "x=1': y"},
                      LineCase{"x=1 rem  see  'here'", "x=1 rem  see  'here'"},
                      LineCase{"s$ = \"it's\" ' c", "s$=\"it's\"' c"},
                      LineCase{"PRINT \"a  b\" ; x", "PRINT \"a  b\";x"},
                      LineCase{"PRINT \"open  'x", "PRINT \"open  'x"},
                      LineCase{"IF a&b THEN x=.5", "IF a AND b THEN x=0.5"},
                      LineCase{"IF a>=b THEN PRINT a ELSE PRINT b",
                               "IF a>=b THEN PRINT a ELSE PRINT b"},
                      // DATA items as written, up to the ":" outside quotes.
                      LineCase{"DATA  Big  Ben , \"a:b\", x&y : n = 1", "DATA Big  Ben , \"a:b\", x&y:n=1"},
                      LineCase{"x=1: data a.b", "x=1:data a.b"},
                      LineCase{"DATA 1, 2  ' two", "DATA 1, 2' two"},
                      LineCase{"DATA = 2 & 3", "DATA=2 AND 3"},
                      LineCase{"PRINT data  ,  1", "PRINT data,1"},
                      LineCase{"", ""}));

TEST(CanonicalLine, CommentMarkNeverReplacesStatementText) {
  SelectProgramDialect();
  // Every "&" grows into " AND ", so the statement alone fills the 255 characters
  // and neither the comment nor its mark fits; the statement stays as it is.
  std::string line = "a=b";
  std::string expected = "a=b";
  // The input has 3 + 60 * 2 + 5 = 128 characters and enters whole. The statement would grow to 3
  // + 60 * 6 = 363, and the cut at 255 falls exactly after the 42nd " AND c", since 3 + 42 * 6 =
  // 255.
  for (int i = 0; i < 60; ++i) {
    line += "&c";
    expected += " AND c";
  }
  const Str255 canonical = CanonicalLine(Str255(line + "'note"));
  EXPECT_EQ(canonical.ToString(), expected.substr(0, 255));
}

// Tab and carriage return act as blanks: they separate words and vanish at the ends of the line.
TEST(CanonicalLine, BlanksEndNames) {
  SelectProgramDialect();
  EXPECT_EQ(CanonicalLine(Str255("\tx\t=\ty\r")).ToString(), "x=y");
  EXPECT_EQ(RespaceLine(Str255("PRINT\tx\r")).ToString(), "PRINT x");
}

TEST(CanonicalLine, GrowingLineIsCutAt255) {
  SelectProgramDialect();
  std::string line;
  for (int i = 0; i < 85; ++i) line += "a&b";  // 255 characters
  // Neighbouring names join into one ("ba"); each "&" becomes " AND ".
  std::string expected = "a";
  // The last group has no following "a" to join. The full text would be 1 + 84 * 7 + 6 = 595
  // characters; the cut leaves 36 whole groups and the first two characters of the next, " A".
  for (int i = 0; i < 85; ++i) expected += i + 1 < 85 ? " AND ba" : " AND b";
  EXPECT_EQ(CanonicalLine(Str255(line)).ToString(), expected.substr(0, 255));
}

}  // namespace
}  // namespace orvanta
