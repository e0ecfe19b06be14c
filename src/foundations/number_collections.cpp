/*
 * Stores numbers as raw bytes in Matrix cells and reads them back by copying. Comparisons and
 * getters share Read, which turns a nil address into zero, so a missing cell needs no check of its
 * own but looks the same as a stored 0.
 */
#include "foundations/number_collections.h"

#include <cstring>

namespace orvanta {

namespace {

template <typename T>
T Read(const void* item) {
  // memcpy puts no alignment demand on the item's address.
  T value{};
  if (item) std::memcpy(&value, item, sizeof value);
  return value;
}

}  // namespace

int DoubleCollection::Compare(const void* a, const void* b) const {
  const double x = Read<double>(a);
  const double y = Read<double>(b);
  if (x < y) return -1;
  if (x > y) return 1;
  if (x == y) return 0;
  return -1;  // a NaN: unordered
}

bool DoubleCollection::Equal(const void* item, const void* key) const {
  // A NaN equals nothing, itself included, while 0.0 and -0.0 are equal.
  return Read<double>(item) == Read<double>(key);
}

double DoubleCollection::GetDouble(int32_t r) const { return Read<double>(AtCell(r, 1)); }

void DoubleCollection::PutDouble(double x, int32_t r) { PutCell(&x, r, 1); }

int WordCollection::Compare(const void* a, const void* b) const {
  const uint16_t x = Read<uint16_t>(a);
  const uint16_t y = Read<uint16_t>(b);
  return x < y ? -1 : (x > y ? 1 : 0);
}

bool WordCollection::Equal(const void* item, const void* key) const {
  return Read<uint16_t>(item) == Read<uint16_t>(key);
}

uint16_t WordCollection::GetWord(int32_t r, int32_t c) const { return Read<uint16_t>(AtCell(r, c)); }

// Same 16 bits, read as signed: a stored 65535 comes back as -1.
int16_t WordCollection::GetInt(int32_t r) const { return static_cast<int16_t>(GetWord(r, 1)); }

void WordCollection::PutWord(uint16_t v, int32_t r, int32_t c) { PutCell(&v, r, c); }

void WordCollection::PutInt(int16_t v, int32_t r) { PutWord(static_cast<uint16_t>(v), r, 1); }

}  // namespace orvanta
