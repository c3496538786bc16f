#pragma once
// FrameCallbackList: the battle's per-frame callbacks, each an (owner, member function) pair, run
// in registration order. Removal takes the last occurrence of a pair in O(1): an open-addressing
// index finds it, its slot is marked empty, and the list is compacted, in order, before the first
// walk that finds a quarter of its slots empty. A walk runs over the slots that were there when it began: a callback removed during the
// walk is skipped, one added during it runs from the next walk on. Once the list and its index have
// grown to their working size, adding, removing and walking allocate nothing.
//
// The list does not own the owners: an owner removes its callback before it goes (the battle's
// units remove theirs when they are disabled, which every teardown passes through).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

struct FrameCallback {
  using Invoke = void (*)(void*);
  void* owner = nullptr;
  Invoke invoke = nullptr;

  /// The callback that runs (owner.*Method)().
  template <auto Method, class T>
  static FrameCallback of(T& owner) {
    return {static_cast<void*>(&owner), &call<T, Method>};
  }
  explicit operator bool() const { return invoke != nullptr; }
  friend bool operator==(const FrameCallback&, const FrameCallback&) = default;

 private:
  template <class T, auto Method>
  static void call(void* owner) {
    (static_cast<T*>(owner)->*Method)();
  }
};

class FrameCallbackList {
 public:
  void add(FrameCallback callback);
  /// Removes the last occurrence; nothing when the callback is not listed.
  void remove(FrameCallback callback);
  /// Runs every listed callback once, in registration order.
  void invoke();
  /// Listed callbacks, counting one added twice twice.
  std::size_t size() const { return slots_.size() - holes_; }
  bool empty() const { return size() == 0; }
  /// How often callback is listed.
  int count(FrameCallback callback) const;
  void clear();

 private:
  struct Slot {
    FrameCallback callback;  // empty once removed
    std::int32_t entry;      // its entry; the spare entry 0 once removed
  };
  // One per listed occurrence: where its slot is, and the occurrence of the same callback listed
  // before it. Small and dense, so the walk's updates stay in cache.
  struct Entry {
    std::int32_t slot;
    std::int32_t previous;  // an entry, or -1
  };
  // Eight bytes: the top half of the callback's hash (which also gives its home) and its last
  // occurrence. A matching tag is confirmed against the occurrence's slot.
  struct Bucket {
    std::uint32_t tag = 0;
    std::int32_t entry = -1;  // -1: a free bucket
  };

  std::size_t home(std::uint32_t tag) const { return tag >> indexShift_; }
  bool holds(const Bucket& b, std::uint32_t tag, FrameCallback key) const;
  std::int32_t findBucket(std::uint32_t tag, FrameCallback key) const;
  void insertBucket(Bucket bucket);
  void eraseBucket(std::size_t bucket);
  void rehash(std::size_t capacity);
  std::int32_t newEntry(std::int32_t slot, std::int32_t previous);
  void compact();

  std::vector<Slot> slots_;
  std::vector<Entry> entries_ = std::vector<Entry>(1);  // entry 0 is spare, never listed
  std::vector<std::int32_t> freeEntries_;
  std::vector<Bucket> buckets_;  // open addressing, linear probing, a power of two long
  std::vector<Bucket> spare_;    // the other buffer of a rehash, kept to reuse
  std::size_t holes_ = 0;        // empty slots
  std::size_t liveBuckets_ = 0;
  int indexShift_ = 32;
  int walking_ = 0;
};

}  // namespace game
