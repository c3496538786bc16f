#pragma once
// FrameCallbackList: the battle's per-frame callbacks, each an (owner, member function) pair, run
// in registration order. Removal takes the last occurrence of a pair in O(1): the slot is marked
// empty and the list is compacted, in order, before the next walk. A walk runs over the slots that
// were there when it began: a callback removed during the walk is skipped, one added during it runs
// from the next walk on. Once the list and its index have grown to their working size, adding,
// removing and walking allocate nothing.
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
    std::int32_t previous;   // the earlier slot of the same callback, or -1
    std::int32_t bucket;     // the index entry naming this slot (the last occurrence), or -1
  };
  struct Bucket {
    FrameCallback key;       // empty: free (slot -1) or freed (slot -2)
    std::int32_t slot = -1;
  };

  std::int32_t findBucket(FrameCallback key) const;
  void insertBucket(FrameCallback key, std::int32_t slot);
  void rehash(std::size_t capacity);
  void compact();

  std::vector<Slot> slots_;
  std::vector<std::int32_t> moved_;  // old slot -> new slot during a compaction
  std::vector<Bucket> buckets_;      // open addressing, linear probing, a power of two long
  std::vector<Bucket> spare_;        // the other buffer of a rehash, kept to reuse
  std::size_t holes_ = 0;
  std::size_t usedBuckets_ = 0;      // live and freed entries
  int walking_ = 0;
};

}  // namespace game
