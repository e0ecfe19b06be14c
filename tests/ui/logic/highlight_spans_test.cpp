#include "ui/logic/highlight_spans.h"

#include <gtest/gtest.h>

#include <string>

namespace orvanta {
namespace {

using K = HighlightKind;

// The spans written as "kind:text" for readable failures.
std::vector<std::string> Marked(std::u16string_view line) {
  std::vector<std::string> result;
  const char* names[] = {"key", "fun", "con", "num", "str", "rem"};
  for (const HighlightSpan& s : FindHighlightSpans(line)) {
    std::string text;
    for (char16_t ch : line.substr(static_cast<size_t>(s.start), static_cast<size_t>(s.length)))
      text += ch < 128 ? static_cast<char>(ch) : '#';
    result.push_back(std::string(names[static_cast<int>(s.kind)]) + ":" + text);
  }
  return result;
}

TEST(HighlightSpans, LinesOfAProgram) {
  struct Case {
    std::u16string line;
    std::vector<std::string> spans;
  };
  const Case cases[] = {
      {u"PRINT SIN(x) + 2.5E-3", {"key:PRINT", "fun:SIN", "num:2.5E-3"}},
      // Keywords and constants ignore letter case; functions are names of the table.
      {u"print sin(pi)", {"key:print", "fun:sin", "con:pi"}},
      {u"y = Sin(1)", {"num:1"}},
      {u"FOR i = 1 TO 10: NEXT i", {"key:FOR", "num:1", "key:TO", "num:10", "key:NEXT"}},
      {u"IF a AND b THEN c = -1", {"key:IF", "key:AND", "key:THEN", "num:1"}},
      // Word operators count only in capitals.
      {u"x = a and b", {}},
      {u"x = 7 MOD 3", {"num:7", "key:MOD", "num:3"}},
      // Digits inside a name are not numbers; a name may hold "." too.
      {u"x1 = a.b2 + .5", {"num:.5"}},
      {u"PRINT \"a 'b' REM\" ' done", {"key:PRINT", "str:\"a 'b' REM\"", "rem:' done"}},
      {u"PRINT \"open", {"key:PRINT", "str:\"open"}},
      {u"REM all of it 1 2", {"rem:REM all of it 1 2"}},
      {u"  rem lower case", {"rem:rem lower case"}},
      {u"x = 1: REM note", {"num:1", "rem:REM note"}},
      {u"IF x THEN REM why", {"key:IF", "key:THEN", "rem:REM why"}},
      // REM in the middle of a statement is no comment.
      {u"PRINT REM", {"key:PRINT", "key:REM"}},
      {u"REMARK = 1", {"num:1"}},
      // A range: "1..5" is two numbers around "..".
      {u"plot(sin(x), x=1..5)", {"key:plot", "fun:sin", "num:1", "num:5"}},
      {u"", {}},
      {u"   ", {}},
      // Cyrillic text: in strings and comments, and names that are no table names.
      {u"PRINT \"Привет\" ' комментарий", {"key:PRINT", "str:\"######\"", "rem:' ###########"}},
      {u"xы = SQR(4)", {"fun:SQR", "num:4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line.begin(), c.line.end()));
    EXPECT_EQ(Marked(c.line), c.spans);
  }
}

// The words of the extended dialect are no reserved words: keywords only where they
// stand as such, names elsewhere.
TEST(HighlightSpans, WordsOfTheExtendedDialect) {
  struct Case {
    std::u16string line;
    std::vector<std::string> spans;
  };
  const Case cases[] = {
      {u"DO WHILE x < 3", {"key:DO", "key:WHILE", "num:3"}},
      {u"LOOP UNTIL x > 3", {"key:LOOP", "key:UNTIL", "num:3"}},
      {u"do: loop", {"key:do", "key:loop"}},
      {u"ELSEIF x THEN y = 1", {"key:ELSEIF", "key:THEN", "num:1"}},
      {u"IF x THEN EXIT DO ELSE EXIT FOR", {"key:IF", "key:THEN", "key:EXIT", "key:DO", "key:ELSE", "key:EXIT", "key:FOR"}},
      {u"CONST N = 5", {"key:CONST", "num:5"}},
      {u"DATA 1, 2: READ a, b: RESTORE", {"key:DATA", "num:1", "num:2", "key:READ", "key:RESTORE"}},
      {u"FOR i = 10 TO 1 STEP -2", {"key:FOR", "num:10", "key:TO", "num:1", "key:STEP", "num:2"}},
      {u"PRINT TAB(5); x; SPC (2); y", {"key:PRINT", "key:TAB", "num:5", "key:SPC", "num:2"}},
      // Names where they do not stand as words of a statement.
      {u"DO = 1", {"num:1"}},
      {u"x = DO + LOOP + STEP + UNTIL", {}},
      {u"STEP = 2: PRINT STEP", {"num:2", "key:PRINT"}},
      {u"TAB(3) = 1: x = SPC(2)", {"num:3", "num:1", "num:2"}},
      {u"PRINT TAB; x: READ", {"key:PRINT", "key:READ"}},
      {u"y = x: DATA 1", {"key:DATA", "num:1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line.begin(), c.line.end()));
    EXPECT_EQ(Marked(c.line), c.spans);
  }
}

// The functions of texts, in either case and in both dialects, only before "(".
TEST(HighlightSpans, FunctionsOfTexts) {
  struct Case {
    std::u16string line;
    std::vector<std::string> spans;
  };
  const Case cases[] = {
      {u"PRINT LEFT$(a$, 2) + mid$ (b$, 1)", {"key:PRINT", "fun:LEFT$", "num:2", "fun:mid$", "num:1"}},
      {u"n = LEN(s$) + INSTR(2, s$, \"x\")", {"fun:LEN", "fun:INSTR", "num:2", "str:\"x\""}},
      {u"LEN = 3: x = len + VAL", {"num:3"}},
      // The "$" belongs to the name: LEFT without it is no function.
      {u"y = LEFT(2) + STR$(x$)", {"num:2", "fun:STR$"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line.begin(), c.line.end()));
    EXPECT_EQ(Marked(c.line), c.spans);
  }
  EXPECT_EQ(FindHighlightSpans(u"x = ucase$(t$)", HighlightDialect::kCalculator).size(), 1u);
}

TEST(HighlightSpans, PositionsAreUtf16Offsets) {
  const std::u16string line = u"\"ж\" + COS(0)";
  const std::vector<HighlightSpan> spans = FindHighlightSpans(line);
  const std::vector<HighlightSpan> expected = {
      {0, 3, K::kString}, {6, 3, K::kFunction}, {10, 1, K::kNumber}};
  EXPECT_EQ(spans, expected);
}

TEST(HighlightSpans, SpansAreOrderedAndInsideTheLine) {
  const std::u16string line =
      u"SUB f(a, b): LOCAL t: t = a ^ 2 + LOG10(b) 'x\" : WEND \"q\" 1e5 ::: ELSE";
  int end = 0;
  for (const HighlightSpan& s : FindHighlightSpans(line)) {
    EXPECT_GE(s.start, end);
    EXPECT_GT(s.length, 0);
    end = s.start + s.length;
  }
  EXPECT_LE(end, static_cast<int>(line.size()));
}

}  // namespace
}  // namespace orvanta
