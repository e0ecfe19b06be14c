// Random byte strings through every text operation of the foundations: nothing may
// crash or read out of bounds, results stay within 255 characters and keep their
// basic invariants.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "foundations/char_set.h"
#include "foundations/code_pages.h"
#include "foundations/file_names.h"
#include "foundations/short_strings.h"
#include "foundations/string_collection.h"
#include "foundations/utf8.h"
#include "foundations/words.h"

namespace orvanta {
namespace {

// Makes repeatable random texts. The fixed seed lets a failing round be run again, but the
// distribution's algorithm is left to the standard library, so another library may give other
// texts. An extra draw shifts everything drawn after it.
class RandomTexts {
 public:
  explicit RandomTexts(uint32_t seed) : engine_(seed) {}

  Str255 Next() {
    int length;
    // One text in eight is empty on purpose and one in eight has the full 255 characters, since
    // those edges would rarely come up by chance.
    switch (Below(8)) {
      case 0: length = 0; break;
      case 1: length = 255; break;
      default: length = Below(256);
    }
    // Half of the texts draw from all 256 byte values, the rest from a small alphabet
    // rich in delimiters, dots and digits so that words and names occur.
    static const std::string alphabet = " \t-/\\:.$x0123456789aAzZ\xC0\xE0\xA8\r\n";
    // Drawn once per text, so a text is wholly of one kind and never a mixture.
    const bool anyByte = Below(2) == 0;
    std::string bytes;
    for (int i = 0; i < length; ++i)
      bytes += anyByte ? static_cast<char>(Below(256)) : alphabet[static_cast<size_t>(Below(static_cast<int>(alphabet.size())))];
    return Str255(bytes);
  }
  // Gives 0 to n - 1, as the distribution includes both bounds; n must be at least 1.
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

 private:
  std::mt19937 engine_;
};

// substr clamps its length, so a prefix longer than s compares unequal instead of reading past the
// end.
bool IsPrefix(const Str255& prefix, const Str255& s) { return s.View().substr(0, prefix.View().size()) == prefix.View(); }

TEST(RandomTexts, ShortStringOperations) {
  RandomTexts random(20240611);
  for (int round = 0; round < 3000; ++round) {
    const Str255 s = random.Next();
    const unsigned char ch = static_cast<unsigned char>(random.Below(256));

    int32_t value = 0;
    // Only the value has to survive the round trip, not the spelling: "$FF" comes back as "255".
    if (StrToLong(s, value)) {
      int32_t again = value + 1;
      ASSERT_TRUE(StrToLong(LongToStr(value), again)) << s.ToString();
      ASSERT_EQ(again, value);
    }
    // The count runs from -50 to 349, so negative counts and counts beyond the capacity both
    // occur.
    ASSERT_LE(CharStr(ch, random.Below(400) - 50).Length(), 255);

    const Str255 trimmed = TrimSpaces(s);
    // Positions outside a text read as 0, so an empty result passes without a special case.
    ASSERT_NE(trimmed[1], ' ');
    ASSERT_NE(trimmed.Last(), ' ');
    ASSERT_NE(s.View().find(trimmed.View()), std::string_view::npos);
    const Str255 chopped = TrimChar(s, ch);
    // The guard is needed here because ch may itself be 0, which is also what an empty text reads
    // as.
    if (!chopped.Empty()) {
      ASSERT_TRUE(chopped[1] != ch && chopped.Last() != ch);
    }
    ASSERT_LE(CountChar(ch, s), s.Length());

    const Str255 upper = UpperAscii(s);
    ASSERT_EQ(upper.Length(), s.Length());
    ASSERT_EQ(UpperAscii(upper), upper);
    ASSERT_EQ(HasLatinLetter(s), HasLatinLetter(upper));
  }
}

TEST(RandomTexts, WordOperations) {
  RandomTexts random(77);
  // The last two sets are the extremes: with no delimiters a non-empty text is one word, and with
  // every byte a delimiter there are no words.
  const CharSet sets[] = {WordDelimiters, PathDelimiters, CharSet{' '}, CharSet(), CharSet::Range(0, 255)};
  for (int round = 0; round < 3000; ++round) {
    const Str255 s = random.Next();
    const CharSet& set = sets[random.Below(5)];
    const int count = CountWords(s, set);
    // Words need a delimiter between them, so n words take at least 2n - 1 characters: "a b c" has
    // 5 characters and 3 words.
    ASSERT_LE(count, (s.Length() + 1) / 2);
    for (int n = 1; n <= count; ++n) {
      const int start = NthWordStart(n, s, set);
      const Str255 word = NthWord(n, s, set);
      ASSERT_GT(start, 0);
      ASSERT_FALSE(word.Empty());
      ASSERT_EQ(Copy(s, start, word.Length()), word);
      ASSERT_FALSE(set.Contains(word[1]) || set.Contains(word.Last()));
      // The search may stop at an earlier copy of the same word, so only a hit is required, not
      // position start.
      ASSERT_GT(FindWholeWord(word, s, set), 0);
    }
    ASSERT_EQ(NthWordStart(count + 1, s, set), 0);
    ASSERT_TRUE(NthWord(count + 1, s, set).Empty());

    const Str255 t = random.Next();
    // Cutting up to five characters out of t itself makes hits likely; the piece may also be
    // empty.
    const Str255 w = Copy(t, 1 + random.Below(8), random.Below(6));
    const int p = FindWholeWord(w, t, set);
    if (p > 0) {
      ASSERT_EQ(Copy(t, p, w.Length()), w);
    }
    // An exact match must also be a match when case is ignored; the reverse need not hold.
    if (ListHasWord(s, w)) {
      ASSERT_TRUE(ListHasWordNoCase(s, w));
    }
  }
}

TEST(RandomTexts, FileNameOperations) {
  RandomTexts random(4242);
  for (int round = 0; round < 3000; ++round) {
    const Str255 s = random.Next();
    int dot = -1;
    if (FindExtensionDot(s, dot)) {
      ASSERT_EQ(s[dot], '.');
    } else {
      ASSERT_EQ(dot, 0);
    }
    ASSERT_LE(ExtensionOf(s).Length(), 3);
    ASSERT_LE(ChangeExtension(s, random.Next()).Length(), 255);
    const Str255 directory = DirectoryOf(s);
    ASSERT_TRUE(IsPrefix(directory, s));
    const Str255 folder = WithTrailingBackslash(s);
    ASSERT_TRUE(IsPrefix(s, folder));
    // A full text has no room for an added backslash. An empty text stays empty and its Last()
    // reads as 0, so this check also relies on PathDelimiters holding code 0.
    if (s.Length() < 255) {
      ASSERT_TRUE(PathDelimiters.Contains(folder.Last()));
    }
    if (round % 10 == 0) {
      // Only looks at the file system; random names are not expected to exist.
      const std::string path = ResolveFileName(s);
      ASSERT_EQ(path.find('\\'), std::string::npos);
      // The answer is ignored; the call only has to survive odd names.
      FileExistsStr(s);
    }
  }
}

TEST(RandomTexts, CodePagesAndUtf8) {
  RandomTexts random(9001);
  StringCollection store;
  store.MakeNilList(16);
  for (int round = 0; round < 3000; ++round) {
    const Str255 s = random.Next();
    // The draw covers the values 0 to 4, so a code page with a higher value would not be tested
    // until the bound is raised.
    const CodePage from = static_cast<CodePage>(random.Below(5));
    const CodePage to = static_cast<CodePage>(random.Below(5));
    const Str255 converted = ConvertText(s, from, to);
    // Conversion is byte for byte and leaves ASCII alone, so positions in the text stay valid.
    ASSERT_EQ(converted.Length(), s.Length());
    for (int i = 1; i <= s.Length(); ++i) {
      if (s[i] < 128) {
        ASSERT_EQ(converted[i], s[i]);
      }
    }

    const std::string utf8 = Win1251ToUtf8(s);
    ASSERT_TRUE(IsValidUtf8(utf8));
    ASSERT_EQ(HasNonAscii(utf8), HasNonAscii(s.View()));
    // Random texts contain any byte value, so the way to UTF-8 and back must not lose even codes
    // that have no letter.
    ASSERT_EQ(Utf8ToStr255(utf8), s);
    const std::string raw = s.ToString();
    // The raw bytes are mostly not valid UTF-8; decoding them must still never make the text
    // longer.
    ASSERT_LE(Utf8ToWin1251(raw).size(), raw.size());
    ASSERT_LE(Utf8ToStr255(raw + raw).Length(), 255);

    const int32_t row = 1 + random.Below(16);
    store.SetString(s, row);
    ASSERT_EQ(store.GetString(row), s);
  }
  // The 3000 texts went into 16 rows, so a higher count would mean that replaced texts were not
  // released.
  EXPECT_LE(store.OwnedTextCount(), 16);
}

}  // namespace
}  // namespace orvanta
