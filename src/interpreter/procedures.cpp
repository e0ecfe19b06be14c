// Procedures: SUB and DEF/FUNCTION headers are registered in the declaration pass
// and skipped where the flow of the program meets them; CALL enters a SUB in a
// frame of its own and END SUB leaves it again.

#include <algorithm>
#include <utility>

#include "engine/char_classes.h"
#include "engine/lexer.h"
#include "engine/string_primitives.h"
#include "foundations/short_strings.h"
#include "interpreter/call_frame.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"
#include "interpreter/parsed_lists.h"
#include "interpreter/procedures_text.h"
#include "interpreter/scopes.h"

namespace orvanta {

void Interpreter::SubStatement(const Str255& header) {
  if (Run.Executing()) {
    PushBlock(BlockState::kSubSkipped);
  } else {
    // Registered, and its body counted as a skipped block, which its END SUB counts off.
    RegisterSub(header);
    ++Run.SkipDepth;
  }
}

void Interpreter::RegisterSub(const Str255& header) { AppendSub(FirstToken(header), Run.CurrentLine); }

void Interpreter::DefStatement(Str255& header) { DefineFunction(header); }

void Interpreter::DefineFunction(const Str255& header) {
  // Registered where the header is met not executing (the declaration pass); the
  // body is skipped either way.
  const bool executing = Run.Executing();
  PushBlock(BlockState::kFunctionSkipped);
  if (executing) return;
  Str255 token;
  TokenKind kind = TokenKind::kDelimiter;
  int position = 1;
  NextToken(header, position, token, kind);
  const Str255 name = token;
  int parameters = 0;
  for (;;) {
    NextToken(header, position, token, kind);
    if (kind == TokenKind::kDelimiter && token == ":") break;
    if (IsNameStart(token[1])) ++parameters;
  }
  AppendFunction(name, Run.CurrentLine, parameters);
}

// The SUB named at `position` of a CALL's argument text: its header line, the
// actual arguments written after the name and the formal parameter list.
bool Interpreter::ReadCallTarget(const Str255& text, int position, Str255& actuals,
                                 Str255& formals, int& start, int* subNumber) {
  Str255 name;
  TokenKind kind = TokenKind::kDelimiter;
  NextToken(text, position, name, kind);
  actuals = CopyFrom(text, position);
  return FindCallTarget(name, formals, start, subNumber);
}

bool Interpreter::FindCallTarget(const Str255& name, Str255& formals, int& start,
                                 int* subNumber) {
  const int sub = FindSub(name);
  if (subNumber) *subNumber = sub;
  start = sub ? Subs.StartLines[static_cast<size_t>(sub)] : 0;
  if (start < 1 || start > LineCount()) {
    RaiseError(ErrInternal);
    return false;
  }
  // The header's list is read again only when the stored rows changed.
  if (sub >= static_cast<int>(Calls.HeaderFormals.size())) {
    Calls.HeaderFormals.resize(static_cast<size_t>(sub) + 1);
  }
  SubHeaderFormals& header = Calls.HeaderFormals[static_cast<size_t>(sub)];
  if (header.start != start || header.revision != Program.Lines.Revision()) {
    header = SubHeaderFormals{start, Program.Lines.Revision(), FormalList(Program.Lines.GetString(start))};
  }
  formals = header.formals;
  return true;
}

void Interpreter::CallStatement(Str255& arguments) {
  CallSub(arguments);
  arguments.Clear();
}

void Interpreter::CreateResultVariables(const ParsedList& actualList, const ParsedList& formalList) {
  const int count = std::min(actualList.Count(), formalList.Count());
  for (int k = 1; k <= count && !ErrorFlag; ++k) {
    const Str255& actual = actualList.Item(k).trimmed;
    if (!actualList.Item(k).bareName || formalList.Item(k).rawHasParen) continue;
    if (FindVariable(actual) != 0 || FindCallableOverNames(actual) != 0 || FindConstant(actual) != 0) continue;
    Assign(actual, "=0");  // as an assignment would: refused under OPTION EXPLICIT
  }
}

bool Interpreter::OpenSubCall() {
  Modes.EchoAssignments = false;
  // The block stack is full, or too many calls are open: error 50.
  if (OpenCalls() >= kMaxCallDepth) {
    RaiseError(ErrStructure);
    return false;
  }
  const BlockState callerInnermost = Run.Blocks.Innermost();
  if (!PushBlock(BlockState::kSubBody)) return false;
  // The body's blocks start a block stack of their own.
  Calls.SubFrames.push_back(SubFrame{Run.Blocks, Calls.FunctionDepth, {}, {}});
  SetBlocks(BodyBlocks(callerInnermost, BlockState::kSubBody));
  ++Run.ReturnDepth;
  if (Run.ReturnDepth >= static_cast<int>(Run.ReturnStack.size())) {
    Run.ReturnStack.resize(static_cast<size_t>(Run.ReturnDepth) + 1, 0);
  }
  return true;
}

void Interpreter::CallSub(const Str255& arguments) {
  if (!OpenSubCall()) return;
  Str255 actuals, formals;
  int start = 0;
  int sub = 0;
  if (!ReadCallTarget(arguments, 1, actuals, formals, start, &sub)) return;
  EnterSub(actuals, formals, start, sub);
}

void Interpreter::CallSub(const Str255& name, const Str255& actuals) {
  if (!OpenSubCall()) return;
  Str255 formals;
  int start = 0;
  int sub = 0;
  if (!FindCallTarget(name, formals, start, &sub)) return;
  EnterSub(actuals, formals, start, sub);
}

void Interpreter::EnterSub(const Str255& actuals, const Str255& formals, int start, int sub) {
  // Read once for the call and the return.
  const std::shared_ptr<const ParsedList> actualList = ParseList(actuals);
  const std::shared_ptr<const ParsedList> formalList = ParseList(formals);
  CreateResultVariables(*actualList, *formalList);
  if (ErrorFlag) return;

  const NameTablesState caller = NameTablesNow();
  if (AppendVariable(Str255(kBindingMarker), 0) == 0 ||
      AppendArray(Str255(kBindingArrayMarker), nullptr) == 0) {
    RaiseError(ErrTooManyVariables);
    return;
  }
  EnterMarkerEpoch(sub, caller);
  const uint64_t markerStamp = NameTablesStamp;
  const int callRow = Run.CurrentLine;
  Run.ReturnStack[static_cast<size_t>(Run.ReturnDepth)] = Run.CurrentLine + 1;
  Run.CurrentLine = start;  // the run loop goes on at the line after the header
  const bool clean = BindParameters(*actualList, *formalList, BindMode::kCall);
  // A stop that came in a function of the arguments ends the CALL, at its row.
  if (Requests.StopLanded) Run.CurrentLine = callRow;

  // The binding markers become frame markers. Looked up by name: an ERASE in a
  // function called by an argument may have moved the array entries.
  if (const int marker = InnermostEntry(Variables.Names, Variables.Count, kBindingMarker)) {
    Variables.Names[static_cast<size_t>(marker)] = Str255(kProcedureMarker);
    Variables.Positions.Written(Variables.Names[static_cast<size_t>(marker)], marker);
  }
  if (const int marker = InnermostEntry(Arrays.Names, Arrays.Count, kBindingArrayMarker)) {
    Arrays.Names[static_cast<size_t>(marker)] = Str255(kArrayFrameMarker);
  }
  const SubCallEpochs epochs = EnterBodyEpoch(sub, caller, markerStamp, clean && !ErrorFlag);
  if (!Calls.SubFrames.empty()) {
    SubFrame& frame = Calls.SubFrames.back();
    frame.epochs = epochs;
    frame.call = SubCallRow{callRow, Program.Lines.Revision(), actualList, formalList,
                            !TrimSpaces(formals).Empty()};
  }
}

void Interpreter::LeaveSubBody() {
  Calls.LeftSub = SubFrame();
  // Only the SUB entered in the run of this function body (or of the top level).
  if (Run.Blocks.Depth() > 1 || Calls.SubFrames.empty() || Calls.SubFrames.back().callDepth != Calls.FunctionDepth) return;
  Calls.LeftSub = std::move(Calls.SubFrames.back());
  Calls.SubFrames.pop_back();
  BlockStack blocks = Calls.LeftSub.callerBlocks;
  blocks.Pop();  // the '8' of the call
  SetBlocks(blocks);
}

void Interpreter::ReturnFromSub() {
  const SubFrame left = std::exchange(Calls.LeftSub, SubFrame());
  const SubCallEpochs& epochs = left.epochs;
  const int variableMarker = InnermostEntry(Variables.Names, Variables.Count, kProcedureMarker);
  const int arrayMarker = InnermostEntry(Arrays.Names, Arrays.Count, kArrayFrameMarker);
  // The epoch the body started in is still on, and the frame closed is the call's.
  bool clean = NameTablesStamp == epochs.bodyStamp &&
               variableMarker == epochs.caller.variables + 1 &&
               arrayMarker == epochs.caller.arrays + 1;

  // The row of the call as CallSub read it, or read again when the rows changed.
  const bool readAtCall = left.call.row != 0 && left.call.row == Run.CurrentLine &&
                          left.call.revision == Program.Lines.Revision();
  Str255 callLine;
  int position = 1;
  bool isCall = readAtCall;
  if (!readAtCall) {
    callLine = Program.Lines.GetString(Run.CurrentLine);
    Str255 token;
    TokenKind kind = TokenKind::kDelimiter;
    NextToken(callLine, position, token, kind);
    // A SUB called without CALL: the line starts with the SUB's name.
    const bool withoutCall = UpperCase866(token) != "CALL" && FindSub(token) != 0;
    if (withoutCall) position = 1;
    isCall = withoutCall || UpperCase866(token) == "CALL";
  }
  if (isCall) {
    NameTablesChanged();
    if (variableMarker) {
      Variables.Names[static_cast<size_t>(variableMarker)] = Str255(kReturningMarker);
      Variables.Positions.Written(Variables.Names[static_cast<size_t>(variableMarker)], variableMarker);
    }
    if (arrayMarker) Arrays.Names[static_cast<size_t>(arrayMarker)] = Str255(kReturningArrayMarker);
    SubCallRow call = left.call;
    if (!readAtCall) {
      Str255 actuals, formals;
      int start = 0;
      if (!ReadCallTarget(callLine, position, actuals, formals, start)) return;
      call.actuals = ParseList(actuals);
      call.formals = ParseList(formals);
      call.hasFormals = !TrimSpaces(formals).Empty();
    }
    if (call.hasFormals) {
      clean = BindParameters(*call.formals, *call.actuals, BindMode::kReturn) && clean;
    }
  } else {
    clean = false;
  }

  // Close the frame: its variables and arrays go with their markers.
  if (variableMarker > 0) Variables.Count = variableMarker - 1;
  // The marker was looked up by name above: an ERASE inside the SUB moves it down
  // with the entries above an erased array, and ERASE ALL removes it together with
  // everything below it.
  CutArrays(arrayMarker > 0 ? arrayMarker - 1 : 0);
  LeaveSubEpochs(epochs, clean && !ErrorFlag);
}

}  // namespace orvanta
