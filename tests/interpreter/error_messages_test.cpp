/*
 * Checks the interpreter's error messages against a table of their on-screen texts. ErrorMessage
 * returns text in the DOS code page; Shown converts it to Windows-1251, and the UTF-8 texts of the
 * table are converted to the same page, so both sides are compared byte for byte. The other tests
 * cover numbers that have no message, characters that are easy to lose in an edit, and the
 * variable limit, which must match the engine's own way of writing numbers.
 */
#include "interpreter/error_messages.h"

#include "engine/number_text.h"
#include "foundations/code_pages.h"
#include "foundations/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace orvanta {
namespace {

// The expected texts are written here in UTF-8, as they appear on screen; the
// stored messages must show them once converted from the DOS code page.

std::string Shown(const Str255& message) {
  // Both code pages are named explicitly, so the result does not depend on the system locale. The
  // std::string it returns can be compared directly with what Utf8ToWin1251 gives.
  return ConvertText(message, CodePage::kCp866, CodePage::kWindows1251).ToString();
}

// One expected message. The number is written out beside the named constant so that a constant
// whose value changes is noticed, even if its message moves along with it.
struct MessageCase {
  int number;
  int named;
  const char* screenText;
};

// Spelling, doubled spaces and leading or trailing blanks are part of the expected text, so
// tidying a row here makes the test fail unless the stored message changes too. A new error needs
// a row of its own, and its number must not be among those the next test expects to be unknown.
constexpr MessageCase kTable[] = {
    {0, ErrBadChar, "символ не входит в алфавит языка "},
    {1, ErrSyntax, " синтаксическая ошибка    "},
    {2, ErrBrackets, " несбалансированные скобки"},
    {4, ErrFileOpen, "Ошибка открытия файла "},
    {5, ErrModuleNotFound, " Модуль не найден "},
    {6, ErrDoWithoutWhile, "Do без While"},
    {8, ErrUnclosedQuotes, " Незакрытые кавычки "},
    {10, ErrArrayNameTaken, " Попытка объявить массив с уже ипользуемым именем,или"
     "\n\r"
     " зарезервированным словом , как его имя"},
    {11, ErrEraseMissingArray, " Попытка уничтожить несуществующий массив"},
    {12, ErrEraseNotArray, " Попытка уничтожить переменную ,не явлющуюся массивом"},
    {13, ErrInternal, "Internal Error"},
    {14, ErrUnknownProcedure, " Попытка вызова неизвестной процедуры"},
    {15, ErrUnexpectedMain, " Неожиданная встреча \"Main\""},
    {19, ErrEndOfLineExpected, "Ожидался конец строки"},
    {20, ErrExpression, "Ошибка в арифметическо-логическом выражении"},
    {22, ErrModuleNameQuotes, " Имя модуля должно присутствовать и быть в кавычках"},
    {25, ErrExplicit, " Стоит режим Option Explicit и есть попытка авто-создания переменной"},
    {26, ErrBadIndex, " Недопустимый индекс массива  "},
    {27, ErrBadDimension, " Недопустимая размерность массива  "},
    {28, ErrUseRedim, " Лучше используйте для объявления массивов \"ReDim\""},
    {34, ErrOnlyDouble, " Допуcтим только тип Double"},
    {38, ErrStatementPlacement, "Операторы языка должны быть в начале строки"},
    {39, ErrOptionExplicitOnly, " Вместе с \"option\" поддерживается только \"explicit\""},
    {40, ErrInterrupted, "Вычисления прерваны пользователем"},
    {50, ErrStructure, " Ошибка в структуре операторов "},
    {64, ErrEqualsExpected, " Ожидался \"=\""},
    {67, ErrUnderscoreName, "Имена переменных  не могут начинаться с \"_\""},
    {76, ErrFileNotFound, "Файл не найден"},
    {78, ErrQuotedArgExpected, "Ожидалось строковое выражение в кавычках после \"EXEC\" или\"Shell\" "},
    {82, ErrRootNotFound, "Корень не найден"},
    {87, ErrBadExpression, "Ошибка в арифметическо-логическом выражении"},
    {90, ErrRedimShared, " После \"Redim\" ожидалось \"Shared\""},
    {91, ErrPlotBounds, "Неправильные границы вычерчивания графика"},
    {92, ErrPlotBoundsUnclear, "Непонятные границы вычерчивания графика"},
    {93, ErrSharedInProcedure, "лучше не писать \"Shared\"  в процедурах        "},
    {95, ErrModuleVarsVisible, "Все переменные уровня модуля доступны процедурам всегда"},
    {96, ErrLocalOutsideProcedure, "Оперетор \"Local\" испульзуйте только внутри процедур и функций"},
    {102, ErrTooManyVariables, "Эта версия не поддерживает свыше  3.27670000000000E+0004 переменных"},
    {105, ErrPlotFunction, " Неправильное задание одной из функций в \"plot\""},
    {200, ErrDivisionByZero, "Деление на ноль"},
    {201, ErrLineTooLong, "Строка длиннее 255 символов"},
    {202, ErrArrayMemory, "Не хватает памяти для массивов"},
    {203, ErrOutOfMemory, "Не хватает памяти"},
    {204, ErrConstAssignment, "Попытка изменить значение константы"},
    {205, ErrOutOfData, "Не хватает данных для READ"},
    {206, ErrZeroStep, "Шаг цикла FOR равен нулю"},
    {207, ErrEndInOneLineIf, "Конец внешнего блока в однострочном IF"},
    {208, ErrWrongBlockEnd, "Блок закрыт не тем словом"},
    {209, ErrBlockNotOpen, "Конец блока без его начала"},
    {210, ErrNoInputData, "Нет данных для INPUT"},
    {220, ErrTypeMismatch, "Несоответствие типов"},
    {221, ErrBadFunctionArgument, "Недопустимый аргумент функции"},
    {222, ErrTextTooLong, "Текст длиннее 32767 символов"},
    {230, ErrJumpTargetUnknown, "Нет строки с таким номером или меткой"},
    {231, ErrDuplicateLabel, "Номер строки или метка повторяется"},
    {232, ErrJumpIntoBlock, "Переход внутрь блока"},
    {233, ErrJumpOutOfProcedure, "Переход за пределы процедуры"},
    {234, ErrReturnWithoutGosub, "RETURN без GOSUB"},
    {235, ErrOverflow, "Переполнение"},
    {236, ErrOptionBaseAfterDim, "OPTION BASE после DIM"},
    {237, ErrCaseWithoutSelect, "CASE без SELECT CASE"},
};

TEST(ErrorMessage, EveryMessageShowsTheTableTextInWindows1251) {
  for (const auto& c : kTable) {
    // Compares the constant with the literal number, while the next check looks the message up by
    // that literal.
    EXPECT_EQ(c.named, c.number);
    EXPECT_EQ(Shown(ErrorMessage(c.number)), Utf8ToWin1251(c.screenText))
        << "error " << c.number;
  }
}

TEST(ErrorMessage, NumbersWithoutAMessageAreUnknownErrors) {
  const std::string unknown = Utf8ToWin1251(" Неизвестная ошибка");
  // Takes a negative number, gaps between used numbers such as 3, 103 and 211, and values far
  // above the table. The lookup must therefore answer for an int outside its range instead of
  // indexing with it.
  for (int number : {-1, 3, 7, 9, 16, 21, 86, 88, 103, 104, 106, 199, 211, 255, 1000, 1 << 30}) {
    EXPECT_EQ(Shown(ErrorMessage(number)), unknown) << "error " << number;
  }
}

TEST(ErrorMessage, SpecialCharactersSurviveExactly) {
  // Error 34 spells its first word with a Latin c.
  EXPECT_EQ(ErrorMessage(ErrOnlyDouble)[6], 'c');
  // Error 10 breaks its line with a line feed followed by a carriage return.
  const Str255 two_lines = ErrorMessage(ErrArrayNameTaken);
  // Positions in a Str255 count from 1 and Pos gives 0 when nothing is found, so a result above 0
  // means the line feed is there.
  const int lf = Pos('\n', two_lines);
  // Stops the test if there is no line feed, because lf + 1 would then point at the first
  // character and the next checks would mean nothing.
  ASSERT_GT(lf, 0);
  EXPECT_EQ(two_lines[lf + 1], '\r');
  // The search resumes just after the first line feed, so 0 shows that the message has one break
  // only.
  EXPECT_EQ(Pos('\n', two_lines, lf + 1), 0);
  // Errors 20 and 87 share one message.
  EXPECT_EQ(ErrorMessage(ErrExpression), ErrorMessage(ErrBadExpression));
}

TEST(ErrorMessage, VariableLimitIsWrittenInTheEngineNumberForm) {
  // The table text above spells the limit out; here it must also be exactly
  // what the engine writes for 32767.
  const Str255 message = ErrorMessage(ErrTooManyVariables);
  // The engine form of 32767 is " 3.27670000000000E+0004", with a leading blank where a minus sign
  // would stand. That blank is why the table text has two spaces before the 3.
  const Str255 limit = NumberToText(32767);
  // The width has to hold before going on, since the Copy below cuts out exactly that many
  // characters.
  ASSERT_EQ(limit.Length(), kEngineFormWidth);
  // The words before the limit, with their closing space, fill 33 characters, so the number begins
  // at position 34.
  EXPECT_EQ(Pos(limit, message), 34);
  EXPECT_EQ(Copy(message, 34, kEngineFormWidth).View(), " 3.27670000000000E+0004");
}

}  // namespace
}  // namespace orvanta
