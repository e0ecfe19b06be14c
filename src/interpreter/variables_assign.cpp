// Assignment to a simple variable or an array element, with the calculator's echo
// of the new value, and the reading of array elements.

#include <cmath>

#include "engine/array_store.h"
#include "engine/char_classes.h"
#include "engine/number_text.h"
#include "engine/string_primitives.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"

namespace orvanta {

// Looks the array up by name on each call. A name that is no array, a built-in or user function
// included, ends in the same index error as a subscript out of range. With asReference the name
// and subscripts are also left in Eval.PendingElement, where Assign picks them up as its store
// target.
Str255 Interpreter::ArrayElement(const Str255& name, const std::vector<int64_t>& subscripts,
                                 bool asReference) {
  const ArrayStore* store = ArrayAt(ArrayIndexOf(FindCallable(name)));
  if (!store || store->OutOfRange(subscripts) != 0) {
    RaiseError(ErrBadIndex);
    Modes.EchoAssignments = false;
    return "0";
  }
  if (asReference) {
    Eval.PendingElement.found = true;
    Eval.PendingElement.name = name;
    Eval.PendingElement.subscripts = subscripts;
  }
  return NumberToText(store->Element(store->ElementIndex(subscripts)));
}

// Returns 0 only after raising an error, so the caller just has to stop on 0. A new variable
// starts at 0.
int Interpreter::AppendAssignedVariable(const Str255& name) {
  if (Modes.OptionExplicit) {
    RaiseError(ErrExplicit);
    return 0;
  }
  if (name[1] == '_') {
    RaiseError(ErrUnderscoreName);
    return 0;
  }
  const int variable = AppendVariable(name, 0);
  if (variable == 0) RaiseError(ErrTooManyVariables);
  return variable;
}

// value is passed by reference so that the type's conversion can adjust it; callers must store it
// only when the result is true.
bool Interpreter::FitToType(const Str255& name, double& value) {
  if (!Program.Types.any) return true;
  // The qualifier is needed: a bare FitToType would name this member.
  if (!orvanta::FitToType(InfoOf(Program.Types.Of(name)), value)) {
    RaiseError(ErrOverflow);
    return false;
  }
  return true;
}

// For an element, the subscripts are evaluated before the right-hand side.
void Interpreter::Assign(const Str255& name, const Str255& rest) {
  if (IsTextName(name.View())) {
    AssignText(name, rest);
    return;
  }
  int variable = FindVariable(name);
  // An index of 0 also means an array element, so a variable is created only when no callable has
  // the name.
  if (variable == 0 && FindCallableOverNames(name) == 0) {
    variable = AppendAssignedVariable(name);
    if (variable == 0) return;
  }
  if (Pos('=', rest) == 0) {
    RaiseError(ErrEqualsExpected);
    return;
  }
  if (IsConstantVariable(variable)) {
    RaiseError(ErrConstAssignment);
    return;
  }

  // A different generation after evaluation means the assignment is dropped, with no store and no
  // echo.
  const uint32_t generation = Run.Generation;
  Str255 value;
  Str255 echoTarget = name;
  if (variable != 0) {
    Evaluate(CopyFrom(rest, Pos('=', rest) + 1), value);
    if (ErrorFlag || generation != Run.Generation) return;
    double number = TextToNumber(value);
    if (!FitToType(name, number)) return;
    // Evaluation may have changed the variable table, so the slot must still carry this name.
    if (variable <= Variables.Count && Variables.Names[static_cast<size_t>(variable)] == name) {
      Variables.Values[static_cast<size_t>(variable)] = number;
    }
  } else {
    // An equals sign within the subscripts is skipped: for "(I=1)=5" equals is 6 and subscriptText
    // is "(I=1)".
    const int equals = PosOutsideParens("=", rest);
    if (equals == 0) {
      RaiseError(ErrEqualsExpected);
      return;
    }
    const Str255 subscriptText = Copy(rest, 1, equals - 1);
    // Cleared first, so that found can only come from this evaluation.
    Eval.PendingElement = ElementTarget();
    Eval.ElementReference = true;
    Str255 located;
    Evaluate(name + subscriptText, located);
    Eval.ElementReference = false;
    if (ErrorFlag) return;
    if (!Eval.PendingElement.found) {
      RaiseError(ErrBadExpression);
      return;
    }
    // Copied out because evaluating the right-hand side may use PendingElement again.
    const ElementTarget target = Eval.PendingElement;
    Eval.PendingElement = ElementTarget();

    Evaluate(CopyFrom(rest, equals + 1), value);
    if (ErrorFlag || generation != Run.Generation) return;
    // The right-hand side may have re-dimensioned or erased the array: look it up
    // again, and store only into an element that still exists.
    ArrayStore* store = ArrayAt(ArrayIndexOf(FindCallable(target.name)));
    if (!store || store->OutOfRange(target.subscripts) != 0) {
      RaiseError(ErrBadIndex);
      Modes.EchoAssignments = false;
      return;
    }
    double number = TextToNumber(value);
    if (!FitToType(target.name, number)) return;
    store->SetElement(store->ElementIndex(target.subscripts), number);
    // The echo shows the subscripts as written, not their values.
    echoTarget += subscriptText;
  }

  EchoAssignment(echoTarget, variable != 0);
}

}  // namespace orvanta
