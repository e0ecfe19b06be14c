/*
 * Turns a word into a number by its place in a fixed table, and function and constant numbers back
 * into names, for the dialect selected last. Select fills one shared set of tables, reached
 * through Active(), and builds three lookup indexes from constant arrays; the Find functions and
 * the name getters then read that set. Numbers count from 1 and 0 means not found, so the order of
 * the arrays is part of the interface. Until a dialect is selected, lookups find nothing.
 */
#include "engine/name_tables.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/string_primitives.h"

namespace orvanta {

// Kept constexpr beside the exported copy so that ProgramPosition can search it in constant
// expressions. The two halves must stay in step: entry i and entry i + 27 are one function, as
// with RND at 22 and rnd at 49.
constexpr FunctionNames kProgramFunctionNamesList = {
    "SIN", "COS", "TAN", "EXP",   "LOG", "LOG10", "FIX", "INT",  "SGN", "ATN", "SQR", "CH",
    "SH",  "TH",  "CTG", "ABS",   "LOG2", "MAX",  "MIN", "-",    "~",   "RND", "_LOC",
    "CINT", "CLNG", "TIMER", "_RND",
    "sin", "cos", "tan", "exp",   "log", "log10", "fix", "int",  "sgn", "atn", "sqr", "ch",
    "sh",  "th",  "ctg", "abs",   "log2", "max",  "min", "\xC4", "~",   "rnd", "_loc",
    "cint", "clng", "timer", "_rnd",
};

const FunctionNames kProgramFunctionNames = kProgramFunctionNamesList;

// Places match the program table even where the spelling differs, and lookup is case-sensitive. So
// "LOG" is 5 and "ln" is 32 (5 + 27), but "log" is 50 (23 + 27), the place of _loc, and takes two
// arguments.
const FunctionNames kCalculatorFunctionNames = {
    "SIN",  "COS",    "TAN",  "EXP",  "LOG",   "LOG10", "FIX", "INT",  "SGN",  "ATN",
    "SQR",  "CH",     "SH",   "TH",   "CTG",   "ABS",   "LOG2", "MAX", "MIN",  "-",
    "~",    "RND",    "_LOC",
    // CINT, CLNG, TIMER and RND(n) belong to programs only: in the calculator these
    // names stay free for variables, as they always were.
    "",     "",       "",     "",
    "sin",  "cos",    "tan",  "exp",  "ln",    "log10", "trunc", "floor", "sign", "arctan",
    "sqrt", "cosh",   "sinh", "tanh", "cot",   "abs",   "log2", "max",  "min",  "\xC4",
    "~",    "rnd",    "log",
    "",     "",       "",     "",
};

// One row per half, in the order of the name tables: a new function needs its arity at the same
// place in both rows. RND at 22 takes none, while _RND at 27 takes one.
const std::array<uint8_t, kFunctionCount> kFunctionArity = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 0, 2, 1, 1, 0, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 0, 2, 1, 1, 0, 1,
};

// Lookup ignores case in both dialects, so the different spelling shows only in what
// ActiveConstantName returns. Both lists must keep the same order for a constant's number to mean
// the same thing.
const ConstantNames kProgramConstantNames = {"PI", "TRUE", "FALSE", "INF", "NAN"};
const ConstantNames kCalculatorConstantNames = {"pi", "true", "false", "inf", "nan"};

constexpr KeywordTable kKeywordTable = {{
    {"REM"},           {"DEF"},           {"SUB"},           {"CALL"},          {"END"},
    {"DIM"},           {"REDIM"},         {"SHARED"},        {"LOCAL"},         {"ERASE"},
    {"ALL"},           {"OPTION"},        {"EXPLICIT"},      {"DEFDBL"},        {"FUNCTION"},
    {"DECLARE"},       {"STATIC"},        {"IF"},            {"ELSE"},          {"THEN"},
    {"WHILE"},         {"WEND"},          {"FOR"},           {"NEXT"},          {"RANDOMIZE"},
    {"SWAP"},          {"PRINT"},         {"USING"},         {"INPUT"},         {"CLS"},
    {"LOCATE"},        {"LOAD"},          {"BEEP"},          {"SHELL"},         {"WAIT"},
    {"FORMAT"},        {"FORMATS", true}, {"?"},             {"HELP"},          {"SIMPLIFY"},
    {"DIFF"},          {"PLOT"},          {"SAVE"},          {"RESTART"},       {"QUIT"},
    {"EXEC"},          {"OPEN"},          {"DIARY"},         {"ABOUT"},
}};

const KeywordTable kKeywords = kKeywordTable;

// Keyword numbers the table's positions.
static_assert(static_cast<int>(Keyword::kAbout) == kKeywordCount);
// These checks sample a few positions, enough to notice a word inserted in only one of the two
// lists before them. Two words swapped between the sampled places would pass, so the table and the
// enum must be edited together.
static_assert(kKeywordTable[static_cast<size_t>(Keyword::kIf) - 1].text == "IF");
static_assert(kKeywordTable[static_cast<size_t>(Keyword::kFormats) - 1].text == "FORMATS");
static_assert(kKeywordTable[static_cast<size_t>(Keyword::kQuestionMark) - 1].text == "?");
static_assert(kKeywordTable[static_cast<size_t>(Keyword::kAbout) - 1].text == "ABOUT");

namespace {

// The entries of one table grouped by length and first character, in table order,
// so that a lookup compares only names that agree in both. Keyword and constant
// entries are kept upper-cased; of the name looked up only what is compared is
// upper-cased.
class NameIndex {
 public:
  template <size_t N>
  void Build(const std::array<std::string_view, N>& names, bool upperCase) {
    buckets_.clear();
    for (size_t i = 0; i < N; ++i) {
      std::string text(names[i]);
      // An empty entry is left out but still uses up its number, because positions come from i:
      // the calculator's "sin" remains 28 after four empty places.
      if (text.empty()) continue;
      if (upperCase)
        for (char& ch : text) ch = Upper(ch);
      const size_t bucket = BucketOf(text.size(), text[0]);
      // The vector reaches only to the highest bucket in use, which is why Find checks its index
      // against the size. "IF" goes to 2 * 256 + 73 = 585.
      if (bucket >= buckets_.size()) buckets_.resize(bucket + 1);
      buckets_[bucket].push_back({std::move(text), static_cast<int>(i) + 1});
    }
    upperCase_ = upperCase;
  }

  // Position (from 1) of the first entry equal to name, or of the last one when
  // fromEnd is set; 0 when none is.
  int Find(const Str255& name, bool fromEnd) const {
    const size_t n = static_cast<size_t>(name.Length());
    if (n == 0) return 0;
    const std::string_view key = name.View();
    const size_t index = BucketOf(n, upperCase_ ? Upper(key[0]) : key[0]);
    if (index >= buckets_.size()) return 0;
    const std::vector<Entry>& bucket = buckets_[index];
    if (bucket.empty()) return 0;
    auto matches = [&](const Entry& e) {
      if (!upperCase_) return e.text == key;
      // Starts at 1 because sharing a bucket already proves equal length and an equal first
      // character; the equal length also keeps e.text[i] in bounds.
      for (size_t i = 1; i < n; ++i) {
        if (e.text[i] != Upper(key[i])) return false;
      }
      return true;
    };
    // The direction matters only for duplicates. "~" stands in both halves of the function tables,
    // and the forward search gives 21, not 48.
    if (fromEnd) {
      for (auto it = bucket.rbegin(); it != bucket.rend(); ++it)
        if (matches(*it)) return it->position;
    } else {
      for (const Entry& e : bucket)
        if (matches(e)) return e.position;
    }
    return 0;
  }

 private:
  static char Upper(char ch) {
    return static_cast<char>(UpperCase866(static_cast<unsigned char>(ch)));
  }
  static size_t BucketOf(size_t length, char first) {
    // The cast keeps bytes from 0x80 up from becoming negative where char is signed. With the
    // first byte below 256, no two pairs of length and byte share a bucket.
    return length * 256 + static_cast<unsigned char>(first);
  }
  struct Entry {
    std::string text;
    int position;
  };
  std::vector<std::vector<Entry>> buckets_;
  bool upperCase_ = false;
};

// The pointers serve number-to-name lookups and the indexes name-to-number lookups; Select must
// replace them together or the two directions would disagree.
struct ActiveTables {
  Dialect dialect = Dialect::kNone;
  const FunctionNames* functions = nullptr;
  const ConstantNames* constants = nullptr;
  NameIndex functionIndex;
  NameIndex constantIndex;
  NameIndex keywordIndex;
};

}  // namespace

namespace detail {
// Held outside ActiveTables so that the inline ActiveDialect in the header can read it; whatever
// changes the active tables must set this too.
Dialect activeDialect = Dialect::kNone;
}

namespace {

ActiveTables& Active() {
  static ActiveTables tables;
  return tables;
}

// The keywords the dialect knows; the others are left empty, which no lookup finds.
std::array<std::string_view, kKeywordCount> KeywordsOf(Dialect dialect) {
  std::array<std::string_view, kKeywordCount> words;
  for (int i = 0; i < kKeywordCount; ++i) {
    const KeywordEntry& entry = kKeywords[static_cast<size_t>(i)];
    // A word left out keeps its slot, so later numbers do not move: "?" is 38 in both dialects and
    // still matches its Keyword value.
    if (dialect == Dialect::kProgram || !entry.programOnly) words[static_cast<size_t>(i)] = entry.text;
  }
  return words;
}

void Select(Dialect dialect, const FunctionNames& functions, const ConstantNames& constants) {
  ActiveTables& t = Active();
  t.dialect = dialect;
  detail::activeDialect = dialect;
  // Only the addresses are kept, so the arrays passed in must outlive the selection. The indexes
  // copy their text, which lets KeywordsOf hand over a temporary.
  t.functions = &functions;
  t.constants = &constants;
  t.functionIndex.Build(functions, false);
  t.constantIndex.Build(constants, true);
  t.keywordIndex.Build(KeywordsOf(dialect), true);
}

}  // namespace

void SelectProgramDialect() {
  Select(Dialect::kProgram, kProgramFunctionNames, kProgramConstantNames);
}

void SelectCalculatorDialect() {
  Select(Dialect::kCalculator, kCalculatorFunctionNames, kCalculatorConstantNames);
}

void SelectDialect(Dialect dialect) {
  switch (dialect) {
    case Dialect::kProgram:
      SelectProgramDialect();
      break;
    case Dialect::kCalculator:
      SelectCalculatorDialect();
      break;
    case Dialect::kNone:
      // A fresh value clears the pointers and empties the indexes, so lookups return 0 and the
      // name getters return empty views.
      Active() = ActiveTables();
      detail::activeDialect = Dialect::kNone;
      break;
  }
}


int FindKeyword(const Str255& name) { return Active().keywordIndex.Find(name, false); }

int FindConstantName(const Str255& name) { return Active().constantIndex.Find(name, true); }

int FindBuiltinFunction(const Str255& name) { return Active().functionIndex.Find(name, false); }

int FunctionArity(int number) {
  return number >= 1 && number <= kFunctionCount ? kFunctionArity[number - 1] : 0;
}

namespace {

constexpr int kHalf = kFunctionCount / 2;

// The position of name in the capital half of the program table, from 1.
constexpr int ProgramPosition(std::string_view name) {
  for (int i = 0; i < kHalf; ++i) {
    if (kProgramFunctionNamesList[static_cast<size_t>(i)] == name) return i + 1;
  }
  return 0;
}

// The same function in the capital half (1..kHalf).
constexpr int CapitalPosition(int number) { return number > kHalf ? number - kHalf : number; }

}  // namespace

bool GivesWayToNames(int number) {
  // Folding to the capital half lets one test cover both spellings: 24 and 51 are both CINT. A
  // name missing from the program table would give position 0 and make number 0 match, so these
  // spellings must follow the table.
  const int position = CapitalPosition(number);
  return position == ProgramPosition("CINT") || position == ProgramPosition("CLNG") ||
         position == ProgramPosition("TIMER");
}

int SeededRandomFunction(int number) {
  if (CapitalPosition(number) != ProgramPosition("RND")) return 0;
  // Stays in the half the caller's number came from: 22 gives 27, and 49 gives 27 + 27 = 54.
  const int seeded = ProgramPosition("_RND") + (number > kHalf ? kHalf : 0);
  // The calculator leaves these places empty, so the result there is 0 and RND has no seeded form.
  return ActiveFunctionName(seeded).empty() ? 0 : seeded;
}

std::string_view ActiveFunctionName(int number) {
  const ActiveTables& t = Active();
  // The pointer is tested first because it is null until a selection. The view refers to a string
  // literal, so it stays valid after the dialect changes.
  return t.functions && number >= 1 && number <= kFunctionCount ? (*t.functions)[number - 1]
                                                                 : std::string_view();
}

std::string_view ActiveConstantName(int number) {
  const ActiveTables& t = Active();
  return t.constants && number >= 1 && number <= kConstantCount ? (*t.constants)[number - 1]
                                                                : std::string_view();
}

}  // namespace orvanta
