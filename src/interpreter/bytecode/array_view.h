#pragma once
// What the element ops of the machine read an array through, made when a compiled
// loop or procedure body starts (or a text row it ran may have changed the arrays).

#include <cstdint>

#include "engine/array_store.h"
#include "engine/integer_conversion.h"

namespace orvanta::bytecode {

constexpr int kMaxDimensions = 8;

// An array as the ops read it: its elements and each dimension's bounds.
struct ArrayView {
  ArrayStore* store = nullptr;  // for the elements of an array of texts
  double* data = nullptr;
  int dimensions = 0;
  int64_t lower[kMaxDimensions] = {};
  int64_t extent[kMaxDimensions] = {};  // upper minus lower bound
  int64_t stride[kMaxDimensions] = {};
};

inline bool ViewArray(ArrayStore* store, ArrayView& view) {
  if (!store || store->DimensionCount() < 1 || store->DimensionCount() > kMaxDimensions) return false;
  view.store = store;
  view.data = store->Elements();
  view.dimensions = store->DimensionCount();
  int64_t stride = 1;
  for (int d = view.dimensions; d >= 1; --d) {
    view.lower[d - 1] = store->LowerBound(d);
    view.extent[d - 1] = store->UpperBound(d) - view.lower[d - 1];
    view.stride[d - 1] = stride;
    stride *= view.extent[d - 1] + 1;
  }
  return true;
}

// The position of the element (from 0) at the subscripts s[0..count-1]; -1 when
// one lies outside (the text path then reports it). Inlined: it is the work of
// every element op.
[[gnu::always_inline]] inline int64_t ElementAt(const ArrayView& view, const double* s, int count) {
  if (count != view.dimensions) return -1;
  int64_t index = 0;
  for (int d = 0; d < count; ++d) {
    const int64_t offset = TruncSubscript(s[d]) - view.lower[d];
    if (offset < 0 || offset > view.extent[d]) return -1;
    index += offset * view.stride[d];
  }
  return index;
}

}  // namespace orvanta::bytecode
