// Parameter passing of SUBs. Entering, every argument is worked out in the caller's
// scope before any parameter exists, so a parameter never captures the name of a
// later argument; then each scalar parameter becomes a variable of the new frame
// holding its argument's value, and each array parameter an entry sharing the
// caller's array store (arrays are passed by reference). Leaving, a scalar argument
// written as a bare variable receives its parameter's final value (copy in, copy
// out), written straight into the caller's variable so that no local of the SUB
// can take it. A parameter whose name ends in "$" takes a text the same way.

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/array_store.h"
#include "engine/char_classes.h"
#include "engine/name_tables.h"
#include "engine/number_text.h"
#include "engine/string_primitives.h"
#include "foundations/short_strings.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"
#include "interpreter/parsed_lists.h"
#include "interpreter/procedures_text.h"
#include "interpreter/scopes.h"

namespace orvanta {

namespace {

struct Argument {
  const ListItem* formal = nullptr;    // the parameter as written in the header
  bool byReference = false;            // an array parameter
  std::shared_ptr<ArrayStore> store;   // the caller's array (null when it has none)
  double value = 0;                    // a scalar argument's value
  SharedText text;                     // or a text parameter's
};

}  // namespace

bool Interpreter::DeclareParameter(const ListItem& formal, double value) {
  // A name alone that is no keyword of the dialect: what Declare does with it, and
  // the value.
  if (formal.plainName && FindKeyword(formal.withoutAs) == 0) {
    if (AppendVariable(formal.withoutAs, value) == 0) RaiseError(ErrTooManyVariables);
    return true;
  }
  const int before = Variables.Count;
  Declare(formal.withoutAs);
  if (ErrorFlag) return false;
  if (Variables.Count == before + 1) Variables.Values[static_cast<size_t>(Variables.Count)] = value;
  return false;
}

bool Interpreter::BindParameters(const ParsedList& firstList, const ParsedList& secondList,
                                 BindMode mode) {

  if (mode == BindMode::kCall) {
    const int actualCount = firstList.Count();
    const int formalCount = secondList.Count();
    std::vector<Argument> arguments;
    arguments.reserve(static_cast<size_t>(std::min(actualCount, formalCount)));
    const uint64_t stampBefore = NameTablesStamp;
    for (int k = 1; k <= actualCount && k <= formalCount; ++k) {
      const ListItem& actual = firstList.Item(k);
      Argument argument;
      argument.formal = &secondList.Item(k);
      if (argument.formal->arrayParameter) {
        if (!actual.reference) {
          RaiseError(ErrBadExpression);  // an array parameter needs an array
          return false;
        }
        argument.byReference = true;
        if (const int index = ArrayIndexOf(FindCallable(actual.leadingName))) {
          argument.store = Arrays.Stores[static_cast<size_t>(index)];
        }
      } else if (IsTextName(argument.formal->formalName.View())) {
        if (!EvaluateText(actual.trimmed, argument.text)) return false;
      } else {
        argument.value = EvaluateNumber(actual.trimmed);
        if (ErrorFlag) return false;
      }
      arguments.push_back(std::move(argument));
    }
    // A user function called by an argument may have changed any entry.
    bool clean = NameTablesStamp == stampBefore;
    for (const Argument& argument : arguments) {
      if (argument.byReference) {
        if (AppendArray(argument.formal->formalName, argument.store) == 0) {
          RaiseError(ErrTooManyVariables);
          return false;
        }
      } else {
        const int before = Variables.Count;
        if (!DeclareParameter(*argument.formal, argument.value)) clean = false;
        if (ErrorFlag) return false;
        if (argument.text && Variables.Count == before + 1) {
          Variables.Texts[static_cast<size_t>(Variables.Count)] = argument.text;
        }
      }
    }
    // Parameters without an argument are locals starting at 0, so they never reach
    // module-level variables of the same name.
    for (int k = actualCount + 1; k <= formalCount && !ErrorFlag; ++k) {
      clean = false;
      Declare(secondList.Item(k).withoutAs);
    }
    return clean && !ErrorFlag;
  }

  // Return: first = the formal parameters, second = the actual arguments.
  int variableMarker = InnermostEntry(Variables.Names, Variables.Count, kReturningMarker);
  if (variableMarker == 0) variableMarker = InnermostEntry(Variables.Names, Variables.Count, kProcedureMarker);
  int arrayMarker = InnermostEntry(Arrays.Names, Arrays.Count, kReturningArrayMarker);
  if (arrayMarker == 0) arrayMarker = InnermostEntry(Arrays.Names, Arrays.Count, kArrayFrameMarker);
  if (variableMarker == 0) return true;

  bool clean = true;
  const int count = firstList.Count();
  for (int k = 1; k <= count; ++k) {
    const ListItem& formal = firstList.Item(k);
    const ListItem& actual = secondList.Item(k);
    if (formal.arrayParameter) {
      // The caller's entry already shares the store, and REDIM replaces a store in
      // place; only a store the SUB made for an entry that had none is handed back.
      if (arrayMarker == 0 || !actual.reference) continue;
      const int inner = FrameArray(Arrays, formal.formalName, arrayMarker);
      const int outer = CallerArray(Arrays, actual.leadingName, arrayMarker);
      if (inner == 0 || outer == 0) continue;
      std::shared_ptr<ArrayStore>& callerStore = Arrays.Stores[static_cast<size_t>(outer)];
      const std::shared_ptr<ArrayStore>& parameterStore = Arrays.Stores[static_cast<size_t>(inner)];
      if (parameterStore && callerStore != parameterStore) {
        NameTablesChanged();
        callerStore = parameterStore;
        clean = false;
      }
      continue;
    }
    if (!actual.bareName) continue;  // an expression, or an array passed by name()
    const int inner = FrameVariable(Variables, formal.formalName, variableMarker);
    const int outer = CallerVariable(Variables, actual.leadingName, variableMarker);
    // A constant passed as an argument keeps its value.
    if (inner == 0 || outer == 0 || IsConstantVariable(outer)) continue;
    Variables.Values[static_cast<size_t>(outer)] = Variables.Values[static_cast<size_t>(inner)];
    Variables.Texts[static_cast<size_t>(outer)] = Variables.Texts[static_cast<size_t>(inner)];
  }
  return clean;
}

}  // namespace orvanta
