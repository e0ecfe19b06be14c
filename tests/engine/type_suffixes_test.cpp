// The type suffixes of names: where "&" ends a LONG name rather than being AND, and
// how the stored and the shown forms of a program line keep them.

#include "engine/type_suffixes.h"

#include <gtest/gtest.h>

#include "engine/lexer.h"
#include "engine/name_tables.h"

namespace orvanta {
namespace {

TEST(TypeSuffixes, AmpersandEndsANameOnlyWhereAndCannotBe) {
  const struct {
    const char* text;  // the "&" is the first one
    bool suffix;
  } cases[] = {
      {"N&", true},          {"N& = 5", true},      {"N&=5", true},        {"F(N&)", true},
      {"PRINT N&; M", true}, {"A(N&, 2)", true},    {"N&*2", true},        {"N& / 2", true},
      {"N&<3", true},        {"N&>=3", true},       {"N&^2", true},        {"IF N& THEN", true},
      {"N& TO 5", true},     {"N& STEP 2", true},   {"N& AND B", true},    {"N& MOD 3", true},
      {"N&:", true},         {"N& ' comment", true}, {"SUB S(P& AS LONG)", true},
      {"A&B", false},        {"A & B", false},      {"A&-1", false},       {"A&+B", false},
      {"A&NOT B", false},    {"A&(1)", false},      {"A&.5", false},       {"A&2", false},
      {"A&\"x\"", false},    {"A& NOTE", false},
  };
  for (const auto& c : cases) {
    const Str255 text(c.text);
    int at = 1;
    while (text[at] != '&') ++at;
    EXPECT_EQ(AmpersandEndsNameAt(text, at), c.suffix) << c.text;
  }
}

TEST(TypeSuffixes, StoredStatementsKeepEverySuffixAfterAName) {
  for (const char* text : {"A%", "A&+1", "A#", "A!"}) EXPECT_TRUE(IsNameSuffixAt(Str255(text), 2)) << text;
  EXPECT_FALSE(IsNameSuffixAt(Str255("A!=B"), 2));
  EXPECT_FALSE(IsNameSuffixAt(Str255("A+B"), 2));
}

TEST(TypeSuffixes, ProgramLinesKeepTheirSuffixes) {
  SelectProgramDialect();
  const struct {
    const char* line;
    const char* canonical;
  } cases[] = {
      {"N& = 5", "N&=5"},
      {"PRINT N&; A & B; A&B", "PRINT N&;A AND B;A AND B"},
      {"IF N& THEN X = N& * 2", "IF N& THEN X=N&*2"},
      {"A& + 1", "A AND+1"},
      {"A! = 1", "A! =1"},
      {"IF A!=1 THEN 5", "IF A<>1 THEN 5"},
      {"X# = A# / 3", "X#=A#/3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CanonicalLine(Str255(c.line), NameSuffixes::kAsWritten), c.canonical) << c.line;
  }
  // The calculator reads "&" as AND everywhere, as it always has.
  EXPECT_EQ(CanonicalLine(Str255("n& = 5")), "n AND=5");
  // A stored statement shows every "&" after a name as the suffix it is (K&=K&+1
  // comes from a FOR loop's NEXT).
  EXPECT_EQ(RespaceLine(Str255("K&=K&+1"), NameSuffixes::kStored), "K&=K&+1");
  EXPECT_EQ(RespaceLine(Str255("K&=K&+1")), "K AND=K AND+1");
  // Re-indenting a program keeps what its line means.
  EXPECT_EQ(ProgramIndenter(2).IndentLine(Str255("N&=N& * 2")), "  N&=N&*2");
}

}  // namespace
}  // namespace orvanta
