/*
 * Keeps an array as one flat block and turns subscripts into positions in it, counted from 1.
 * Create empties the store, then sets the extents and lower bounds that the other methods read.
 * ElementIndex checks nothing itself, so OutOfRange must have answered 0 for the same subscripts.
 */
#include "engine/array_store.h"

#include <new>

namespace orvanta {

bool ArrayStore::Create(const int32_t* uppers, const int32_t* lowers, int dimensionCount) {
  Destroy();
  failure_ = Failure::kShape;
  if (dimensionCount < 1 || !uppers) return false;
  std::vector<int64_t> extents(static_cast<size_t>(dimensionCount) + 1, 0);
  int64_t count = 1;
  for (int d = 0; d < dimensionCount; ++d) {
    int64_t extent = int64_t{uppers[d]} - (lowers ? int64_t{lowers[d]} : 0);
    extents[static_cast<size_t>(d)] = extent;
    if (extent < 0) {
      count = 0;
    } else if (count > 0) {
      // Dividing the limit keeps the product from overflowing. Once a dimension is empty, count
      // stays 0 and later ones are not limited.
      if (extent + 1 > kMaxElements / count) return false;
      count *= extent + 1;
    }
  }
  failure_ = Failure::kMemory;
  if (!memory_.Reserve(static_cast<size_t>(count) * sizeof(double))) return false;
  try {
    elements_.assign(static_cast<size_t>(count), 0.0);
    texts_.clear();
  } catch (const std::bad_alloc&) {
    memory_.Release();
    return false;
  }
  dimensions_ = dimensionCount;
  extents_ = std::move(extents);
  if (lowers) lowerBounds_.assign(lowers, lowers + dimensionCount);
  failure_ = Failure::kNone;
  return true;
}

void ArrayStore::Destroy() {
  dimensions_ = 0;
  extents_.clear();
  lowerBounds_.clear();
  elements_.clear();
  // clear() alone keeps the capacity, which would then no longer be covered by the reservation.
  elements_.shrink_to_fit();
  texts_.clear();
  texts_.shrink_to_fit();
  memory_.Release();
}

int ArrayStore::OutOfRange(const std::vector<int64_t>& subscripts) const {
  if (dimensions_ == 0) return 1;
  if (static_cast<int>(subscripts.size()) != dimensions_) return dimensions_;
  for (int d = dimensions_; d >= 1; --d) {
    int64_t s = subscripts[static_cast<size_t>(d - 1)];
    if (!lowerBounds_.empty()) s -= lowerBounds_[static_cast<size_t>(d - 1)];
    // The extent itself is a valid offset; a negative one, from an empty dimension, rejects every
    // subscript.
    if (s < 0 || s > extents_[static_cast<size_t>(d - 1)]) return d;
  }
  return 0;
}

int64_t ArrayStore::ElementIndex(const std::vector<int64_t>& subscripts) const {
  int64_t index = 1;
  int64_t stride = 1;
  for (int d = dimensions_; d >= 1; --d) {
    int64_t s = subscripts[static_cast<size_t>(d - 1)];
    if (!lowerBounds_.empty()) s -= lowerBounds_[static_cast<size_t>(d - 1)];
    // For DIM A(2,3), A(1,2) gives 1 + 2*1 = 3, then stride 4 and 3 + 1*4 = 7.
    index += s * stride;
    stride *= extents_[static_cast<size_t>(d - 1)] + 1;
  }
  return index;
}

int64_t ArrayStore::UpperBound(int d) const {
  if (d < 1 || d > dimensions_) return 0;
  return extents_[static_cast<size_t>(d - 1)] + LowerBound(d);
}

int64_t ArrayStore::LowerBound(int d) const {
  if (d < 1 || d > dimensions_ || lowerBounds_.empty()) return 0;
  return lowerBounds_[static_cast<size_t>(d - 1)];
}

}  // namespace orvanta
