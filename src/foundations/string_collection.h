#pragma once
// StringCollection: a Matrix whose items name owned heap copies of Str255 texts, or
// nil. Texts live in column 1 unless a column is named.
//
// An item is a 4-byte handle (0 = nil) to a block of exactly length + 1 bytes (the
// length byte, then the characters) that the collection owns. Blocks are released by
// SetString (the old text), FreeString and FreeAllStrings; FreeAllStrings also
// releases the texts of items dropped earlier. Done, Delete, SetSize and the like drop
// items without releasing their texts, as owners expect; the destructor releases every
// block still held, so nothing leaks in the end. Handles only mean something inside
// the collection that made them.

#include <cstdint>
#include <string_view>
#include <vector>

#include "foundations/matrix.h"
#include "foundations/str255.h"

namespace orvanta {

class StringCollection : public Matrix {
 public:
  using Handle = uint32_t;

  StringCollection() { Init(); }
  ~StringCollection() override;

  void Init();

  // Byte-wise order of the two texts (nil reads as empty), a proper prefix first.
  int Compare(const void* a, const void* b) const override;
  // The item's text equals the key's text.
  bool Equal(const void* item, const void* key) const override;

  // Copy of the text at (r, 1) or (r, c); empty when the cell does not exist or is nil.
  Str255 GetString(int32_t r) const { return GetString(r, 1); }
  Str255 GetString(int32_t r, int32_t c) const;
  // The characters of the text at (r, 1), valid until the collection changes.
  std::string_view TextView(int32_t r) const { return TextOf(HandleAt(CellIndex(r, 1))); }
  // Releases the old text of the cell and stores a copy of s; nothing when the cell
  // does not exist.
  void SetString(const Str255& s, int32_t r) { SetString(s, r, 1); }
  void SetString(const Str255& s, int32_t r, int32_t c);
  // Releases the text of the cell and stores nil.
  void FreeString(int32_t r) { FreeString(r, 1); }
  void FreeString(int32_t r, int32_t c);
  // Whether the cell holds nil (a missing cell counts as nil).
  bool IsNil(int32_t r, int32_t c = 1) const;
  // n rows of one column, all nil (nothing when n <= 0).
  void MakeNilList(int32_t n);
  // Releases the text of every cell, then ClearMatrix.
  void FreeAllStrings();
  // Appends a row (AddRow) and stores s in its column 1; answers the row number.
  int32_t AddString(const Str255& s);
  // Search by halving for the text key over rows lo..hi sorted by Compare.
  int32_t SearchString(int32_t lo, int32_t hi, const Str255& key);

  // Number of text blocks currently owned (released ones not counted).
  int32_t OwnedTextCount() const { return static_cast<int32_t>(blocks_.size() - freeHandles_.size()); }

 private:
  Handle HandleAt(int32_t index) const;
  void PutHandle(Handle h, int32_t index);
  std::string_view TextOf(Handle h) const;
  std::string_view TextAt(const void* item) const;
  Handle NewBlock(const Str255& s);
  void ReleaseBlock(Handle h);
  void ReleaseEveryBlock();

  std::vector<uint8_t*> blocks_;      // slot h - 1 holds the block of handle h
  std::vector<Handle> freeHandles_;  // released slots, reused first
};

}  // namespace orvanta
