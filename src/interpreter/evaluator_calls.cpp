// Calls of user functions from inside an expression: the array functions UBOUND,
// LBOUND and DIMENS, computed here, and DEF/FUNCTION procedures, whose body runs as
// a nested run of the program in a frame of its own.

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/array_store.h"
#include "engine/integer_conversion.h"
#include "engine/number_text.h"
#include "engine/string_primitives.h"
#include "engine/char_classes.h"
#include "foundations/deep_stack.h"
#include "interpreter/bytecode/machine.h"
#include "interpreter/call_frame.h"
#include "interpreter/error_messages.h"
#include "interpreter/function_headers.h"
#include "interpreter/interpreter.h"
#include "interpreter/procedures_text.h"

namespace orvanta {

double Interpreter::CallUserFunction(const Str255& name, int firstArgument) {
  // DIMENS, UBOUND and LBOUND have six letters: other names are not upper-cased.
  if (name.Length() == 6) {
    const Str255 upper = UpperCase866(name);
    if (upper == "DIMENS" || upper == "UBOUND" || upper == "LBOUND") {
      return BoundFunction(upper, firstArgument);
    }
  }
  return RunUserFunction(name, FindCallable(name), firstArgument, nullptr, 0);
}

double Interpreter::CallUserFunction(const Str255& name, int callable, const double* arguments,
                                     int count) {
  return RunUserFunction(name, callable, 1, arguments, count);
}

double Interpreter::BoundFunction(const Str255& upperName, int firstArgument) {
  if (firstArgument < 1 || firstArgument > kEvaluatorListSize) {
    RaiseError(ErrBadExpression);
    return 0;
  }
  const ArrayStore* store = ArrayAt(ArrayIndexOf(FindCallable(Eval.ValueStack[static_cast<size_t>(firstArgument)])));
  if (upperName == "DIMENS") return store ? store->DimensionCount() : 0;

  const int64_t d = firstArgument < kEvaluatorListSize
                        ? TruncSubscript(TextToNumber(Eval.ValueStack[static_cast<size_t>(firstArgument) + 1]))
                        : 0;
  if (!store || d < 1 || d > store->DimensionCount()) {
    RaiseError(ErrBadDimension);
    Modes.EchoAssignments = false;
    return 0;
  }
  const int dimension = static_cast<int>(d);
  return static_cast<double>(upperName == "UBOUND" ? store->UpperBound(dimension)
                                                   : store->LowerBound(dimension));
}

FunctionHeader& Interpreter::ReadFunctionHeader(int line) {
  if (!Compiled.FunctionHeaders) Compiled.FunctionHeaders = std::make_unique<FunctionHeaderCache>();
  const std::string_view text = Program.Lines.TextView(line);
  FunctionHeader* known = Compiled.FunctionHeaders->Find(line);
  if (known && known->text.View() == text && known->dialect == ActiveDialect() &&
      known->lowerCase == Modes.LowerCaseDialect && known->semicolonEnds == Eval.SemicolonEnds) {
    return *known;
  }
  FunctionHeader& header = Compiled.FunctionHeaders->Store(line);
  header.text = Str255(text);
  header.dialect = ActiveDialect();
  header.lowerCase = Modes.LowerCaseDialect;
  header.semicolonEnds = Eval.SemicolonEnds;
  header.formals = WithoutOuterParens(FormalList(text));
  header.formalCount = CountListItems(header.formals);
  // Index formalCount + 1 stands for an item past the list (NthListItem's empty one).
  header.isArray.assign(static_cast<size_t>(header.formalCount) + 2, 0);
  header.formalNames.assign(static_cast<size_t>(header.formalCount) + 2, Str255());
  for (int k = 1; k <= header.formalCount + 1; ++k) {
    const Str255 item = NthListItem(header.formals, k);
    header.isArray[static_cast<size_t>(k)] = IsArrayParameter(item) ? 1 : 0;
    header.formalNames[static_cast<size_t>(k)] = LeadingName(WithoutAsClause(item));
    if (k <= header.formalCount && IsArrayParameter(item)) header.hasArrayParameter = true;
  }
  return header;
}

void Interpreter::KeepParameterNames(FunctionHeader& header, int names) {
  header.namesValid = false;
  header.names.clear();
  header.namesChecked.fill(FunctionHeader::TablesState());
  if (ErrorFlag) return;
  for (int i = 1; i <= names; ++i) {
    const Str255& item = Eval.PostfixList[static_cast<size_t>(i)];
    if (!IsNameStart(item[1]) || FindCallableOverNames(item) != 0) {
      header.names.clear();
      return;
    }
    header.names.push_back(item);
  }
  header.namesValid = true;
}

double Interpreter::RunUserFunction(const Str255& name, int number, int firstArgument,
                                    const double* arguments, int argumentCount) {
  const int function = number - kBuiltinCallables - Arrays.Count;
  if (function < 1 || function > Functions.Count) {
    RaiseError(ErrSyntax);
    return 0;
  }
  const int startLine = Functions.StartLines[static_cast<size_t>(function)];
  const int parameterCount = Functions.ParamCounts[static_cast<size_t>(function)];
  if (startLine < 1 || startLine > LineCount()) {
    RaiseError(ErrInternal);
    return 0;
  }
  // Each level runs the program recursively on the machine stack.
  if (OpenCalls() >= kMaxCallDepth || StackLeft() < kCallStackReserve) {
    RaiseError(ErrStructure);
    return 0;
  }

  // Read before the body runs: a call inside it may read the header again.
  FunctionHeader& header = ReadFunctionHeader(startLine);
  const std::vector<SharedText> texts = std::move(Eval.TextArguments);
  Eval.TextArguments.clear();
  // A parameter takes a value of its own kind: a text for a name ending in "$".
  auto bindText = [&](const Str255& parameter, int k, int variable) {
    const bool given = k >= 1 && static_cast<size_t>(k) <= texts.size() && texts[static_cast<size_t>(k) - 1];
    const bool supplied = arguments ? k <= argumentCount : true;
    if (supplied && IsTextName(parameter.View()) != given) {
      RaiseError(ErrTypeMismatch);
      return;
    }
    if (given && variable > 0) Variables.Texts[static_cast<size_t>(variable)] = texts[static_cast<size_t>(k) - 1];
  };
  if (arguments && header.hasArrayParameter) {
    // An array parameter finds its array by the argument's text, as the text path
    // hands it (a number's text names no array).
    for (int a = 0; a < argumentCount && a < kEvaluatorListSize; ++a) {
      Eval.ValueStack[static_cast<size_t>(a) + 1] = NumberToText(arguments[a]);
    }
    firstArgument = 1;
    arguments = nullptr;
  }

  // Array parameters, written name() in the header, share the caller's array: its
  // store is found in the caller's scope, before the frame opens.
  std::vector<std::shared_ptr<ArrayStore>> arrayArguments;
  for (int k = 1; header.hasArrayParameter && k <= header.formalCount && k <= parameterCount; ++k) {
    if (!header.isArray[static_cast<size_t>(k)]) continue;
    arrayArguments.resize(static_cast<size_t>(parameterCount) + 1);
    const int argument = firstArgument + k - 1;
    const int index = argument >= 1 && argument <= kEvaluatorListSize
                          ? ArrayIndexOf(FindCallable(Eval.ValueStack[static_cast<size_t>(argument)]))
                          : 0;
    if (index == 0 || !Arrays.Stores[static_cast<size_t>(index)]) {
      RaiseError(ErrBadExpression);  // an array parameter needs an array
      return 0;
    }
    arrayArguments[static_cast<size_t>(k)] = Arrays.Stores[static_cast<size_t>(index)];
  }

  // Values handed in binary need not be kept: the caller's evaluation holds them.
  CallFrame frame(*this, name, firstArgument, arguments ? 0 : parameterCount);
  const std::vector<Str255>& values = Eval.SavedLists.back().values;
  // The value of argument k (from 1); 0 for one the call does not give.
  auto argumentValue = [&](int k) {
    if (arguments) return k <= argumentCount ? arguments[k - 1] : 0.0;
    const int argument = firstArgument + k - 1;
    return argument >= 1 && argument <= static_cast<int>(values.size())
               ? TextToNumber(values[static_cast<size_t>(argument) - 1])
               : 0.0;
  };

  if (!ErrorFlag && !arrayArguments.empty()) {
    // A header with array parameters: the names are read from its list.
    for (int k = 1; k <= parameterCount && !ErrorFlag; ++k) {
      const Str255& parameter = header.formalNames[static_cast<size_t>(std::min(k, header.formalCount + 1))];
      const size_t slot = static_cast<size_t>(k);
      int appended = 0;
      if (slot < arrayArguments.size() && arrayArguments[slot]) {
        appended = AppendArray(parameter, arrayArguments[slot]);
      } else {
        appended = AppendVariable(parameter, argumentValue(k));
        bindText(parameter, k, appended);
      }
      if (appended == 0) RaiseError(ErrTooManyVariables);
    }
  } else if (!ErrorFlag) {
    // The parameter names follow the keyword and the name in the header, read as
    // the evaluator reads them; the names read before while none names a callable.
    bool known = header.namesValid;
    if (known) {
      const FunctionHeader::TablesState now{NameTablesStamp, Variables.Count, Arrays.Count, Functions.Count};
      FunctionHeader::TablesState& checked =
          header.namesChecked[static_cast<size_t>(Variables.Count) % FunctionHeader::kCheckedStates];
      if (!(checked == now)) {
        for (size_t i = 0; known && i < header.names.size(); ++i) {
          known = FindCallableOverNames(header.names[i]) == 0;
        }
        if (known) checked = now;
      }
    }
    int names = 0;
    if (known) {
      names = static_cast<int>(header.names.size());
    } else {
      Str255 token;
      TokenKind kind = TokenKind::kDelimiter;
      int position = 1;
      NextToken(header.text, position, token, kind);
      NextToken(header.text, position, token, kind);
      ToPostfix(header.text, names, position);
      KeepParameterNames(header, names);
    }
    for (int i = 1; i <= names && i <= parameterCount && !ErrorFlag; ++i) {
      const double value = argumentValue(i);
      const Str255& parameter = known ? header.names[static_cast<size_t>(i) - 1]
                                      : Eval.PostfixList[static_cast<size_t>(i)];
      const int appended = AppendVariable(parameter, value);
      if (appended == 0) {
        RaiseError(ErrTooManyVariables);
      } else {
        bindText(parameter, i, appended);
      }
    }
  }

  // The body runs until END DEF or END FUNCTION; the frame closes when it goes. A
  // body the bytecode machine has compiled runs there.
  bytecode::Machine* machine = Compiled.Enabled ? Compiled.Machine.get() : nullptr;
  if (ErrorFlag || !machine || !machine->RunFunction(*this, function, frame, startLine)) frame.RunBody(startLine);
  if (IsTextName(name.View())) Eval.FunctionText = frame.TextResult();
  return frame.Result();
}

}  // namespace orvanta
