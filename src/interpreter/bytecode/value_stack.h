#pragma once
// The machine's value stack: the frames of the runs and calls in progress, one above
// another. Growing it within what it holds leaves the new values as they were: every
// frame sets what it reads (names, parameters, constants) and its ops write each
// temporary before reading it, so a call pays nothing for the room it takes.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

namespace orvanta::bytecode {

class ValueStack {
 public:
  size_t size() const { return size_; }
  double* data() { return data_.get(); }
  double& operator[](size_t i) { return data_[i]; }
  void resize(size_t size) {
    if (size > capacity_) Grow(size);
    size_ = size;
  }

 private:
  void Grow(size_t size) {
    const size_t capacity = std::max({size, capacity_ * 2, size_t{256}});
    std::unique_ptr<double[]> grown(new double[capacity]());
    if (size_ > 0) std::memcpy(grown.get(), data_.get(), size_ * sizeof(double));
    data_ = std::move(grown);
    capacity_ = capacity;
  }

  std::unique_ptr<double[]> data_;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

}  // namespace orvanta::bytecode
