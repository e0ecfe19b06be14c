#pragma once
// Matrix: a Collection whose items are arranged in rows and columns, stored row after
// row: item (r, c), both from 1, is item c + columns * (r - 1).

#include <cstdint>

#include "foundations/collection.h"

namespace orvanta {

class Matrix : public Collection {
 public:
  Matrix() = default;
  explicit Matrix(int itemSize) : Collection(itemSize) {}

  // Collection's Init, with no rows and no columns.
  void Init(int itemSize) {
    Collection::Init(itemSize);
    rows_ = columns_ = 0;
  }

  // Collection's Done, then rows and columns become 0.
  void Done() override;
  // kind 1 swaps rows a and b across all columns, kind 2 swaps columns a and b across
  // all rows. Nothing for another kind or a position outside the matrix.
  virtual void ExchangeLines(int kind, int32_t a, int32_t b);

  // For r > 0 and c > 0: r rows of c columns, every item zero (old items are dropped
  // without releasing anything they point to). Otherwise nothing changes. More than
  // 2^31 - 1 items throw std::bad_alloc.
  void SetSize(int32_t r, int32_t c);
  int32_t RowCount() const { return rows_; }
  int32_t ColumnCount() const { return columns_; }
  // Address of item (r, c); nil outside the stored items. A matrix without columns
  // (filled by Append alone) reads as one column.
  void* AtCell(int32_t r, int32_t c);
  const void* AtCell(int32_t r, int32_t c) const;
  void PutCell(const void* item, int32_t r, int32_t c);
  // Appends one row of zero items (a matrix without columns gets one column first).
  void AddRow();
  // Removes row r; nothing when r is not a row.
  void DeleteRow(int32_t r);
  // FreeStorage, then rows and columns become 0.
  void ClearMatrix();

 protected:
  // Index of item (r, c), or 0 when it cannot be one.
  int32_t CellIndex(int32_t r, int32_t c) const;

 private:
  int32_t rows_ = 0;
  int32_t columns_ = 0;
};

}  // namespace orvanta
