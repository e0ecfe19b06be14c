/*
 * Searches UTF-16 text by trying the needle at one offset after another, folding both sides to
 * lower case unit by unit unless case matters. FindText clamps its start, scans one way and, if
 * allowed, scans once more from the far end, marking such a match as wrapped. ReplaceAll edits the
 * text at the starts AllMatches returns. No state is kept between calls, so the caller carries the
 * position.
 */
#include "ui/logic/text_search.h"

#include <algorithm>

namespace orvanta {

namespace {

// Lower case for comparing: Latin, Latin-1, Greek and Cyrillic letters, the letters
// a calculator's texts hold.
char16_t Fold(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 0x20);
  // 0xD7 is the multiplication sign, in the middle of the Latin-1 capitals; adding 0x20 would make
  // it equal to the division sign 0xF7.
  if (c >= 0x00C0 && c <= 0x00DE && c != 0x00D7) return static_cast<char16_t>(c + 0x20);
  if (c >= 0x0391 && c <= 0x03A9) return static_cast<char16_t>(c + 0x20);
  if (c >= 0x0410 && c <= 0x042F) return static_cast<char16_t>(c + 0x20);
  // These Cyrillic capitals lie 0x50 below their small forms, not 0x20: Ё is 0x0401 and ё is
  // 0x0451.
  if (c >= 0x0400 && c <= 0x040F) return static_cast<char16_t>(c + 0x50);
  return c;
}

bool SameAt(std::u16string_view text, size_t at, std::u16string_view needle, bool matchCase) {
  if (at + needle.size() > text.size()) return false;
  for (size_t i = 0; i < needle.size(); ++i) {
    const char16_t a = text[at + i];
    const char16_t b = needle[i];
    if (matchCase ? a != b : Fold(a) != Fold(b)) return false;
  }
  return true;
}

std::optional<size_t> FirstFrom(std::u16string_view text, std::u16string_view needle, size_t from,
                                bool matchCase) {
  for (size_t at = from; at + needle.size() <= text.size(); ++at)
    if (SameAt(text, at, needle, matchCase)) return at;
  return std::nullopt;
}

// The last match that ends at end or earlier.
std::optional<size_t> LastBefore(std::u16string_view text, std::u16string_view needle, size_t end,
                                 bool matchCase) {
  if (end < needle.size()) return std::nullopt;
  // The condition decrements at before the first test: end 5 and a needle of 2 start the loop at 4
  // and test offset 3, whose match ends at 5. Comparing before decrementing lets offset 0 be tried
  // and then stops the loop.
  for (size_t at = end - needle.size() + 1; at-- > 0;)
    if (SameAt(text, at, needle, matchCase)) return at;
  return std::nullopt;
}

std::string ToUtf8(std::u16string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t code = text[i];
    if (code >= 0xD800 && code < 0xDC00 && i + 1 < text.size()) {
      // A surrogate pair becomes one code point, and ++i consumes its second unit: 0xD83D 0xDE00
      // gives 0x10000 + 0xF400 + 0x200 = 0x1F600, written as four bytes.
      code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
    }
    if (code < 0x80) {
      out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (code >> 6)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (code >> 12)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (code >> 18)));
      out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
  }
  return out;
}

}  // namespace

std::optional<SearchMatch> FindText(std::u16string_view text, std::u16string_view needle, size_t from,
                                    SearchDirection direction, SearchOptions options) {
  if (needle.empty() || needle.size() > text.size()) return std::nullopt;
  from = std::min(from, text.size());
  if (direction == SearchDirection::kForward) {
    if (auto at = FirstFrom(text, needle, from, options.matchCase)) return SearchMatch{*at, needle.size(), false};
    if (!options.wrap) return std::nullopt;
    // The second pass covers the whole text, not just the part before from, so a match that begins
    // before from and runs across it is found too.
    if (auto at = FirstFrom(text, needle, 0, options.matchCase)) return SearchMatch{*at, needle.size(), true};
    return std::nullopt;
  }
  if (auto at = LastBefore(text, needle, from, options.matchCase)) return SearchMatch{*at, needle.size(), false};
  if (!options.wrap) return std::nullopt;
  if (auto at = LastBefore(text, needle, text.size(), options.matchCase)) return SearchMatch{*at, needle.size(), true};
  return std::nullopt;
}

bool IsMatch(std::u16string_view selected, std::u16string_view needle, bool matchCase) {
  // SameAt compares no more than the needle's length, so without the size test a selection that
  // merely begins with the needle would pass.
  return !needle.empty() && selected.size() == needle.size() && SameAt(selected, 0, needle, matchCase);
}

std::vector<size_t> AllMatches(std::u16string_view text, std::u16string_view needle, bool matchCase) {
  std::vector<size_t> starts;
  if (needle.empty()) return starts;
  for (size_t at = 0; at + needle.size() <= text.size();) {
    if (SameAt(text, at, needle, matchCase)) {
      starts.push_back(at);
      at += needle.size();
    } else {
      ++at;
    }
  }
  return starts;
}

size_t ReplaceAll(std::u16string& text, std::u16string_view needle, std::u16string_view replacement,
                  bool matchCase) {
  // The starts are all taken before the first edit, so a replacement that holds the needle is not
  // searched again.
  const std::vector<size_t> starts = AllMatches(text, needle, matchCase);
  // From the last to the first, so that the earlier starts still hold.
  for (auto at = starts.rbegin(); at != starts.rend(); ++at) text.replace(*at, needle.size(), replacement);
  return starts.size();
}

std::string NotFoundMessage(std::u16string_view needle) {
  return "Не найдено: \xC2\xAB" + ToUtf8(needle) + "\xC2\xBB";
}

std::string ReplacedMessage(size_t count) { return "Заменено: " + std::to_string(count); }

}  // namespace orvanta
