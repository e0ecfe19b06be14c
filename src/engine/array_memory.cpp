/*
 * One process-wide byte count and one limit stand behind every reservation: Reserve adds to the
 * count, and Release subtracts what that object had added. Nothing is allocated here. The limit is
 * worked out at its first use and then kept.
 */
#include "engine/array_memory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace orvanta {

namespace {

size_t g_inUse = 0;
size_t g_limit = 0;  // 0: not chosen yet

size_t DefaultLimit() {
  // When sysconf gives no answer, the division by 4 below turns this start value into exactly
  // kMaxArrayMemory.
  size_t base = kMaxArrayMemory * 4;
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages > 0 && pageSize > 0) base = static_cast<size_t>(pages) * static_cast<size_t>(pageSize);
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    base = std::min(base, static_cast<size_t>(limit.rlim_cur));
  }
  return std::min(base / 4, kMaxArrayMemory);
}

}  // namespace

size_t ArrayMemoryLimit() {
  if (g_limit == 0) g_limit = DefaultLimit();
  return g_limit;
}

void SetArrayMemoryLimit(size_t bytes) { g_limit = bytes == 0 ? DefaultLimit() : bytes; }

size_t ArrayMemoryInUse() { return g_inUse; }

ArrayMemoryReservation& ArrayMemoryReservation::operator=(ArrayMemoryReservation&& other) noexcept {
  if (this != &other) {
    Release();
    bytes_ = other.bytes_;
    other.bytes_ = 0;
  }
  return *this;
}

bool ArrayMemoryReservation::Reserve(size_t bytes) {
  const size_t limit = ArrayMemoryLimit();
  // The first test keeps limit - bytes from wrapping below zero; g_inUse + bytes is never formed,
  // so it cannot overflow.
  if (bytes > limit || g_inUse > limit - bytes) return false;
  g_inUse += bytes;
  bytes_ += bytes;
  return true;
}

void ArrayMemoryReservation::Release() {
  g_inUse -= bytes_;
  bytes_ = 0;
}

}  // namespace orvanta
