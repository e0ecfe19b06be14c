#pragma once
// Checks of the segment layout shared by the collection tests.

#include <gtest/gtest.h>

#include "foundations/collection.h"

namespace orvanta {

// Every segment but the last holds perSegment items, the last 1..perSegment, and the
// table is nil exactly when the collection is empty.
inline ::testing::AssertionResult LayoutIsSound(const Collection& c) {
  if (c.Count() == 0) {
    if (c.Segments() != nullptr || c.SegmentCount() != 0)
      return ::testing::AssertionFailure() << "empty collection keeps a segment table";
    return ::testing::AssertionSuccess();
  }
  if (c.Segments() == nullptr) return ::testing::AssertionFailure() << "no segment table";
  const int segments = c.SegmentCount();
  if (segments != (c.Count() + c.PerSegment() - 1) / c.PerSegment())
    return ::testing::AssertionFailure() << "segment count " << segments;
  long total = 0;
  for (int s = 0; s < segments; ++s) {
    const SegmentEntry& e = c.Segments()[s];
    if (e.data == nullptr) return ::testing::AssertionFailure() << "segment " << s << " has no block";
    if (e.used > Collection::kMaxSegmentBytes || e.used % c.ItemSize() != 0)
      return ::testing::AssertionFailure() << "segment " << s << " holds " << e.used << " bytes";
    if (s < segments - 1 && e.used != c.SegmentBytes())
      return ::testing::AssertionFailure() << "segment " << s << " is not full: " << e.used;
    if (e.used == 0) return ::testing::AssertionFailure() << "segment " << s << " is empty";
    total += e.used;
  }
  if (total != static_cast<long>(c.Count()) * c.ItemSize())
    return ::testing::AssertionFailure() << "segments hold " << total << " bytes for " << c.Count() << " items";
  return ::testing::AssertionSuccess();
}

}  // namespace orvanta
