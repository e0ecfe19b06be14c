// The completion lists of a calculator command: built-in names by prefix, the user's
// names after commands made them, the help file's descriptions, the word before the
// caret.

#include "interpreter/name_completion.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/text_functions.h"
#include "interpreter_fixture.h"

namespace orvanta {
namespace {

std::vector<std::string> Names(const std::vector<CompletionCandidate>& candidates) {
  std::vector<std::string> names;
  for (const CompletionCandidate& c : candidates) names.push_back(c.name);
  return names;
}

const CompletionCandidate* Find(const std::vector<CompletionCandidate>& candidates, std::string_view name) {
  for (const CompletionCandidate& c : candidates)
    if (c.name == name) return &c;
  return nullptr;
}

std::string HelpFileText() {
  std::ifstream file(std::string(ORVANTA_SOURCE_DIR) + "/help/Kestrim.txt", std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class NameCompletionTest : public InterpreterTest {
 protected:
  void SetUp() override { StartCalculator(); }
  std::vector<CompletionCandidate> Complete(std::string_view prefix) {
    return CompletionCandidates(interpreter, prefix, help);
  }
  HelpDescriptions help;
};

TEST_F(NameCompletionTest, BuiltinNamesByPrefix) {
  struct Case {
    const char* prefix;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      // Functions as the calculator writes them, keywords and constants in lower case.
      {"si", {"sign", "simplify", "sin", "sinh"}},
      {"sq", {"sqrt"}},
      {"lo", {"load", "local", "locate", "log", "log10", "log2"}},
      {"p", {"pi", "plot", "print"}},
      // A capital: the program's function names, keywords and constants in capitals.
      {"SI", {"SIMPLIFY", "SIN"}},
      {"P", {"PI", "PLOT", "PRINT"}},
      {"tr", {"true", "trunc"}},
      // The functions of texts, in the case of the prefix.
      {"le", {"left$", "len"}},
      {"MI", {"MID$", "MIN"}},
      {"uc", {"ucase$"}},
      {"zz", {}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Names(Complete(c.prefix)), c.names) << c.prefix;
}

TEST_F(NameCompletionTest, UserNamesAfterCommandsMadeThem) {
  Command("speed = 2.5");
  Command("sq2(t) = t*t");
  Command("dim sa(3)");
  Command("sub say(x): print x: end sub");
  ASSERT_FALSE(interpreter.HasError()) << Output();
  const std::vector<CompletionCandidate> found = Complete("s");
  for (const char* name : {"speed", "sq2", "sa", "say", "sqrt", "sin", "sub"})
    EXPECT_NE(Find(found, name), nullptr) << name;

  const CompletionCandidate* speed = Find(found, "speed");
  ASSERT_NE(speed, nullptr);
  EXPECT_EQ(speed->kind, CompletionKind::kVariable);
  EXPECT_EQ(speed->description, "переменная, значение 2.5");
  EXPECT_EQ(speed->insertion, "speed");
  const CompletionCandidate* sq2 = Find(found, "sq2");
  ASSERT_NE(sq2, nullptr);
  EXPECT_EQ(sq2->kind, CompletionKind::kUserFunction);
  EXPECT_EQ(sq2->insertion, "sq2(");
  const CompletionCandidate* sa = Find(found, "sa");
  ASSERT_NE(sa, nullptr);
  EXPECT_EQ(sa->kind, CompletionKind::kArray);
  EXPECT_EQ(sa->insertion, "sa(");
  const CompletionCandidate* say = Find(found, "say");
  ASSERT_NE(say, nullptr);
  EXPECT_EQ(say->kind, CompletionKind::kSub);
  EXPECT_EQ(say->description, "процедура SUB");
  // A text variable shows its text.
  Command("slogan$ = \"Вперёд\"");
  const std::vector<CompletionCandidate> sl = Complete("sl");
  ASSERT_NE(Find(sl, "slogan$"), nullptr);
  EXPECT_EQ(Find(sl, "slogan$")->description, "переменная, значение \"Вперёд\"");
  // User names match ignoring letter case.
  EXPECT_NE(Find(Complete("SP"), "speed"), nullptr);
  // Nothing of the system: no frame markers, nothing beginning with "_".
  for (const CompletionCandidate& c : Complete("_")) ADD_FAILURE() << c.name;
}

TEST_F(NameCompletionTest, DescriptionsFromTheHelpFile) {
  help = HelpDescriptions::FromHelpText(HelpFileText());
  ASSERT_FALSE(help.Empty());
  struct Case {
    const char* name;
    const char* description;
  };
  const Case cases[] = {
      {"sin", "sin(x) — синус (x в радианах)"},
      {"SIN", "SIN(x) — синус (x в радианах)"},
      {"ln", "ln(x) — натуральный логарифм"},
      // The calculator's log takes a base; the program's LOG is the natural one.
      {"log", "log(x, b) — логарифм x по основанию b: log(8,2) = 3"},
      {"LOG", "LOG(x) — натуральный логарифм"},
      {"rnd", "rnd — случайное число от 0 до 1 (без скобок)"},
  };
  for (const Case& c : cases) EXPECT_EQ(help.Of(c.name), c.description) << c.name;
  // Keywords from the lines that describe them, in any letter case, on one line.
  for (const char* keyword : {"print", "PRINT", "while", "dim", "diff", "open", "quit"}) {
    const std::string description = help.Of(keyword);
    EXPECT_FALSE(description.empty()) << keyword;
    EXPECT_EQ(description.find('\n'), std::string::npos) << keyword;
    EXPECT_LE(description.size(), 200u) << keyword;
  }
  EXPECT_EQ(help.Of("quit"), "QUIT — выйти из программы (после подтверждения)");
  // The functions of texts from their table, in any letter case.
  EXPECT_EQ(help.Of("LEFT$"), "LEFT$(a$, n) — первые n символов текста");
  EXPECT_EQ(help.Of("len"), "LEN(a$) — длина текста в символах");
  for (const TextFunctionInfo& function : TextFunctions())
    EXPECT_EQ(help.Of(function.name).rfind(std::string(function.name) + "(", 0), 0u) << function.name;
  EXPECT_EQ(help.Of("nosuchname"), "");

  const std::vector<CompletionCandidate> found = Complete("sqr");
  const CompletionCandidate* sqrt = Find(found, "sqrt");
  ASSERT_NE(sqrt, nullptr);
  EXPECT_EQ(sqrt->description, "sqrt(x) — квадратный корень");
  EXPECT_EQ(sqrt->insertion, "sqrt(");
  // rnd takes no arguments: no bracket is opened for it.
  const std::vector<CompletionCandidate> rn = Complete("rn");
  ASSERT_NE(Find(rn, "rnd"), nullptr);
  EXPECT_EQ(Find(rn, "rnd")->insertion, "rnd");
  const std::vector<CompletionCandidate> uc = Complete("UC");
  const CompletionCandidate* ucase = Find(uc, "UCASE$");
  ASSERT_NE(ucase, nullptr);
  EXPECT_EQ(ucase->kind, CompletionKind::kFunction);
  EXPECT_EQ(ucase->description, "UCASE$(a$) — текст заглавными буквами (и русскими)");
  EXPECT_EQ(ucase->insertion, "UCASE$(");
}

// Every name (Ctrl+Space in the window with no word): all that some letter begins.
TEST_F(NameCompletionTest, EveryNameIsWhatTheLettersBegin) {
  Command("speed=3");
  Command("f(t)=t*t");
  std::vector<std::string> everyLetter;
  for (char letter = 'a'; letter <= 'z'; ++letter)
    for (const std::string& name : Names(Complete(std::string(1, letter)))) everyLetter.push_back(name);
  std::vector<std::string> every = Names(EveryCompletionCandidate(interpreter, help));
  for (const char* name : {"print", "sin", "pi", "speed", "f"})
    EXPECT_NE(std::find(every.begin(), every.end(), name), every.end()) << name;
  std::sort(every.begin(), every.end());
  std::sort(everyLetter.begin(), everyLetter.end());
  EXPECT_EQ(every, everyLetter);
}

// Every built-in name the calculator offers is described by the help file, so that no
// entry of the list says only what kind of word it is.
TEST_F(NameCompletionTest, TheHelpFileDescribesEveryBuiltInName) {
  help = HelpDescriptions::FromHelpText(HelpFileText());
  ASSERT_FALSE(help.Empty());
  int builtIns = 0;
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    for (const CompletionCandidate& c : Complete(std::string(1, letter))) {
      if (c.kind != CompletionKind::kKeyword && c.kind != CompletionKind::kFunction) continue;
      ++builtIns;
      EXPECT_NE(help.Of(c.name), "") << c.name;
    }
  }
  EXPECT_GT(builtIns, 60);
}

TEST_F(NameCompletionTest, WithoutTheHelpEveryNameStillHasADescription) {
  for (const CompletionCandidate& c : Complete("s")) EXPECT_FALSE(c.description.empty()) << c.name;
  const std::vector<CompletionCandidate> pi = Complete("pi");
  ASSERT_NE(Find(pi, "pi"), nullptr);
  EXPECT_EQ(Find(pi, "pi")->description, "число пи, 3.14159265358979");
}

TEST(CompletionWordStartTest, TheWordBeforeTheCaret) {
  struct Case {
    const char* line;
    size_t caret;
    size_t start;
  };
  const Case cases[] = {
      {"si", 2, 0},         {"2*si", 4, 2},      {"x = sq", 6, 4},   {"sin(co", 6, 4},
      {"a.b", 3, 0},        {"2x", 2, 2},        {"x+", 2, 2},       {"", 0, 0},
      {"plot(sin", 8, 5},   {"abc def", 3, 0},   {"_x", 2, 1},       {"x2", 2, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(CompletionWordStart(c.line, c.caret), c.start) << c.line;
}

TEST(CommonPrefixTest, LongestSharedBeginning) {
  auto candidates = [](std::initializer_list<const char*> names) {
    std::vector<CompletionCandidate> list;
    for (const char* n : names) list.push_back({n, CompletionKind::kKeyword, "", n});
    return list;
  };
  EXPECT_EQ(CommonPrefix(candidates({"log", "log10", "log2"})), "log");
  EXPECT_EQ(CommonPrefix(candidates({"sin", "sinh"})), "sin");
  EXPECT_EQ(CommonPrefix(candidates({"sqrt"})), "sqrt");
  EXPECT_EQ(CommonPrefix(candidates({"ab", "cd"})), "");
  EXPECT_EQ(CommonPrefix({}), "");
}

}  // namespace
}  // namespace orvanta
