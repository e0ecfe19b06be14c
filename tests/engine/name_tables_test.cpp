/*
 * Checks the tables of keywords, functions and constants and the lookups over them. A lookup
 * answers with a 1-based number, or 0 when the name is unknown, and other calls take that number
 * to give a name, an arity or a related function. Which names are known depends on the dialect
 * selected last, which is shared state, so each test that looks up a name selects one first. The
 * two dialects number their functions alike, which is why the expected values are written out as
 * numbers.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/name_tables.h"
#include "engine/string_primitives.h"

namespace orvanta {
namespace {

TEST(NameTables, EveryKeywordIsFoundAtItsOwnPosition) {
  // A repeated or lower-case entry would be shadowed by an earlier one, or never
  // found in upper case.
  std::set<std::string> words;
  // The program dialect is needed here: the calculator does not know FORMATS and would answer 0
  // for that entry.
  SelectProgramDialect();
  for (int i = 0; i < kKeywordCount; ++i) {
    const std::string_view text = kKeywords[static_cast<size_t>(i)].text;
    // An assertion that ends the test, unlike the checks after it, which report and go on to the
    // next word.
    ASSERT_FALSE(text.empty()) << i;
    EXPECT_EQ(UpperCase866(Str255(text)).View(), text);
    EXPECT_TRUE(words.insert(std::string(text)).second) << text;
    EXPECT_EQ(FindKeyword(Str255(text)), i + 1) << text;
  }
}

TEST(NameTables, KeywordsAreNumberedAsTheTableIsOrdered) {
  // The dispatcher runs a statement by the keyword's position in the table.
  EXPECT_EQ(static_cast<int>(Keyword::kAbout), kKeywordCount);
  SelectProgramDialect();
  struct Case {
    const char* text;
    Keyword keyword;
  };
  const Case cases[] = {
      {"REM", Keyword::kRem},        {"end", Keyword::kEnd},       {"If", Keyword::kIf},
      {"PRINT", Keyword::kPrint},    {"FORMAT", Keyword::kFormat}, {"FORMATS", Keyword::kFormats},
      {"?", Keyword::kQuestionMark}, {"HELP", Keyword::kHelp},     {"ABOUT", Keyword::kAbout},
      {"GOTO", Keyword::kNone},
  };
  for (const Case& c : cases) EXPECT_EQ(KeywordOf(Str255(c.text)), c.keyword) << c.text;
}

TEST(NameTables, BothDialectsKnowTheSameWordsButFormats) {
  for (bool program : {true, false}) {
    program ? SelectProgramDialect() : SelectCalculatorDialect();
    int known = 0;
    // FindKeyword gives a position, so the comparison with 0 turns each hit into a count of one.
    // FORMATS accounts for the difference between 49 and 48.
    for (const KeywordEntry& entry : kKeywords) known += FindKeyword(Str255(entry.text)) != 0;
    EXPECT_EQ(known, program ? 49 : 48);
    EXPECT_EQ(FindKeyword(Str255("FORMATS")) != 0, program);
  }
}

TEST(NameTables, FindKeywordIgnoresCase) {
  struct Case {
    const char* name;
    bool program;
    bool calculator;
  };
  const Case cases[] = {
      {"PRINT", true, true},  {"print", true, true},   {"Print", true, true},
      {"REM", true, true},    {"FORMATs", true, false}, {"formats", true, false},
      {"FORMAT", true, true}, {"wait", true, true},     {"?", true, true},
      {"LOCATE", true, true}, {"randomize", true, true}, {"quit", true, true},
      {"GOTO", false, false}, {"", false, false},       {"PRINTX", false, false},
  };
  for (const Case& c : cases) {
    // Comparing with the number of the upper-case form checks more than being found: both
    // spellings must lead to the same entry, or both to 0.
    const Str255 upper = UpperCase866(Str255(c.name));
    SelectProgramDialect();
    EXPECT_EQ(FindKeyword(Str255(c.name)) != 0, c.program) << c.name;
    EXPECT_EQ(FindKeyword(Str255(c.name)), FindKeyword(upper)) << c.name;
    SelectCalculatorDialect();
    EXPECT_EQ(FindKeyword(Str255(c.name)) != 0, c.calculator) << c.name;
    EXPECT_EQ(FindKeyword(Str255(c.name)), FindKeyword(upper)) << c.name;
  }
}

TEST(NameTables, FunctionTables) {
  // The program table has no gaps, whereas the calculator table marks a function it lacks with an
  // empty name. The gap keeps the later functions at the same index in both tables.
  for (std::string_view w : kProgramFunctionNames) EXPECT_FALSE(w.empty());
  // The calculator leaves out only the functions that belong to programs.
  for (size_t i = 0; i < kCalculatorFunctionNames.size(); ++i) {
    const std::string_view program = kProgramFunctionNames[i];
    const bool programOnly = program == "CINT" || program == "CLNG" || program == "TIMER" ||
                             program == "_RND" || program == "cint" || program == "clng" ||
                             program == "timer" || program == "_rnd";
    EXPECT_EQ(kCalculatorFunctionNames[i].empty(), programOnly) << program;
  }
  EXPECT_EQ(FunctionArity(1), 1);
  EXPECT_EQ(FunctionArity(18), 2);
  EXPECT_EQ(FunctionArity(22), 0);
  EXPECT_EQ(FunctionArity(23), 2);
  EXPECT_EQ(FunctionArity(24), 1);
  EXPECT_EQ(FunctionArity(26), 0);
  EXPECT_EQ(FunctionArity(27), 1);
  EXPECT_EQ(FunctionArity(45), 2);
  EXPECT_EQ(FunctionArity(49), 0);
  EXPECT_EQ(FunctionArity(50), 2);
  EXPECT_EQ(FunctionArity(53), 0);
  EXPECT_EQ(FunctionArity(54), 1);
  // 0 and 55 lie outside the numbers in use and answer 0, just as functions without arguments such
  // as 22 do. An arity of 0 therefore does not show that a number is valid.
  EXPECT_EQ(FunctionArity(0), 0);
  EXPECT_EQ(FunctionArity(55), 0);
  int twoArguments = 0;
  // The total catches a wrong entry among the numbers not checked one by one above.
  for (uint8_t a : kFunctionArity) twoArguments += a == 2;
  EXPECT_EQ(twoArguments, 6);
}

TEST(NameTables, BuiltinNamesMatchExactly) {
  struct Case {
    const char* name;
    int program;
    int calculator;
  };
  // Capital and small spellings are separate entries 27 apart, as SIN 1 and sin 28, and a mixed
  // form like "Sin" matches neither. The same number can carry different names: 32 is log in a
  // program but ln in the calculator, whose log stands at 50, where a program has _loc.
  const Case cases[] = {
      {"SIN", 1, 1},    {"sin", 28, 28},  {"Sin", 0, 0},     {"LOG", 5, 5},    {"log", 32, 50},
      {"ln", 0, 32},    {"LN", 0, 0},     {"sqrt", 0, 38},   {"sqr", 38, 0},   {"floor", 0, 35},
      {"int", 35, 0},   {"-", 20, 20},    {"\xC4", 47, 47},  {"~", 21, 21},    {"_LOC", 23, 23},
      {"_loc", 50, 0},  {"cot", 0, 42},   {"ctg", 42, 0},    {"rnd", 49, 49},  {"", 0, 0},
      {"CINT", 24, 0},  {"clng", 52, 0},  {"TIMER", 26, 0},  {"timer", 53, 0},  {"_RND", 27, 0},
      {"_rnd", 54, 0},
  };
  // Both lookups run for each row, so the dialect is selected anew each time and must be set
  // before the call it is meant for.
  for (const Case& c : cases) {
    SelectProgramDialect();
    EXPECT_EQ(FindBuiltinFunction(Str255(c.name)), c.program) << c.name;
    EXPECT_EQ(IsBuiltinName(Str255(c.name)), c.program != 0) << c.name;
    SelectCalculatorDialect();
    EXPECT_EQ(FindBuiltinFunction(Str255(c.name)), c.calculator) << c.name;
  }
}

// Both spellings of a function must behave alike. The seeded form keeps the case of the name, so
// rnd, number 49, leads to _rnd, number 54, and a function that has no such form gives 0.
TEST(NameTables, ProgramOnlyFunctionsGiveWayAndRndHasItsSeededForm) {
  SelectProgramDialect();
  for (const char* name : {"CINT", "CLNG", "TIMER", "cint", "clng", "timer"})
    EXPECT_TRUE(GivesWayToNames(FindBuiltinFunction(Str255(name)))) << name;
  for (const char* name : {"FIX", "RND", "SIN", "_RND", "rnd"})
    EXPECT_FALSE(GivesWayToNames(FindBuiltinFunction(Str255(name)))) << name;
  EXPECT_EQ(SeededRandomFunction(FindBuiltinFunction(Str255("RND"))), FindBuiltinFunction(Str255("_RND")));
  EXPECT_EQ(SeededRandomFunction(FindBuiltinFunction(Str255("rnd"))), FindBuiltinFunction(Str255("_rnd")));
  EXPECT_EQ(SeededRandomFunction(FindBuiltinFunction(Str255("SIN"))), 0);
  // The calculator has no RND(n): rnd stays a function without arguments.
  SelectCalculatorDialect();
  // The calculator table leaves the name _rnd empty, so there is nothing to lead to even though
  // rnd itself is found.
  EXPECT_EQ(SeededRandomFunction(FindBuiltinFunction(Str255("rnd"))), 0);
}

// Unlike function names, constants match in mixed case too and have the same numbers in both
// dialects. The whole name must match, so PI2 is not taken for PI.
TEST(NameTables, ConstantsInAnyCase) {
  for (bool program : {true, false}) {
    program ? SelectProgramDialect() : SelectCalculatorDialect();
    EXPECT_EQ(FindConstantName(Str255("PI")), 1);
    EXPECT_EQ(FindConstantName(Str255("pi")), 1);
    EXPECT_EQ(FindConstantName(Str255("True")), 2);
    EXPECT_EQ(FindConstantName(Str255("false")), 3);
    EXPECT_EQ(FindConstantName(Str255("INF")), 4);
    EXPECT_EQ(FindConstantName(Str255("nan")), 5);
    EXPECT_EQ(FindConstantName(Str255("E")), 0);
    EXPECT_EQ(FindConstantName(Str255("PI2")), 0);
  }
}

TEST(NameTables, SelectionSwitchesTheActiveTables) {
  SelectProgramDialect();
  EXPECT_EQ(ActiveDialect(), Dialect::kProgram);
  EXPECT_EQ(ActiveFunctionName(32), "log");
  EXPECT_EQ(ActiveConstantName(1), "PI");
  SelectCalculatorDialect();
  EXPECT_EQ(ActiveDialect(), Dialect::kCalculator);
  EXPECT_EQ(ActiveFunctionName(32), "ln");
  EXPECT_EQ(ActiveConstantName(1), "pi");
  // Numbers outside the table give an empty name. As 0 is also the answer of a failed lookup, that
  // result can be passed straight on to ActiveFunctionName.
  EXPECT_EQ(ActiveConstantName(6), "");
  EXPECT_EQ(ActiveFunctionName(0), "");
}

}  // namespace
}  // namespace orvanta
