#pragma once
// FrameCallbackList: the battle's per-frame callbacks, each an (owner, member function) pair, run
// in registration order. A walk runs over the callbacks that were listed when it began: one removed
// during the walk is skipped, one added during it runs from the next walk on. Once the list has
// grown to its working size, adding, removing and walking allocate nothing.
//
// Callbacks stay in the slot they were added to; a removal clears the slot's bit in a bitmap of
// listed slots, which the walk follows, so holes cost it no branch. The add that finds every slot in
// use compacts them, in order, once half are holes. Each listed callback has a record:
// its slot, and its links in a chained index by callback value. `add` returns a handle (record and
// generation) that removes exactly that occurrence without a lookup; `remove(callback)` finds the
// last occurrence of a callback through the index. A handle whose callback has gone, or one from
// another list, removes nothing.
//
// The list does not own the owners: an owner removes its callback before it goes (the battle's
// units remove theirs when they are disabled, which every teardown passes through).
#include <bit>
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

/// One listed occurrence of a callback, as add returned it. The default handle names nothing.
struct FrameCallbackHandle {
  std::uint32_t record = 0;
  std::uint32_t generation = 0;
  explicit operator bool() const { return record != 0; }
  friend bool operator==(const FrameCallbackHandle&, const FrameCallbackHandle&) = default;
};

class FrameCallbackList {
 public:
  FrameCallbackList();

  /// Appends the callback; the handle removes this occurrence. An empty callback is not listed.
  FrameCallbackHandle add(FrameCallback callback);
  /// Removes the last occurrence; nothing when the callback is not listed.
  void remove(FrameCallback callback);
  /// Removes the occurrence the handle names; nothing when it has gone already.
  void remove(FrameCallbackHandle handle);
  /// Runs every listed callback once, in registration order.
  void invoke();
  /// Listed callbacks, counting one added twice twice.
  std::size_t size() const { return used_ - holes_; }
  bool empty() const { return size() == 0; }
  /// How often callback is listed.
  int count(FrameCallback callback) const;
  void clear();

 private:
  static constexpr std::size_t wordBits = 64;

  // Per occurrence: its slot, and its neighbours in its index chain (newest first).
  struct Record {
    std::int32_t slot = -1;  // -1: free
    std::uint32_t generation = 0;
    std::int32_t newer = -1;  // a record, or ~chain at the head of its chain
    std::int32_t older = -1;  // a record, or -1; for a free record the next free one, or -1
  };

  // The owner alone picks the chain (one owner's few callbacks share it). One multiply; its top
  // bits are the well-mixed ones (Fibonacci hashing), so owners that sit a fixed stride apart in
  // memory spread evenly over the chains.
  std::size_t chainOf(FrameCallback callback) const {
    const auto owner = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(callback.owner));
    return 1 + static_cast<std::size_t>((owner * 0x9e3779b97f4a7c15ULL) >> chainShift_);
  }
  static std::size_t orSpare(std::int32_t index);
  static FrameCallback skipped();
  void link(std::int32_t record, std::size_t chain);
  void unlink(const Record& record);
  /// Calls f(slot) for each listed slot, in order.
  template <class F>
  void forEachListed(F&& f) const {
    for (std::size_t w = 0; w < wordsFor(used_); ++w)
      for (std::uint64_t bits = listed_[w]; bits != 0; bits &= bits - 1)
        f(w * wordBits + static_cast<std::size_t>(std::countr_zero(bits)));
  }
  static std::size_t wordsFor(std::size_t slots) { return (slots + wordBits - 1) / wordBits; }
  FrameCallbackHandle addWithRoom(FrameCallback callback);
  void makeRoom();
  void growRecords();
  void rehash(std::size_t chains);
  void compact();

  // Slots, their records and their bits are allocated to the same capacity; used_ of them are in use.
  std::vector<FrameCallback> slots_;       // in registration order, listed or not
  std::vector<std::int32_t> slotRecords_;  // the record of each listed slot
  std::vector<std::uint64_t> listed_;      // a bit per slot, set while its callback is listed
  std::vector<Record> records_;            // record 0 is spare: never listed, its links written at will
  std::vector<std::int32_t> chains_;  // the newest record of each chain, or -1; chain 0 is spare
  std::size_t used_ = 0;
  std::size_t holes_ = 0;  // slots in use that are no longer listed
  std::int32_t freeRecord_ = -1;
  std::uint32_t firstGeneration_;
  int chainShift_ = 64;
  int walking_ = 0;
};

// Adding and removing by handle are the hot paths of a battle with many short-lived callbacks:
// inline, with growth and compaction out of line.
// Without branches: a missing neighbour (-1, or a head's complemented chain) reads as 0, so its
// write goes to the spare record 0 or the spare chain 0. Whether a record has neighbours is
// random; a branch on it would be mispredicted about half the time.
inline std::size_t FrameCallbackList::orSpare(std::int32_t i) {
  return static_cast<std::uint32_t>(i & ~(i >> 31));
}

inline void FrameCallbackList::link(std::int32_t id, std::size_t chain) {
  std::int32_t& head = chains_[chain];
  Record& r = records_[static_cast<std::size_t>(id)];
  // The head keeps its chain's number (complemented) where the others keep the newer record, so a
  // record leaves its chain without hashing its callback.
  r.newer = ~static_cast<std::int32_t>(chain);
  r.older = head;
  records_[orSpare(head)].newer = id;
  head = id;
}

inline void FrameCallbackList::unlink(const Record& r) {
  const std::int32_t newer = r.newer;
  const std::int32_t older = r.older;
  records_[orSpare(newer)].older = older;
  chains_[orSpare(~newer)] = older;
  records_[orSpare(older)].newer = newer;
}

inline FrameCallbackHandle FrameCallbackList::add(FrameCallback callback) {
  if (!callback) return {};
  if (used_ == slots_.size() || freeRecord_ < 0) makeRoom();
  return addWithRoom(callback);
}

inline FrameCallbackHandle FrameCallbackList::addWithRoom(FrameCallback callback) {
  const std::size_t slot = used_++;
  const std::int32_t id = freeRecord_;
  Record& r = records_[static_cast<std::size_t>(id)];
  freeRecord_ = r.older;
  r.slot = static_cast<std::int32_t>(slot);
  link(id, chainOf(callback));
  slots_[slot] = callback;
  slotRecords_[slot] = id;
  listed_[slot / wordBits] |= std::uint64_t{1} << (slot % wordBits);
  return {static_cast<std::uint32_t>(id), r.generation};
}

inline void FrameCallbackList::remove(FrameCallbackHandle handle) {
  if (handle.record >= records_.size()) return;
  Record& r = records_[handle.record];
  if (r.generation != handle.generation || r.slot < 0) return;
  unlink(r);
  const auto slot = static_cast<std::size_t>(r.slot);
  listed_[slot / wordBits] &= ~(std::uint64_t{1} << (slot % wordBits));
  ++holes_;
  // The walk in progress, if any, has this slot's bit already: it calls a callback that does nothing.
  if (walking_ > 0) slots_[slot] = skipped();
  // Back to the free list with a new generation, so the handles naming it go stale.
  r.slot = -1;
  ++r.generation;
  r.older = freeRecord_;
  freeRecord_ = static_cast<std::int32_t>(handle.record);
}

}  // namespace game
