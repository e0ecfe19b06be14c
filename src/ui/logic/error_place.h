#pragma once
// The status bar's note of where an error stands, beside the report in the window:
// "Ошибка 87: столбец 3, неизвестное имя z" (UTF-8), with the line for a program.

#include <string>

#include "interpreter/source_position.h"

namespace orvanta {

// Empty when neither the column nor an unknown name is known.
std::string ErrorPlaceText(const SourcePosition& where, int number);

}  // namespace orvanta
