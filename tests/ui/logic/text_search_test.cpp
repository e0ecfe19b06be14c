/*
 * Pins down the contract of the text search: FindText answers a match as position, length and
 * whether the search wrapped, or nullopt. Positions count UTF-16 units. ReplaceAll edits its
 * string in place and returns the number of replacements, while IsMatch compares whole strings.
 * The tests share no state, so they can run in any order.
 */
#include "ui/logic/text_search.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace orvanta {
namespace {

using Dir = SearchDirection;

TEST(TextSearch, FindsForwardAndBackwardWithAndWithoutWrap) {
  // Matches of "ab" at 0, 5 and 10.
  const std::u16string text = u"ab cdab efab";
  // The first flag asks for matching case, the second for wrapping round the ends.
  const SearchOptions wrap{false, true};
  const SearchOptions stop{false, false};
  const struct {
    // A forward search includes a match starting at from, a backward one only matches starting
    // before it: backward from 5 finds 0, not 5. This lets a repeated backward search move on.
    size_t from;
    Dir direction;
    SearchOptions options;
    std::optional<SearchMatch> expected;
  } cases[] = {
      {0, Dir::kForward, wrap, SearchMatch{0, 2, false}},
      {1, Dir::kForward, wrap, SearchMatch{5, 2, false}},
      {7, Dir::kForward, wrap, SearchMatch{10, 2, false}},
      {11, Dir::kForward, wrap, SearchMatch{0, 2, true}},
      {11, Dir::kForward, stop, std::nullopt},
      {10, Dir::kBackward, wrap, SearchMatch{5, 2, false}},
      {5, Dir::kBackward, wrap, SearchMatch{0, 2, false}},
      {0, Dir::kBackward, wrap, SearchMatch{10, 2, true}},
      {0, Dir::kBackward, stop, std::nullopt},
      {99, Dir::kForward, wrap, SearchMatch{0, 2, true}},  // from past the end
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from);
    EXPECT_EQ(FindText(text, u"ab", c.from, c.direction, c.options), c.expected);
  }
  // An empty pattern counts as not found, even with wrapping on.
  EXPECT_EQ(FindText(text, u"", 0, Dir::kForward, wrap), std::nullopt);
  EXPECT_EQ(FindText(text, u"zz", 0, Dir::kForward, wrap), std::nullopt);
}

TEST(TextSearch, CaseIsIgnoredUnlessAsked) {
  const std::u16string text = u"Привет, МИР and World";
  EXPECT_EQ(FindText(text, u"мир", 0, Dir::kForward, {false, false}), (SearchMatch{8, 3, false}));
  EXPECT_EQ(FindText(text, u"мир", 0, Dir::kForward, {true, false}), std::nullopt);
  EXPECT_EQ(FindText(text, u"WORLD", 0, Dir::kForward, {false, false}), (SearchMatch{16, 5, false}));
  EXPECT_EQ(FindText(text, u"пРИВЕТ", 0, Dir::kForward, {false, false}), (SearchMatch{0, 6, false}));
  // Ё and ё lie 0x50 apart in Unicode, other Russian letter pairs 0x20, so one fixed offset would
  // fail here.
  EXPECT_EQ(FindText(u"ЁЖ", u"ёж", 0, Dir::kForward, {false, false}), (SearchMatch{0, 2, false}));
  EXPECT_TRUE(IsMatch(u"Sin", u"sin", false));
  EXPECT_FALSE(IsMatch(u"Sin", u"sin", true));
  EXPECT_FALSE(IsMatch(u"sinh", u"sin", false));
}

TEST(TextSearch, ReplaceAllReplacesEveryMatchOnce) {
  std::u16string text = u"x=1: X=x+1: print x";
  // The replacement contains the pattern, so scanning must resume after the inserted text, or it
  // would match its own output.
  EXPECT_EQ(ReplaceAll(text, u"x", u"xx", false), 4u);
  EXPECT_EQ(text, u"xx=1: xx=xx+1: print xx");
  std::u16string cased = u"x=1: X=x+1";
  EXPECT_EQ(ReplaceAll(cased, u"x", u"y", true), 2u);
  EXPECT_EQ(cased, u"y=1: X=y+1");
  std::u16string overlapping = u"aaaa";
  // Matches do not overlap: those at 0 and 2 are replaced, the one at 1 is consumed.
  EXPECT_EQ(ReplaceAll(overlapping, u"aa", u"b", true), 2u);
  EXPECT_EQ(overlapping, u"bb");
  std::u16string none = u"abc";
  EXPECT_EQ(ReplaceAll(none, u"", u"z", true), 0u);
  EXPECT_EQ(none, u"abc");
}

TEST(TextSearch, Messages) {
  EXPECT_EQ(NotFoundMessage(u"синус"), "Не найдено: «синус»");
  EXPECT_EQ(ReplacedMessage(3), "Заменено: 3");
}

}  // namespace
}  // namespace orvanta
