/*
 * Keeps an ascending list of table positions for each name and answers lookups from it. Written
 * adds positions, while Highest and Lowest walk the list from opposite ends, compare it with the
 * caller's table and erase the stale positions they pass. A name put into an entry without a call
 * to Written can be missed.
 */
#include "interpreter/name_positions.h"

#include <algorithm>

namespace orvanta {

namespace {

// Entries count from 1, so 0 is free to mean none.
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
  std::vector<int>& list = found->second;
  // Positions above count are of entries cut from the table, which may hold the
  // name again when the table grows back; those passed on the way down hold
  // another name now and are dropped.
  const auto end = std::upper_bound(list.begin(), list.end(), count);
  for (auto it = end; it != list.begin();) {
    --it;
    if (Holds(names, count, *it, name)) {
      const int position = *it;
      // With positions 2, 5, 9, 14 and count 10, a stale 9 is erased, 14 stays, and 5 is returned
      // if it holds the name.
      list.erase(it + 1, end);
      return position;
    }
  }
  list.erase(list.begin(), end);
  return 0;
}

int NamePositions::Lowest(const Str255& name, const std::vector<Str255>& names, int count,
                          int limit) const {
  const auto found = positions_.find(name.View());
  if (found == positions_.end()) return 0;
  std::vector<int>& list = found->second;
  auto it = list.begin();
  for (; it != list.end() && *it < limit && *it <= count; ++it) {
    if (Holds(names, count, *it, name)) {
      // Copied first, because the erase invalidates the iterator.
      const int position = *it;
      list.erase(list.begin(), it);
      return position;
    }
  }
  list.erase(list.begin(), it);
  return 0;
}

}  // namespace orvanta
