#include "interpreter/source_map.h"

#include <algorithm>

namespace orvanta {

// Both lists go together, since a mark left behind would index names that are gone.
void SourceMap::Clear() {
  files_.clear();
  entries_.clear();
}

int SourceMap::AddFile(const Str255& name) {
  const auto known = std::find(files_.begin(), files_.end(), name);
  if (known != files_.end()) return static_cast<int>(known - files_.begin());
  files_.push_back(name);
  return static_cast<int>(files_.size()) - 1;
}

// Popping first keeps firstRow strictly ascending, which the binary search in Find needs: with
// marks at 1, 5 and 9, a mark at 5 drops 9 and 5.
void SourceMap::Mark(int firstRow, int file, int line) {
  while (!entries_.empty() && entries_.back().firstRow >= firstRow) entries_.pop_back();
  // A mark that changes nothing is not kept (a line that stored no row).
  if (!entries_.empty() && entries_.back().file == file && entries_.back().line == line) return;
  entries_.push_back({firstRow, file, line});
}

SourcePosition SourceMap::Find(int row) const {
  // Finds the first mark beyond the row, so the one before it covers the row: with marks at 1 and
  // 5, row 4 stops at 5 and steps back to 1.
  const auto after = std::upper_bound(entries_.begin(), entries_.end(), row,
                                      [](int r, const Entry& e) { return r < e.firstRow; });
  if (after == entries_.begin()) return {};
  const Entry& entry = *(after - 1);
  return At(entry.file, entry.line);
}

SourcePosition SourceMap::At(int file, int line) const {
  if (file < 0 || file >= static_cast<int>(files_.size())) return {};
  SourcePosition where;
  where.file = files_[static_cast<size_t>(file)];
  where.line = line;
  return where;
}

}  // namespace orvanta
