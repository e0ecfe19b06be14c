#pragma once
// Matrices of numbers: DoubleCollection (64-bit IEEE numbers) and WordCollection
// (16-bit integers).

#include <cstdint>

#include "foundations/matrix.h"

namespace orvanta {

class DoubleCollection : public Matrix {
 public:
  DoubleCollection() { Init(); }
  void Init() { Matrix::Init(sizeof(double)); }

  // Numeric order; an unordered pair (a NaN) gives -1.
  int Compare(const void* a, const void* b) const override;
  bool Equal(const void* item, const void* key) const override;

  // Row r, column 1 (0 for a missing row; writing a missing row does nothing).
  double GetDouble(int32_t r) const;
  void PutDouble(double x, int32_t r);
};

class WordCollection : public Matrix {
 public:
  WordCollection() { Init(); }
  void Init() { Matrix::Init(sizeof(uint16_t)); }

  // Unsigned numeric order.
  int Compare(const void* a, const void* b) const override;
  bool Equal(const void* item, const void* key) const override;

  // The unsigned value at (r, c); 0 for a missing cell.
  uint16_t GetWord(int32_t r, int32_t c) const;
  // Row r, column 1 read as a signed value.
  int16_t GetInt(int32_t r) const;
  void PutWord(uint16_t v, int32_t r, int32_t c);
  void PutInt(int16_t v, int32_t r);
};

}  // namespace orvanta
