#pragma once
// Collection: a growable array of fixed-size items stored by value, numbered from 1,
// kept in segments of at most 65520 bytes. Every heap block is exactly as long as its
// contents; an item never straddles two segments.
//
// Item i lives in segment (i - 1) div perSegment at byte offset
// ((i - 1) mod perSegment) * itemSize, so At is constant time. Every segment but the
// last holds exactly perSegment items; the segment table is nil exactly when the
// collection is empty.
//
// Objects are embedded by value and started with Init; Done ends their use (Init
// again before reuse). The destructor releases whatever is still held, so an owner
// that forgets Done leaks nothing.

#include <cstdint>

namespace orvanta {

struct SegmentEntry {
  uint8_t* data = nullptr;  // heap block of exactly `used` bytes
  uint16_t used = 0;
};

class Collection {
 public:
  static constexpr int kMaxSegmentBytes = 65520;

  Collection() = default;  // not yet initialised: Init before use
  explicit Collection(int itemSize) { Init(itemSize); }
  virtual ~Collection();
  Collection(const Collection&) = delete;
  Collection& operator=(const Collection&) = delete;

  // The virtual operations, in the order of the family's table.
  // Done: FreeAll, release the scratch buffer, itemSize and segmentBytes become 0.
  virtual void Done();
  // Called by Sort right after it swapped items i and j.
  virtual void OnExchange(int32_t i, int32_t j);
  // -1 when item a sorts before item b, +1 after, 0 otherwise (a and b are item
  // addresses, or a key laid out like an item).
  virtual int Compare(const void* a, const void* b) const;
  virtual bool Equal(const void* item, const void* key) const;

  // itemSize must be 1..65520 (std::invalid_argument otherwise). Discards whatever the
  // collection held before.
  void Init(int itemSize);
  // The work of Collection::Done without ending the object's life. A collection that
  // is filled again afterwards (Append, SetCount) first starts itself afresh with its
  // last item size, rather than dropping the data.
  void FreeStorage();

  int32_t Count() const { return count_; }
  // Discards all items; for n > 0 creates n zero items at full size at once.
  void SetCount(int32_t n);
  // Releases every segment and the table; count becomes 0.
  void FreeAll();

  // Address of item i, nil when i < 1 or i > Count().
  void* At(int32_t i);
  const void* At(int32_t i) const;
  // Appends a copy of itemSize bytes read from item (which may lie inside this
  // collection).
  void Append(const void* item);
  void AppendZero();
  // Copies itemSize bytes from item over item i; nothing when i is not an item.
  void PutAt(const void* item, int32_t i);
  // Removes item i, the later items move up; nothing when i is not an item.
  void Delete(int32_t i);
  // Swaps items i and j through the scratch buffer; nothing unless both exist.
  void Exchange(int32_t i, int32_t j);

  // Stable bubble sort of items lo..hi (clamped to 1..Count) by Compare, calling
  // OnExchange after every swap.
  void Sort(int32_t lo, int32_t hi);
  // Search by halving over lo..hi sorted by Compare: the position of an item that
  // compares equal to key, or 0.
  int32_t Search(int32_t lo, int32_t hi, const void* key) const;

  // The storage layout, for inspection.
  int ItemSize() const { return itemSize_; }
  int PerSegment() const { return perSegment_; }
  int SegmentBytes() const { return segmentBytes_; }
  int SegmentCount() const;
  const SegmentEntry* Segments() const { return segments_; }  // nil when empty
  // Changes whenever an item may have changed (every change goes through the
  // members below, or through the address the writable At hands out): a reader
  // that saw the same revision sees the same items.
  uint64_t Revision() const { return revision_; }

 protected:
  void Touch() { ++revision_; }

 private:
  bool EnsureStarted();
  uint8_t* ItemAddress(int32_t i) const;
  void ResizeTable(int entries);

  uint16_t perSegment_ = 0;
  uint8_t* scratch_ = nullptr;
  int32_t count_ = 0;
  SegmentEntry* segments_ = nullptr;
  uint16_t itemSize_ = 0;
  uint16_t segmentBytes_ = 0;
  uint16_t lastItemSize_ = 0;
  uint64_t revision_ = 1;
};

}  // namespace orvanta
