/*
 * Stores fixed-size items in a table of separately allocated segments and finds an item by
 * dividing its index by the items per segment. Init sets the sizes and the scratch buffer; Append
 * and Delete then resize only the last segment and, when a segment comes or goes, the table. The
 * number of segments is not stored but derived from count_, so the order in which count_,
 * perSegment_ and the table change matters. Append, AppendZero and Exchange share scratch_, and
 * Sort and Search get their order from the virtual Compare.
 */
#include "foundations/collection.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

namespace orvanta {

namespace {

uint8_t* Allocate(size_t bytes, bool zeroed) {
  void* block = zeroed ? std::calloc(bytes, 1) : std::malloc(bytes);
  if (!block) throw std::bad_alloc();
  return static_cast<uint8_t*>(block);
}

// The block now holds exactly `bytes` bytes, its first bytes kept.
uint8_t* Resize(uint8_t* block, size_t bytes) {
  // A null block makes realloc allocate a new one, which is how a fresh segment gets its first
  // item. On failure the old block stays valid and still belongs to the caller.
  void* resized = std::realloc(block, bytes);
  if (!resized) throw std::bad_alloc();
  return static_cast<uint8_t*>(resized);
}

}  // namespace

// An override of Done in a derived class does not run from here, because that part of the object
// is already destroyed.
Collection::~Collection() { FreeStorage(); }

void Collection::Done() { FreeStorage(); }

void Collection::OnExchange(int32_t, int32_t) {}

// With this default all items count as equal: Sort moves nothing and Search returns the first
// middle position it tries.
int Collection::Compare(const void*, const void*) const { return 0; }

bool Collection::Equal(const void*, const void*) const { return false; }

void Collection::Init(int itemSize) {
  Touch();
  if (itemSize < 1 || itemSize > kMaxSegmentBytes) throw std::invalid_argument("collection item size out of range");
  // Must come before perSegment_ changes, since freeing the old segments counts them with the old
  // value. The size check stands earlier still, so a rejected size leaves the contents in place.
  FreeStorage();
  itemSize_ = static_cast<uint16_t>(itemSize);
  lastItemSize_ = itemSize_;
  // Rounds down to whole items: size 100 gives 655 per segment and 65500 bytes.
  perSegment_ = static_cast<uint16_t>(kMaxSegmentBytes / itemSize);
  segmentBytes_ = static_cast<uint16_t>(perSegment_ * itemSize);
  scratch_ = Allocate(static_cast<size_t>(itemSize), false);
  count_ = 0;
  segments_ = nullptr;
}

void Collection::FreeStorage() {
  Touch();
  FreeAll();
  std::free(scratch_);
  // Cleared pointers and a zero count make a second call harmless, as when the destructor follows
  // Done. lastItemSize_ is kept for EnsureStarted.
  scratch_ = nullptr;
  itemSize_ = 0;
  segmentBytes_ = 0;
}

// False only for a collection that never had a successful Init; callers then do nothing.
bool Collection::EnsureStarted() {
  if (itemSize_ == 0 && lastItemSize_ != 0) Init(lastItemSize_);
  return itemSize_ != 0;
}

// The test for zero also avoids dividing by perSegment_ while it is still 0 before the first Init.
int Collection::SegmentCount() const { return count_ == 0 ? 0 : (count_ - 1) / perSegment_ + 1; }

void Collection::FreeAll() {
  Touch();
  const int segments = SegmentCount();
  for (int s = 0; s < segments; ++s) std::free(segments_[s].data);
  std::free(segments_);
  segments_ = nullptr;
  count_ = 0;
}

void Collection::SetCount(int32_t n) {
  Touch();
  FreeAll();
  if (n <= 0 || !EnsureStarted()) return;
  const int segments = (n - 1) / perSegment_ + 1;
  segments_ = reinterpret_cast<SegmentEntry*>(Allocate(sizeof(SegmentEntry) * static_cast<size_t>(segments), true));
  for (int s = 0; s < segments; ++s) {
    // With 655 items per segment and n = 1400 there are three segments, the last holding 1400 -
    // 1310 = 90 items.
    const int32_t items = s < segments - 1 ? perSegment_ : n - perSegment_ * (segments - 1);
    segments_[s].used = static_cast<uint16_t>(items * itemSize_);
    segments_[s].data = Allocate(segments_[s].used, true);
  }
  count_ = n;
}

uint8_t* Collection::ItemAddress(int32_t i) const {
  if (i < 1 || i > count_) return nullptr;
  const int32_t index = i - 1;
  return segments_[index / perSegment_].data + static_cast<size_t>(index % perSegment_) * itemSize_;
}

void* Collection::At(int32_t i) {
  // Counts as a change at once, because later writes through the returned pointer cannot be seen.
  // That pointer may go stale when Append or Delete reallocates the segment.
  Touch();
  return ItemAddress(i);
}

const void* Collection::At(int32_t i) const { return ItemAddress(i); }

// The segment table becomes a block of exactly `entries` entries (nil for none); new
// entries start without a block.
void Collection::ResizeTable(int entries) {
  // Taken from count_, so Append must call this before raising count_; otherwise the copy would
  // read past the old table.
  const int old = SegmentCount();
  SegmentEntry* table = nullptr;
  if (entries > 0) {
    table = reinterpret_cast<SegmentEntry*>(Allocate(sizeof(SegmentEntry) * static_cast<size_t>(entries), true));
    const int kept = old < entries ? old : entries;
    if (kept > 0) std::memcpy(table, segments_, sizeof(SegmentEntry) * static_cast<size_t>(kept));
  }
  std::free(segments_);
  segments_ = table;
}

void Collection::Append(const void* item) {
  Touch();
  if (!EnsureStarted() || count_ == INT32_MAX) return;
  // The item may lie in the last segment, which is about to move.
  std::memmove(scratch_, item, itemSize_);
  int segments = SegmentCount();
  if (segments == 0 || segments_[segments - 1].used >= segmentBytes_) {
    ResizeTable(segments + 1);
    ++segments;
  }
  SegmentEntry& last = segments_[segments - 1];
  last.data = Resize(last.data, static_cast<size_t>(last.used) + itemSize_);
  std::memcpy(last.data + last.used, scratch_, itemSize_);
  last.used = static_cast<uint16_t>(last.used + itemSize_);
  ++count_;
}

void Collection::AppendZero() {
  Touch();
  if (!EnsureStarted()) return;
  std::memset(scratch_, 0, itemSize_);
  // Append copies its argument into scratch_ with memmove, so passing scratch_ itself is allowed.
  Append(scratch_);
}

void Collection::PutAt(const void* item, int32_t i) {
  Touch();
  uint8_t* target = ItemAddress(i);
  if (target) std::memmove(target, item, itemSize_);
}

void Collection::Delete(int32_t i) {
  Touch();
  if (i < 1 || i > count_) return;
  const size_t size = itemSize_;
  const int segments = SegmentCount();
  // Every later item moves up by one place, across segment borders.
  int s = (i - 1) / perSegment_;
  size_t from = static_cast<size_t>((i - 1) % perSegment_);
  for (; s < segments; ++s, from = 0) {
    SegmentEntry& entry = segments_[s];
    const size_t items = entry.used / size;
    std::memmove(entry.data + from * size, entry.data + (from + 1) * size, (items - from - 1) * size);
    if (s + 1 < segments) std::memcpy(entry.data + (items - 1) * size, segments_[s + 1].data, size);
  }
  SegmentEntry& last = segments_[segments - 1];
  // The last item of a segment takes its block and table entry with it, so Resize is never asked
  // for 0 bytes here, where realloc may return null and look like a failure.
  if (last.used == size) {
    std::free(last.data);
    last.data = nullptr;
    ResizeTable(segments - 1);
  } else {
    last.used = static_cast<uint16_t>(last.used - size);
    last.data = Resize(last.data, last.used);
  }
  --count_;
}

void Collection::Exchange(int32_t i, int32_t j) {
  Touch();
  uint8_t* a = ItemAddress(i);
  uint8_t* b = ItemAddress(j);
  // Equal addresses are left out because memcpy must not get overlapping blocks.
  if (!a || !b || a == b) return;
  std::memcpy(scratch_, a, itemSize_);
  std::memcpy(a, b, itemSize_);
  std::memcpy(b, scratch_, itemSize_);
}

void Collection::Sort(int32_t lo, int32_t hi) {
  if (lo < 1) lo = 1;
  if (hi > count_) hi = count_;
  if (count_ == 0 || int64_t{hi} < int64_t{lo} + 1) return;
  for (int32_t pass = 0; pass < hi - lo; ++pass) {
    bool swapped = false;
    for (int32_t j = lo + 1; j <= hi; ++j) {
      // Strictly greater, so equal items keep their order. A pass without a swap ends the sort
      // early.
      if (Compare(ItemAddress(j - 1), ItemAddress(j)) > 0) {
        Exchange(j - 1, j);
        OnExchange(j - 1, j);
        swapped = true;
      }
    }
    if (!swapped) break;
  }
}

int32_t Collection::Search(int32_t lo, int32_t hi, const void* key) const {
  if (lo < 1) lo = 1;
  if (hi > count_) hi = count_;
  while (hi >= lo) {
    // The sum is taken in 64 bits, as two large positions could overflow int32_t.
    const int32_t mid = static_cast<int32_t>((int64_t{lo} + hi) / 2);
    // The key is the first argument, so a negative result means it sorts before the middle item.
    const int c = Compare(key, ItemAddress(mid));
    if (c < 0)
      hi = mid - 1;
    else if (c > 0)
      lo = mid + 1;
    else
      return mid;
  }
  return 0;
}

}  // namespace orvanta
