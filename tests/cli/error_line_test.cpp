#include "cli/error_line.h"

#include <gtest/gtest.h>

#include <string>

#include "foundations/utf8.h"
#include "param_text.h"

namespace orvanta {
namespace {

struct ErrorLineCase {
  const char* file;     // UTF-8
  int line;
  int number;
  const char* message;  // UTF-8, as the report shows it
  const char* expected;
  int column = 0;
  const char* unknownName = "";
};

void PrintTo(const ErrorLineCase& c, std::ostream* os) {
  *os << orvanta::testing::Quoted(c.file) << " line " << c.line << " error " << c.number;
}

class ErrorLineTest : public ::testing::TestWithParam<ErrorLineCase> {};

TEST_P(ErrorLineTest, IsOneLineToolsRead) {
  const ErrorLineCase& c = GetParam();
  SourcePosition where;
  where.file = Utf8ToStr255(c.file);
  where.line = c.line;
  where.column = c.column;
  where.unknownName = Utf8ToStr255(c.unknownName);
  EXPECT_EQ(ErrorLineForTools(where, c.number, Utf8ToStr255(c.message)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, ErrorLineTest,
    ::testing::Values(
        ErrorLineCase{"prog.bas", 12, 87, "Ошибка в арифметическо-логическом выражении",
                      "prog.bas:12: ошибка 87: Ошибка в арифметическо-логическом выражении"},
        // Blanks around the message go; blanks inside it stay.
        ErrorLineCase{"dir/m.inc", 3, 1, " синтаксическая ошибка    ",
                      "dir/m.inc:3: ошибка 1: синтаксическая ошибка"},
        ErrorLineCase{"x.bas", 1, 67, "Имена переменных  не могут начинаться с \"_\"",
                      "x.bas:1: ошибка 67: Имена переменных  не могут начинаться с \"_\""},
        // A message of two lines becomes one.
        ErrorLineCase{"x.bas", 2, 10, " Попытка ,или\n\r зарезервированным словом",
                      "x.bas:2: ошибка 10: Попытка ,или зарезервированным словом"},
        // A file name in Cyrillic leaves as UTF-8; without a line, the file alone.
        ErrorLineCase{"программа.bas", 0, 4, "Ошибка открытия файла ",
                      "программа.bas: ошибка 4: Ошибка открытия файла"},
        // No file: a calculator command.
        ErrorLineCase{"", 0, 40, "Вычисления прерваны пользователем",
                      "orvanta: ошибка 40: Вычисления прерваны пользователем"},
        // Where the line goes wrong, when it is known, and the name nothing defines.
        ErrorLineCase{"", 1, 87, "Ошибка в арифметическо-логическом выражении",
                      "orvanta:1:3: ошибка 87: Ошибка в арифметическо-логическом выражении", 3},
        ErrorLineCase{"", 1, 87, "Ошибка в арифметическо-логическом выражении",
                      "orvanta:1:1: ошибка 87: Ошибка в арифметическо-логическом выражении: неизвестное имя z",
                      1, "z"},
        ErrorLineCase{"p.bas", 7, 87, "Ошибка в арифметическо-логическом выражении",
                      "p.bas:7:9: ошибка 87: Ошибка в арифметическо-логическом выражении", 9},
        // A name without a column (a line the report could not match).
        ErrorLineCase{"p.bas", 7, 87, "Ошибка в арифметическо-логическом выражении",
                      "p.bas:7: ошибка 87: Ошибка в арифметическо-логическом выражении: неизвестное имя Q",
                      0, "Q"}));

}  // namespace
}  // namespace orvanta
