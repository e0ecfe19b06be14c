// CONST name = expression [, name = expression ...]: each name becomes a variable of
// the current frame, as DIM would declare it, holding the value; assigning to it
// afterwards is refused with error 204. A name ending in "$" holds a text.

#include "engine/char_classes.h"
#include "engine/lexer.h"
#include "engine/name_tables.h"
#include "engine/number_text.h"
#include "engine/string_primitives.h"
#include "foundations/short_strings.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"
#include "interpreter/procedures_text.h"
#include "interpreter/scopes.h"

namespace orvanta {

void Interpreter::ConstStatement(const Str255& arguments) {
  // A list with strings is split outside them.
  const bool texts = Pos('"', arguments) != 0;
  const std::vector<Str255> split = texts ? ListItemsOutsideStrings(arguments) : std::vector<Str255>();
  const int items = texts ? static_cast<int>(split.size()) : CountListItems(arguments);
  if (items == 0) {
    RaiseError(ErrSyntax);
    return;
  }
  for (int k = 1; k <= items && !ErrorFlag; ++k) {
    const Str255 item = texts ? split[static_cast<size_t>(k) - 1] : TrimSpaces(NthListItem(arguments, k));
    const Str255 name = LeadingName(item);
    const Str255 rest = TrimSpaces(CopyFrom(item, name.Length() + 1));
    if (name.Empty() || rest[1] != '=' || FindKeyword(name) != 0 || FindCallableOverNames(name) != 0) {
      RaiseError(ErrSyntax);
      return;
    }
    if (name[1] == '_') {
      RaiseError(ErrUnderscoreName);
      return;
    }
    // The value is worked out before the name exists, so it may use an outer one.
    SharedText text;
    Str255 value;
    if (IsTextName(name.View())) {
      if (!EvaluateText(CopyFrom(rest, 2), text)) return;
    } else {
      value = Evaluate(CopyFrom(rest, 2));
    }
    if (ErrorFlag) return;
    // Met again (in a loop, or a SUB called again), the declaration sets its value anew.
    int index = FindVariable(name);
    const int frameStart = InnermostEntry(Variables.Names, Variables.Count, kProcedureMarker);
    if (index <= frameStart || !IsConstantVariable(index)) {
      index = AppendVariable(name, 0);
      if (index == 0) {
        RaiseError(ErrTooManyVariables);
        return;
      }
      Variables.IsConstant[static_cast<size_t>(index)] = 1;
    }
    Variables.Values[static_cast<size_t>(index)] = TextToNumber(value);
    Variables.Texts[static_cast<size_t>(index)] = text;
  }
}

}  // namespace orvanta
