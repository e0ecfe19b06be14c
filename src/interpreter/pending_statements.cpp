// Statements whose handlers are still to come: each reports an internal error, so a
// program that uses one stops with a report instead of running on wrongly.

#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"

namespace orvanta {

void Interpreter::PlotStatement(Str255&) { RaiseError(ErrInternal); }

}  // namespace orvanta
