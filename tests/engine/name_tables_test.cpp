#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/name_tables.h"
#include "engine/string_primitives.h"

namespace orvanta {
namespace {

std::set<std::string> DistinctUpper(const KeywordNames& table) {
  std::set<std::string> words;
  for (std::string_view w : table) words.insert(UpperCase866(Str255(w)).ToString());
  return words;
}

TEST(NameTables, KeywordTablesAsStored) {
  // Every entry is filled, and the tables hold the words in their stored order.
  for (const KeywordNames* table : {&kProgramKeywords, &kCalculatorKeywords})
    for (std::string_view w : *table) EXPECT_FALSE(w.empty());
  EXPECT_EQ(kProgramKeywords[0], "REM");
  EXPECT_EQ(kProgramKeywords[34], "WAIT");
  EXPECT_EQ(kProgramKeywords[35], "wait");
  EXPECT_EQ(kProgramKeywords[37], "FORMATs");
  EXPECT_EQ(kProgramKeywords[53], "?");
  EXPECT_EQ(kProgramKeywords[77], "input");
  EXPECT_EQ(kCalculatorKeywords[0], "rem");
  EXPECT_EQ(kCalculatorKeywords[39], "input");
  EXPECT_EQ(kCalculatorKeywords[40], "wait");
  EXPECT_EQ(kCalculatorKeywords[41], "wait");
  EXPECT_EQ(kCalculatorKeywords[43], "FORMAT");
  EXPECT_EQ(kCalculatorKeywords[77], "SHELL");
  // Repeated entries: "randomize" twice in both tables, "wait" twice in the calculator's.
  EXPECT_EQ(kProgramKeywords[50], "randomize");
  EXPECT_EQ(kProgramKeywords[67], "randomize");
  EXPECT_EQ(kCalculatorKeywords[12], "randomize");
  EXPECT_EQ(kCalculatorKeywords[29], "randomize");
}

TEST(NameTables, BothDialectsKnowTheSameWordsButFormats) {
  const std::set<std::string> program = DistinctUpper(kProgramKeywords);
  const std::set<std::string> calculator = DistinctUpper(kCalculatorKeywords);
  EXPECT_EQ(calculator.size(), 48u);
  EXPECT_EQ(program.size(), 49u);
  std::vector<std::string> onlyProgram;
  for (const std::string& w : program)
    if (!calculator.count(w)) onlyProgram.push_back(w);
  EXPECT_EQ(onlyProgram, std::vector<std::string>{"FORMATS"});
}

TEST(NameTables, FindKeywordIgnoresCaseAndGivesTheFirstPosition) {
  struct Case {
    const char* name;
    int program;
    int calculator;
  };
  const Case cases[] = {
      {"PRINT", 27, 14}, {"print", 27, 14}, {"Print", 27, 14}, {"REM", 1, 1},
      {"FORMATs", 38, 0}, {"formats", 38, 0}, {"FORMAT", 37, 43}, {"wait", 35, 41},
      {"?", 54, 16},     {"LOCATE", 31, 75}, {"randomize", 25, 13}, {"quit", 64, 26},
      {"GOTO", 0, 0},    {"", 0, 0},         {"PRINTX", 0, 0},
  };
  for (const Case& c : cases) {
    SelectProgramDialect();
    EXPECT_EQ(FindKeyword(Str255(c.name)), c.program) << c.name;
    SelectCalculatorDialect();
    EXPECT_EQ(FindKeyword(Str255(c.name)), c.calculator) << c.name;
  }
}

TEST(NameTables, FunctionTables) {
  for (const FunctionNames* table : {&kProgramFunctionNames, &kCalculatorFunctionNames})
    for (std::string_view w : *table) EXPECT_FALSE(w.empty());
  EXPECT_EQ(FunctionArity(1), 1);
  EXPECT_EQ(FunctionArity(18), 2);
  EXPECT_EQ(FunctionArity(22), 0);
  EXPECT_EQ(FunctionArity(23), 2);
  EXPECT_EQ(FunctionArity(41), 2);
  EXPECT_EQ(FunctionArity(45), 0);
  EXPECT_EQ(FunctionArity(46), 2);
  EXPECT_EQ(FunctionArity(0), 0);
  EXPECT_EQ(FunctionArity(47), 0);
  int twoArguments = 0;
  for (uint8_t a : kFunctionArity) twoArguments += a == 2;
  EXPECT_EQ(twoArguments, 6);
}

TEST(NameTables, BuiltinNamesMatchExactly) {
  struct Case {
    const char* name;
    int program;
    int calculator;
  };
  const Case cases[] = {
      {"SIN", 1, 1},    {"sin", 24, 24},  {"Sin", 0, 0},     {"LOG", 5, 5},    {"log", 28, 46},
      {"ln", 0, 28},    {"LN", 0, 0},     {"sqrt", 0, 34},   {"sqr", 34, 0},   {"floor", 0, 31},
      {"int", 31, 0},   {"-", 20, 20},    {"\xC4", 43, 43},  {"~", 21, 21},    {"_LOC", 23, 23},
      {"_loc", 46, 0},  {"cot", 0, 38},   {"ctg", 38, 0},    {"rnd", 45, 45},  {"", 0, 0},
  };
  for (const Case& c : cases) {
    SelectProgramDialect();
    EXPECT_EQ(FindBuiltinFunction(Str255(c.name)), c.program) << c.name;
    EXPECT_EQ(IsBuiltinName(Str255(c.name)), c.program != 0) << c.name;
    SelectCalculatorDialect();
    EXPECT_EQ(FindBuiltinFunction(Str255(c.name)), c.calculator) << c.name;
  }
}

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
  EXPECT_EQ(ActiveFunctionName(28), "log");
  EXPECT_EQ(ActiveConstantName(1), "PI");
  EXPECT_EQ(ActiveKeyword(1), "REM");
  SelectCalculatorDialect();
  EXPECT_EQ(ActiveDialect(), Dialect::kCalculator);
  EXPECT_EQ(ActiveFunctionName(28), "ln");
  EXPECT_EQ(ActiveConstantName(1), "pi");
  EXPECT_EQ(ActiveKeyword(1), "rem");
  EXPECT_EQ(ActiveKeyword(79), "");
  EXPECT_EQ(ActiveFunctionName(0), "");
}

}  // namespace
}  // namespace orvanta
