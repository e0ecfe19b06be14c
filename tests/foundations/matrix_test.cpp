/*
 * Checks a matrix laid over a flat collection of fixed-size items: cell addressing, resizing, and
 * row and column changes. The NumberedMatrix fixture fills cells with values that name their own
 * position, so a cell that has moved shows where it came from. Fill sets the shape and writes the
 * cells, and Cell reads one back through AtCell. The last test appends items without ever setting
 * a shape.
 */
#include "foundations/matrix.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>

#include "collection_layout.h"

namespace orvanta {
namespace {

// A matrix of 16-bit cells holding 100 * row + column.
class NumberedMatrix : public ::testing::Test {
 protected:
  void Fill(int32_t rows, int32_t columns) {
    m_.SetSize(rows, columns);
    for (int32_t r = 1; r <= rows; ++r)
      for (int32_t c = 1; c <= columns; ++c) {
        // Row 3, column 4 holds 304. The value has to fit 16 bits, so rows must stay below about
        // 327.
        int16_t v = static_cast<int16_t>(100 * r + c);
        m_.PutCell(&v, r, c);
      }
  }
  // Answers -1 when AtCell gives null; Fill never stores that value for the small shapes used
  // here, so it clearly means "no such cell".
  int Cell(int32_t r, int32_t c) const {
    const void* p = m_.AtCell(r, c);
    if (!p) return -1;
    int16_t v;
    // AtCell gives an untyped pointer, so the bytes are copied out instead of being read through a
    // cast.
    std::memcpy(&v, p, sizeof v);
    return v;
  }
  Matrix m_{2};
};

TEST_F(NumberedMatrix, CellsAreStoredRowAfterRow) {
  Fill(3, 4);
  EXPECT_EQ(m_.RowCount(), 3);
  EXPECT_EQ(m_.ColumnCount(), 4);
  EXPECT_EQ(m_.Count(), 12);
  // With 4 columns, row 2, column 3 is item 4 * 1 + 3 = 7, counted from 1.
  EXPECT_EQ(m_.AtCell(2, 3), m_.At(3 + 4 * 1));
  EXPECT_EQ(Cell(3, 4), 304);
  EXPECT_EQ(Cell(0, 1), -1);
  EXPECT_EQ(Cell(4, 1), -1);
  EXPECT_EQ(Cell(1, 5), -1);  // not the first cell of row 2
  int16_t v = 7;
  m_.PutCell(&v, 1, 5);
  m_.PutCell(&v, 4, 1);
  // Unchecked arithmetic would have put cell (1, 5) on item 5, which is cell (2, 1). It still
  // holds 201, so the write was ignored.
  EXPECT_EQ(Cell(2, 1), 201);
}

TEST_F(NumberedMatrix, SetSizeNeedsRowsAndColumns) {
  Fill(2, 2);
  // A zero or negative dimension leaves both the shape and the cells as they were.
  m_.SetSize(0, 5);
  m_.SetSize(5, 0);
  m_.SetSize(-1, -1);
  EXPECT_EQ(m_.RowCount(), 2);
  EXPECT_EQ(m_.ColumnCount(), 2);
  EXPECT_EQ(Cell(2, 2), 202);
  m_.SetSize(3, 1);  // old cells are gone, new ones are zero
  EXPECT_EQ(Cell(1, 1), 0);
  EXPECT_EQ(Cell(3, 1), 0);
  EXPECT_EQ(Cell(1, 2), -1);
  // 65536 * 65536 is 2^32 cells, which would wrap to 0 in 32 bits; the call has to throw instead.
  EXPECT_THROW(m_.SetSize(65536, 65536), std::bad_alloc);
}

TEST_F(NumberedMatrix, AddRowAndDeleteRow) {
  m_.AddRow();  // no columns yet: one column
  EXPECT_EQ(m_.ColumnCount(), 1);
  EXPECT_EQ(m_.RowCount(), 1);
  EXPECT_EQ(Cell(1, 1), 0);

  Fill(3, 3);
  m_.AddRow();
  EXPECT_EQ(m_.RowCount(), 4);
  EXPECT_EQ(m_.Count(), 12);
  EXPECT_EQ(Cell(4, 3), 0);
  m_.DeleteRow(2);
  EXPECT_EQ(m_.RowCount(), 3);
  EXPECT_EQ(m_.Count(), 9);
  EXPECT_EQ(Cell(1, 3), 103);
  // Old row 3 has moved up to row 2.
  EXPECT_EQ(Cell(2, 1), 301);
  EXPECT_EQ(Cell(2, 3), 303);
  m_.DeleteRow(4);
  m_.DeleteRow(0);
  EXPECT_EQ(m_.RowCount(), 3);
  EXPECT_TRUE(LayoutIsSound(m_));
}

TEST_F(NumberedMatrix, ExchangeLinesSwapsRowsOrColumns) {
  Fill(3, 2);
  // Kind 1 swaps rows and kind 2 swaps columns. The rows become 301 302, 201 202, 101 102, and the
  // column swap below then turns them into 302 301, 202 201, 102 101.
  m_.ExchangeLines(1, 1, 3);
  EXPECT_EQ(Cell(1, 1), 301);
  EXPECT_EQ(Cell(1, 2), 302);
  EXPECT_EQ(Cell(3, 2), 102);
  m_.ExchangeLines(2, 1, 2);
  EXPECT_EQ(Cell(1, 1), 302);
  EXPECT_EQ(Cell(2, 1), 202);
  EXPECT_EQ(Cell(3, 2), 101);
  m_.ExchangeLines(1, 1, 4);  // no row 4
  m_.ExchangeLines(2, 3, 1);  // no column 3
  m_.ExchangeLines(3, 1, 2);  // no such kind
  EXPECT_EQ(Cell(1, 1), 302);
  EXPECT_EQ(Cell(1, 2), 301);
}

TEST_F(NumberedMatrix, DoneAndClearMatrixForgetTheShape) {
  Fill(2, 3);
  // ClearMatrix keeps the item size, so Fill works straight after it; Done sets the item size to 0
  // as well.
  m_.ClearMatrix();
  EXPECT_EQ(m_.RowCount(), 0);
  EXPECT_EQ(m_.ColumnCount(), 0);
  EXPECT_EQ(m_.Count(), 0);
  Fill(1, 2);
  EXPECT_EQ(Cell(1, 2), 102);
  m_.Done();
  EXPECT_EQ(m_.RowCount(), 0);
  EXPECT_EQ(m_.ItemSize(), 0);
}

TEST(Matrix, AppendedItemsReadAsOneColumn) {
  Matrix m(4);
  // No SetSize is called: two appended items read as rows 1 and 2 of a single column.
  for (int32_t v : {5, 6}) m.Append(&v);
  int32_t second;
  ASSERT_NE(m.AtCell(2, 1), nullptr);
  std::memcpy(&second, m.AtCell(2, 1), sizeof second);
  EXPECT_EQ(second, 6);
  EXPECT_EQ(m.AtCell(1, 2), nullptr);
  EXPECT_EQ(m.AtCell(3, 1), nullptr);
}

}  // namespace
}  // namespace orvanta
