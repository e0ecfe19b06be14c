// The epochs a SUB call moves the name tables through (name_tables_state.h). A call
// from the epoch its SUB's last call started from, making the same frame entries,
// goes through that call's epochs again; a call that changed nothing but its own
// frame brings the caller's epoch back when it returns.

#include <cstddef>

#include "engine/array_store.h"
#include "interpreter/interpreter.h"

namespace orvanta {

namespace {

// Whether the entries of the frame (from the variable and array markers on) are
// those the memo recorded.
bool FrameIsAsRecorded(const SubEpochMemo& memo, const VariableTable& variables,
                       const ArrayTable& arrays, const NameTablesState& caller) {
  const int variableCount = variables.Count - caller.variables;
  const int arrayCount = arrays.Count - caller.arrays;
  if (variableCount != static_cast<int>(memo.variableNames.size()) ||
      arrayCount != static_cast<int>(memo.arrayNames.size())) {
    return false;
  }
  for (int k = 0; k < variableCount; ++k) {
    if (!(variables.Names[static_cast<size_t>(caller.variables + 1 + k)] ==
          memo.variableNames[static_cast<size_t>(k)])) {
      return false;
    }
  }
  for (int k = 0; k < arrayCount; ++k) {
    const size_t slot = static_cast<size_t>(caller.arrays + 1 + k);
    if (!(arrays.Names[slot] == memo.arrayNames[static_cast<size_t>(k)]) ||
        arrays.Stores[slot].get() != memo.arrayStores[static_cast<size_t>(k)]) {
      return false;
    }
  }
  return true;
}

void RecordFrame(SubEpochMemo& memo, const VariableTable& variables, const ArrayTable& arrays,
                 const NameTablesState& caller) {
  memo.variableNames.assign(variables.Names.begin() + caller.variables + 1,
                            variables.Names.begin() + variables.Count + 1);
  memo.arrayNames.assign(arrays.Names.begin() + caller.arrays + 1,
                         arrays.Names.begin() + arrays.Count + 1);
  memo.arrayStores.clear();
  for (int k = caller.arrays + 1; k <= arrays.Count; ++k) {
    memo.arrayStores.push_back(arrays.Stores[static_cast<size_t>(k)].get());
  }
}

}  // namespace

void Interpreter::EnterMarkerEpoch(int sub, const NameTablesState& caller) {
  if (sub >= 1 && sub < static_cast<int>(Calls.EpochMemos.size()) &&
      Calls.EpochMemos[static_cast<size_t>(sub)].caller == caller) {
    // The tables are as at that call, the two binding markers on top.
    NameTablesStamp = Calls.EpochMemos[static_cast<size_t>(sub)].markerStamp;
    return;
  }
  NameTablesChanged();
}

SubCallEpochs Interpreter::EnterBodyEpoch(int sub, const NameTablesState& caller,
                                          uint64_t markerStamp, bool clean) {
  if (!clean || sub < 1 || caller.variables + 1 > Variables.Count ||
      caller.arrays + 1 > Arrays.Count || Functions.Count != caller.functions) {
    NameTablesChanged();
    return SubCallEpochs();
  }
  if (sub >= static_cast<int>(Calls.EpochMemos.size())) {
    Calls.EpochMemos.resize(static_cast<size_t>(sub) + 1);
  }
  SubEpochMemo& memo = Calls.EpochMemos[static_cast<size_t>(sub)];
  if (memo.caller == caller && memo.markerStamp == markerStamp &&
      FrameIsAsRecorded(memo, Variables, Arrays, caller)) {
    NameTablesStamp = memo.bodyStamp;
  } else {
    NameTablesChanged();
    memo.caller = caller;
    memo.markerStamp = markerStamp;
    memo.bodyStamp = NameTablesStamp;
    RecordFrame(memo, Variables, Arrays, caller);
  }
  return SubCallEpochs{caller, NameTablesStamp, true};
}

void Interpreter::LeaveSubEpochs(const SubCallEpochs& epochs, bool clean) {
  // Every entry up to the caller's counts holds what it held when the call began.
  if (clean && epochs.restorable && Variables.Count == epochs.caller.variables &&
      Arrays.Count == epochs.caller.arrays && Functions.Count == epochs.caller.functions) {
    NameTablesStamp = epochs.caller.stamp;
  }
}

}  // namespace orvanta
