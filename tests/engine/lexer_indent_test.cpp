/*
 * Runs program lines through ProgramIndenter and compares the indented text. The indenter carries
 * the block depth from one line to the next, so lines must be passed in program order and each
 * program needs a fresh indenter, which Indent creates. The last test does the same through
 * IndentProgram, which rewrites a StringCollection in place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lexer.h"
#include "engine/name_tables.h"
#include "foundations/string_collection.h"
#include "param_text.h"

namespace orvanta {
namespace {

std::vector<std::string> Indent(const std::vector<std::string>& lines, int unit) {
  // The dialect is chosen before any line is read, because the name tables decide which words are
  // keywords.
  SelectProgramDialect();
  ProgramIndenter indenter(unit);
  std::vector<std::string> result;
  for (const std::string& line : lines) result.push_back(indenter.IndentLine(Str255(line)).ToString());
  return result;
}

struct IndentCase {
  const char* name;
  int unit;
  std::vector<std::string> lines;
  std::vector<std::string> expected;
};

// GoogleTest finds this overload through the namespace of IndentCase and prints the short name
// instead of the whole program.
void PrintTo(const IndentCase& c, std::ostream* os) { *os << c.name; }

class IndentProgramTest : public ::testing::TestWithParam<IndentCase> {};

TEST_P(IndentProgramTest, Indents) {
  EXPECT_EQ(Indent(GetParam().lines, GetParam().unit), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, IndentProgramTest,
    ::testing::Values(
        IndentCase{"ForLoop", 2,
                   {"FOR I=1 TO 3", "PRINT I", "NEXT I"},
                   {"  FOR I=1 TO 3", "    PRINT I", "  NEXT I"}},
        IndentCase{"StoredProgram", 2,
                   {"DEFDBL A-Z", " IF  A>1 ", "B=1", "ELSE", "B = 2", "END IF", "END"},
                   {"DEFDBL A-Z", "  IF A>1 THEN", "    B=1", "  ELSE", "    B=2", "  END IF", "END"}},
        IndentCase{"NextClosesTwoLoops", 2,
                   {"FOR I=1 TO 2", "FOR J=1 TO 2", "PRINT I*J", "NEXT J, I", "PRINT 0"},
                   {"  FOR I=1 TO 2", "    FOR J=1 TO 2", "      PRINT I*J", "  NEXT J,I",
                    "  PRINT 0"}},
        IndentCase{"ProceduresAndDeclarations", 4,
                   {"SUB S(X)", "SHARED A", "LOCAL B", "WHILE X>0", "DIM C(3)", "X=X-1", "WEND",
                    "END SUB"},
                   {"    SUB S(X)", "    SHARED A", "    LOCAL B", "        WHILE X>0",
                    "        DIM C(3)", "            X=X-1", "        WEND", "    END SUB"}},
        IndentCase{"CommentsKeepTheirSpacing", 2,
                   {"REM  a  b", "FOR I=1 TO 2", "REM  c  d", "NEXT I", "x  =  1"},
                   {"REM  a  b", "  FOR I=1 TO 2", "  REM  c  d", "  NEXT I", "  x=1"}},
        IndentCase{"UnitZero", 0,
                   {"FOR I=1 TO 2", "IF I", "PRINT I", "END IF", "NEXT I"},
                   {"FOR I=1 TO 2", "IF I THEN", "PRINT I", "END IF", "NEXT I"}},
        // More closers than open blocks: the indent stays empty and no text is lost.
        IndentCase{"UnbalancedClosers", 3,
                   {"END", "WEND", "NEXT I,J,K", "x=1", "FOR I=1 TO 2", "y=2"},
                   {"END", "WEND", "NEXT I,J,K", "x=1", "FOR I=1 TO 2", "   y=2"}},
        // Only a keyword as first token counts; the word operators are no keywords.
        IndentCase{"FirstTokenOnly", 2,
                   {"x=1:IF x", "PRINT \"FOR\"", "IFX=1"},
                   {"  x=1 IF x", "  PRINT \"FOR\"", "  IFX=1"}},
        IndentCase{"UnitAboveEightIsEight", 12,
                   {"WHILE 1", "x=1", "WEND"},
                   {"        WHILE 1", "                x=1", "        WEND"}}),
    [](const ::testing::TestParamInfo<IndentCase>& info) { return std::string(info.param.name); });

// Two loops and the base level ask for 24 blanks, but a line holds 255 characters, so a statement
// of 252 leaves room for 3. The indent gives way, not the text.
TEST(IndentProgram, LongStatementIsNeverCut) {
  const std::string body = "x=" + std::string(250, '1');  // 252 characters
  const std::vector<std::string> result = Indent({"FOR I=1 TO 2", "FOR J=1 TO 2", body}, 8);
  EXPECT_EQ(result[2], "   " + body);
}

// Depth is counted beyond what fits on a line. x=1 would need 41 * 8 = 328 blanks and gets 255 - 3
// = 252; the first WEND gets 255 - 8 = 247. If the depth itself were capped at 255, 32 of the 40
// WENDs would use it up and the last would not stand at 8.
TEST(IndentProgram, DeepNestingStaysWithinTheLineAndComesBack) {
  std::vector<std::string> lines;
  for (int i = 0; i < 40; ++i) lines.push_back("WHILE 1");
  lines.push_back("x=1");
  for (int i = 0; i < 40; ++i) lines.push_back("WEND");
  lines.push_back("y=2");
  const std::vector<std::string> result = Indent(lines, 8);
  EXPECT_EQ(result[40], std::string(252, ' ') + "x=1");
  EXPECT_EQ(result[41], std::string(247, ' ') + "WEND");
  EXPECT_EQ(result[80], "        WEND");
  EXPECT_EQ(result[81], "        y=2");
}

TEST(IndentProgram, IndentsEveryRowOfTheStore) {
  SelectProgramDialect();
  const std::vector<std::string> rows = {"DEFDBL A-Z", "FOR I=1 TO 3", "IF I>1", "PRINT I",
                                         "END IF", "NEXT I", "END"};
  StringCollection lines;
  for (const std::string& row : rows) lines.AddString(Str255(row));
  IndentProgram(lines, 2);
  std::vector<std::string> result;
  // Rows are numbered from 1, unlike the vector the texts are copied into.
  for (int32_t r = 1; r <= lines.RowCount(); ++r) result.push_back(lines.GetString(r).ToString());
  EXPECT_EQ(result, (std::vector<std::string>{"DEFDBL A-Z", "  FOR I=1 TO 3", "    IF I>1 THEN",
                                              "      PRINT I", "    END IF", "  NEXT I", "END"}));
  // Seven owned texts for seven rows: replacing a row's text must not leave the old one counted.
  // The rows are freed explicitly, after their contents were copied.
  EXPECT_EQ(lines.OwnedTextCount(), 7);
  lines.FreeAllStrings();
}

}  // namespace
}  // namespace orvanta
