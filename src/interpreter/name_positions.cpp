/*
 * Notes the positions at which names are written and answers lookups from those notes. Writing
 * only adds to a name's list, so a list may hold stale positions; both lookups therefore compare a
 * candidate with the caller's table before returning it. Position 0 means not found.
 */
#include "interpreter/name_positions.h"

#include <algorithm>

namespace orvanta {

namespace {

bool Holds(const std::vector<Str255>& names, int count, int position, const Str255& name) {
  return position >= 1 && position <= count && position < static_cast<int>(names.size()) &&
         names[static_cast<size_t>(position)] == name;
}

}  // namespace

std::vector<int>& NamePositions::ListOf(const Str255& name) {
  const auto found = positions_.find(name.View());
  if (found != positions_.end()) return found->second;
  return positions_[name.ToString()];
}

void NamePositions::Written(const Str255& name, int position) {
  std::vector<int>& list = ListOf(name);
  const auto at = std::lower_bound(list.begin(), list.end(), position);
  if (at == list.end() || *at != position) list.insert(at, position);
}

int NamePositions::Highest(const Str255& name, const std::vector<Str255>& names,
                           int count) const {
  const auto found = positions_.find(name.View());
  if (found == positions_.end()) return 0;
  const std::vector<int>& list = found->second;
  // Positions above count are of entries cut from the table.
  for (auto it = std::upper_bound(list.begin(), list.end(), count); it != list.begin();) {
    // upper_bound stops past the last usable position, so step back before reading: with 2, 5, 9
    // and count 6, the first one tried is 5.
    --it;
    if (Holds(names, count, *it, name)) return *it;
  }
  return 0;
}

int NamePositions::Lowest(const Str255& name, const std::vector<Str255>& names, int count,
                          int limit) const {
  const auto found = positions_.find(name.View());
  if (found == positions_.end()) return 0;
  for (const int position : found->second) {
    // The list ascends, so no later position can qualify either.
    if (position >= limit || position > count) break;
    if (Holds(names, count, position, name)) return position;
  }
  return 0;
}

}  // namespace orvanta
