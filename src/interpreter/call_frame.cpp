#include "interpreter/call_frame.h"

#include <algorithm>

#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"

namespace orvanta {

BlockStack BodyBlocks(BlockState callerInnermost, BlockState body) {
  BlockStack blocks;
  if (callerInnermost != BlockState::kNone) blocks.Push(callerInnermost);
  blocks.Push(body);
  return blocks;
}

CallFrame::CallFrame(Interpreter& in, const Str255& name, int firstArgument, int parameterCount)
    : in_(in), name_(name) {
  savedEcho_ = in.Modes.EchoAssignments;
  in.Modes.EchoAssignments = false;
  ++in.Calls.FunctionDepth;
  generation_ = in.Run.Generation;

  // The frame: both markers and the result variable.
  static const Str255 variableMarker(kProcedureMarker);
  static const Str255 arrayMarker(kArrayFrameMarker);
  variableMarker_ = in.AppendVariable(variableMarker, 0);
  arrayMarker_ = in.AppendArray(arrayMarker, nullptr);
  const int resultVariable = in.AppendVariable(name, 0);
  if (variableMarker_ == 0 || arrayMarker_ == 0 || resultVariable == 0) {
    in.RaiseError(ErrTooManyVariables);
  }

  savedLine_ = in.Run.CurrentLine;
  savedStatement_ = in.Run.CurrentStatement;
  savedRespace_ = in.Run.RespaceCurrentStatement;
  savedColumn_ = in.CaretColumn();
  savedRow_ = in.CaretRow();
  savedBlocks_ = in.Run.Blocks;
  savedSkipDepth_ = in.Run.SkipDepth;
  savedReturnDepth_ = in.Run.ReturnDepth;
  savedSubFrames_ = in.Calls.SubFrames.size();
  savedSemicolonEnds_ = in.Eval.SemicolonEnds;
  savedKeepLastItem_ = in.Eval.KeepLastItem;
  savedElementReference_ = in.Eval.ElementReference;

  // The outer evaluation's live work lists: postfix items up to its count, values up
  // to the arguments of this call.
  const int liveValues = firstArgument - 1 + parameterCount;
  const int livePostfix = std::max(0, std::min(in.Eval.LivePostfixCount, kEvaluatorListSize));
  in.Eval.LivePostfixCount = kEvaluatorListSize;
  SavedWorkLists saved;
  saved.postfix.assign(in.Eval.PostfixList.begin() + 1, in.Eval.PostfixList.begin() + 1 + livePostfix);
  saved.values.assign(in.Eval.ValueStack.begin() + 1,
                      in.Eval.ValueStack.begin() + 1 + std::max(0, std::min(liveValues, kEvaluatorListSize)));
  in.Eval.SavedLists.push_back(std::move(saved));
  savedDepth_ = in.Eval.SavedLists.size();
}

void CallFrame::RunBody(int headerLine) {
  in_.Eval.SemicolonEnds = false;
  in_.Eval.KeepLastItem = false;
  if (in_.ErrorFlag) return;
  in_.Run.CurrentLine = headerLine + 1;
  in_.SetBlocks(BodyBlocks(in_.Run.Blocks.Innermost(), BlockState::kFunctionBody));
  in_.RunLoop();
}

double CallFrame::Result() const {
  if (generation_ != in_.Run.Generation || variableMarker_ == 0) return 0;
  for (int i = in_.Variables.Count; i > variableMarker_; --i) {
    if (in_.Variables.Names[static_cast<size_t>(i)] == name_) {
      return in_.Variables.Values[static_cast<size_t>(i)];
    }
  }
  return 0;
}

SharedText CallFrame::TextResult() const {
  if (generation_ != in_.Run.Generation || variableMarker_ == 0) return nullptr;
  for (int i = in_.Variables.Count; i > variableMarker_; --i) {
    if (in_.Variables.Names[static_cast<size_t>(i)] == name_) return in_.Variables.Texts[static_cast<size_t>(i)];
  }
  return nullptr;
}

CallFrame::~CallFrame() {
  Interpreter& in = in_;
  // Whatever blocks the body left open (an error, a body without its END) are
  // closed with it.
  in.Run.CurrentLine = savedLine_;
  // An error was reported with the body's statement; a stop is reported later, with
  // the caller's.
  if (!in.ErrorFlag || in.Requests.StopLanded) {
    in.Run.CurrentStatement = savedStatement_;
    in.Run.RespaceCurrentStatement = savedRespace_;
  }
  in.Eval.SemicolonEnds = savedSemicolonEnds_;
  in.Eval.KeepLastItem = savedKeepLastItem_;
  in.Eval.ElementReference = savedElementReference_;
  in.Run.Blocks = savedBlocks_;
  in.Run.SkipDepth = savedSkipDepth_;
  in.Run.ReturnDepth = savedReturnDepth_;
  // SUBs the body entered and did not leave (an error, a stray END FUNCTION) go
  // with it, as their rows on the return stack do.
  if (in.Calls.SubFrames.size() > savedSubFrames_) in.Calls.SubFrames.resize(savedSubFrames_);
  if (generation_ != in.Run.Generation) {
    // The body released the run state (RESTART): the frame and the saved lists
    // are gone with it.
    in.Calls.FunctionDepth = std::max(0, in.Calls.FunctionDepth - 1);
    in.Modes.EchoAssignments = savedEcho_;
    return;
  }
  if (in.Eval.SavedLists.size() == savedDepth_) {
    const SavedWorkLists& lists = in.Eval.SavedLists.back();
    std::copy(lists.postfix.begin(), lists.postfix.end(), in.Eval.PostfixList.begin() + 1);
    std::copy(lists.values.begin(), lists.values.end(), in.Eval.ValueStack.begin() + 1);
    in.Eval.SavedLists.pop_back();
  }
  --in.Calls.FunctionDepth;

  const int column = in.CaretColumn();
  const int row = in.CaretRow();
  if (row < savedRow_ || (row == savedRow_ && column <= savedColumn_)) in.MoveCaret(savedColumn_, savedRow_);

  in.Modes.EchoAssignments = savedEcho_;
  // Close the frame: its variables, its arrays and both markers.
  if (variableMarker_ > 0 && in.Variables.Count >= variableMarker_) in.Variables.Count = variableMarker_ - 1;
  // ERASE of an outer array moves the entries above it down, the marker included.
  for (int i = std::min(arrayMarker_, in.Arrays.Count); i >= 1; --i) {
    if (in.Arrays.Names[static_cast<size_t>(i)].View() == kArrayFrameMarker) {
      in.CutArrays(i - 1);
      break;
    }
  }
}

}  // namespace orvanta
