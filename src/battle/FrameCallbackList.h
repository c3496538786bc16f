#pragma once
// FrameCallbackList: the battle's per-frame callbacks, each an (owner, member function) pair, run
// in registration order. A walk runs over the callbacks that were listed when it began: one removed
// during the walk is skipped, one added during it runs from the next walk on. Once the list has
// grown to its working size, adding, removing and walking allocate nothing.
//
// Callbacks stay in the slot they were added to; a removal clears the slot's bit in a bitmap of
// listed slots, which the walk follows, so holes cost it no branch. The add that finds every slot in
// use compacts them, in order, once half are holes. Each listed callback has a record holding its
// slot: `add` returns a handle (record and generation) that removes exactly that occurrence without
// a lookup. A handle whose callback has gone, or one from another list, removes nothing.
// `remove(callback)` and `count` find a callback's occurrences through a chained index by value,
// built by the first of them and brought up to date by each one after it, so adding and removing
// by handle never touch it.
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
  std::size_t size() const;
  bool empty() const { return size() == 0; }
  /// How often callback is listed. Looks it up by value, like remove(callback).
  int count(FrameCallback callback);
  void clear();

 private:
  static constexpr std::size_t wordBits = 64;

  // Per occurrence, what a removal by handle reads and writes: its slot and its generation. A free
  // record reads as a negative slot: in the free list the complement of the next free one (record
  // 0 ends the list).
  struct Record {
    std::int32_t slot = -1;
    std::uint32_t generation = 0;
  };
  // Per record, once the index is built: its neighbours in the chain it was linked in.
  static constexpr std::int32_t unlinked = INT32_MIN;
  struct Link {
    std::int32_t newer = unlinked;  // a record, ~chain at the head of its chain, or unlinked
    std::int32_t older = -1;        // a record, or -1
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
  void unlink(std::int32_t record);
  void release(std::int32_t record, Record& r);
  void removeChecked(FrameCallbackHandle handle);
  void setFastRecords() { fastRecords_ = walking_ > 0 ? 0 : recordCount_; }
  /// Calls f(slot) for each listed slot from `from` on, in order.
  template <class F>
  void forEachListed(F&& f, std::size_t from = 0) const {
    const std::size_t words = wordsFor(used_);
    for (std::size_t w = from / wordBits; w < words; ++w) {
      std::uint64_t bits = listed_[w] & usedBits(w, used_);
      if (w == from / wordBits) bits &= ~std::uint64_t{0} << (from % wordBits);
      for (; bits != 0; bits &= bits - 1) f(w * wordBits + static_cast<std::size_t>(std::countr_zero(bits)));
    }
  }
  static std::size_t wordsFor(std::size_t slots) { return (slots + wordBits - 1) / wordBits; }
  /// The bits of word w that stand for slots below end.
  static std::uint64_t usedBits(std::size_t w, std::size_t end) {
    const std::size_t from = w * wordBits;
    return end - from >= wordBits ? ~std::uint64_t{0} : (std::uint64_t{1} << (end - from)) - 1;
  }
  void catchUpIndex();
  void makeRoom();
  void grow();
  void rehash(std::size_t chains);
  void compact();

  // Slots and their records are allocated to the same capacity; used_ slots are in use. There is
  // a record for every slot (and the spare record 0), so a free one is at hand whenever a slot is.
  std::vector<FrameCallback> slots_;       // in registration order, listed or not
  std::vector<std::int32_t> slotRecords_;  // the record of each listed slot
  // A bit per slot, set while its callback is listed, and for every slot not in use yet, so an
  // add leaves the bits alone; the walk stops at the slots in use.
  std::vector<std::uint64_t> listed_;
  std::vector<Record> records_;
  // The index by value, apart from the records so that adding and removing by handle never load
  // it. Its chains hold every record listed below indexedUpTo_, and records freed since they were
  // linked, which a lookup passes over; a lookup first links the records added after it.
  std::vector<Link> links_;           // beside records_ once indexed; link 0 is spare, written at will
  std::vector<std::int32_t> chains_;  // the newest record of each chain, or -1; chain 0 is spare
  std::size_t indexedUpTo_ = 0;
  std::size_t used_ = 0;
  std::size_t capacity_ = 0;
  std::uint32_t recordCount_ = 1;
  // Records a removal by handle may take without a second look: recordCount_, or none while a
  // walk runs (a removal then also has the walk skip the slot).
  std::uint32_t fastRecords_ = 1;
  std::int32_t freeRecord_ = 0;
  std::int32_t spareRecord_ = 0;  // a free record outside the free list, or 0
  std::uint32_t firstGeneration_;
  int chainShift_ = 64;
  bool indexed_ = false;  // whether links_ and chains_ are in use
  int walking_ = 0;
};

// Adding and removing by handle are the hot paths of a battle with many short-lived callbacks:
// inline, with growth, compaction and the index out of line.
// Without branches: a missing neighbour (-1, or a head's complemented chain) reads as 0, so its
// write goes to the spare link 0 or the spare chain 0. Whether a record has neighbours is
// random; a branch on it would be mispredicted about half the time.
inline std::size_t FrameCallbackList::orSpare(std::int32_t i) {
  return static_cast<std::uint32_t>(i & ~(i >> 31));
}

inline void FrameCallbackList::link(std::int32_t id, std::size_t chain) {
  std::int32_t& head = chains_[chain];
  Link& l = links_[static_cast<std::size_t>(id)];
  // The head keeps its chain's number (complemented) where the others keep the newer record, so a
  // record leaves its chain without hashing its callback.
  l.newer = ~static_cast<std::int32_t>(chain);
  l.older = head;
  links_[orSpare(head)].newer = id;
  head = id;
}

inline void FrameCallbackList::unlink(std::int32_t id) {
  Link& l = links_[static_cast<std::size_t>(id)];
  const std::int32_t newer = l.newer;
  const std::int32_t older = l.older;
  l.newer = unlinked;
  links_[orSpare(newer)].older = older;
  chains_[orSpare(~newer)] = older;
  links_[orSpare(older)].newer = newer;
}

inline FrameCallbackHandle FrameCallbackList::add(FrameCallback callback) {
  if (!callback) return {};
  if (used_ == capacity_) makeRoom();
  const std::size_t slot = used_++;
  // The record a removal just gave back, else the free list's first. Taking the former reads
  // nothing the removal wrote, so a removal and an add in a row do not wait on each other.
  std::int32_t id = spareRecord_;
  if (id != 0) {
    spareRecord_ = 0;
  } else {
    id = freeRecord_;
    freeRecord_ = ~records_[static_cast<std::size_t>(id)].slot;
  }
  Record& r = records_[static_cast<std::size_t>(id)];
  r.slot = static_cast<std::int32_t>(slot);
  slots_[slot] = callback;
  slotRecords_[slot] = id;
  return {static_cast<std::uint32_t>(id), r.generation};
}

// Frees the record of a listed occurrence, with a new generation so the handles naming it go stale.
inline void FrameCallbackList::release(std::int32_t id, Record& r) {
  const auto slot = static_cast<std::size_t>(r.slot);
  listed_[slot / wordBits] &= ~(std::uint64_t{1} << (slot % wordBits));
  ++r.generation;
  if (spareRecord_ == 0) {
    r.slot = -1;
    spareRecord_ = id;
  } else {
    r.slot = ~freeRecord_;
    freeRecord_ = id;
  }
}

inline void FrameCallbackList::remove(FrameCallbackHandle handle) {
  // One comparison rules out both a record past the end and a walk in progress.
  if (handle.record >= fastRecords_) {
    removeChecked(handle);
    return;
  }
  Record& r = records_[handle.record];
  if (r.generation != handle.generation || r.slot < 0) return;
  release(static_cast<std::int32_t>(handle.record), r);
}

}  // namespace game
