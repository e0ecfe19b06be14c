#pragma once
// Where each name stands in a table of names (the variable table), so that a lookup
// reads a short list instead of scanning the table. A position is noted whenever a
// name is written into an entry that held another; entries cut from the table or
// overwritten since stay in the lists and are told by comparing with the table. Each
// name's positions are kept in ascending order. A lookup drops the positions it
// passes whose entry holds another name: that entry holds the name again only when
// it is written again, which notes it again. So a name written at ever new places
// (a frame's marker, a procedure's variables, opened higher as the table grows)
// keeps a short list, and lookups do not slow down as the table grows.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundations/str255.h"

namespace orvanta {

class NamePositions {
 public:
  void Clear() { positions_.clear(); }
  // name was written into the entry at position.
  void Written(const Str255& name, int position);
  // The highest position at most count whose entry in names is name; 0 when none.
  int Highest(const Str255& name, const std::vector<Str255>& names, int count) const;
  // The lowest position below limit (and at most count) whose entry is name; 0 when
  // none.
  int Lowest(const Str255& name, const std::vector<Str255>& names, int count, int limit) const;

 private:
  std::vector<int>& ListOf(const Str255& name);
  // Looked up by the name's characters, without making a string of them.
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
  };
  // Mutable: a lookup drops the stale positions it passes (answers do not change).
  mutable std::unordered_map<std::string, std::vector<int>, Hash, std::equal_to<>> positions_;
};

}  // namespace orvanta
