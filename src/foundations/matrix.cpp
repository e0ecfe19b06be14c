/*
 * Lays rows and columns over the flat, 1-based item list of Collection. Cell access goes through
 * CellIndex, which answers 0 for a position that holds no item, and the row operations keep rows_
 * and columns_ in step with the items they add or remove.
 */
#include "foundations/matrix.h"

#include <new>

namespace orvanta {

void Matrix::Done() {
  Collection::Done();
  rows_ = columns_ = 0;
}

int32_t Matrix::CellIndex(int32_t r, int32_t c) const {
  if (r < 1 || c < 1) return 0;
  if (columns_ == 0) return c == 1 && r <= Count() ? r : 0;  // filled by Append alone
  if (c > columns_) return 0;
  // Computed in 64 bits so that a large r cannot overflow before the comparison with Count(). With
  // 3 columns, cell (2, 1) is item 4.
  const int64_t index = c + int64_t{columns_} * (r - 1);
  return index <= Count() ? static_cast<int32_t>(index) : 0;
}

void* Matrix::AtCell(int32_t r, int32_t c) { return At(CellIndex(r, c)); }

const void* Matrix::AtCell(int32_t r, int32_t c) const { return At(CellIndex(r, c)); }

void Matrix::PutCell(const void* item, int32_t r, int32_t c) { PutAt(item, CellIndex(r, c)); }

void Matrix::SetSize(int32_t r, int32_t c) {
  if (r <= 0 || c <= 0) return;
  // Checked before any member changes, so an oversized request leaves the matrix as it was.
  if (int64_t{r} * c > INT32_MAX) throw std::bad_alloc();
  rows_ = r;
  columns_ = c;
  SetCount(r * c);
}

void Matrix::AddRow() {
  if (columns_ == 0) columns_ = 1;
  for (int32_t k = 0; k < columns_; ++k) AppendZero();
  ++rows_;
}

void Matrix::DeleteRow(int32_t r) {
  if (r < 1 || r > rows_) return;
  const int32_t first = 1 + columns_ * (r - 1);
  // The index stays the same because the items behind move down: with 3 columns, row 2 goes by
  // deleting item 4 three times.
  for (int32_t k = 0; k < columns_; ++k) Delete(first);
  --rows_;
}

void Matrix::ExchangeLines(int kind, int32_t a, int32_t b) {
  if (kind == 1) {
    if (a < 1 || b < 1 || a > rows_ || b > rows_) return;
    for (int32_t c = 1; c <= columns_; ++c) Exchange(CellIndex(a, c), CellIndex(b, c));
  } else if (kind == 2) {
    if (a < 1 || b < 1 || a > columns_ || b > columns_) return;
    for (int32_t r = 1; r <= rows_; ++r) Exchange(CellIndex(r, a), CellIndex(r, b));
  }
}

void Matrix::ClearMatrix() {
  FreeStorage();
  rows_ = columns_ = 0;
}

}  // namespace orvanta
