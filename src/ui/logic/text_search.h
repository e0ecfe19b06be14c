#pragma once
// Finding and replacing text in a window's text (the command window, the editor, the
// help and output windows): the rules of the find bar, on UTF-16 text with positions
// in UTF-16 units, as the toolkit's text areas count them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

enum class SearchDirection { kForward, kBackward };

struct SearchOptions {
  bool matchCase = false;  // off: letters of either case match (Latin and Cyrillic)
  bool wrap = true;        // past the end (or the start) the search goes on from the other end
};

struct SearchMatch {
  size_t start;
  size_t length;
  bool wrapped;  // found only after going round the end
  friend bool operator==(const SearchMatch&, const SearchMatch&) = default;
};

// The next match of needle in text. Forward: the first that starts at from or later;
// backward: the last that ends at from or earlier (from is then the start of the
// current selection, so that repeating steps back over each match). Nothing for an
// empty needle.
std::optional<SearchMatch> FindText(std::u16string_view text, std::u16string_view needle, size_t from,
                                    SearchDirection direction, SearchOptions options);

// Whether the selected text is a match of needle (Replace replaces only a match).
bool IsMatch(std::u16string_view selected, std::u16string_view needle, bool matchCase);

// The starts of the matches, left to right, none overlapping the one before.
std::vector<size_t> AllMatches(std::u16string_view text, std::u16string_view needle, bool matchCase);

// Every match replaced, left to right, none inside a replacement; the number replaced.
size_t ReplaceAll(std::u16string& text, std::u16string_view needle, std::u16string_view replacement,
                  bool matchCase);

// The find bar's status texts (UTF-8): a needle that is not found, a search that went
// round the end, the count of replacements.
std::string NotFoundMessage(std::u16string_view needle);
inline constexpr std::string_view kWrappedMessage = "Поиск продолжен с другого конца текста";
std::string ReplacedMessage(size_t count);

}  // namespace orvanta
