#pragma once
// The parsed headers of the DEF and FUNCTION procedures, kept with the header row
// they were read from so that a call does not read its header again. A header is
// used again while the row's text and the reading switches are what they were;
// the parameter names read as the evaluator reads them are used again only while
// none of them names a callable (which the evaluator would read differently).

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/name_tables.h"
#include "foundations/str255.h"

namespace orvanta {

struct FunctionHeader {
  Str255 text;  // the header row as read
  Dialect dialect = Dialect::kNone;
  bool lowerCase = false;
  bool semicolonEnds = false;

  Str255 formals;  // the formal list without its parentheses
  int formalCount = 0;
  // Items 1..formalCount of the list (index 0 unused): an array parameter, and the
  // name it binds.
  std::vector<uint8_t> isArray;
  std::vector<Str255> formalNames;
  bool hasArrayParameter = false;
  // A header without array parameters: the names the evaluator reads from the
  // list; valid is false when they could not be kept.
  bool namesValid = false;
  std::vector<Str255> names;
  // Tables in which none of the names was found to name a callable: while the
  // tables are as one of these (the counts and Interpreter::NameTablesStamp), no
  // name needs looking up again. One place per frame depth, so that the calls of a
  // recursion at each depth find theirs.
  struct TablesState {
    uint64_t stamp = 0;  // never a stamp of the interpreter's
    int variables = 0;
    int arrays = 0;
    int functions = 0;
    friend bool operator==(const TablesState&, const TablesState&) = default;
  };
  static constexpr size_t kCheckedStates = 32;
  std::array<TablesState, kCheckedStates> namesChecked{};
};

class FunctionHeaderCache {
 public:
  // The header kept for row line, null when there is none.
  FunctionHeader* Find(int line);
  FunctionHeader& Store(int line);
  void Clear() { headers_.clear(); }

 private:
  std::vector<std::unique_ptr<FunctionHeader>> headers_;
};

}  // namespace orvanta
