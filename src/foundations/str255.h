#pragma once
// Str255: the engine's short string. A length (0..255) and that many Windows-1251
// bytes, value semantics, positions numbered from 1. Whatever would grow past 255
// characters is cut to its first 255, silently.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace orvanta {

class Str255 {
 public:
  static constexpr int kCapacity = 255;

  Str255() = default;
  // Copies only the characters: most texts are short, and a whole Str255 is 256 bytes.
  Str255(const Str255& other) : len_(other.len_) { std::memcpy(data_, other.data_, len_); }
  Str255& operator=(const Str255& other) {
    len_ = other.len_;
    std::memmove(data_, other.data_, len_);
    return *this;
  }
  Str255(const char* text) { Assign(text, text ? std::strlen(text) : 0); }
  Str255(std::string_view text) { Assign(text.data(), text.size()); }
  Str255(const std::string& text) { Assign(text.data(), text.size()); }
  // A text of one character.
  static Str255 Of(unsigned char ch) {
    Str255 s;
    s.data_[0] = static_cast<char>(ch);
    s.len_ = 1;
    return s;
  }

  int Length() const { return len_; }
  bool Empty() const { return len_ == 0; }

  // Byte at position pos (1..Length()); 0 outside the text, as the engine reads
  // an empty text's "last character" as code 0.
  unsigned char operator[](int pos) const {
    return (pos >= 1 && pos <= len_) ? static_cast<unsigned char>(data_[pos - 1]) : 0;
  }
  unsigned char At(int pos) const { return (*this)[pos]; }
  unsigned char Last() const { return (*this)[len_]; }
  // Overwrites position pos (1..Length()); does nothing outside the text.
  void Set(int pos, unsigned char ch) {
    if (pos >= 1 && pos <= len_) data_[pos - 1] = static_cast<char>(ch);
  }

  // New length; grown positions are filled with ch. Clamped to 0..255.
  void SetLength(int n, unsigned char fill = ' ') {
    if (n < 0) n = 0;
    if (n > kCapacity) n = kCapacity;
    for (int i = len_; i < n; ++i) data_[i] = static_cast<char>(fill);
    len_ = static_cast<uint8_t>(n);
  }
  void Clear() { len_ = 0; }

  Str255& operator+=(const Str255& other) {
    AppendBytes(other.data_, other.len_);
    return *this;
  }
  Str255& operator+=(unsigned char ch) {
    if (len_ < kCapacity) data_[len_++] = static_cast<char>(ch);
    return *this;
  }
  Str255& operator+=(char ch) { return *this += static_cast<unsigned char>(ch); }
  Str255& operator+=(const char* text) {
    AppendBytes(text, text ? std::strlen(text) : 0);
    return *this;
  }
  Str255& operator+=(std::string_view text) {
    AppendBytes(text.data(), text.size());
    return *this;
  }

  friend Str255 operator+(Str255 a, const Str255& b) { return a += b; }
  friend Str255 operator+(Str255 a, const char* b) { return a += b; }
  friend Str255 operator+(Str255 a, unsigned char b) { return a += b; }
  friend Str255 operator+(Str255 a, char b) { return a += b; }
  friend Str255 operator+(const char* a, const Str255& b) { return Str255(a) += b; }

  friend bool operator==(const Str255& a, const Str255& b) {
    // The first bytes decide most comparisons of names without a call; short texts
    // (names, most statements) are compared in place.
    if (a.len_ != b.len_) return false;
    if (a.len_ == 0) return true;
    if (a.data_[0] != b.data_[0]) return false;
    constexpr int kComparedInPlace = 16;
    if (a.len_ > kComparedInPlace) return std::memcmp(a.data_, b.data_, a.len_) == 0;
    for (int i = 1; i < a.len_; ++i) {
      if (a.data_[i] != b.data_[i]) return false;
    }
    return true;
  }
  friend bool operator==(const Str255& a, const char* b) { return a.View() == std::string_view(b); }
  // Byte-wise order: the first differing byte decides (unsigned), a proper prefix first.
  friend int Compare(const Str255& a, const Str255& b) {
    int n = a.len_ < b.len_ ? a.len_ : b.len_;
    int c = std::memcmp(a.data_, b.data_, static_cast<size_t>(n));
    if (c != 0) return c < 0 ? -1 : 1;
    return a.len_ == b.len_ ? 0 : (a.len_ < b.len_ ? -1 : 1);
  }

  std::string_view View() const { return std::string_view(data_, len_); }
  std::string ToString() const { return std::string(data_, len_); }
  const char* Data() const { return data_; }

 private:
  void Assign(const char* bytes, size_t n) {
    len_ = 0;
    AppendBytes(bytes, n);
  }
  void AppendBytes(const char* bytes, size_t n) {
    size_t room = static_cast<size_t>(kCapacity - len_);
    if (n > room) n = room;
    if (n) std::memmove(data_ + len_, bytes, n);
    len_ = static_cast<uint8_t>(len_ + n);
  }

  uint8_t len_ = 0;
  char data_[kCapacity];
};

// The Pascal-style primitives the engine is written in. All are total: positions
// and counts out of range are clamped, never read out of bounds.

// Up to count characters starting at position index (1-based).
inline Str255 Copy(const Str255& s, int index, int count) {
  if (index < 1) {
    count += index - 1;
    index = 1;
  }
  if (count <= 0 || index > s.Length()) return Str255();
  if (count > s.Length() - index + 1) count = s.Length() - index + 1;
  return Str255(std::string_view(s.Data() + index - 1, static_cast<size_t>(count)));
}
// Characters from position index to the end.
inline Str255 CopyFrom(const Str255& s, int index) { return Copy(s, index, Str255::kCapacity); }
// Position of the first occurrence of sub in s at or after position from; 0 if none.
inline int Pos(const Str255& sub, const Str255& s, int from = 1) {
  if (sub.Empty() || from < 1) return 0;
  auto at = s.View().find(sub.View(), static_cast<size_t>(from - 1));
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}
inline int Pos(unsigned char ch, const Str255& s, int from = 1) {
  if (from < 1) return 0;
  auto at = s.View().find(static_cast<char>(ch), static_cast<size_t>(from - 1));
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}
// Removes count characters starting at position index.
inline void Delete(Str255& s, int index, int count) {
  if (index < 1 || index > s.Length() || count <= 0) return;
  s = Copy(s, 1, index - 1) + CopyFrom(s, index + count);
}
// Inserts sub before position index (index past the end appends); cut at 255.
inline void Insert(const Str255& sub, Str255& s, int index) {
  if (index < 1) index = 1;
  if (index > s.Length() + 1) index = s.Length() + 1;
  s = Copy(s, 1, index - 1) + sub + CopyFrom(s, index);
}

}  // namespace orvanta
