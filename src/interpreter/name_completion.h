#pragma once
// Completion of the word before the caret in a calculator command: the keywords, the
// built-in functions and constants of the calculator dialect, and the user's
// variables, arrays, functions and SUBs, each with a one-line description. The
// desktop's command window and the console's line editor both offer these lists.
// Texts here are UTF-8 (the windows and the terminal show them as they are).

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

class Interpreter;

enum class CompletionKind : uint8_t {
  kKeyword,
  kFunction,
  kConstant,
  kVariable,
  kArray,
  kUserFunction,
  kSub,
};

struct CompletionCandidate {
  std::string name;         // as it is to be written
  CompletionKind kind = CompletionKind::kKeyword;
  std::string description;  // one line
  // What replaces the word: the name, with "(" when the name takes arguments.
  std::string insertion;
};

// The descriptions the help file gives of the built-in functions (its table of the
// functions: both the calculator's and the program's name) and of the statements
// (the lines that begin with a keyword and describe it beside).
class HelpDescriptions {
 public:
  HelpDescriptions() = default;
  // From the help file's text (UTF-8).
  static HelpDescriptions FromHelpText(std::string_view helpText);
  // The description of a name, its letter case ignored; empty when the help has none.
  std::string Of(std::string_view name) const;
  bool Empty() const { return byName_.empty(); }

 private:
  std::map<std::string, std::string, std::less<>> byName_;  // upper-cased names
};

// Where the word that ends at caret begins (byte offsets into line, UTF-8). A word is
// a run of letters, digits, "." and "_" that begins with a letter; when the text
// before the caret ends in no such word, the answer is caret itself.
size_t CompletionWordStart(std::string_view line, size_t caret);

// Every name beginning with prefix: built-in names (keywords and constants ignoring
// letter case, written in the case of the prefix's first letter; functions as the
// tables write them), then the user's names ignoring letter case. Sorted by name,
// each name once. An empty prefix answers nothing.
std::vector<CompletionCandidate> CompletionCandidates(const Interpreter& interpreter,
                                                      std::string_view prefix,
                                                      const HelpDescriptions& help);

// Every name, sorted: those that some letter begins (the functions in the
// calculator's lower case only), for a list asked for with no word typed.
std::vector<CompletionCandidate> EveryCompletionCandidate(const Interpreter& interpreter,
                                                          const HelpDescriptions& help);

// The longest text every candidate's name begins with.
std::string CommonPrefix(const std::vector<CompletionCandidate>& candidates);

}  // namespace orvanta
