// PRINT ALL: the names of all variables and arrays (frame markers included), then
// the value of every variable, module level first and each open procedure after a
// marker line.

#include "foundations/utf8.h"
#include "interpreter/interpreter.h"

namespace orvanta {

void Interpreter::ListVariables() {
  Write(Utf8ToStr255("Переменные:"));
  for (int i = 1; i <= VariableCount; ++i) Write(VariableNames[static_cast<size_t>(i)] + " ");
  WriteLine("");
  Write(Utf8ToStr255("Массивы : "));
  for (int i = 1; i <= ArrayCount; ++i) Write(ArrayNames[static_cast<size_t>(i)] + " ");
  WriteLine("");
  WriteLine(Utf8ToStr255("Переменные уровня модуля:"));
  for (int i = 1; i <= VariableCount; ++i) {
    const Str255& name = VariableNames[static_cast<size_t>(i)];
    if (name == Str255(kProcedureMarker)) {
      WriteLine(Utf8ToStr255("********Переменные следующей процедуры"));
    } else {
      WriteLine(" " + name + " = " + FormatNumber(VariableValues[static_cast<size_t>(i)]));
    }
  }
  WriteLine(Utf8ToStr255("Конец листа переменных"));
}

}  // namespace orvanta
