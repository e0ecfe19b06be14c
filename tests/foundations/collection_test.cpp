/*
 * Exercises a segmented array of fixed-size raw items, addressed from 1, through its adding,
 * deleting, resizing, sorting and searching calls. Most storage tests use 4-byte integers, of
 * which 16380 fill one segment, so counts just above that number put the segment border under
 * test. After changes that move items or segments, LayoutIsSound checks the segment table while
 * the item values are read back separately. The sort and search tests use a derived collection
 * that supplies the ordering and records the reported swaps.
 */
#include "foundations/collection.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

#include "collection_layout.h"

namespace orvanta {
namespace {

// The index must lie in 1..Count: At returns nullptr outside it, and memcpy must not read from
// that. Copying the bytes also avoids any demand on the alignment of the item.
int32_t ReadInt(const Collection& c, int32_t i) {
  int32_t v = 0;
  std::memcpy(&v, c.At(i), sizeof v);
  return v;
}

// Append copies the bytes behind the pointer, which is why the address of the same loop variable
// can be passed each time.
void AppendInts(Collection& c, int32_t first, int32_t last) {
  for (int32_t v = first; v <= last; ++v) c.Append(&v);
}

std::vector<int32_t> Ints(const Collection& c) {
  std::vector<int32_t> values;
  for (int32_t i = 1; i <= c.Count(); ++i) values.push_back(ReadInt(c, i));
  return values;
}

// The items per segment are 65520 divided by the item size, rounded down: 12 gives 5460, and 40000
// gives 1 because two items would need 80000 bytes. A segment's size is then a whole number of
// items, here 40000 bytes, not the full limit.
TEST(Collection, SegmentSizeFollowsTheItemSize) {
  struct Case {
    int itemSize;
    int perSegment;
  };
  const Case cases[] = {{1, 65520}, {2, 32760}, {4, 16380}, {8, 8190}, {12, 5460}, {7, 9360}, {65520, 1}, {40000, 1}};
  for (const Case& k : cases) {
    Collection c(k.itemSize);
    EXPECT_EQ(c.PerSegment(), k.perSegment) << k.itemSize;
    EXPECT_EQ(c.SegmentBytes(), k.perSegment * k.itemSize) << k.itemSize;
    EXPECT_LE(c.SegmentBytes(), Collection::kMaxSegmentBytes);
    EXPECT_EQ(c.Count(), 0);
    EXPECT_EQ(c.Segments(), nullptr);
  }
  Collection c;
  // The accepted sizes end at 65520, the last size at which one item still fits a segment; the
  // table above uses both ends, 1 and 65520.
  EXPECT_THROW(c.Init(0), std::invalid_argument);
  EXPECT_THROW(c.Init(65521), std::invalid_argument);
}

TEST(Collection, AppendOpensASegmentWhenTheLastIsFull) {
  Collection c(4);
  // 16380 items of 4 bytes are exactly 65520, so the first segment is full but no second one may
  // be opened in advance.
  AppendInts(c, 1, 16380);
  EXPECT_EQ(c.SegmentCount(), 1);
  EXPECT_EQ(c.Segments()[0].used, 65520);
  AppendInts(c, 16381, 16381);
  EXPECT_EQ(c.SegmentCount(), 2);
  EXPECT_EQ(c.Segments()[1].used, 4);
  EXPECT_TRUE(LayoutIsSound(c));
  EXPECT_EQ(ReadInt(c, 16380), 16380);
  EXPECT_EQ(ReadInt(c, 16381), 16381);
  // Items of one segment sit side by side.
  EXPECT_EQ(static_cast<uint8_t*>(c.At(2)) - static_cast<uint8_t*>(c.At(1)), 4);
  EXPECT_EQ(c.At(16381), c.Segments()[1].data);
}

TEST(Collection, AtAndPutAtStayInside) {
  Collection c(4);
  EXPECT_EQ(c.At(1), nullptr);
  AppendInts(c, 10, 12);
  EXPECT_EQ(c.At(0), nullptr);
  EXPECT_EQ(c.At(-1), nullptr);
  EXPECT_EQ(c.At(4), nullptr);
  int32_t x = 99;
  // Index 4 is one past the last of three items: PutAt ignores it and does not grow the
  // collection.
  c.PutAt(&x, 4);
  c.PutAt(&x, 0);
  EXPECT_EQ(Ints(c), (std::vector<int32_t>{10, 11, 12}));
  c.PutAt(&x, 2);
  EXPECT_EQ(Ints(c), (std::vector<int32_t>{10, 99, 12}));
  c.Delete(4);
  c.Delete(0);
  EXPECT_EQ(Ints(c), (std::vector<int32_t>{10, 99, 12}));
  // An item of the collection itself may be appended.
  c.Append(c.At(3));
  c.Append(c.At(1));
  EXPECT_EQ(Ints(c), (std::vector<int32_t>{10, 99, 12, 12, 10}));
  c.AppendZero();
  EXPECT_EQ(ReadInt(c, 6), 0);
}

TEST(Collection, DeleteMovesLaterItemsAcrossSegments) {
  Collection c(4);
  AppendInts(c, 1, 16382);  // a second segment of two items
  // Every later item moves down one place, so the first item of segment 2 must land in the last
  // slot of segment 1.
  c.Delete(5);
  EXPECT_EQ(c.Count(), 16381);
  EXPECT_EQ(c.SegmentCount(), 2);
  EXPECT_TRUE(LayoutIsSound(c));
  EXPECT_EQ(ReadInt(c, 4), 4);
  EXPECT_EQ(ReadInt(c, 5), 6);
  EXPECT_EQ(ReadInt(c, 16380), 16381);  // pulled over the border
  EXPECT_EQ(ReadInt(c, 16381), 16382);
  // Deleting the first item of a second segment that holds one item removes it.
  c.Delete(16381);
  EXPECT_EQ(c.SegmentCount(), 1);
  EXPECT_TRUE(LayoutIsSound(c));
  EXPECT_EQ(ReadInt(c, 16380), 16381);
  c.Delete(16380);
  c.Delete(1);
  EXPECT_EQ(ReadInt(c, 1), 2);
  // Three of the 16381 items left after the first deletion are gone: one with the second segment,
  // then the last and the first of segment 1.
  EXPECT_EQ(c.Segments()[0].used, 16378 * 4);
  EXPECT_TRUE(LayoutIsSound(c));
}

TEST(Collection, DeletingTheOnlyItemLeavesNoTable) {
  Collection c(12);
  c.AppendZero();
  c.Delete(1);
  EXPECT_EQ(c.Count(), 0);
  EXPECT_EQ(c.Segments(), nullptr);
  c.Delete(1);  // nothing left to delete
  EXPECT_EQ(c.Count(), 0);
  EXPECT_TRUE(LayoutIsSound(c));
}

TEST(Collection, SetCountCreatesZeroItemsAtFullSize) {
  Collection c(8);
  // The variable must be an int64_t although the list holds plain ints, because Append reads 8
  // bytes, the item size.
  for (int64_t v : {1, 2, 3}) c.Append(&v);
  c.SetCount(32767);
  EXPECT_EQ(c.Count(), 32767);
  EXPECT_EQ(c.SegmentCount(), 5);  // 4 x 8190 + 7
  EXPECT_EQ(c.Segments()[4].used, 7 * 8);
  EXPECT_TRUE(LayoutIsSound(c));
  // Covers items 1 to 3 as well, which held 1, 2 and 3 before: SetCount clears old contents and
  // does not just extend them.
  bool allZero = true;
  for (int32_t i = 1; i <= c.Count(); ++i) {
    const uint8_t* p = static_cast<const uint8_t*>(c.At(i));
    for (int b = 0; b < 8; ++b) allZero = allZero && p[b] == 0;
  }
  EXPECT_TRUE(allZero);
  c.SetCount(0);
  EXPECT_EQ(c.Count(), 0);
  EXPECT_EQ(c.Segments(), nullptr);
  c.SetCount(-4);
  EXPECT_EQ(c.Count(), 0);
}

TEST(Collection, ExchangeSwapsTwoItems) {
  Collection c(4);
  AppendInts(c, 1, 16385);
  // Item 16384 lies in the second segment, so the swap crosses the border.
  c.Exchange(2, 16384);
  EXPECT_EQ(ReadInt(c, 2), 16384);
  EXPECT_EQ(ReadInt(c, 16384), 2);
  c.Exchange(3, 3);
  c.Exchange(3, 0);      // no item 0: nothing happens
  c.Exchange(16386, 3);  // past the end: nothing happens
  EXPECT_EQ(ReadInt(c, 3), 3);
}

TEST(Collection, DoneEndsUseAndRefillingStartsAfresh) {
  Collection c(4);
  AppendInts(c, 1, 5);
  c.Done();
  EXPECT_EQ(c.Count(), 0);
  // The size reads as 0 after Done, yet the next Append works with 4 bytes again: the collection
  // remembers its former item size.
  EXPECT_EQ(c.ItemSize(), 0);
  EXPECT_EQ(c.SegmentBytes(), 0);
  EXPECT_EQ(c.Segments(), nullptr);
  EXPECT_EQ(c.At(1), nullptr);
  AppendInts(c, 7, 8);
  EXPECT_EQ(c.ItemSize(), 4);
  EXPECT_EQ(Ints(c), (std::vector<int32_t>{7, 8}));
  c.FreeStorage();
  EXPECT_EQ(c.ItemSize(), 0);
  c.Init(2);
  EXPECT_EQ(c.PerSegment(), 32760);
  EXPECT_EQ(c.Count(), 0);
  Collection never;  // never started: adding does nothing
  never.AppendZero();
  never.SetCount(3);
  EXPECT_EQ(never.Count(), 0);
}

// Items are (key, tag) pairs ordered by key only; every OnExchange is recorded.
struct Pair {
  int32_t key;
  // Takes no part in the ordering, so it shows which of several equal keys came first.
  int32_t tag;
};

// Sort and Search order items through Compare, and Sort reports its swaps through OnExchange, so
// overriding both makes the algorithm visible to the tests.
class PairCollection : public Collection {
 public:
  PairCollection() : Collection(sizeof(Pair)) {}
  int Compare(const void* a, const void* b) const override {
    Pair x, y;
    std::memcpy(&x, a, sizeof x);
    std::memcpy(&y, b, sizeof y);
    // Comparing instead of subtracting the keys avoids overflow when they are far apart.
    return x.key < y.key ? -1 : (x.key > y.key ? 1 : 0);
  }
  void OnExchange(int32_t i, int32_t j) override { exchanges.emplace_back(i, j); }
  void Add(int32_t key, int32_t tag) {
    Pair p{key, tag};
    Append(&p);
  }
  // Needs an index in 1..Count, since At gives nullptr elsewhere.
  Pair Get(int32_t i) const {
    Pair p{};
    std::memcpy(&p, At(i), sizeof p);
    return p;
  }
  std::vector<std::pair<int32_t, int32_t>> exchanges;
};

TEST(CollectionSort, ClampsTheRangeAndReportsEverySwap) {
  PairCollection c;
  for (int32_t key : {3, 1, 2, 5, 4}) c.Add(key, 0);
  // The range 0..1000 is cut to 1..5. The keys then go 3 1 2 5 4, 1 3 2 5 4, 1 2 3 5 4, 1 2 3 4 5.
  c.Sort(0, 1000);
  for (int32_t i = 1; i <= 5; ++i) EXPECT_EQ(c.Get(i).key, i);
  // Bubble passes: (1,2) (2,3) (4,5) in the first pass, nothing after.
  EXPECT_EQ(c.exchanges, (std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {2, 3}, {4, 5}}));
}

TEST(CollectionSort, IsStableAndKeepsOutsideItems) {
  PairCollection c;
  // Only rows 2..6 are sorted; the 9 in front and the 0 at the end would both move if the range
  // leaked. Among equal keys the tags must still rise: 3, 5 for key 1 and 2, 4, 6 for key 2.
  const int32_t keys[] = {9, 2, 1, 2, 1, 2, 0};
  for (int32_t i = 0; i < 7; ++i) c.Add(keys[i], i + 1);
  c.Sort(2, 6);
  const int32_t sortedKeys[] = {9, 1, 1, 2, 2, 2, 0};
  const int32_t sortedTags[] = {1, 3, 5, 2, 4, 6, 7};
  for (int32_t i = 0; i < 7; ++i) {
    EXPECT_EQ(c.Get(i + 1).key, sortedKeys[i]) << i;
    EXPECT_EQ(c.Get(i + 1).tag, sortedTags[i]) << i;
  }
}

TEST(CollectionSort, TooSmallRangesDoNothing) {
  PairCollection c;
  c.Sort(1, 10);
  c.Add(5, 0);
  c.Sort(1, 1);
  c.Add(1, 0);
  // The keys 5 and 1 are out of order, so a reversed range that was turned round would show up as
  // a swap.
  c.Sort(2, 1);
  c.Sort(2, 2);
  c.Sort(3, 9);
  EXPECT_TRUE(c.exchanges.empty());
  EXPECT_EQ(c.Get(1).key, 5);
  // The plain collection compares everything as equal: sorting changes nothing.
  Collection plain(4);
  for (int32_t v : {3, 2, 1}) plain.Append(&v);
  plain.Sort(1, 3);
  EXPECT_EQ(Ints(plain), (std::vector<int32_t>{3, 2, 1}));
}

TEST(CollectionSearch, HalvesTheSortedRange) {
  PairCollection c;
  for (int32_t key = 10; key <= 100; key += 10) c.Add(key, 0);
  for (int32_t key = 10; key <= 100; key += 10) {
    Pair probe{key, 0};
    EXPECT_EQ(c.Search(1, c.Count(), &probe), key / 10) << key;
    EXPECT_EQ(c.Search(-5, 500, &probe), key / 10) << key;  // clamped
  }
  const int32_t missing[] = {5, 15, 95, 105};
  for (int32_t key : missing) {
    Pair probe{key, 0};
    EXPECT_EQ(c.Search(1, c.Count(), &probe), 0) << key;
  }
  Pair probe{30, 0};
  // Key 30 is in row 3, just before the first searched row, so it counts as missing.
  EXPECT_EQ(c.Search(4, 10, &probe), 0);  // outside the searched rows
  EXPECT_EQ(c.Search(5, 4, &probe), 0);
  PairCollection empty;
  EXPECT_EQ(empty.Search(1, 10, &probe), 0);
  // With equal keys, the first one probed is the answer: rows 1..5 probe row 3 first.
  PairCollection same;
  for (int i = 0; i < 5; ++i) same.Add(7, i);
  Pair seven{7, 0};
  // The middle of 1..5 is 3, and the search stops at that match without looking for an earlier
  // equal row.
  EXPECT_EQ(same.Search(1, 5, &seven), 3);
}

}  // namespace
}  // namespace orvanta
