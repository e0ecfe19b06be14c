#include "engine/name_tables.h"

#include "engine/string_primitives.h"

namespace orvanta {

const FunctionNames kProgramFunctionNames = {
    "SIN", "COS", "TAN", "EXP",   "LOG", "LOG10", "FIX", "INT",  "SGN", "ATN", "SQR", "CH",
    "SH",  "TH",  "CTG", "ABS",   "LOG2", "MAX",  "MIN", "-",    "~",   "RND", "_LOC",
    "sin", "cos", "tan", "exp",   "log", "log10", "fix", "int",  "sgn", "atn", "sqr", "ch",
    "sh",  "th",  "ctg", "abs",   "log2", "max",  "min", "\xC4", "~",   "rnd", "_loc",
};

const FunctionNames kCalculatorFunctionNames = {
    "SIN",  "COS",    "TAN",  "EXP",  "LOG",   "LOG10", "FIX", "INT",  "SGN",  "ATN",
    "SQR",  "CH",     "SH",   "TH",   "CTG",   "ABS",   "LOG2", "MAX", "MIN",  "-",
    "~",    "RND",    "_LOC",
    "sin",  "cos",    "tan",  "exp",  "ln",    "log10", "trunc", "floor", "sign", "arctan",
    "sqrt", "cosh",   "sinh", "tanh", "cot",   "abs",   "log2", "max",  "min",  "\xC4",
    "~",    "rnd",    "log",
};

const std::array<uint8_t, kFunctionCount> kFunctionArity = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 0, 2,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 0, 2,
};

const ConstantNames kProgramConstantNames = {"PI", "TRUE", "FALSE", "INF", "NAN"};
const ConstantNames kCalculatorConstantNames = {"pi", "true", "false", "inf", "nan"};

const KeywordNames kProgramKeywords = {
    "REM",      "DEF",      "SUB",     "CALL",   "END",       "DIM",     "REDIM",  "SHARED",
    "LOCAL",    "ERASE",    "ALL",     "OPTION", "EXPLICIT",  "DEFDBL",  "FUNCTION",
    "DECLARE",  "STATIC",   "IF",      "ELSE",   "THEN",      "WHILE",   "WEND",   "FOR",
    "NEXT",     "RANDOMIZE", "SWAP",   "PRINT",  "USING",     "INPUT",   "CLS",    "LOCATE",
    "LOAD",     "BEEP",     "SHELL",   "WAIT",   "wait",      "format",  "FORMATs", "rem",
    "all",      "if",       "else",    "then",   "while",     "wend",    "end",    "declare",
    "defdbl",   "sub",      "call",    "randomize", "print",  "using",   "?",      "help",
    "cls",      "simplify", "diff",    "plot",   "dim",       "def",     "save",   "restart",
    "quit",     "redim",    "exec",    "shared", "randomize", "erase",   "open",   "load",
    "diary",    "for",      "next",    "swap",   "about",     "function", "input",
};

const KeywordNames kCalculatorKeywords = {
    "rem",      "all",      "if",      "else",   "then",      "while",   "wend",   "end",
    "declare",  "defdbl",   "sub",     "call",   "randomize", "print",   "using",  "?",
    "help",     "cls",      "simplify", "diff",  "plot",      "dim",     "def",    "save",
    "restart",  "quit",     "redim",   "exec",   "shared",    "randomize", "erase", "open",
    "load",     "diary",    "for",     "next",   "swap",      "about",   "function", "input",
    "wait",     "wait",     "format",  "FORMAT", "REM",       "DEF",     "SUB",    "CALL",
    "END",      "DIM",      "REDIM",   "SHARED", "LOCAL",     "ERASE",   "ALL",    "OPTION",
    "EXPLICIT", "DEFDBL",   "FUNCTION", "DECLARE", "STATIC",  "IF",      "ELSE",   "THEN",
    "WHILE",    "WEND",     "FOR",     "NEXT",   "RANDOMIZE", "SWAP",    "PRINT",  "USING",
    "INPUT",    "CLS",      "LOCATE",  "LOAD",   "BEEP",      "SHELL",
};

namespace {

// The active tables, with the keyword and constant entries kept upper-cased as
// well so that a lookup upper-cases only the name it is given.
struct ActiveTables {
  Dialect dialect = Dialect::kNone;
  const FunctionNames* functions = nullptr;
  const ConstantNames* constants = nullptr;
  const KeywordNames* keywords = nullptr;
  std::array<Str255, kConstantCount> upperConstants;
  std::array<Str255, kKeywordCount> upperKeywords;
};

ActiveTables& Active() {
  static ActiveTables tables;
  return tables;
}

void Select(Dialect dialect, const FunctionNames& functions, const ConstantNames& constants,
            const KeywordNames& keywords) {
  ActiveTables& t = Active();
  t.dialect = dialect;
  t.functions = &functions;
  t.constants = &constants;
  t.keywords = &keywords;
  for (int i = 0; i < kConstantCount; ++i) t.upperConstants[i] = UpperCase866(Str255(constants[i]));
  for (int i = 0; i < kKeywordCount; ++i) t.upperKeywords[i] = UpperCase866(Str255(keywords[i]));
}

}  // namespace

void SelectProgramDialect() {
  Select(Dialect::kProgram, kProgramFunctionNames, kProgramConstantNames, kProgramKeywords);
}

void SelectCalculatorDialect() {
  Select(Dialect::kCalculator, kCalculatorFunctionNames, kCalculatorConstantNames,
         kCalculatorKeywords);
}

Dialect ActiveDialect() { return Active().dialect; }

int FindKeyword(const Str255& name) {
  const ActiveTables& t = Active();
  if (!t.keywords || name.Empty()) return 0;
  const Str255 upper = UpperCase866(name);
  for (int i = 0; i < kKeywordCount; ++i)
    if (t.upperKeywords[i] == upper) return i + 1;
  return 0;
}

int FindConstantName(const Str255& name) {
  const ActiveTables& t = Active();
  if (!t.constants || name.Empty()) return 0;
  const Str255 upper = UpperCase866(name);
  for (int i = kConstantCount - 1; i >= 0; --i)
    if (t.upperConstants[i] == upper) return i + 1;
  return 0;
}

int FindBuiltinFunction(const Str255& name) {
  const ActiveTables& t = Active();
  if (!t.functions || name.Empty()) return 0;
  const std::string_view view = name.View();
  for (int i = 0; i < kFunctionCount; ++i)
    if ((*t.functions)[i] == view) return i + 1;
  return 0;
}

int FunctionArity(int number) {
  return number >= 1 && number <= kFunctionCount ? kFunctionArity[number - 1] : 0;
}

std::string_view ActiveFunctionName(int number) {
  const ActiveTables& t = Active();
  return t.functions && number >= 1 && number <= kFunctionCount ? (*t.functions)[number - 1]
                                                                 : std::string_view();
}

std::string_view ActiveConstantName(int number) {
  const ActiveTables& t = Active();
  return t.constants && number >= 1 && number <= kConstantCount ? (*t.constants)[number - 1]
                                                                : std::string_view();
}

std::string_view ActiveKeyword(int number) {
  const ActiveTables& t = Active();
  return t.keywords && number >= 1 && number <= kKeywordCount ? (*t.keywords)[number - 1]
                                                              : std::string_view();
}

}  // namespace orvanta
