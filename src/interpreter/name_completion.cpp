#include "interpreter/name_completion.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>

#include "engine/char_classes.h"
#include "engine/name_tables.h"
#include "engine/text_functions.h"
#include "foundations/utf8.h"
#include "interpreter/interpreter.h"

namespace orvanta {

namespace {

// What the tables and the help file say nothing about.
namespace text {
constexpr std::string_view kKeyword = "ключевое слово";
constexpr std::string_view kFunction = "встроенная функция";
constexpr std::string_view kVariable = "переменная, значение ";
constexpr std::string_view kConstVariable = "константа, значение ";
constexpr std::string_view kArray = "массив";
constexpr std::string_view kUserFunction = "функция пользователя, параметров: ";
constexpr std::string_view kSub = "процедура SUB";
constexpr std::string_view kSeparator = " — ";
}  // namespace text

struct ConstantDescription {
  std::string_view name;
  std::string_view description;
};
constexpr ConstantDescription kConstantDescriptions[] = {
    {"pi", "число пи, 3.14159265358979"},
    {"true", "истина, -1"},
    {"false", "ложь, 0"},
    {"inf", "бесконечность"},
    {"nan", "неопределенность (не число)"},
};

// A description longer than this is cut at a word.
constexpr size_t kLongestDescription = 90;
// A help line describing a name begins with this many blanks.
constexpr size_t kFewestIndent = 2;
constexpr size_t kMostIndent = 4;

bool IsAsciiLetter(unsigned char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }
bool IsLowerLetter(unsigned char ch) { return ch >= 'a' && ch <= 'z'; }
bool IsAsciiDigit(unsigned char ch) { return ch >= '0' && ch <= '9'; }
// Letters of other alphabets arrive as UTF-8 bytes above 127.
bool IsWordByte(unsigned char ch) { return IsAsciiLetter(ch) || IsAsciiDigit(ch) || ch == '.' || ch == '_' || ch >= 128; }
bool IsWordStart(unsigned char ch) { return IsAsciiLetter(ch) || ch >= 128; }

std::string Upper(std::string_view text) {
  std::string result(text);
  for (char& ch : result)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return result;
}

std::string Lower(std::string_view text) {
  std::string result(text);
  for (char& ch : result)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  return result;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && Upper(text.substr(0, prefix.size())) == Upper(prefix);
}

// The function names a calculator command can write: both halves of the table, without
// the operator entries and the internal ones.
bool IsWritableFunction(std::string_view name) {
  return !name.empty() && IsAsciiLetter(static_cast<unsigned char>(name[0]));
}

bool IsCalculatorFunction(std::string_view name) {
  return IsWritableFunction(name) &&
         std::find(kCalculatorFunctionNames.begin(), kCalculatorFunctionNames.end(), name) !=
             kCalculatorFunctionNames.end();
}

bool IsProgramFunction(std::string_view name) {
  return IsWritableFunction(name) &&
         std::find(kProgramFunctionNames.begin(), kProgramFunctionNames.end(), name) !=
             kProgramFunctionNames.end();
}

bool IsKeywordName(std::string_view name) {
  const std::string upper = Upper(name);
  for (const KeywordEntry& keyword : kKeywords)
    if (!keyword.programOnly && keyword.text == upper && IsAsciiLetter(static_cast<unsigned char>(upper[0])))
      return true;
  return false;
}

// The name a help field begins with: letters and digits up to "(" or a blank, and
// the "$" of a text function.
std::string_view LeadingName(std::string_view field) {
  size_t end = 0;
  while (end < field.size() && (IsAsciiLetter(static_cast<unsigned char>(field[end])) ||
                                IsAsciiDigit(static_cast<unsigned char>(field[end]))))
    ++end;
  if (end > 0 && end < field.size() && field[end] == '$') ++end;
  return field.substr(0, end);
}

bool IsTextFunctionName(std::string_view name) { return FindTextFunction(name) != nullptr; }

struct HelpField {
  size_t column;  // where it begins in the line
  std::string_view text;
};

// The fields of a line: the pieces between runs of two or more blanks.
std::vector<HelpField> FieldsOf(std::string_view line) {
  std::vector<HelpField> fields;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    if (i >= line.size()) break;
    const size_t start = i;
    while (i < line.size() && !(line[i] == ' ' && (i + 1 >= line.size() || line[i + 1] == ' '))) ++i;
    fields.push_back({start, line.substr(start, i - start)});
  }
  return fields;
}

size_t Indent(std::string_view line) {
  size_t n = 0;
  while (n < line.size() && line[n] == ' ') ++n;
  return n;
}

// A description on one line: the first sentence, at most kLongestDescription bytes cut
// at a word.
std::string Shortened(std::string text) {
  for (size_t dot = text.find('.'); dot != std::string::npos; dot = text.find('.', dot + 1)) {
    if (dot + 1 == text.size() || text[dot + 1] == ' ') {
      // "a(0) ... a(10)" and "1..5" are no sentence ends.
      if (dot > 0 && text[dot - 1] == '.') continue;
      if (dot + 1 < text.size() && text[dot + 1] == '.') continue;
      text.resize(dot);
      break;
    }
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == ';' || text.back() == ','))
    text.pop_back();
  if (text.size() <= kLongestDescription) return text;
  size_t cut = text.rfind(' ', kLongestDescription);
  if (cut == std::string::npos) cut = kLongestDescription;
  // Never inside a UTF-8 sequence.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  text.resize(cut);
  return text + "…";
}

std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// The description beginning in field column of line index, continued by the lines
// below that are blank up to that column.
std::string DescriptionFrom(const std::vector<std::string_view>& lines, size_t index,
                            const HelpField& first) {
  std::string text(lines[index].substr(first.column));
  for (size_t next = index + 1; next < lines.size(); ++next) {
    const std::string_view line = lines[next];
    if (line.size() <= first.column || Indent(line) != first.column) break;
    text += ' ';
    text += line.substr(first.column);
  }
  return Shortened(std::move(text));
}

std::string FormatValue(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return buffer;
}

// A text variable's value in quotes, in UTF-8, its beginning only when long.
std::string QuotedText(std::string_view win1251) {
  constexpr size_t kLongestShown = 40;
  std::string shown = Win1251ToUtf8(win1251.substr(0, kLongestShown));
  return "\"" + shown + (win1251.size() > kLongestShown ? "…\"" : "\"");
}

// The keywords and constants are written in the case of the prefix's first letter.
std::string InCaseOf(std::string_view name, std::string_view prefix) {
  const bool upper = !prefix.empty() && prefix[0] >= 'A' && prefix[0] <= 'Z';
  return upper ? Upper(name) : Lower(name);
}

std::string DescriptionOr(const HelpDescriptions& help, std::string_view name, std::string_view fallback) {
  std::string described = help.Of(name);
  return described.empty() ? std::string(fallback) : described;
}

}  // namespace

HelpDescriptions HelpDescriptions::FromHelpText(std::string_view helpText) {
  HelpDescriptions result;
  const std::vector<std::string_view> lines = LinesOf(helpText);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const size_t indent = Indent(line);
    if (indent < kFewestIndent || indent > kMostIndent) continue;
    const std::vector<HelpField> fields = FieldsOf(line);
    if (fields.size() < 2) continue;
    const std::string_view name = LeadingName(fields[0].text);
    if (name.empty()) continue;
    // A row of the functions' table: the calculator's form, the program's (or "-"),
    // the meaning.
    if (fields.size() >= 3 && IsCalculatorFunction(name)) {
      const std::string_view programName = LeadingName(fields[1].text);
      const std::string meaning = DescriptionFrom(lines, i, fields[2]);
      result.byName_.try_emplace(std::string(name), std::string(fields[0].text) + std::string(text::kSeparator) + meaning);
      if (IsProgramFunction(programName))
        result.byName_.try_emplace(std::string(programName),
                                   std::string(fields[1].text) + std::string(text::kSeparator) + meaning);
      continue;
    }
    if (IsKeywordName(name) || IsTextFunctionName(name)) {
      result.byName_.try_emplace(Upper(name), std::string(fields[0].text) + std::string(text::kSeparator) +
                                                  DescriptionFrom(lines, i, fields[1]));
    }
  }
  return result;
}

std::string HelpDescriptions::Of(std::string_view name) const {
  // A function as written ("log" and "LOG" differ), then a keyword in any case.
  if (auto found = byName_.find(name); found != byName_.end()) return found->second;
  if (auto found = byName_.find(Upper(name));
      found != byName_.end() && (IsKeywordName(name) || IsTextFunctionName(name)))
    return found->second;
  return std::string();
}

size_t CompletionWordStart(std::string_view line, size_t caret) {
  caret = std::min(caret, line.size());
  size_t start = caret;
  while (start > 0 && IsWordByte(static_cast<unsigned char>(line[start - 1]))) --start;
  // The word begins with its first letter ("2x" completes nothing; "a.b" is one name).
  while (start < caret && !IsWordStart(static_cast<unsigned char>(line[start]))) {
    if (IsAsciiDigit(static_cast<unsigned char>(line[start]))) return caret;
    ++start;
  }
  return start;
}

namespace {

// The candidates of prefix; with every set, the empty prefix begins each name but the
// functions' capital forms.
std::vector<CompletionCandidate> Candidates(const Interpreter& interpreter, std::string_view prefix,
                                            const HelpDescriptions& help, bool every) {
  std::vector<CompletionCandidate> found;
  if (prefix.empty() && !every) return found;
  // Each name once; a session may hold many thousands of names.
  std::unordered_set<std::string> taken;
  auto add = [&found, &taken](std::string name, CompletionKind kind, std::string description, bool takesArguments) {
    if (!taken.insert(name).second) return;
    std::string insertion = name;
    if (takesArguments) insertion += '(';
    found.push_back({std::move(name), kind, std::move(description), std::move(insertion)});
  };

  for (const KeywordEntry& keyword : kKeywords) {
    if (keyword.programOnly || !IsAsciiLetter(static_cast<unsigned char>(keyword.text[0]))) continue;
    if (StartsWithIgnoringCase(keyword.text, prefix))
      add(InCaseOf(keyword.text, prefix), CompletionKind::kKeyword,
          DescriptionOr(help, keyword.text, text::kKeyword), false);
  }
  for (int number = 1; number <= kFunctionCount; ++number) {
    const std::string_view name = kCalculatorFunctionNames[static_cast<size_t>(number) - 1];
    if (!IsWritableFunction(name) || !StartsWith(name, prefix)) continue;
    if (prefix.empty() && !IsLowerLetter(static_cast<unsigned char>(name[0]))) continue;
    add(std::string(name), CompletionKind::kFunction, DescriptionOr(help, name, text::kFunction),
        FunctionArity(number) > 0);
  }
  // The functions of texts, in either letter case, as the keywords.
  for (const TextFunctionInfo& function : TextFunctions()) {
    if (StartsWithIgnoringCase(function.name, prefix))
      add(InCaseOf(function.name, prefix), CompletionKind::kFunction,
          DescriptionOr(help, function.name, text::kFunction), true);
  }
  for (const ConstantDescription& constant : kConstantDescriptions) {
    if (StartsWithIgnoringCase(constant.name, prefix))
      add(InCaseOf(constant.name, prefix), CompletionKind::kConstant, std::string(constant.description), false);
  }

  // The user's names; those of the frame markers and of the system begin with "_".
  auto userName = [&prefix](const Str255& name, std::string& utf8) {
    if (name.Empty() || name[1] == '_') return false;
    utf8 = Win1251ToUtf8(name.View());
    return StartsWithIgnoringCase(utf8, prefix);
  };
  std::string name;
  for (int i = 1; i <= interpreter.VariableCount(); ++i) {
    if (!userName(interpreter.VariableName(i), name)) continue;
    const bool constant = interpreter.IsConstantVariable(i);
    const std::string value = IsTextName(interpreter.VariableName(i).View())
                                  ? QuotedText(ViewOf(interpreter.VariableText(i)))
                                  : FormatValue(interpreter.VariableValue(i));
    add(name, CompletionKind::kVariable, std::string(constant ? text::kConstVariable : text::kVariable) + value,
        false);
  }
  for (int i = 1; i <= interpreter.ArrayCount(); ++i)
    if (userName(interpreter.ArrayName(i), name)) add(name, CompletionKind::kArray, std::string(text::kArray), true);
  for (int i = 1; i <= interpreter.FunctionCount(); ++i) {
    if (!userName(interpreter.FunctionName(i), name)) continue;
    const int parameters = interpreter.FunctionParameterCount(i);
    add(name, CompletionKind::kUserFunction, std::string(text::kUserFunction) + std::to_string(parameters),
        parameters > 0);
  }
  for (int i = 1; i <= interpreter.SubCount(); ++i)
    if (userName(interpreter.SubName(i), name)) add(name, CompletionKind::kSub, std::string(text::kSub), false);

  std::stable_sort(found.begin(), found.end(), [](const CompletionCandidate& a, const CompletionCandidate& b) {
    const std::string la = Lower(a.name);
    const std::string lb = Lower(b.name);
    return la != lb ? la < lb : a.name < b.name;
  });
  return found;
}

}  // namespace

std::vector<CompletionCandidate> CompletionCandidates(const Interpreter& interpreter,
                                                      std::string_view prefix,
                                                      const HelpDescriptions& help) {
  return Candidates(interpreter, prefix, help, false);
}

std::vector<CompletionCandidate> EveryCompletionCandidate(const Interpreter& interpreter,
                                                          const HelpDescriptions& help) {
  return Candidates(interpreter, std::string_view(), help, true);
}

std::string CommonPrefix(const std::vector<CompletionCandidate>& candidates) {
  if (candidates.empty()) return std::string();
  std::string common = candidates.front().name;
  for (const CompletionCandidate& candidate : candidates) {
    size_t n = 0;
    while (n < common.size() && n < candidate.name.size() && common[n] == candidate.name[n]) ++n;
    common.resize(n);
  }
  // Never inside a UTF-8 sequence.
  while (!common.empty() && (static_cast<unsigned char>(common.back()) & 0xC0) == 0xC0) common.pop_back();
  return common;
}

}  // namespace orvanta
