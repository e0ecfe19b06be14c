#pragma once
// The epochs of the name tables (variables, arrays, functions). Every change of what
// an entry holds (its name, its array store, a store's shape, a function) starts a
// new epoch with a stamp never used before; within one epoch each entry holds one
// thing only. So while two moments have the same stamp and counts, every entry up to
// the counts is the same, and a name found at one is where it was at the other.
//
// A SUB call moves the tables through epochs of its own (the binding markers, then
// the body's frame). When the call changes nothing but its own frame, which it
// drops again, the caller's epoch comes back at the return, and the next call from
// there goes through the same epochs as the last one: the rows of the caller and of
// the body keep what they found their names to be, instead of looking them up again
// at every call.

#include <cstdint>
#include <vector>

#include "foundations/str255.h"

namespace orvanta {

class ArrayStore;

struct NameTablesState {
  uint64_t stamp = 0;
  int32_t variables = 0;
  int arrays = 0;
  int functions = 0;
  friend bool operator==(const NameTablesState&, const NameTablesState&) = default;
};

// What a SUB call keeps to bring the caller's epoch back.
struct SubCallEpochs {
  NameTablesState caller;   // as the caller left the tables, result variables made
  uint64_t bodyStamp = 0;   // the epoch the body started in
  bool restorable = false;  // the call changed nothing but the entries of its frame
};

// The epochs of the last such call of one SUB, and the entries its frame started
// with: a call from the same epoch that makes the same entries goes through them
// again.
struct SubEpochMemo {
  NameTablesState caller;
  uint64_t markerStamp = 0;
  uint64_t bodyStamp = 0;
  std::vector<Str255> variableNames;  // the frame's variables, marker first
  std::vector<Str255> arrayNames;     // the frame's arrays, marker first
  std::vector<const ArrayStore*> arrayStores;
};

}  // namespace orvanta
