#pragma once
// An error report in the one-line form editors and build tools read from the error
// stream: "FILE:LINE: ошибка N: message" (UTF-8), "FILE:LINE:COLUMN: ..." when the
// column is known, "FILE: ..." when no line is known, "orvanta: ..." for an error with
// no file (a calculator command), "orvanta:1:COLUMN: ..." for a command whose column
// is known; ": неизвестное имя NAME" follows the message of an error about a name
// nothing defines.

#include <string>

#include "foundations/str255.h"
#include "interpreter/source_position.h"

namespace orvanta {

std::string ErrorLineForTools(const SourcePosition& where, int number, const Str255& message);

}  // namespace orvanta
