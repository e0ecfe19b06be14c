/*
 * Checks a matrix whose cells refer to texts that the collection owns. Setting a cell stores a
 * copy and releases the one it replaces, and OwnedTextCount shows how many copies are alive, which
 * is how the tests notice leaks. A cell that was never set or was freed is nil; it reads as an
 * empty text but is told apart from one by IsNil. Further tests cover row and column changes,
 * sorting and searching, clean-up, and the revision counter that tells readers when something
 * changed.
 */
#include "foundations/string_collection.h"

#include <gtest/gtest.h>

#include <string>

#include "collection_layout.h"
#include "foundations/short_strings.h"

namespace orvanta {
namespace {

TEST(StringCollection, RowsHoldOwnedCopies) {
  StringCollection sc;
  EXPECT_EQ(sc.ItemSize(), 4);
  // 16380 items of 4 bytes make 65520 bytes in a segment.
  EXPECT_EQ(sc.PerSegment(), 16380);
  sc.MakeNilList(3);
  EXPECT_EQ(sc.GetString(2), "");
  EXPECT_TRUE(sc.IsNil(2));
  Str255 text("first");
  sc.SetString(text, 2);
  text += " changed";  // the row keeps its own copy
  EXPECT_EQ(sc.GetString(2), "first");
  EXPECT_FALSE(sc.IsNil(2));
  sc.SetString(Str255("second"), 2);
  EXPECT_EQ(sc.GetString(2), "second");
  EXPECT_EQ(sc.OwnedTextCount(), 1);  // the first copy was released
  sc.SetString(Str255(""), 3);        // an empty text is not nil
  EXPECT_FALSE(sc.IsNil(3));
  EXPECT_EQ(sc.OwnedTextCount(), 2);
  sc.FreeString(2);
  EXPECT_TRUE(sc.IsNil(2));
  EXPECT_EQ(sc.GetString(2), "");
  EXPECT_EQ(sc.OwnedTextCount(), 1);
  // Rows that do not exist read as empty and ignore writes.
  sc.SetString(Str255("x"), 4);
  sc.SetString(Str255("x"), 0);
  sc.FreeString(9);
  EXPECT_EQ(sc.GetString(4), "");
  EXPECT_EQ(sc.GetString(-1), "");
  EXPECT_EQ(sc.RowCount(), 3);
  EXPECT_EQ(sc.OwnedTextCount(), 1);
}

TEST(StringCollection, KeepsEveryByteAndFullLengthTexts) {
  StringCollection sc;
  sc.MakeNilList(2);
  std::string all;
  // Bytes 1 to 255 fill a text of the greatest length; code 0 is covered by the second row.
  for (int b = 0; b < 255; ++b) all += static_cast<char>(b + 1);
  sc.SetString(Str255(all), 1);
  sc.SetString(Str255(std::string("\0\xFF", 2)), 2);
  EXPECT_EQ(sc.GetString(1), Str255(all));
  EXPECT_EQ(sc.GetString(1).Length(), 255);
  EXPECT_EQ(sc.GetString(2), Str255(std::string("\0\xFF", 2)));
}

TEST(StringCollection, NilListsAndLargeTables) {
  StringCollection sc;
  sc.MakeNilList(255);
  EXPECT_EQ(sc.RowCount(), 255);
  EXPECT_EQ(sc.ColumnCount(), 1);
  bool allNil = true;
  for (int32_t r = 1; r <= 255; ++r) allNil = allNil && sc.IsNil(r);
  EXPECT_TRUE(allNil);
  // A count of 0 is ignored, and the list of 255 rows stays.
  sc.MakeNilList(0);
  EXPECT_EQ(sc.RowCount(), 255);

  sc.MakeNilList(32767);
  // Two segments hold 32760 rows, and the remaining 7 need a third.
  EXPECT_EQ(sc.SegmentCount(), 3);
  EXPECT_TRUE(LayoutIsSound(sc));
  // Rows 1, 4, 7 and so on get their own number as text, and the rows between stay nil. The loop
  // below finds them again with r % 3 == 1, so a row mixed up at a segment border is noticed.
  for (int32_t r = 1; r <= 32767; r += 3) sc.SetString(LongToStr(r), r);
  int wrong = 0;
  for (int32_t r = 1; r <= 32767; ++r)
    if (sc.GetString(r) != (r % 3 == 1 ? LongToStr(r) : Str255())) ++wrong;
  EXPECT_EQ(wrong, 0);
}

TEST(StringCollection, ColumnsAndRowOperations) {
  StringCollection sc;
  sc.SetSize(2, 2);
  sc.SetString(Str255("a"), 1, 1);
  sc.SetString(Str255("b"), 1, 2);
  sc.SetString(Str255("c"), 2, 1);
  EXPECT_EQ(sc.GetString(1, 2), "b");
  EXPECT_EQ(sc.GetString(2), "c");
  EXPECT_TRUE(sc.IsNil(2, 2));
  // Kind 2 swaps columns. Nil cells move like others: row 2 goes from "c", nil to nil, "c".
  sc.ExchangeLines(2, 1, 2);
  EXPECT_EQ(sc.GetString(1, 1), "b");
  EXPECT_EQ(sc.GetString(1, 2), "a");
  EXPECT_TRUE(sc.IsNil(2, 1));
  EXPECT_EQ(sc.GetString(2, 2), "c");
  // Row 2 moves up, so its "c" is now in row 1, column 2.
  sc.DeleteRow(1);
  EXPECT_EQ(sc.RowCount(), 1);
  EXPECT_EQ(sc.GetString(1, 2), "c");

  StringCollection list;
  // Adding works on a collection without a shape and answers the new row's number.
  EXPECT_EQ(list.AddString(Str255("one")), 1);
  EXPECT_EQ(list.AddString(Str255("two")), 2);
  EXPECT_EQ(list.GetString(2), "two");
}

TEST(StringCollection, SortsAndSearchesBytewise) {
  StringCollection sc;
  // "б" (0xE1) sorts after every ASCII text; a proper prefix comes first; nil reads as "".
  const char* texts[] = {"\xE1", "abc", "ab", "B", "a", nullptr, "ab"};
  sc.MakeNilList(7);
  for (int32_t r = 1; r <= 7; ++r)
    if (texts[r - 1]) sc.SetString(Str255(texts[r - 1]), r);
  // The nil row sorts as an empty text and so comes first, but it stays nil.
  sc.Sort(1, 7);
  const char* sorted[] = {"", "B", "a", "ab", "ab", "abc", "\xE1"};
  for (int32_t r = 1; r <= 7; ++r) EXPECT_EQ(sc.GetString(r), sorted[r - 1]) << r;
  EXPECT_TRUE(sc.IsNil(1));
  // Searching needs the sorted order. The answer is the row in the whole list, even when the range
  // starts at 2, and 0 when the text is absent.
  EXPECT_EQ(sc.SearchString(1, 7, Str255("abc")), 6);
  EXPECT_EQ(sc.SearchString(1, 7, Str255("\xE1")), 7);
  EXPECT_EQ(sc.SearchString(1, 7, Str255("b")), 0);
  EXPECT_EQ(sc.SearchString(2, 7, Str255("B")), 2);
  const int32_t owned = sc.OwnedTextCount();
  sc.SearchString(1, 7, Str255("zz"));
  EXPECT_EQ(sc.OwnedTextCount(), owned);  // the probe is not kept
  // Rows 4 and 5 were set by separate calls with "ab", so this compares contents.
  EXPECT_TRUE(sc.Equal(sc.At(4), sc.At(5)));
  EXPECT_FALSE(sc.Equal(sc.At(4), sc.At(6)));
  EXPECT_EQ(sc.Compare(sc.At(3), sc.At(4)), -1);
  EXPECT_EQ(sc.Compare(sc.At(7), sc.At(2)), 1);
}

TEST(StringCollection, DoneKeepsTextsFreeAllStringsReleasesThem) {
  StringCollection sc;
  sc.MakeNilList(3);
  sc.SetString(Str255("x"), 1);
  sc.SetString(Str255("y"), 2);
  // Delete works on the bare item and knows nothing of the text, so the count stays at 2 until
  // FreeAllStrings.
  sc.Delete(2);  // the item goes, its text is not released
  EXPECT_EQ(sc.OwnedTextCount(), 2);
  sc.FreeAllStrings();
  EXPECT_EQ(sc.OwnedTextCount(), 0);
  EXPECT_EQ(sc.RowCount(), 0);
  EXPECT_EQ(sc.Count(), 0);
  sc.MakeNilList(2);  // usable again
  sc.SetString(Str255("z"), 2);
  EXPECT_EQ(sc.GetString(2), "z");
  // Done drops the rows but not the text of "z", so code that needs the memory back at once must
  // call FreeAllStrings.
  sc.Done();
  EXPECT_EQ(sc.RowCount(), 0);
  EXPECT_EQ(sc.OwnedTextCount(), 1);  // released by the destructor at the latest
}

// Readers that keep what they derived from the texts (the compiled rows) trust an
// unchanged revision: every kind of change must move it, and reading must not.
TEST(StringCollection, EveryChangeMovesTheRevision) {
  struct Change {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*apply)(StringCollection&);
  };
  const Change changes[] = {
      {"SetString", [](StringCollection& sc) { sc.SetString(Str255("x"), 2); }},
      {"SetString of the same text", [](StringCollection& sc) { sc.SetString(Str255("b"), 2); }},
      {"FreeString", [](StringCollection& sc) { sc.FreeString(1); }},
      {"AddString", [](StringCollection& sc) { sc.AddString(Str255("d")); }},
      {"DeleteRow", [](StringCollection& sc) { sc.DeleteRow(3); }},
      {"ExchangeLines", [](StringCollection& sc) { sc.ExchangeLines(1, 1, 2); }},
      {"FreeAllStrings", [](StringCollection& sc) { sc.FreeAllStrings(); }},
      {"MakeNilList", [](StringCollection& sc) { sc.MakeNilList(2); }},
      {"Init", [](StringCollection& sc) { sc.Init(); }},
  };
  for (const Change& change : changes) {
    // Each change gets a fresh collection, because some of them empty it and the next needs its
    // three rows.
    StringCollection sc;
    for (const char* text : {"a", "b", "c"}) sc.AddString(Str255(text));
    // Taken after the rows are added, since AddString moves the revision too.
    const uint64_t before = sc.Revision();
    EXPECT_EQ(sc.GetString(2), "b");
    EXPECT_EQ(sc.TextView(3), "c");
    // Row 4 does not exist and reads as nil; looking at it must not count as a change either.
    EXPECT_TRUE(sc.IsNil(4));
    EXPECT_EQ(sc.Revision(), before) << "reading moved it";
    change.apply(sc);
    EXPECT_NE(sc.Revision(), before) << change.name;
  }
}

}  // namespace
}  // namespace orvanta
