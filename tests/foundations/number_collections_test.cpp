/*
 * Checks the two numeric collections, one of doubles and one of 16-bit words, on tables large
 * enough to need several segments. Values go in and out by row and optional column; a write
 * outside the table is dropped and a read there gives 0. Compare and Equal are tested directly
 * because sorting and searching depend on the order they define.
 */
#include "foundations/number_collections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "collection_layout.h"

namespace orvanta {
namespace {

TEST(DoubleCollection, RowsOfNumbers) {
  DoubleCollection d;
  EXPECT_EQ(d.ItemSize(), 8);
  d.SetSize(32767, 1);
  // Five segments for 32767 rows mean that no more than 8191 doubles fit in one.
  EXPECT_EQ(d.SegmentCount(), 5);
  EXPECT_TRUE(LayoutIsSound(d));
  d.PutDouble(2.5, 1);
  d.PutDouble(-1e300, 32767);
  d.PutDouble(7, 32768);  // no such row
  EXPECT_EQ(d.GetDouble(1), 2.5);
  EXPECT_EQ(d.GetDouble(2), 0.0);
  EXPECT_EQ(d.GetDouble(32767), -1e300);
  EXPECT_EQ(d.GetDouble(32768), 0.0);
  EXPECT_EQ(d.Count(), 32767);
}

TEST(DoubleCollection, NumericOrderWithNanUnordered) {
  DoubleCollection d;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double a, b;
    int order;
    bool equal;
  };
  // A NaN on either side compares as -1 and is equal to nothing, itself included. As both
  // directions give -1, this is no consistent order, and the values sorted below contain no NaN.
  const Case cases[] = {{1, 2, -1, false},  {2, 1, 1, false},   {-0.0, 0.0, 0, true}, {-inf, -1e308, -1, false},
                        {nan, 1, -1, false}, {1, nan, -1, false}, {nan, nan, -1, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(d.Compare(&c.a, &c.b), c.order) << c.a << " " << c.b;
    EXPECT_EQ(d.Equal(&c.a, &c.b), c.equal) << c.a << " " << c.b;
  }
  d.SetSize(5, 1);
  const double values[] = {3, -inf, 0.5, 3, -2};
  for (int32_t r = 1; r <= 5; ++r) d.PutDouble(values[r - 1], r);
  d.Sort(1, 5);
  const double sorted[] = {-inf, -2, 0.5, 3, 3};
  for (int32_t r = 1; r <= 5; ++r) EXPECT_EQ(d.GetDouble(r), sorted[r - 1]) << r;
  const double key = 0.5;
  // The range must already be sorted; the answer is the row, counted from 1.
  EXPECT_EQ(d.Search(1, 5, &key), 3);
}

TEST(WordCollection, SignedAndUnsignedViews) {
  WordCollection w;
  EXPECT_EQ(w.ItemSize(), 2);
  EXPECT_EQ(w.PerSegment(), 32760);
  w.SetSize(32767, 2);  // a return stack: depth by two columns
  // 32767 * 2 is 65534 cells; two segments hold 65520 and the last 14 need a third.
  EXPECT_EQ(w.SegmentCount(), 3);
  EXPECT_TRUE(LayoutIsSound(w));
  w.PutInt(-1, 1);
  w.PutWord(65535, 32767, 2);
  w.PutWord(40000, 2, 1);
  w.PutWord(9, 32768, 1);  // no such row
  // PutInt and PutWord store the same 16 bits and only the reader picks the sign: -1 reads as
  // 65535, and 40000 as -25536.
  EXPECT_EQ(w.GetWord(1, 1), 65535);
  EXPECT_EQ(w.GetInt(1), -1);
  EXPECT_EQ(w.GetInt(2), 40000 - 65536);
  EXPECT_EQ(w.GetWord(32767, 2), 65535);
  EXPECT_EQ(w.GetWord(32767, 1), 0);
  EXPECT_EQ(w.GetWord(32768, 1), 0);
  EXPECT_EQ(w.GetWord(1, 3), 0);

  const uint16_t small = 1, big = 65535;
  EXPECT_EQ(w.Compare(&small, &big), -1);  // unsigned: 65535 is not -1
  EXPECT_EQ(w.Compare(&big, &small), 1);
  EXPECT_EQ(w.Compare(&big, &big), 0);
  EXPECT_TRUE(w.Equal(&big, &big));
  EXPECT_FALSE(w.Equal(&big, &small));
}

}  // namespace
}  // namespace orvanta
