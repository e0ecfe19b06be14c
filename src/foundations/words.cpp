/*
 * Finds, counts and extracts words in Str255 texts, with positions counted from 1 and 0 meaning
 * not found. Counting and numbered lookup rest on one forward scan, ScanWords, while FindWholeWord
 * compares at each position itself.
 */
#include "foundations/words.h"

#include "foundations/short_strings.h"

namespace orvanta {

namespace {

// Scans s for word n (n = 0: count them all). Answers the start of word n, or 0; the
// number of words seen goes to seen.
int ScanWords(int n, const Str255& s, const CharSet& delimiters, int& seen) {
  const int length = s.Length();
  int i = 1;
  seen = 0;
  while (i <= length) {
    while (i <= length && delimiters.Contains(s[i])) ++i;
    if (i > length) break;
    ++seen;
    // With n = 0 this never matches, since seen is at least 1 here, so the scan runs to the end
    // and leaves the full count.
    if (seen == n) return i;
    while (i <= length && !delimiters.Contains(s[i])) ++i;
  }
  return 0;
}

}  // namespace

int CountWords(const Str255& s, const CharSet& delimiters) {
  int seen = 0;
  ScanWords(0, s, delimiters, seen);
  return seen;
}

int NthWordStart(int n, const Str255& s, const CharSet& delimiters) {
  if (n <= 0) return 0;
  int seen = 0;
  return ScanWords(n, s, delimiters, seen);
}

Str255 NthWord(int n, const Str255& s, const CharSet& delimiters) {
  int start = NthWordStart(n, s, delimiters);
  if (start == 0) return Str255();
  int end = start;
  while (end <= s.Length() && !delimiters.Contains(s[end])) ++end;
  // end is one past the word: a word at 4..6 leaves end at 7 and copies 3 characters.
  return Copy(s, start, end - start);
}

int FindWholeWord(const Str255& w, const Str255& t, const CharSet& delimiters) {
  const int wl = w.Length();
  const int tl = t.Length();
  if (wl == 0 || tl == 0 || wl > tl) return 0;
  for (int p = 1; p <= tl - wl + 1; ++p) {
    if (t.View().substr(static_cast<size_t>(p - 1), static_cast<size_t>(wl)) != w.View()) continue;
    if (p == 1) return p;
    // The end-of-text test comes first, so t[p + wl] is read only when it lies within t.
    if (delimiters.Contains(t[p - 1]) && (p + wl - 1 == tl || delimiters.Contains(t[p + wl]))) return p;
  }
  return 0;
}

bool ListHasWord(const Str255& list, const Str255& w) {
  Str255 wanted = NthWord(1, w, WordDelimiters);
  if (wanted.Empty()) return false;
  const int words = CountWords(list, WordDelimiters);
  for (int k = 1; k <= words; ++k)
    if (NthWord(k, list, WordDelimiters) == wanted) return true;
  return false;
}

bool ListHasWordNoCase(const Str255& list, const Str255& w) {
  return ListHasWord(UpperAscii(list), UpperAscii(w));
}

}  // namespace orvanta
