#pragma once
// Where the input generator takes its decisions from: the bytes a fuzzer hands in
// (one byte a decision, zeros once they run out) or a seeded sequence. A zero is
// always the plainest choice and ends every list, so an input that runs out of bytes
// still ends in a short, complete text.

#include <cstddef>
#include <cstdint>

namespace orvanta::fuzz {

class Choices {
 public:
  virtual ~Choices() = default;
  // A number below n; 0 when n <= 1.
  int Below(int n) { return n <= 1 ? 0 : static_cast<int>(Draw() % static_cast<uint32_t>(n)); }
  // True about percent times in a hundred; always true once the decisions run out.
  bool Percent(int percent) { return Below(100) < percent; }
  template <typename T, size_t N>
  const T& Pick(const T (&items)[N]) {
    return items[Below(static_cast<int>(N))];
  }

 protected:
  virtual uint32_t Draw() = 0;
};

class ByteChoices final : public Choices {
 public:
  ByteChoices(const uint8_t* data, size_t size) : data_(data), size_(size) {}

 private:
  uint32_t Draw() override { return position_ < size_ ? data_[position_++] : 0; }

  const uint8_t* data_;
  size_t size_;
  size_t position_ = 0;
};

// splitmix64: the same sequence for a seed on every machine and compiler.
class SeededChoices final : public Choices {
 public:
  explicit SeededChoices(uint64_t seed) : state_(seed) {}

 private:
  uint32_t Draw() override {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
  }

  uint64_t state_;
};

}  // namespace orvanta::fuzz
