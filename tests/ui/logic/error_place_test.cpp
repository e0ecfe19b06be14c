// The status bar's note of where an error stands.

#include "ui/logic/error_place.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(ErrorPlaceTest, NamesTheColumnTheLineOfAFileAndTheUnknownName) {
  struct Case {
    const char* file;
    int line;
    int column;
    const char* name;
    const char* text;
  };
  const Case cases[] = {
      {"", 1, 3, "", "Ошибка 87: столбец 3"},
      {"", 1, 1, "z", "Ошибка 87: столбец 1, неизвестное имя z"},
      {"p.bas", 7, 9, "", "Ошибка 87: строка 7, столбец 9"},
      {"p.bas", 7, 0, "Q", "Ошибка 87: строка 7, неизвестное имя Q"},
      // Nothing beyond today's report: no note.
      {"p.bas", 7, 0, "", ""},
      {"", 0, 0, "", ""},
  };
  for (const Case& c : cases) {
    SourcePosition where;
    where.file = c.file;
    where.line = c.line;
    where.column = c.column;
    where.unknownName = c.name;
    EXPECT_EQ(ErrorPlaceText(where, 87), c.text) << c.text;
  }
}

}  // namespace
}  // namespace orvanta
