#pragma once
// The numbered errors of the language and their messages. Messages are kept in
// the DOS code page (CP866) and are converted for display by whoever shows them.

#include "foundations/str255.h"

namespace orvanta {

inline constexpr int ErrBadChar = 0;
inline constexpr int ErrSyntax = 1;
inline constexpr int ErrBrackets = 2;
inline constexpr int ErrFileOpen = 4;
inline constexpr int ErrModuleNotFound = 5;
inline constexpr int ErrDoWithoutWhile = 6;
inline constexpr int ErrUnclosedQuotes = 8;
inline constexpr int ErrArrayNameTaken = 10;
inline constexpr int ErrEraseMissingArray = 11;
inline constexpr int ErrEraseNotArray = 12;
inline constexpr int ErrInternal = 13;
inline constexpr int ErrUnknownProcedure = 14;
inline constexpr int ErrUnexpectedMain = 15;
inline constexpr int ErrEndOfLineExpected = 19;
inline constexpr int ErrExpression = 20;
inline constexpr int ErrModuleNameQuotes = 22;
inline constexpr int ErrExplicit = 25;
inline constexpr int ErrBadIndex = 26;
inline constexpr int ErrBadDimension = 27;
inline constexpr int ErrUseRedim = 28;
inline constexpr int ErrOnlyDouble = 34;
inline constexpr int ErrStatementPlacement = 38;
inline constexpr int ErrOptionExplicitOnly = 39;
inline constexpr int ErrInterrupted = 40;
inline constexpr int ErrStructure = 50;
inline constexpr int ErrEqualsExpected = 64;
inline constexpr int ErrUnderscoreName = 67;
inline constexpr int ErrFileNotFound = 76;
inline constexpr int ErrQuotedArgExpected = 78;
inline constexpr int ErrRootNotFound = 82;
inline constexpr int ErrBadExpression = 87;
inline constexpr int ErrRedimShared = 90;
inline constexpr int ErrPlotBounds = 91;
inline constexpr int ErrPlotBoundsUnclear = 92;
inline constexpr int ErrSharedInProcedure = 93;
inline constexpr int ErrModuleVarsVisible = 95;
inline constexpr int ErrLocalOutsideProcedure = 96;
inline constexpr int ErrTooManyVariables = 102;
inline constexpr int ErrPlotFunction = 105;
// MOD by a right operand that truncates to 0: the division fault ends the command.
inline constexpr int ErrDivisionByZero = 200;
// A line that cutting at 255 characters would lose more than blanks or comment text.
inline constexpr int ErrLineTooLong = 201;
// A DIM or REDIM past the memory budget of all arrays.
inline constexpr int ErrArrayMemory = 202;
// An allocation that failed inside a command.
inline constexpr int ErrOutOfMemory = 203;
// An assignment to a name declared with CONST.
inline constexpr int ErrConstAssignment = 204;
// READ after the last DATA item.
inline constexpr int ErrOutOfData = 205;
// FOR ... STEP 0.
inline constexpr int ErrZeroStep = 206;
// A NEXT, WEND, LOOP or END of a block in the branch of a one-line IF that would close a block opened before the IF.
inline constexpr int ErrEndInOneLineIf = 207;
// A block closed by the word of another kind (WEND after FOR, NEXT after WHILE, LOOP after FOR, END SUB in a loop...).
inline constexpr int ErrWrongBlockEnd = 208;
// In a program, a closing word with no block open.
inline constexpr int ErrBlockNotOpen = 209;
// INPUT in the console at the end of its input (a pipe or a file run out, Ctrl-D on a terminal).
inline constexpr int ErrNoInputData = 210;
// A text where a number belongs, or a number where a text belongs.
inline constexpr int ErrTypeMismatch = 220;
// A text function's count, position or code outside what it takes.
inline constexpr int ErrBadFunctionArgument = 221;
// A text longer than 32767 characters.
inline constexpr int ErrTextTooLong = 222;
// A GOTO, GOSUB or THEN to a line number or label the program does not have.
inline constexpr int ErrJumpTargetUnknown = 230;
// A line number or label given to a second line.
inline constexpr int ErrDuplicateLabel = 231;
// A jump into a loop, IF or SELECT block from outside it.
inline constexpr int ErrJumpIntoBlock = 232;
// A jump out of a SUB or FUNCTION body, or into one.
inline constexpr int ErrJumpOutOfProcedure = 233;
// RETURN with no GOSUB to return to.
inline constexpr int ErrReturnWithoutGosub = 234;
// A value past the range of an INTEGER or LONG variable, CINT or CLNG.
inline constexpr int ErrOverflow = 235;
// OPTION BASE after an array was dimensioned.
inline constexpr int ErrOptionBaseAfterDim = 236;
// CASE outside a SELECT CASE block.
inline constexpr int ErrCaseWithoutSelect = 237;

// The message of an error number in CP866 bytes; " Неизвестная ошибка" for a
// number that has none.
Str255 ErrorMessage(int number);

}  // namespace orvanta
