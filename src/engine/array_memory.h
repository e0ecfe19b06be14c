#pragma once
// The memory all arrays of the process share. Every array reserves the bytes of its
// elements here before it allocates them; a DIM or REDIM that would take the arrays
// past the budget is refused (error 202) instead of exhausting the process. The
// budget is a quarter of the physical memory, or of the address-space limit when one
// is set, and at most kMaxArrayMemory.

#include <cstddef>

namespace orvanta {

inline constexpr size_t kMaxArrayMemory = size_t{4} << 30;  // 4 GiB

// Bytes the arrays may hold together.
size_t ArrayMemoryLimit();
// Replaces the budget (0 restores the default); for tests and embedding hosts.
void SetArrayMemoryLimit(size_t bytes);
// Bytes the arrays hold now.
size_t ArrayMemoryInUse();

// A share of the budget, given back when it goes; movable, not copyable.
class ArrayMemoryReservation {
 public:
  ArrayMemoryReservation() = default;
  ~ArrayMemoryReservation() { Release(); }
  ArrayMemoryReservation(ArrayMemoryReservation&& other) noexcept : bytes_(other.bytes_) {
    other.bytes_ = 0;
  }
  ArrayMemoryReservation& operator=(ArrayMemoryReservation&& other) noexcept;
  ArrayMemoryReservation(const ArrayMemoryReservation&) = delete;
  ArrayMemoryReservation& operator=(const ArrayMemoryReservation&) = delete;

  // Takes bytes more of the budget; false, taking nothing, when they do not fit.
  bool Reserve(size_t bytes);
  // Gives everything this reservation holds back.
  void Release();
  size_t Bytes() const { return bytes_; }

 private:
  size_t bytes_ = 0;
};

}  // namespace orvanta
