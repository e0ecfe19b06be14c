/*
 * Checks the scanner that splits a line into tokens, one call at a time. Each call takes a 1-based
 * position, skips blanks, hands back a token with its kind and moves the position on, so the tests
 * drive it in a loop until the position passes the end of the line. The same text can give other
 * kinds in the other dialect, so a test selects its dialect before it scans. The end of a
 * statement is itself a token, always spelled ":".
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lexer.h"
#include "engine/name_tables.h"
#include "engine/operator_codes.h"
#include "param_text.h"

namespace orvanta {
namespace {

// In the cases below kind 0 is a delimiter or operator, 2 a number, 5 a function, 6 a constant, 7
// a keyword, 8 a name or a stray character, and 9 a string.
struct Token {
  std::string text;
  int kind;
  // EXPECT_EQ on two token vectors compares their elements with this operator.
  bool operator==(const Token&) const = default;
};

void PrintTo(const Token& t, std::ostream* os) { *os << "{\"" << t.text << "\", " << t.kind << "}"; }

// Every token up to the end of the text, as the normalisers read them.
std::vector<Token> ScanAll(const std::string& text, bool semicolonEnds = false) {
  const Str255 line(text);
  std::vector<Token> tokens;
  int position = 1;
  // The loop ends only because ScanToken moves the position on each call. A line that ends in
  // blanks yields a final ":", since the position still lies within the text after the last real
  // token; a line that ends right at a token does not.
  while (position <= line.Length()) {
    // 255 is none of the expected kinds, so a call that failed to set the kind would show up in
    // the result.
    TokenKind kind = static_cast<TokenKind>(255);
    Str255 token;
    ScanToken(line, position, kind, token, semicolonEnds);
    tokens.push_back({token.ToString(), static_cast<int>(kind)});
  }
  return tokens;
}

const std::string kEq = "=";
// Operators come out of the scanner as one-byte codes, whichever spelling was read: "<>", "!=" and
// "~=" all give \xF5.
const std::string kGe = "\xF2", kLe = "\xF3", kNe = "\xF5";
const std::string kAnd = "\xC1", kOr = "\xB3", kMod = "\xBA";

struct ScanCase {
  const char* text;
  std::vector<Token> tokens;
};

void PrintTo(const ScanCase& c, std::ostream* os) { *os << orvanta::testing::Quoted(c.text); }

class ScanTokenTest : public ::testing::TestWithParam<ScanCase> {
 protected:
  void SetUp() override { SelectProgramDialect(); }
};

TEST_P(ScanTokenTest, ReadsTokens) {
  EXPECT_EQ(ScanAll(GetParam().text), GetParam().tokens) << "text: " << GetParam().text;
}

// Literals such as "a\xC1" "b" are split because a hex escape takes in every hex digit that
// follows, and the b would become part of it. An apostrophe reads as an ordinary end of statement
// and scanning can go on behind it, so "x ' c" also yields c. An exponent belongs to a number only
// when digits follow: "1e+" falls apart into 1, e and +. A second point starts a new number, which
// gets a leading zero, so "1.2.3" gives 1.2 and 0.3.
INSTANTIATE_TEST_SUITE_P(
    ProgramDialect, ScanTokenTest,
    ::testing::Values(
        // assignment spellings and the end of a statement
        ScanCase{"a:=b", {{"a", 8}, {kEq, 0}, {"b", 8}}},
        ScanCase{"a==b", {{"a", 8}, {kEq, 0}, {"b", 8}}},
        ScanCase{"a: b", {{"a", 8}, {":", 0}, {"b", 8}}},
        ScanCase{"a:", {{"a", 8}, {":", 0}}},
        ScanCase{"x ' c", {{"x", 8}, {":", 0}, {"c", 8}}},
        ScanCase{"a;b", {{"a", 8}, {";", 0}, {"b", 8}}},
        // two-character operators
        ScanCase{"a<=b", {{"a", 8}, {kLe, 0}, {"b", 8}}},
        ScanCase{"a=<b", {{"a", 8}, {kLe, 0}, {"b", 8}}},
        ScanCase{"a>=b", {{"a", 8}, {kGe, 0}, {"b", 8}}},
        ScanCase{"a=>b", {{"a", 8}, {kGe, 0}, {"b", 8}}},
        ScanCase{"a<>b", {{"a", 8}, {kNe, 0}, {"b", 8}}},
        ScanCase{"a!=b", {{"a", 8}, {kNe, 0}, {"b", 8}}},
        ScanCase{"a~=b", {{"a", 8}, {kNe, 0}, {"b", 8}}},
        ScanCase{"2**3", {{"2", 2}, {"^", 0}, {"3", 2}}},
        ScanCase{"a<-b", {{"a", 8}, {"<", 0}, {"-", 0}, {"b", 8}}},
        // single characters that are mapped
        ScanCase{"a&b", {{"a", 8}, {kAnd, 0}, {"b", 8}}},
        ScanCase{"a|b", {{"a", 8}, {kOr, 0}, {"b", 8}}},
        ScanCase{"[a]", {{"(", 0}, {"a", 8}, {")", 0}}},
        ScanCase{"a\xC1" "b", {{"a", 8}, {kAnd, 0}, {"b", 8}}},
        ScanCase{"a\x10" "b", {{"a", 8}, {"\x10", 0}, {"b", 8}}},
        // word operators only in capitals
        ScanCase{"a AND b", {{"a", 8}, {kAnd, 0}, {"b", 8}}},
        ScanCase{"a and b", {{"a", 8}, {"and", 8}, {"b", 8}}},
        ScanCase{"x MOD 2", {{"x", 8}, {kMod, 0}, {"2", 2}}},
        ScanCase{"NOT a OR b", {{"~", 0}, {"a", 8}, {kOr, 0}, {"b", 8}}},
        ScanCase{"XOR IMP EQV", {{"\xC5", 0}, {"\xB4", 0}, {"\xCD", 0}}},
        // names
        ScanCase{"x1.5", {{"x1.5", 8}}},
        ScanCase{"_a$", {{"_a$", 8}}},
        ScanCase{"a $b$$", {{"a", 8}, {"$", 0}, {"b$", 8}, {"$", 0}}},
        ScanCase{"a\xE0\xC1", {{"a\xE0", 8}, {kAnd, 0}}},
        ScanCase{"PRINT pi SIN sin ln", {{"PRINT", 7}, {"pi", 6}, {"SIN", 5}, {"sin", 5}, {"ln", 8}}},
        ScanCase{"print FORMATs Format", {{"print", 7}, {"FORMATs", 7}, {"Format", 7}}},
        // numbers
        ScanCase{"1.2.3", {{"1.2", 2}, {"0.3", 2}}},
        ScanCase{".5", {{"0.5", 2}}},
        ScanCase{".", {{"0.", 2}}},
        ScanCase{"12.", {{"12.", 2}}},
        ScanCase{"1e5", {{"1e5", 2}}},
        ScanCase{"2.E-03x", {{"2.E-03", 2}, {"x", 8}}},
        ScanCase{"1e+", {{"1", 2}, {"e", 8}, {"+", 0}}},
        ScanCase{"3e", {{"3", 2}, {"e", 8}}},
        ScanCase{"2x", {{"2", 2}, {"x", 8}}},
        // strings keep both quotes; an open string runs to the end
        ScanCase{"\"a 'b\"x", {{"\"a 'b\"", 9}, {"x", 8}}},
        ScanCase{"\"\"", {{"\"\"", 9}}},
        ScanCase{"\"open", {{"\"open", 9}}},
        ScanCase{"\"", {{"\"", 9}}},
        // blanks and stray characters
        ScanCase{"\t\r a \t", {{"a", 8}, {":", 0}}},
        ScanCase{"@{\x80\xFF", {{"@", 8}, {"{", 8}, {"\x80", 8}, {"\xFF", 8}}}));

// Function names match in exact case, and the two dialects differ: ln is a function here but a
// plain name in the program dialect, while FORMATs is a keyword only there.
TEST(ScanToken, CalculatorDialectNames) {
  SelectCalculatorDialect();
  EXPECT_EQ(ScanAll("ln sqrt floor LN log LOG FORMATs format pi"),
            (std::vector<Token>{{"ln", 5}, {"sqrt", 5}, {"floor", 5}, {"LN", 8}, {"log", 5},
                                {"LOG", 5}, {"FORMATs", 8}, {"format", 7}, {"pi", 6}}));
}

// With the flag set, ";" is reported as ":" like any other end of statement; without it, ";" keeps
// its own text.
TEST(ScanToken, SemicolonEndsOnlyWhenAsked) {
  SelectProgramDialect();
  EXPECT_EQ(ScanAll("a;b", true), (std::vector<Token>{{"a", 8}, {":", 0}, {"b", 8}}));
}

TEST(ScanToken, EndTokenAdvancesByOne) {
  SelectProgramDialect();
  struct Case {
    const char* text;
    int start;
    int after;
  };
  // Past the end, at an apostrophe, at ":" and after trailing blanks.
  for (const Case& c : {Case{"", 1, 2}, Case{"ab", 3, 4}, Case{"ab", 9, 10}, Case{"a'b", 2, 3},
                        Case{"a:b", 2, 3}, Case{"a  ", 2, 5}}) {
    int position = c.start;
    TokenKind kind = static_cast<TokenKind>(255);
    // Starts with other text so that the check proves the token is overwritten.
    Str255 token("junk");
    ScanToken(Str255(c.text), position, kind, token, false);
    EXPECT_EQ(token, ":") << c.text;
    EXPECT_EQ(kind, TokenKind::kDelimiter) << c.text;
    EXPECT_EQ(position, c.after) << c.text << " from " << c.start;
  }
}

TEST(ScanToken, PositionFollowsEachToken) {
  SelectProgramDialect();
  const Str255 line("  ab<=12.5e3\"s\"");
  int position = 1;
  TokenKind kind = TokenKind::kDelimiter;
  Str255 token;
  std::vector<int> ends;
  while (position <= line.Length()) {
    ScanToken(line, position, kind, token, false);
    ends.push_back(position);
  }
  // Each value is the position of the first character after the token: ab fills 3 and 4, "<=" 5
  // and 6, the number 7 to 12, and the string with its quotes 13 to 15.
  EXPECT_EQ(ends, (std::vector<int>{5, 7, 13, 16}));
}

}  // namespace
}  // namespace orvanta
