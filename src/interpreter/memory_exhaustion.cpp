// Running out of memory in the middle of a command or program: the allocation that
// failed unwinds to the boundary of the command, which reports error 203 instead of
// ending the process, and keeps what was written so far.

#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"

namespace orvanta {

void Interpreter::RecoverFromMemoryExhaustion() {
  // The statements that were running are gone: nothing of their passing state
  // stays in force (frames are closed by the caller, with the rows of the command).
  Eval.SavedLists.clear();
  Eval.SavedLists.shrink_to_fit();
  Calls.FunctionDepth = 0;
  Calls.SubFrames.clear();
  Eval.LivePostfixCount = kEvaluatorListSize;
  Eval.SemicolonEnds = false;
  Eval.KeepLastItem = false;
  Eval.ElementReference = false;
  Modes.Formatting = false;
  Graph.GraphOutputActive = false;
  Loading.OpenModules.clear();
  Loading.IncludeDepth = 0;
  Run.SkipDepth = 0;
  Run.ReturnDepth = 0;
  RaiseError(ErrOutOfMemory);
}

}  // namespace orvanta
