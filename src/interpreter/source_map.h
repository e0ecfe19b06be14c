#pragma once
// Where each stored row of a program came from: the file and the source line that
// produced it. A continued line counts as its first physical line. Rows are only
// appended at the end or cut off from the end, so the map is a list of marks "from
// this row on: this file and line", in row order, filled while files are read and
// looked up by binary search when an error is reported; nothing of it runs per
// executed statement.

#include <vector>

#include "interpreter/source_position.h"

namespace orvanta {

class SourceMap {
 public:
  static constexpr int kNoFile = -1;

  void Clear();
  // The index of a file name for Mark, the same for the same name.
  int AddFile(const Str255& name);
  // Rows from firstRow on come from this file (an AddFile index, or kNoFile) and
  // line, until the next mark. Marks at or after firstRow belonged to rows that have
  // been cut off since; they are dropped.
  void Mark(int firstRow, int file, int line);
  // Where a row came from; an empty position for a row from no file.
  SourcePosition Find(int row) const;
  // The position of a file index and line.
  SourcePosition At(int file, int line) const;

 private:
  struct Entry {
    int firstRow;
    int file;
    int line;
  };
  std::vector<Str255> files_;
  std::vector<Entry> entries_;
};

}  // namespace orvanta
