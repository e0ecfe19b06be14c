/*
 * Keeps texts in separately allocated blocks while the matrix cells hold only handles. A handle is
 * the block's position in blocks_ plus one, and 0 marks a nil cell. Writing a cell releases its
 * old block before storing a new one, and freed handles are reused through freeHandles_.
 * Comparison and search receive addresses of handles, not of characters, and look the text up
 * through TextAt.
 */
#include "foundations/string_collection.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace orvanta {

StringCollection::~StringCollection() { ReleaseEveryBlock(); }

void StringCollection::Init() { Matrix::Init(sizeof(Handle)); }

StringCollection::Handle StringCollection::HandleAt(int32_t index) const {
  const void* item = At(index);
  Handle h = 0;
  if (item) std::memcpy(&h, item, sizeof h);
  return h;
}

void StringCollection::PutHandle(Handle h, int32_t index) { PutAt(&h, index); }

// The view points into the block and is valid only until that block is released. Nil, unknown and
// released handles read as empty text.
std::string_view StringCollection::TextOf(Handle h) const {
  if (h == 0 || h > blocks_.size()) return std::string_view();
  const uint8_t* block = blocks_[h - 1];
  if (!block) return std::string_view();
  return std::string_view(reinterpret_cast<const char*>(block + 1), block[0]);
}

std::string_view StringCollection::TextAt(const void* item) const {
  Handle h = 0;
  if (item) std::memcpy(&h, item, sizeof h);
  return TextOf(h);
}

StringCollection::Handle StringCollection::NewBlock(const Str255& s) {
  auto* block = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(s.Length()) + 1));
  if (!block) throw std::bad_alloc();
  // One length byte, then the characters without a terminator. An empty text still gets a block,
  // so its handle is not 0 and IsNil tells it from a nil cell.
  block[0] = static_cast<uint8_t>(s.Length());
  if (s.Length()) std::memcpy(block + 1, s.Data(), static_cast<size_t>(s.Length()));
  if (!freeHandles_.empty()) {
    Handle h = freeHandles_.back();
    freeHandles_.pop_back();
    blocks_[h - 1] = block;
    return h;
  }
  if (blocks_.size() >= UINT32_MAX) {
    // The block is not in blocks_ yet, so nothing else would free it.
    std::free(block);
    throw std::bad_alloc();
  }
  blocks_.push_back(block);
  return static_cast<Handle>(blocks_.size());
}

void StringCollection::ReleaseBlock(Handle h) {
  Touch();
  // Skipping an empty slot keeps a handle from entering freeHandles_ twice, which would give two
  // later texts the same handle.
  if (h == 0 || h > blocks_.size() || !blocks_[h - 1]) return;
  std::free(blocks_[h - 1]);
  blocks_[h - 1] = nullptr;
  freeHandles_.push_back(h);
}

void StringCollection::ReleaseEveryBlock() {
  Touch();
  for (uint8_t* block : blocks_) std::free(block);
  blocks_.clear();
  freeHandles_.clear();
}

namespace {

int CompareBytes(std::string_view a, std::string_view b) {
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  // An empty view may have a null data pointer, which memcmp must not be given.
  const int c = n ? std::memcmp(a.data(), b.data(), n) : 0;
  if (c != 0) return c < 0 ? -1 : 1;
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace

int StringCollection::Compare(const void* a, const void* b) const { return CompareBytes(TextAt(a), TextAt(b)); }

bool StringCollection::Equal(const void* item, const void* key) const { return TextAt(item) == TextAt(key); }

Str255 StringCollection::GetString(int32_t r, int32_t c) const { return Str255(TextOf(HandleAt(CellIndex(r, c)))); }

void StringCollection::SetString(const Str255& s, int32_t r, int32_t c) {
  const int32_t index = CellIndex(r, c);
  if (index == 0) return;
  // The released handle is the first to be reused: a cell holding handle 3 frees it, and NewBlock
  // hands 3 out again.
  ReleaseBlock(HandleAt(index));
  PutHandle(NewBlock(s), index);
}

void StringCollection::FreeString(int32_t r, int32_t c) {
  const int32_t index = CellIndex(r, c);
  if (index == 0) return;
  ReleaseBlock(HandleAt(index));
  // The cell stays in the matrix and becomes nil.
  PutHandle(0, index);
}

// A position outside the matrix also counts as nil, since its index is 0.
bool StringCollection::IsNil(int32_t r, int32_t c) const { return HandleAt(CellIndex(r, c)) == 0; }

void StringCollection::MakeNilList(int32_t n) {
  // SetSize zeroes the cells, and a zero handle is nil. Blocks of the former cells stay allocated
  // until FreeAllStrings or the destructor.
  if (n > 0) SetSize(n, 1);
}

void StringCollection::FreeAllStrings() {
  // No cell survives this, so every block goes, also those of items dropped earlier.
  ReleaseEveryBlock();
  // The cells must go too: handles start again from 1, and an old cell could otherwise show a new
  // text.
  ClearMatrix();
}

int32_t StringCollection::AddString(const Str255& s) {
  // The new row is all zero, so SetString finds no old block to release.
  AddRow();
  SetString(s, RowCount(), 1);
  return RowCount();
}

int32_t StringCollection::SearchString(int32_t lo, int32_t hi, const Str255& key) {
  // Search compares handles' texts, so the key needs a temporary block and handle of its own,
  // released once the search is done.
  const Handle h = NewBlock(key);
  const int32_t found = Search(lo, hi, &h);
  ReleaseBlock(h);
  return found;
}

}  // namespace orvanta
