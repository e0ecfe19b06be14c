/*
 * Checks how words are counted, picked by number and searched for in a Str255, given a set of
 * delimiter characters. Positions count from 1, and 0 with an empty word stands for "not found".
 * The list lookups build on the same idea of a word, comparing one word against those of a list
 * with or without regard to case.
 */
#include "foundations/words.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(WordScanning, CountsAndPicksWords) {
  struct Case {
    const char* text;
    int count;
    int n;
    int start;
    const char* word;
  };
  // A run of delimiters separates words once, and delimiters at either end make no empty words. In
  // "  a--b/ c\t" the letters stand at 3, 6 and 9, so word 2 starts at 6. A number below 1 or past
  // the last word gives 0 and "".
  const Case cases[] = {
      {"  a--b/ c\t", 3, 2, 6, "b"},
      {"  a--b/ c\t", 3, 3, 9, "c"},
      {"a b c", 3, 4, 0, ""},
      {"a", 1, 0, 0, ""},
      {"a", 1, -1, 0, ""},
      {"", 0, 1, 0, ""},
      {" -/\t", 0, 1, 0, ""},
      {"RUN -ED /x.bas", 3, 3, 10, "x.bas"},
      {"one", 1, 1, 1, "one"},
  };
  for (const Case& c : cases) {
    Str255 s(c.text);
    EXPECT_EQ(CountWords(s, WordDelimiters), c.count) << c.text;
    EXPECT_EQ(NthWordStart(c.n, s, WordDelimiters), c.start) << c.text << " #" << c.n;
    EXPECT_EQ(NthWord(c.n, s, WordDelimiters), c.word) << c.text << " #" << c.n;
  }
}

TEST(WordScanning, UsesTheGivenSet) {
  const CharSet commas{','};
  Str255 s("a b,,c d");
  EXPECT_EQ(CountWords(s, commas), 2);
  EXPECT_EQ(NthWord(1, s, commas), "a b");
  EXPECT_EQ(NthWord(2, s, commas), "c d");
  // Cyrillic bytes are ordinary characters unless the set names them.
  Str255 cyr("\xC0\xC1 \xC2");
  EXPECT_EQ(NthWord(2, cyr, WordDelimiters), "\xC2");
  // With C1 as the sole delimiter the space is an ordinary character, so the two words are C0 and
  // a space followed by C2.
  EXPECT_EQ(CountWords(cyr, CharSet::Of("\xC1")), 2);
}

TEST(FindWholeWord, AcceptsOnlyDelimitedMatches) {
  const CharSet space{' '};
  struct Case {
    const char* word;
    const char* text;
    int position;
  };
  // A match past the start needs a delimiter before it, and after it a delimiter or the end of the
  // text. In "A TOTAL TO" the match at 3 is followed by "T", so the search goes on to 9. An empty
  // word, or one longer than the text, gives 0.
  const Case cases[] = {
      {"TO", "FOR I=1 TO 10", 9},
      {"X", "A X", 3},        // ends the text
      {"AB", "AB", 1},
      {"TO", "GOTO", 0},
      {"TO", "TOTAL", 1},     // a match at the start counts whatever follows
      {"TO", "A TOTAL TO", 9},  // the first match is not whole, the second is
      {"TO", "ATO TOX", 0},
      {"", "A", 0},
      {"A", "", 0},
      {"ABC", "AB", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindWholeWord(Str255(c.word), Str255(c.text), space), c.position) << c.word << " in " << c.text;
  const CharSet operators{' ', '=', '('};
  EXPECT_EQ(FindWholeWord(Str255("TO"), Str255("FOR I=(1)TO(9)"), operators), 0);  // ")" is no delimiter here
  EXPECT_EQ(FindWholeWord(Str255("TO"), Str255("DIM A(1 TO(5)"), operators), 9);
}

TEST(ListHasWord, ComparesTheFirstWordExactly) {
  struct Case {
    const char* list;
    const char* word;
    bool exact;
    bool noCase;
  };
  // Both arguments are split at delimiters, so "-ab" is looked up as "ab", and a word made of
  // delimiters alone matches nothing. List words must match in full: "ab" is not found in "abc".
  const Case cases[] = {
      {" /run -Dw x.bas", "DW", false, true},
      {" /run -Dw x.bas", "Dw", true, true},
      {"a b", "", false, false},
      {"a b", " - ", false, false},
      {"ab c", "a b", false, false},  // only "a" is compared
      {"ab c", "c d", true, true},
      {"ab c", "-ab", true, true},
      {"abc", "ab", false, false},
      {"\xE0\xE1", "\xC0\xC1", false, false},  // Cyrillic letters keep their case
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ListHasWord(Str255(c.list), Str255(c.word)), c.exact) << c.list << " / " << c.word;
    EXPECT_EQ(ListHasWordNoCase(Str255(c.list), Str255(c.word)), c.noCase) << c.list << " / " << c.word;
  }
}

}  // namespace
}  // namespace orvanta
