#include "interpreter/scopes.h"

#include "interpreter/interpreter.h"

namespace orvanta {

namespace {

// Newest first from below the marker down to the nearest frame start (exact
// spelling only, as lookups have it), then the module level up to the first one.
int CallerEntry(const std::vector<Str255>& names, int marker, const Str255& name,
                std::string_view frameStart) {
  bool inProcedure = false;
  for (int i = marker - 1; i >= 1; --i) {
    const Str255& entry = names[static_cast<size_t>(i)];
    if (entry.View() == frameStart) {
      inProcedure = true;
      break;
    }
    if (entry == name) return i;
  }
  if (!inProcedure) return 0;
  for (int i = 1; i < marker; ++i) {
    const Str255& entry = names[static_cast<size_t>(i)];
    if (entry.View() == frameStart) break;
    if (entry == name) return i;
  }
  return 0;
}

int FrameEntry(const std::vector<Str255>& names, int count, int marker, const Str255& name) {
  for (int i = count; i > marker && i >= 1; --i) {
    if (names[static_cast<size_t>(i)] == name) return i;
  }
  return 0;
}

}  // namespace

int InnermostEntry(const std::vector<Str255>& names, int count, std::string_view name) {
  for (int i = count; i >= 1; --i) {
    if (names[static_cast<size_t>(i)].View() == name) return i;
  }
  return 0;
}

bool IsAnyVariableMarker(const Str255& name) {
  const std::string_view text = name.View();
  return text == kProcedureMarker || text == kBindingMarker || text == kReturningMarker;
}

bool IsAnyArrayMarker(const Str255& name) {
  const std::string_view text = name.View();
  return text == kArrayFrameMarker || text == kBindingArrayMarker || text == kReturningArrayMarker;
}

int FrameVariable(const VariableTable& variables, const Str255& name, int marker) {
  return FrameEntry(variables.Names, variables.Count, marker, name);
}

int FrameArray(const ArrayTable& arrays, const Str255& name, int marker) {
  return FrameEntry(arrays.Names, arrays.Count, marker, name);
}

int CallerVariable(const VariableTable& variables, const Str255& name, int marker) {
  return CallerEntry(variables.Names, marker, name, kProcedureMarker);
}

int CallerArray(const ArrayTable& arrays, const Str255& name, int marker) {
  return CallerEntry(arrays.Names, marker, name, kArrayFrameMarker);
}

void Interpreter::CloseAbandonedFrames() {
  // Nothing runs between commands, so every frame still open was left by a stop;
  // the first marker starts the oldest of them. The markers' positions are read
  // from the name positions: the table may hold many thousand variables.
  int oldest = 0;
  for (const std::string_view marker : {kProcedureMarker, kBindingMarker, kReturningMarker}) {
    const int at = Variables.Positions.Lowest(Str255(marker), Variables.Names, Variables.Count,
                                              Variables.Count + 1);
    if (at != 0 && (oldest == 0 || at < oldest)) oldest = at;
  }
  if (oldest != 0) Variables.Count = oldest - 1;
  for (int i = 1; i <= Arrays.Count; ++i) {
    if (IsAnyArrayMarker(Arrays.Names[static_cast<size_t>(i)])) {
      CutArrays(i - 1);
      break;
    }
  }
  Run.ReturnDepth = 0;
  Run.SkipDepth = 0;
  Calls.SubFrames.clear();
}

}  // namespace orvanta
