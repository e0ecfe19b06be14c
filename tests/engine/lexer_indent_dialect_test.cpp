// Re-indenting the block words of the extended dialect: DO ... LOOP opens and closes
// a level, ELSEIF stands where ELSE does and gets its THEN back; a variable named
// like one of them is a plain assignment.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lexer.h"
#include "engine/name_tables.h"

namespace orvanta {
namespace {

TEST(IndentDialectTest, DoLoopAndElseIf) {
  SelectProgramDialect();
  // Statements start one level in, as below the first row "DEFDBL A-Z".
  ProgramIndenter indenter(2);
  const std::vector<std::pair<std::string, std::string>> lines = {
      {"DO WHILE N<3", "  DO WHILE N<3"}, {"IF N=1", "    IF N=1 THEN"},
      {"PRINT 1", "      PRINT 1"},       {"ELSEIF N=2", "    ELSEIF N=2 THEN"},
      {"PRINT 2", "      PRINT 2"},       {"END IF", "    END IF"},
      {"LOOP UNTIL N>5", "  LOOP UNTIL N>5"}, {"DO=1", "  DO=1"},
      {"LOOP=2", "  LOOP=2"},            {"X=3", "  X=3"},
  };
  for (const auto& [line, indented] : lines) {
    EXPECT_EQ(indenter.IndentLine(Str255(line)).ToString(), indented) << line;
  }
}

}  // namespace
}  // namespace orvanta
