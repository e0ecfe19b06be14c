#pragma once
// ArrayStore: the elements of one array of the language, all doubles, with its
// bounds. Elements are kept with the last subscript varying fastest. DIM A(5) has
// the six elements A(0)..A(5); DIM A(2 TO 4) the three elements A(2)..A(4).
//
// Subscripts arrive truncated toward zero, as 64-bit integers, so that any double
// the evaluator may produce can be checked without overflow.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/array_memory.h"

namespace orvanta {

class ArrayStore {
 public:
  // Most elements one array may have; a larger DIM is refused.
  static constexpr int64_t kMaxElements = int64_t{1} << 25;

  ArrayStore() = default;

  // Why the last Create failed.
  enum class Failure { kNone, kShape, kMemory };

  // (Re)creates the store in place with dimensionCount dimensions, all elements 0.
  // lowers may be null (every lower bound 0). A dimension whose upper bound lies
  // below its lower bound has no elements. False, leaving the store empty, when
  // there is no dimension or the elements would exceed kMaxElements (kShape), or
  // when they do not fit into the arrays' memory budget or cannot be allocated
  // (kMemory).
  bool Create(const int32_t* uppers, const int32_t* lowers, int dimensionCount);
  Failure LastFailure() const { return failure_; }
  // Releases the elements and the bounds.
  void Destroy();

  // 0 when every subscript is in range, otherwise the highest dimension number whose
  // subscript is outside. A subscript list of the wrong length answers the dimension
  // count (1 for a store that was never created).
  int OutOfRange(const std::vector<int64_t>& subscripts) const;
  // Position (from 1) of the element; subscripts must be in range.
  int64_t ElementIndex(const std::vector<int64_t>& subscripts) const;
  double Element(int64_t index) const { return elements_[static_cast<size_t>(index - 1)]; }
  void SetElement(int64_t index, double value) { elements_[static_cast<size_t>(index - 1)] = value; }
  // The elements in their order (ElementIndex 1 first), for reading in place.
  double* Elements() { return elements_.data(); }

  // The elements of an array of texts (a name ending in "$"): null is the empty
  // text. Their table is made at the first text stored.
  std::shared_ptr<std::string> TextElement(int64_t index) const {
    return texts_.empty() ? nullptr : texts_[static_cast<size_t>(index - 1)];
  }
  void SetTextElement(int64_t index, std::shared_ptr<std::string> text) {
    if (texts_.empty()) texts_.resize(elements_.size());
    texts_[static_cast<size_t>(index - 1)] = std::move(text);
  }
  // Bounds of dimension d (1..DimensionCount()).
  int64_t UpperBound(int d) const;
  int64_t LowerBound(int d) const;
  int DimensionCount() const { return dimensions_; }
  bool HasLowerBounds() const { return !lowerBounds_.empty(); }
  int64_t ElementCount() const { return static_cast<int64_t>(elements_.size()); }

 private:
  int dimensions_ = 0;
  std::vector<int64_t> extents_;      // upper minus lower bound; a trailing 0 entry
  std::vector<int64_t> lowerBounds_;  // empty when every lower bound is 0
  std::vector<double> elements_;
  std::vector<std::shared_ptr<std::string>> texts_;
  ArrayMemoryReservation memory_;  // the bytes of elements_
  Failure failure_ = Failure::kNone;
};

}  // namespace orvanta
