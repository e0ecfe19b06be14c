#pragma once
// CharSet: a set of byte values (256 bits), the delimiter sets of the word scanners.

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace orvanta {

class CharSet {
 public:
  constexpr CharSet() = default;
  constexpr CharSet(std::initializer_list<unsigned char> chars) {
    for (unsigned char ch : chars) Add(ch);
  }
  // Every byte of text is a member (use this for bytes above 127).
  static constexpr CharSet Of(std::string_view text) {
    CharSet set;
    for (char ch : text) set.Add(static_cast<unsigned char>(ch));
    return set;
  }
  // Every byte from lo to hi, both included.
  static constexpr CharSet Range(unsigned char lo, unsigned char hi) {
    CharSet set;
    for (int ch = lo; ch <= hi; ++ch) set.Add(static_cast<unsigned char>(ch));
    return set;
  }

  constexpr bool Contains(unsigned char ch) const { return (bits_[ch >> 6] >> (ch & 63)) & 1u; }
  constexpr CharSet& Add(unsigned char ch) {
    bits_[ch >> 6] |= uint64_t{1} << (ch & 63);
    return *this;
  }
  constexpr bool Empty() const { return !(bits_[0] | bits_[1] | bits_[2] | bits_[3]); }

  constexpr CharSet& operator|=(const CharSet& other) {
    for (int i = 0; i < 4; ++i) bits_[i] |= other.bits_[i];
    return *this;
  }
  constexpr CharSet& operator&=(const CharSet& other) {
    for (int i = 0; i < 4; ++i) bits_[i] &= other.bits_[i];
    return *this;
  }
  constexpr CharSet& operator-=(const CharSet& other) {
    for (int i = 0; i < 4; ++i) bits_[i] &= ~other.bits_[i];
    return *this;
  }
  friend constexpr CharSet operator|(CharSet a, const CharSet& b) { return a |= b; }
  friend constexpr CharSet operator&(CharSet a, const CharSet& b) { return a &= b; }
  friend constexpr CharSet operator-(CharSet a, const CharSet& b) { return a -= b; }
  friend constexpr bool operator==(const CharSet& a, const CharSet& b) {
    for (int i = 0; i < 4; ++i)
      if (a.bits_[i] != b.bits_[i]) return false;
    return true;
  }

 private:
  uint64_t bits_[4] = {0, 0, 0, 0};
};

// Blanks and the switch characters: "-RUN", "/RUN" and "RUN" all give the word "RUN".
inline constexpr CharSet WordDelimiters{9, 32, '-', '/'};
// Code 0 is a member so that an empty text (whose last character reads as 0) counts
// as already ending in a delimiter. "/" separates folders here as well as "\".
inline constexpr CharSet PathDelimiters{0, ':', '\\', '/'};

}  // namespace orvanta
