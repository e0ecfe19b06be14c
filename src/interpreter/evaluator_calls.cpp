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
  return RunUserFunction(name, firstArgument);
}

double Interpreter::BoundFunction(const Str255& upperName, int firstArgument) {
  if (firstArgument < 1 || firstArgument > kEvaluatorListSize) {
    RaiseError(ErrBadExpression);
    return 0;
  }
  const ArrayStore* store = ArrayAt(ArrayIndexOf(FindCallable(ValueStack[static_cast<size_t>(firstArgument)])));
  if (upperName == "DIMENS") return store ? store->DimensionCount() : 0;

  const int64_t d = firstArgument < kEvaluatorListSize
                        ? TruncSubscript(TextToNumber(ValueStack[static_cast<size_t>(firstArgument) + 1]))
                        : 0;
  if (!store || d < 1 || d > store->DimensionCount()) {
    RaiseError(ErrBadDimension);
    EchoAssignments = false;
    return 0;
  }
  const int dimension = static_cast<int>(d);
  return static_cast<double>(upperName == "UBOUND" ? store->UpperBound(dimension)
                                                   : store->LowerBound(dimension));
}

FunctionHeader& Interpreter::ReadFunctionHeader(int line) {
  if (!FunctionHeaders) FunctionHeaders = std::make_unique<FunctionHeaderCache>();
  const Str255 text = ProgramLines.GetString(line);
  FunctionHeader* known = FunctionHeaders->Find(line);
  if (known && known->text == text && known->dialect == ActiveDialect() &&
      known->lowerCase == LowerCaseDialect && known->semicolonEnds == SemicolonEnds) {
    return *known;
  }
  FunctionHeader& header = FunctionHeaders->Store(line);
  header.text = text;
  header.dialect = ActiveDialect();
  header.lowerCase = LowerCaseDialect;
  header.semicolonEnds = SemicolonEnds;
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
  if (ErrorFlag) return;
  for (int i = 1; i <= names; ++i) {
    const Str255& item = PostfixList[static_cast<size_t>(i)];
    if (!IsNameStart(item[1]) || FindCallable(item) != 0) {
      header.names.clear();
      return;
    }
    header.names.push_back(item);
  }
  header.namesValid = true;
}

double Interpreter::RunUserFunction(const Str255& name, int firstArgument) {
  const int number = FindCallable(name);
  const int function = number - kBuiltinCallables - ArrayCount;
  if (function < 1 || function > FunctionCount) {
    RaiseError(ErrSyntax);
    return 0;
  }
  const int startLine = FunctionStartLines[static_cast<size_t>(function)];
  const int parameterCount = FunctionParamCounts[static_cast<size_t>(function)];
  if (startLine < 1 || startLine > LineCount()) {
    RaiseError(ErrInternal);
    return 0;
  }
  if (CallDepth >= kMaxCallDepth) {
    RaiseError(ErrStructure);
    return 0;
  }

  // Read before the body runs: a call inside it may read the header again.
  FunctionHeader& header = ReadFunctionHeader(startLine);

  // Array parameters, written name() in the header, share the caller's array: its
  // store is found in the caller's scope, before the frame opens.
  std::vector<std::shared_ptr<ArrayStore>> arrayArguments;
  for (int k = 1; header.hasArrayParameter && k <= header.formalCount && k <= parameterCount; ++k) {
    if (!header.isArray[static_cast<size_t>(k)]) continue;
    arrayArguments.resize(static_cast<size_t>(parameterCount) + 1);
    const int argument = firstArgument + k - 1;
    const int index = argument >= 1 && argument <= kEvaluatorListSize
                          ? ArrayIndexOf(FindCallable(ValueStack[static_cast<size_t>(argument)]))
                          : 0;
    if (index == 0 || !ArrayObjects[static_cast<size_t>(index)]) {
      RaiseError(ErrBadExpression);  // an array parameter needs an array
      return 0;
    }
    arrayArguments[static_cast<size_t>(k)] = ArrayObjects[static_cast<size_t>(index)];
  }

  const bool savedEcho = EchoAssignments;
  EchoAssignments = false;
  ++CallDepth;
  const uint32_t generation = RunGeneration;

  // The frame: both markers and the result variable.
  const int variableMarker = AppendVariable(Str255(kProcedureMarker), 0);
  const int arrayMarker = AppendArray(Str255(kArrayFrameMarker), nullptr);
  const int resultVariable = AppendVariable(name, 0);
  if (variableMarker == 0 || arrayMarker == 0 || resultVariable == 0) {
    RaiseError(ErrTooManyVariables);
  }

  const int savedLine = CurrentLine;
  const Str255 savedStatement = CurrentStatement;
  const bool savedRespace = RespaceCurrentStatement;
  const int savedColumn = CaretColumn();
  const int savedRow = CaretRow();

  // The outer evaluation's live work lists: postfix items up to its count, values up
  // to the arguments of this call.
  SavedWorkLists saved;
  const int liveValues = firstArgument - 1 + parameterCount;
  const int livePostfix = std::max(0, std::min(LivePostfixCount, kEvaluatorListSize));
  LivePostfixCount = kEvaluatorListSize;
  saved.postfix.assign(PostfixList.begin() + 1, PostfixList.begin() + 1 + livePostfix);
  saved.values.assign(ValueStack.begin() + 1,
                      ValueStack.begin() + 1 + std::max(0, std::min(liveValues, kEvaluatorListSize)));
  SavedLists.push_back(std::move(saved));
  const size_t savedDepth = SavedLists.size();

  if (!ErrorFlag && !arrayArguments.empty()) {
    // A header with array parameters: the names are read from its list.
    const std::vector<Str255>& values = SavedLists.back().values;
    for (int k = 1; k <= parameterCount && !ErrorFlag; ++k) {
      const Str255& parameter = header.formalNames[static_cast<size_t>(std::min(k, header.formalCount + 1))];
      const size_t slot = static_cast<size_t>(k);
      const int argument = firstArgument + k - 1;
      int appended = 0;
      if (slot < arrayArguments.size() && arrayArguments[slot]) {
        appended = AppendArray(parameter, arrayArguments[slot]);
      } else {
        const double value = argument >= 1 && argument <= static_cast<int>(values.size())
                                 ? TextToNumber(values[static_cast<size_t>(argument) - 1])
                                 : 0.0;
        appended = AppendVariable(parameter, value);
      }
      if (appended == 0) RaiseError(ErrTooManyVariables);
    }
  } else if (!ErrorFlag) {
    // The parameter names follow the keyword and the name in the header, read as
    // the evaluator reads them; the names read before while none names a callable.
    bool known = header.namesValid;
    for (size_t i = 0; known && i < header.names.size(); ++i) {
      known = FindCallable(header.names[i]) == 0;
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
    const std::vector<Str255>& values = SavedLists.back().values;
    for (int i = 1; i <= names && i <= parameterCount && !ErrorFlag; ++i) {
      const int argument = firstArgument + i - 1;
      const double value =
          argument >= 1 && argument <= static_cast<int>(values.size())
              ? TextToNumber(values[static_cast<size_t>(argument) - 1])
              : 0.0;
      const Str255& parameter = known ? header.names[static_cast<size_t>(i) - 1]
                                      : PostfixList[static_cast<size_t>(i)];
      if (AppendVariable(parameter, value) == 0) {
        RaiseError(ErrTooManyVariables);
      }
    }
  }

  // The body runs until END DEF or END FUNCTION. Whatever blocks it leaves open (an
  // error, a body without its END) are closed with it.
  const BlockStack savedBlocks = Blocks;
  const int savedSkipDepth = SkipDepth;
  const int savedReturnDepth = ReturnDepth;
  // The switches of the evaluation in progress (a PRINT item, an element being
  // located) must not reach the statements of the body, nor be lost by them.
  const bool savedSemicolonEnds = SemicolonEnds;
  const bool savedKeepLastItem = KeepLastItem;
  const bool savedElementReference = ElementReference;
  SemicolonEnds = false;
  KeepLastItem = false;
  if (!ErrorFlag) {
    CurrentLine = startLine + 1;
    if (PushBlock(BlockState::kFunctionBody)) {
      Executing = Blocks.IsExecuting();
      RunLoop();
    }
  }

  CurrentLine = savedLine;
  if (!ErrorFlag) {
    CurrentStatement = savedStatement;
    RespaceCurrentStatement = savedRespace;
  }
  SemicolonEnds = savedSemicolonEnds;
  KeepLastItem = savedKeepLastItem;
  ElementReference = savedElementReference;
  Blocks = savedBlocks;
  SkipDepth = savedSkipDepth;
  ReturnDepth = savedReturnDepth;
  if (generation != RunGeneration) {
    // The body released the run state (RESTART): the frame and the saved lists
    // are gone with it.
    --CallDepth;
    if (CallDepth < 0) CallDepth = 0;
    EchoAssignments = savedEcho;
    return 0;
  }
  if (SavedLists.size() == savedDepth) {
    const SavedWorkLists& lists = SavedLists.back();
    std::copy(lists.postfix.begin(), lists.postfix.end(), PostfixList.begin() + 1);
    std::copy(lists.values.begin(), lists.values.end(), ValueStack.begin() + 1);
    SavedLists.pop_back();
  }
  --CallDepth;

  // The result is the variable named like the function in the current frame.
  double result = 0;
  for (int i = VariableCount; i > variableMarker && variableMarker > 0; --i) {
    if (VariableNames[static_cast<size_t>(i)] == name) {
      result = VariableValues[static_cast<size_t>(i)];
      break;
    }
  }

  const int column = CaretColumn();
  const int row = CaretRow();
  if (row < savedRow || (row == savedRow && column <= savedColumn)) MoveCaret(savedColumn, savedRow);

  EchoAssignments = savedEcho;
  // Close the frame: its variables, its arrays and both markers.
  if (variableMarker > 0 && VariableCount >= variableMarker) VariableCount = variableMarker - 1;
  // ERASE of an outer array moves the entries above it down, the marker included.
  for (int i = std::min(arrayMarker, ArrayCount); i >= 1; --i) {
    if (ArrayNames[static_cast<size_t>(i)].View() == kArrayFrameMarker) {
      CutArrays(i - 1);
      break;
    }
  }
  Executing = Blocks.IsExecuting();
  return result;
}

}  // namespace orvanta
