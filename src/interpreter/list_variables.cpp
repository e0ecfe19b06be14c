// PRINT ALL: the names of all variables and arrays (frame markers included), then
// the value of every variable, module level first and each open procedure after a
// marker line. A listing can be long (every frame of a deep recursion): a stop
// request ends it at the next line, and the host gets its events every few lines so
// that the request can arrive.

#include "engine/char_classes.h"
#include "foundations/utf8.h"
#include "interpreter/interpreter.h"

namespace orvanta {

namespace {
constexpr int kLinesBetweenEventPolls = 256;
}  // namespace

void Interpreter::ListVariables() {
  Write(Utf8ToStr255("Переменные:"));
  for (int i = 1; i <= Variables.Count; ++i) Write(Variables.Names[static_cast<size_t>(i)] + " ");
  WriteLine("");
  Write(Utf8ToStr255("Массивы : "));
  for (int i = 1; i <= Arrays.Count; ++i) Write(Arrays.Names[static_cast<size_t>(i)] + " ");
  WriteLine("");
  WriteLine(Utf8ToStr255("Переменные уровня модуля:"));
  for (int i = 1; i <= Variables.Count; ++i) {
    if (i % kLinesBetweenEventPolls == 0) host_->ProcessPendingEvents();
    if (Requests.Stop) return;
    const Str255& name = Variables.Names[static_cast<size_t>(i)];
    if (name == Str255(kProcedureMarker)) {
      WriteLine(Utf8ToStr255("********Переменные следующей процедуры"));
    } else if (IsTextName(name.View())) {
      Write(" " + name + " = \"");
      WriteText(ViewOf(VariableText(i)));
      WriteLine("\"");
    } else {
      WriteLine(" " + name + " = " + FormatNumber(Variables.Values[static_cast<size_t>(i)]));
    }
  }
  WriteLine(Utf8ToStr255("Конец листа переменных"));
}

}  // namespace orvanta
