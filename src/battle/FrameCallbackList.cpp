#include "battle/FrameCallbackList.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace game {

namespace {

constexpr std::size_t firstCapacity = 64;

// Each list numbers its records' generations from a start of its own, far from any other list's,
// so a handle kept past its list's battle names nothing on the next one.
std::uint32_t nextFirstGeneration() {
  static std::atomic<std::uint32_t> lists{0};
  return lists.fetch_add(1, std::memory_order_relaxed) * 0x9e3779b9u;
}

void doNothing(void*) {}

}  // namespace

FrameCallback FrameCallbackList::skipped() { return {nullptr, &doNothing}; }

FrameCallbackList::FrameCallbackList() : records_(1), firstGeneration_(nextFirstGeneration()) {}

std::size_t FrameCallbackList::size() const {
  std::size_t n = 0;
  for (std::size_t w = 0; w < wordsFor(used_); ++w)
    n += static_cast<std::size_t>(std::popcount(listed_[w] & usedBits(w, used_)));
  return n;
}

// A removal during a walk, or of a handle past the records.
void FrameCallbackList::removeChecked(FrameCallbackHandle handle) {
  if (handle.record >= recordCount_) return;
  Record& r = records_[handle.record];
  if (r.generation != handle.generation || r.slot < 0) return;
  // The walk in progress has this slot's bit already: it calls a callback that does nothing.
  if (walking_ > 0) slots_[static_cast<std::size_t>(r.slot)] = skipped();
  release(static_cast<std::int32_t>(handle.record), r);
}

// The add that finds every slot in use compacts them when at least half are holes (never during a
// walk, which goes by slot), and otherwise doubles them.
void FrameCallbackList::makeRoom() {
  const std::size_t holes = used_ - size();
  if (walking_ == 0 && holes > 0 && holes * 2 >= used_)
    compact();
  else
    grow();
}

void FrameCallbackList::grow() {
  capacity_ = std::max(firstCapacity, capacity_ * 2);
  slots_.resize(capacity_);
  slotRecords_.resize(capacity_);
  listed_.resize(wordsFor(capacity_), ~std::uint64_t{0});
  const std::size_t old = records_.size();
  records_.resize(capacity_ + 1);
  recordCount_ = static_cast<std::uint32_t>(records_.size());
  setFastRecords();
  for (std::size_t id = records_.size() - 1; id >= old; --id) {
    records_[id] = {~freeRecord_, firstGeneration_};
    freeRecord_ = static_cast<std::int32_t>(id);
  }
  if (indexed_) {
    links_.resize(records_.size());
    if (records_.size() >= chains_.size()) rehash(records_.size());
  }
}

// Links every listed record afresh, in registration order, so each chain starts at its newest.
void FrameCallbackList::rehash(std::size_t chains) {
  chains_.assign(std::bit_ceil(chains) + 1, -1);
  chainShift_ = 64 - std::countr_zero(std::bit_ceil(chains));
  std::fill(links_.begin(), links_.end(), Link{});
  forEachListed([&](std::size_t slot) { link(slotRecords_[slot], chainOf(slots_[slot])); });
  indexedUpTo_ = used_;
}

// The first lookup by value builds the index; each one after it first links the records added
// since the one before (a record linked in an earlier life leaves that chain first).
void FrameCallbackList::catchUpIndex() {
  if (!indexed_) {
    indexed_ = true;
    links_.resize(records_.size());
    rehash(records_.size());
    return;
  }
  forEachListed(
      [&](std::size_t slot) {
        const std::int32_t id = slotRecords_[slot];
        if (links_[static_cast<std::size_t>(id)].newer != unlinked) unlink(id);
        link(id, chainOf(slots_[slot]));
      },
      indexedUpTo_);
  indexedUpTo_ = used_;
}

// Chains also hold freed records, which are passed over. A chain starts at its newest record, so
// the first listed occurrence met is the last one.
void FrameCallbackList::remove(FrameCallback callback) {
  if (!callback || used_ == 0) return;
  catchUpIndex();
  for (std::int32_t id = chains_[chainOf(callback)]; id > 0; id = links_[static_cast<std::size_t>(id)].older) {
    const Record& r = records_[static_cast<std::size_t>(id)];
    if (r.slot >= 0 && slots_[static_cast<std::size_t>(r.slot)] == callback) {
      remove(FrameCallbackHandle{static_cast<std::uint32_t>(id), r.generation});
      return;
    }
  }
}

int FrameCallbackList::count(FrameCallback callback) {
  if (!callback || used_ == 0) return 0;
  catchUpIndex();
  int n = 0;
  for (std::int32_t id = chains_[chainOf(callback)]; id > 0; id = links_[static_cast<std::size_t>(id)].older) {
    const std::int32_t slot = records_[static_cast<std::size_t>(id)].slot;
    n += slot >= 0 && slots_[static_cast<std::size_t>(slot)] == callback ? 1 : 0;
  }
  return n;
}

// Moves the listed slots down over the holes, in order, and tells their records where they went.
// Every slot from the first free one on reads as listed again.
void FrameCallbackList::compact() {
  std::size_t next = 0;
  std::size_t indexed = 0;
  forEachListed([&](std::size_t i) {
    const std::int32_t id = slotRecords_[i];
    slots_[next] = slots_[i];
    slotRecords_[next] = id;
    records_[static_cast<std::size_t>(id)].slot = static_cast<std::int32_t>(next);
    ++next;
    if (i < indexedUpTo_) indexed = next;
  });
  std::fill(listed_.begin(), listed_.end(), ~std::uint64_t{0});
  used_ = next;
  indexedUpTo_ = indexed;
}

void FrameCallbackList::invoke() {
  // Slots never move while a walk runs; it counts itself out even when a callback throws
  // something that is not a std::exception.
  struct Walk {
    FrameCallbackList& list;
    explicit Walk(FrameCallbackList& l) : list(l) {
      ++list.walking_;
      list.setFastRecords();
    }
    ~Walk() {
      --list.walking_;
      list.setFastRecords();
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
  } walk(*this);
  const std::size_t end = used_;
  const std::size_t words = wordsFor(end);
  // Indexed, not iterated: a callback that adds one may move the storage.
  for (std::size_t w = 0; w < words; ++w) {
    // The slots listed when the walk began: one added during it waits for the next walk, one
    // removed during it is swapped for a callback that does nothing.
    for (std::uint64_t bits = listed_[w] & usedBits(w, end); bits != 0; bits &= bits - 1) {
      const FrameCallback cb = slots_[w * wordBits + static_cast<std::size_t>(std::countr_zero(bits))];
      // One failing callback must not stop the battle's clock: it is logged, the walk goes on.
      try {
        cb.invoke(cb.owner);
      } catch (const std::exception& e) {
        engine::log::exception(std::string("FrameCallbackList: a frame callback threw: ") + e.what());
      }
    }
  }
}

// During a walk the slots only empty, so the walk skips them and what is added meanwhile waits.
void FrameCallbackList::clear() {
  forEachListed([&](std::size_t slot) {
    const std::int32_t id = slotRecords_[slot];
    remove(FrameCallbackHandle{static_cast<std::uint32_t>(id), records_[static_cast<std::size_t>(id)].generation});
  });
  if (walking_ > 0) return;
  std::fill(listed_.begin(), listed_.end(), ~std::uint64_t{0});
  used_ = 0;
  indexedUpTo_ = 0;
}

}  // namespace game
