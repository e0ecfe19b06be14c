// Parameter passing of SUBs. Entering, every argument is worked out in the caller's
// scope before any parameter exists, so a parameter never captures the name of a
// later argument; then each scalar parameter becomes a variable of the new frame
// holding its argument's value, and each array parameter an entry sharing the
// caller's array store (arrays are passed by reference). Leaving, a scalar argument
// written as a bare variable receives its parameter's final value (copy in, copy
// out), written straight into the caller's variable so that no local of the SUB
// can take it.

#include <memory>
#include <vector>

#include "engine/array_store.h"
#include "engine/number_text.h"
#include "engine/string_primitives.h"
#include "foundations/short_strings.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"
#include "interpreter/procedures_text.h"
#include "interpreter/scopes.h"

namespace orvanta {

namespace {

struct Argument {
  Str255 formal;                       // the parameter as written in the header
  bool byReference = false;            // an array parameter
  std::shared_ptr<ArrayStore> store;   // the caller's array (null when it has none)
  double value = 0;                    // a scalar argument's value
};

}  // namespace

void Interpreter::BindParameters(const Str255& first, const Str255& second, BindMode mode) {
  const Str255 firstList = WithoutOuterParens(first);
  const Str255 secondList = WithoutOuterParens(second);

  if (mode == BindMode::kCall) {
    const int actualCount = CountListItems(firstList);
    const int formalCount = CountListItems(secondList);
    std::vector<Argument> arguments;
    for (int k = 1; k <= actualCount && k <= formalCount; ++k) {
      const Str255 actual = TrimSpaces(NthListItem(firstList, k));
      Argument argument;
      argument.formal = WithoutAsClause(NthListItem(secondList, k));
      if (IsArrayParameter(argument.formal)) {
        if (!IsReference(actual)) {
          RaiseError(ErrBadExpression);  // an array parameter needs an array
          return;
        }
        argument.byReference = true;
        if (const int index = ArrayIndexOf(FindCallable(LeadingName(actual)))) {
          argument.store = ArrayObjects[static_cast<size_t>(index)];
        }
      } else {
        const Str255 value = Evaluate(actual);
        if (ErrorFlag) return;
        argument.value = TextToNumber(value);
      }
      arguments.push_back(std::move(argument));
    }
    for (const Argument& argument : arguments) {
      if (argument.byReference) {
        if (AppendArray(LeadingName(argument.formal), argument.store) == 0) {
          RaiseError(ErrTooManyVariables);
          return;
        }
      } else {
        const int before = VariableCount;
        Declare(argument.formal);
        if (ErrorFlag) return;
        if (VariableCount == before + 1) VariableValues[static_cast<size_t>(VariableCount)] = argument.value;
      }
    }
    // Parameters without an argument are locals starting at 0, so they never reach
    // module-level variables of the same name.
    for (int k = actualCount + 1; k <= formalCount && !ErrorFlag; ++k) {
      Declare(WithoutAsClause(NthListItem(secondList, k)));
    }
    return;
  }

  // Return: first = the formal parameters, second = the actual arguments.
  int variableMarker = InnermostEntry(VariableNames, VariableCount, kReturningMarker);
  if (variableMarker == 0) variableMarker = InnermostEntry(VariableNames, VariableCount, kProcedureMarker);
  int arrayMarker = InnermostEntry(ArrayNames, ArrayCount, kReturningArrayMarker);
  if (arrayMarker == 0) arrayMarker = InnermostEntry(ArrayNames, ArrayCount, kArrayFrameMarker);
  if (variableMarker == 0) return;

  const int count = CountListItems(firstList);
  for (int k = 1; k <= count; ++k) {
    const Str255 formal = WithoutAsClause(NthListItem(firstList, k));
    const Str255 actual = TrimSpaces(NthListItem(secondList, k));
    if (IsArrayParameter(formal)) {
      // The caller's entry already shares the store, and REDIM replaces a store in
      // place; only a store the SUB made for an entry that had none is handed back.
      if (arrayMarker == 0 || !IsReference(actual)) continue;
      const int inner = FrameArray(*this, LeadingName(formal), arrayMarker);
      const int outer = CallerArray(*this, LeadingName(actual), arrayMarker);
      if (inner == 0 || outer == 0) continue;
      std::shared_ptr<ArrayStore>& callerStore = ArrayObjects[static_cast<size_t>(outer)];
      const std::shared_ptr<ArrayStore>& parameterStore = ArrayObjects[static_cast<size_t>(inner)];
      if (parameterStore && callerStore != parameterStore) {
        NameTablesChanged();
        callerStore = parameterStore;
      }
      continue;
    }
    if (!IsBareName(actual)) continue;  // an expression, or an array passed by name()
    const int inner = FrameVariable(*this, LeadingName(formal), variableMarker);
    const int outer = CallerVariable(*this, LeadingName(actual), variableMarker);
    // A constant passed as an argument keeps its value.
    if (inner == 0 || outer == 0 || IsConstantVariable(outer)) continue;
    VariableValues[static_cast<size_t>(outer)] = VariableValues[static_cast<size_t>(inner)];
  }
}

}  // namespace orvanta
