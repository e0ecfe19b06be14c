// Statements whose handlers are still to come: each reports an internal error, so a
// program that uses one stops with a report instead of running on wrongly. DEF and
// FUNCTION register and skip their body through the header handling that exists.

#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"

namespace orvanta {

void Interpreter::DefStatement(Str255& header) { DefineFunction(header); }

void Interpreter::CallStatement(Str255&) { RaiseError(ErrInternal); }
void Interpreter::DimStatement(Str255&) { RaiseError(ErrInternal); }
void Interpreter::RedimStatement(Str255&) { RaiseError(ErrInternal); }
void Interpreter::SharedStatement(Str255&) { RaiseError(ErrInternal); }
void Interpreter::LocalStatement(Str255&) { RaiseError(ErrInternal); }
void Interpreter::ReturnFromSub() { RaiseError(ErrInternal); }
void Interpreter::OpenStatement(Str255&) { RaiseError(ErrInternal); }
void Interpreter::LoadStatement(Str255&) { RaiseError(ErrInternal); }

}  // namespace orvanta
