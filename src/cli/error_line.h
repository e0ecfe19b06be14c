#pragma once
// An error report in the one-line form editors and build tools read from the error
// stream: "FILE:LINE: ошибка N: message" (UTF-8), "FILE: ..." when no line is known,
// "orvanta: ..." for an error with no file (a calculator command).

#include <string>

#include "foundations/str255.h"
#include "interpreter/source_position.h"

namespace orvanta {

std::string ErrorLineForTools(const SourcePosition& where, int number, const Str255& message);

}  // namespace orvanta
