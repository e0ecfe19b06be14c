// What a name means in the current procedure: variables, callables (built-ins,
// arrays, user functions), named constants and SUBs. The variable and array lists
// hold frames opened by markers; a lookup sees the current frame and the module
// level, never the frames in between.

#include <cmath>

#include "engine/array_store.h"
#include "engine/fp_environment.h"
#include "engine/lexer.h"
#include "engine/name_tables.h"
#include "engine/string_primitives.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"

namespace orvanta {

namespace {

bool IsProcedureMarker(const Str255& name) { return name.View() == kProcedureMarker; }
bool IsArrayFrameMarker(const Str255& name) { return name.View() == kArrayFrameMarker; }

}  // namespace

int Interpreter::FindVariable(const Str255& name) {
  static const Str255 kMarker(kProcedureMarker);
  // The last few entries are read directly: most names are of a short frame, and
  // reading them costs less than finding the name's positions.
  constexpr int kReadDirectly = 8;
  int marker = 0;
  const int stop = Variables.Count > kReadDirectly ? Variables.Count - kReadDirectly : 0;
  for (int i = Variables.Count; i > stop && marker == 0; --i) {
    const Str255& entry = Variables.Names[static_cast<size_t>(i)];
    if (entry == name) return i;
    if (IsProcedureMarker(entry)) marker = i;
  }
  if (marker == 0) {
    if (stop == 0) return 0;  // the module level, all read
    // The innermost entry of the name, unless a marker stands above it: then the
    // name is of no variable of the current frame.
    const int innermost = Variables.Positions.Highest(name, Variables.Names, stop);
    marker = Variables.Positions.Highest(kMarker, Variables.Names, stop);
    if (innermost != 0 && innermost >= marker) return innermost;
    if (marker == 0) return 0;  // the module level: every variable has been seen
  }
  // A callable hides a module-level variable from inside a procedure.
  if (FindCallableOverNames(name) != 0) return 0;
  // The module level: below the outermost marker.
  const int outermost = Variables.Positions.Lowest(kMarker, Variables.Names, Variables.Count, marker + 1);
  if (outermost <= kReadDirectly + 1) {
    for (int i = 1; i < outermost; ++i) {
      if (Variables.Names[static_cast<size_t>(i)] == name) return i;
    }
    return 0;
  }
  return Variables.Positions.Lowest(name, Variables.Names, Variables.Count, outermost);
}

int Interpreter::FindCallable(const Str255& name) {
  const int builtin = FindBuiltinFunction(name);
  if (builtin != 0 && !GivesWayToNames(builtin)) return builtin;
  if (const int user = FindUserCallable(name)) return user;
  return builtin != 0 && FindVariable(name) == 0 ? builtin : 0;
}

int Interpreter::FindCallableOverNames(const Str255& name) {
  const int builtin = FindBuiltinFunction(name);
  if (builtin != 0 && !GivesWayToNames(builtin)) return builtin;
  return FindUserCallable(name);
}

int Interpreter::FindUserCallable(const Str255& name) {
  for (int i = Arrays.Count; i >= 1; --i) {
    const Str255& entry = Arrays.Names[static_cast<size_t>(i)];
    if (entry == name) return kBuiltinCallables + i;
    if (IsArrayFrameMarker(entry)) break;
  }
  for (int j = Functions.Count; j >= 1; --j) {
    if (Functions.Names[static_cast<size_t>(j)] == name) return kBuiltinCallables + Arrays.Count + j;
  }
  // A variable of the current frame (above the innermost marker, or anywhere at the
  // module level) hides the module-level arrays. Where the name and the markers
  // stand is read from the positions, not from the whole table.
  if (VariableOfCurrentFrame(name)) return 0;
  for (int i = 1; i <= Arrays.Count; ++i) {
    const Str255& entry = Arrays.Names[static_cast<size_t>(i)];
    if (IsArrayFrameMarker(entry)) break;
    if (entry == name) return kBuiltinCallables + i;
  }
  return 0;
}

bool Interpreter::VariableOfCurrentFrame(const Str255& name) const {
  static const Str255 kMarker(kProcedureMarker);
  const int innermost = Variables.Positions.Highest(name, Variables.Names, Variables.Count);
  if (innermost == 0) return false;
  return innermost > Variables.Positions.Highest(kMarker, Variables.Names, Variables.Count);
}

int Interpreter::ArgumentCount(int number) {
  if (number <= 0) return 0;
  if (number <= kBuiltinCallables) return FunctionArity(number);
  if (const int index = ArrayIndexOf(number)) {
    const ArrayStore* store = ArrayAt(index);
    return store ? store->DimensionCount() : 0;
  }
  const int function = number - kBuiltinCallables - Arrays.Count;
  return function >= 1 && function <= Functions.Count
             ? Functions.ParamCounts[static_cast<size_t>(function)]
             : 0;
}

int Interpreter::ArrayIndexOf(int number) const {
  return number > kBuiltinCallables && number <= kBuiltinCallables + Arrays.Count
             ? number - kBuiltinCallables
             : 0;
}

ArrayStore* Interpreter::ArrayAt(int index) const {
  return index >= 1 && index <= Arrays.Count ? Arrays.Stores[static_cast<size_t>(index)].get()
                                           : nullptr;
}

int Interpreter::FindConstant(const Str255& name) const { return FindConstantName(name); }

double Interpreter::ConstantValue(const Str255& name) const {
  switch (FindConstantName(name)) {
    case 1:
      return 3.141592653589793;
    case 2:
      return -1;
    case 4:
      return kPlusInfinity;
    case 5:
      return NotANumber();
    default:
      return 0;
  }
}

int Interpreter::FindSub(const Str255& name) const {
  for (int i = Subs.Count; i >= 1; --i) {
    if (Subs.Names[static_cast<size_t>(i)] == name) return i;
  }
  return 0;
}

bool Interpreter::IsNameTaken(const Str255& name) {
  if (FindKeyword(name) != 0) return true;
  if (FindVariable(name) > FindVariable(Str255(kProcedureMarker))) return true;
  if (FindSub(name) != 0) return true;
  const int number = FindCallableOverNames(name);
  if (number >= 1 && number <= kBuiltinCallables) return true;
  return number != 0 && number < FindCallable(Str255(kArrayFrameMarker));
}

void Interpreter::EraseArrays(const Str255& list) {
  Str255 token;
  TokenKind kind = TokenKind::kDelimiter;
  int position = 1;
  NextToken(list, position, token, kind);
  if (UpperCase866(token) == "ALL") {
    CutArrays(0);
    return;
  }

  int count = 0;
  position = 1;
  ToPostfix(list, count, position);
  if (ErrorFlag) return;
  const std::vector<Str255> names(Eval.PostfixList.begin() + 1, Eval.PostfixList.begin() + 1 + count);
  for (const Str255& name : names) {
    if (FindVariable(name) != 0) {
      RaiseError(ErrEraseNotArray);
      return;
    }
    const int index = ArrayIndexOf(FindCallable(name));
    if (index == 0) {
      RaiseError(ErrEraseMissingArray);
      return;
    }
    NameTablesChanged();
    for (int i = index; i < Arrays.Count; ++i) {
      Arrays.Names[static_cast<size_t>(i)] = Arrays.Names[static_cast<size_t>(i) + 1];
      Arrays.Stores[static_cast<size_t>(i)] = std::move(Arrays.Stores[static_cast<size_t>(i) + 1]);
    }
    Arrays.Stores[static_cast<size_t>(Arrays.Count)].reset();
    --Arrays.Count;
  }
}

}  // namespace orvanta
