/*
 * Keeps each parsed header in its own heap object, indexed by row, so growing the vector leaves
 * the headers in place.
 */
#include "interpreter/function_headers.h"

namespace orvanta {

FunctionHeader* FunctionHeaderCache::Find(int line) {
  return line >= 0 && static_cast<size_t>(line) < headers_.size()
             ? headers_[static_cast<size_t>(line)].get()
             : nullptr;
}

FunctionHeader& FunctionHeaderCache::Store(int line) {
  const size_t slot = static_cast<size_t>(line < 0 ? 0 : line);
  if (headers_.size() <= slot) headers_.resize(slot + 1);
  // Destroys the row's earlier header; pointers to it end here.
  headers_[slot] = std::make_unique<FunctionHeader>();
  return *headers_[slot];
}

}  // namespace orvanta
