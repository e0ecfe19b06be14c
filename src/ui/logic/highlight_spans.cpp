#include "ui/logic/highlight_spans.h"

#include <set>
#include <string>

#include "engine/char_classes.h"
#include "engine/name_tables.h"
#include "engine/number_text.h"
#include "engine/operator_codes.h"
#include "engine/text_functions.h"

namespace orvanta {

namespace {

constexpr char16_t kQuote = u'"';
constexpr char16_t kCommentMark = u'\'';
constexpr char16_t kStatementSeparator = u':';
// No name of the tables is longer; a longer name is never looked up.
constexpr size_t kLongestName = 16;

bool IsAsciiLetter(char16_t ch) { return (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z'); }
bool IsDigit16(char16_t ch) { return ch >= u'0' && ch <= u'9'; }
char ToUpperAscii(char ch) { return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch; }

// A name goes on up to a blank or a separator, as the token reader reads it.
bool IsNameChar(char16_t ch) {
  if (ch >= 128) return true;
  const auto byte = static_cast<unsigned char>(ch);
  return !IsReaderBlank(byte) && !IsOperatorChar(byte);
}

std::string UpperAscii(std::string_view text) {
  std::string result(text);
  for (char& ch : result) ch = ToUpperAscii(ch);
  return result;
}

// The names of the program dialect, in the form they are compared in.
struct NameSets {
  std::set<std::string, std::less<>> keywords;   // upper-cased
  std::set<std::string, std::less<>> constants;  // upper-cased
  std::set<std::string, std::less<>> functions;  // as written
  std::set<std::string, std::less<>> calculatorFunctions;  // as written

  NameSets() {
    for (const KeywordEntry& k : kKeywords)
      if (IsAsciiLetter(static_cast<char16_t>(k.text[0]))) keywords.insert(std::string(k.text));
    // FOR's TO is read by the loop rewriting, not through the keyword table.
    keywords.insert("TO");
    for (std::string_view c : kProgramConstantNames) constants.insert(UpperAscii(c));
    // Only the entries a program can write: not the operator entries, nor the
    // internal ones starting with "_".
    for (std::string_view f : kProgramFunctionNames)
      if (!f.empty() && IsAsciiLetter(static_cast<char16_t>(f[0]))) functions.insert(std::string(f));
    for (std::string_view f : kCalculatorFunctionNames)
      if (!f.empty() && IsAsciiLetter(static_cast<char16_t>(f[0]))) calculatorFunctions.insert(std::string(f));
  }
};

const NameSets& Names() {
  static const NameSets sets;
  return sets;
}

// The words of the extended dialect are no reserved words (DO = 1 assigns to DO): they
// count as keywords only where they stand as such.
enum class StatementKind : uint8_t { kOther, kFor, kPrint, kDoOrLoop, kExit };

struct ContextWord {
  std::string_view text;
  StatementKind opens;  // what a statement begun with it is
};
// Words that begin a statement.
constexpr ContextWord kStatementWords[] = {
    {"DO", StatementKind::kDoOrLoop}, {"LOOP", StatementKind::kDoOrLoop},
    {"ELSEIF", StatementKind::kOther}, {"EXIT", StatementKind::kExit},
    {"CONST", StatementKind::kOther},  {"DATA", StatementKind::kOther},
    {"READ", StatementKind::kOther},   {"RESTORE", StatementKind::kOther},
};
// Words inside a statement of a kind: FOR's STEP, the PRINT items TAB( and SPC(,
// the condition word of DO and LOOP, EXIT DO.
struct InnerWord {
  std::string_view text;
  StatementKind within;
  bool beforeBracket;  // only right before "("
};
constexpr InnerWord kInnerWords[] = {
    {"STEP", StatementKind::kFor, false},      {"TAB", StatementKind::kPrint, true},
    {"SPC", StatementKind::kPrint, true},      {"UNTIL", StatementKind::kDoOrLoop, false},
    {"DO", StatementKind::kExit, false},
};

// What a name is to the highlighter.
struct NameClass {
  bool known = false;
  HighlightKind kind = HighlightKind::kKeyword;
  bool isRem = false;           // the rest of the line is a comment
  bool opensStatement = false;  // THEN and ELSE: a statement follows
  StatementKind statement = StatementKind::kOther;  // as the first word of a statement
};

NameClass ClassifyName(std::string_view name, HighlightDialect dialect) {
  NameClass result;
  if (name.size() > kLongestName) return result;
  const NameSets& names = Names();
  const auto& functions = dialect == HighlightDialect::kCalculator ? names.calculatorFunctions : names.functions;
  if (functions.count(name)) {
    result.known = true;
    result.kind = HighlightKind::kFunction;
    return result;
  }
  // Word operators (AND, MOD, ...) count only in capitals, as the reader takes them.
  if (WordOperatorCode(Str255(name)) != ' ') {
    result.known = true;
    return result;
  }
  char buffer[kLongestName];
  for (size_t i = 0; i < name.size(); ++i) buffer[i] = ToUpperAscii(name[i]);
  const std::string_view upper(buffer, name.size());
  if (names.keywords.count(upper)) {
    result.known = true;
    result.isRem = upper == "REM";
    result.opensStatement = upper == "THEN" || upper == "ELSE";
    if (upper == "FOR") result.statement = StatementKind::kFor;
    if (upper == "PRINT") result.statement = StatementKind::kPrint;
  } else if (names.constants.count(upper)) {
    result.known = true;
    result.kind = HighlightKind::kConstant;
  }
  return result;
}

// A word of the extended dialect that is no name of the tables: a keyword at the
// start of a statement (unless it is assigned to) or inside a statement of its kind.
NameClass ClassifyContextWord(std::string_view name, bool statementStart, StatementKind current,
                              char16_t nextChar) {
  NameClass result;
  // Every word of the two tables has 2 to 7 letters.
  if (name.size() < 2 || name.size() > 7) return result;
  char buffer[kLongestName];
  for (size_t i = 0; i < name.size(); ++i) buffer[i] = ToUpperAscii(name[i]);
  const std::string_view upper(buffer, name.size());
  if (statementStart && nextChar != u'=') {
    for (const ContextWord& word : kStatementWords) {
      if (upper == word.text) {
        result.known = true;
        result.statement = word.opens;
        return result;
      }
    }
  }
  if (statementStart) return result;
  for (const InnerWord& word : kInnerWords) {
    if (upper == word.text && current == word.within && (!word.beforeBracket || nextChar == u'(')) {
      result.known = true;
      return result;
    }
  }
  return result;
}

// LEN, LEFT$, MID$, ...: a function of texts, in either letter case, only where "("
// follows (elsewhere the name may be a variable's).
NameClass ClassifyTextFunction(std::string_view name, char16_t nextChar) {
  NameClass result;
  if (nextChar == u'(' && FindTextFunction(name) != nullptr) {
    result.known = true;
    result.kind = HighlightKind::kFunction;
  }
  return result;
}

// The first character after from that is not a blank, 0 at the end of the line.
char16_t NextNonBlank(std::u16string_view line, size_t from) {
  while (from < line.size() && line[from] < 128 && IsReaderBlank(static_cast<unsigned char>(line[from])))
    ++from;
  return from < line.size() ? line[from] : u'\0';
}

// Length of the number starting at from (a digit, or "." before a digit).
int NumberLength(std::u16string_view line, size_t from) {
  char buffer[64];
  size_t n = 0;
  while (n < sizeof buffer && from + n < line.size() && line[from + n] < 128) {
    buffer[n] = static_cast<char>(line[from + n]);
    ++n;
  }
  int length = NumberPrefixLength(std::string_view(buffer, n));
  // "1..5" is a range: the point that starts ".." is not the number's.
  if (length > 0 && buffer[length - 1] == '.' && static_cast<size_t>(length) < n &&
      buffer[length] == '.')
    --length;
  return length < 1 ? 1 : length;
}

}  // namespace

void FindHighlightSpans(std::u16string_view line, std::vector<HighlightSpan>& spans,
                        HighlightDialect dialect) {
  spans.clear();
  const size_t size = line.size();
  bool statementStart = true;
  StatementKind statement = StatementKind::kOther;
  size_t i = 0;
  auto add = [&spans](size_t start, size_t length, HighlightKind kind) {
    spans.push_back({static_cast<int>(start), static_cast<int>(length), kind});
  };
  while (i < size) {
    const char16_t ch = line[i];
    if (ch < 128 && IsReaderBlank(static_cast<unsigned char>(ch))) {
      ++i;
      continue;
    }
    if (ch == kCommentMark) {
      add(i, size - i, HighlightKind::kComment);
      return;
    }
    if (ch == kQuote) {
      size_t end = line.find(kQuote, i + 1);
      end = end == std::u16string_view::npos ? size : end + 1;
      add(i, end - i, HighlightKind::kString);
      i = end;
      statementStart = false;
      continue;
    }
    if (ch == kStatementSeparator) {
      statementStart = true;
      statement = StatementKind::kOther;
      ++i;
      continue;
    }
    if (IsAsciiLetter(ch) || ch == u'_') {
      size_t end = i + 1;
      bool ascii = true;
      while (end < size && IsNameChar(line[end])) {
        if (line[end] >= 128) ascii = false;
        ++end;
      }
      if (end < size && line[end] == static_cast<char16_t>(kTextNameMark)) ++end;  // LEFT$, a$
      NameClass name;
      if (ascii && end - i <= kLongestName) {
        char buffer[kLongestName];
        for (size_t k = i; k < end; ++k) buffer[k - i] = static_cast<char>(line[k]);
        const std::string_view text(buffer, end - i);
        name = ClassifyName(text, dialect);
        if (!name.known) name = ClassifyContextWord(text, statementStart, statement, NextNonBlank(line, end));
        if (!name.known) name = ClassifyTextFunction(text, NextNonBlank(line, end));
      }
      if (name.isRem && statementStart) {
        add(i, size - i, HighlightKind::kComment);
        return;
      }
      if (name.known) add(i, end - i, name.kind);
      if (statementStart) statement = name.known ? name.statement : StatementKind::kOther;
      statementStart = name.opensStatement;
      i = end;
      continue;
    }
    // A point starts a number before a digit, but not as the second point of "..".
    const bool pointNumber = ch == u'.' && i + 1 < size && IsDigit16(line[i + 1]) &&
                             (i == 0 || line[i - 1] != u'.');
    if (IsDigit16(ch) || pointNumber) {
      const size_t length = static_cast<size_t>(NumberLength(line, i));
      add(i, length, HighlightKind::kNumber);
      i += length;
      statementStart = false;
      continue;
    }
    statementStart = false;
    ++i;
  }
}

std::vector<HighlightSpan> FindHighlightSpans(std::u16string_view line, HighlightDialect dialect) {
  std::vector<HighlightSpan> spans;
  FindHighlightSpans(line, spans, dialect);
  return spans;
}

}  // namespace orvanta
