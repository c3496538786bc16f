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

// The add that finds every slot in use compacts them when at least half are holes (never during a
// walk, which goes by slot), and otherwise doubles them.
void FrameCallbackList::makeRoom() {
  if (used_ == slots_.size()) {
    if (walking_ == 0 && holes_ > 0 && holes_ * 2 >= used_) {
      compact();
    } else {
      const std::size_t capacity = std::max(firstCapacity, slots_.size() * 2);
      slots_.resize(capacity);
      slotRecords_.resize(capacity);
      listed_.resize(wordsFor(capacity));
    }
  }
  if (freeRecord_ < 0) growRecords();
}

void FrameCallbackList::growRecords() {
  const std::size_t old = records_.size();
  records_.resize(std::max(firstCapacity, old * 2));
  for (std::size_t id = records_.size() - 1; id >= old; --id) {
    records_[id] = {-1, firstGeneration_, -1, freeRecord_};
    freeRecord_ = static_cast<std::int32_t>(id);
  }
  if (records_.size() >= chains_.size()) rehash(records_.size());
}

// Relinks the listed records in registration order, so each chain still starts at its newest.
void FrameCallbackList::rehash(std::size_t chains) {
  chains_.assign(chains + 1, -1);
  chainShift_ = 64 - std::countr_zero(chains);
  forEachListed([&](std::size_t slot) { link(slotRecords_[slot], chainOf(slots_[slot])); });
}

void FrameCallbackList::remove(FrameCallback callback) {
  if (chains_.empty() || !callback) return;
  for (std::int32_t id = chains_[chainOf(callback)]; id > 0;) {
    const Record& r = records_[static_cast<std::size_t>(id)];
    if (slots_[static_cast<std::size_t>(r.slot)] == callback) {
      remove(FrameCallbackHandle{static_cast<std::uint32_t>(id), r.generation});
      return;
    }
    id = r.older;
  }
}

// Moves the listed slots down over the holes, in order, and tells their records where they went.
void FrameCallbackList::compact() {
  std::size_t next = 0;
  forEachListed([&](std::size_t i) {
    const std::int32_t id = slotRecords_[i];
    slots_[next] = slots_[i];
    slotRecords_[next] = id;
    records_[static_cast<std::size_t>(id)].slot = static_cast<std::int32_t>(next);
    ++next;
  });
  std::fill(listed_.begin(), listed_.end(), 0);
  std::fill_n(listed_.begin(), next / wordBits, ~std::uint64_t{0});
  if (next % wordBits != 0) listed_[next / wordBits] = (std::uint64_t{1} << (next % wordBits)) - 1;
  used_ = next;
  holes_ = 0;
}

void FrameCallbackList::invoke() {
  // Slots never move while a walk runs; it counts itself out even when a callback throws
  // something that is not a std::exception.
  struct Walk {
    int& walking;
    explicit Walk(int& w) : walking(w) { ++walking; }
    ~Walk() { --walking; }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
  } walk(walking_);
  const std::size_t end = used_;
  const std::size_t words = wordsFor(end);
  // Indexed, not iterated: a callback that adds one may move the storage.
  for (std::size_t w = 0; w < words; ++w) {
    // The slots listed when the walk began: one added during it waits for the next walk, one
    // removed during it is swapped for a callback that does nothing.
    std::uint64_t bits = listed_[w];
    if (w + 1 == words && end % wordBits != 0) bits &= (std::uint64_t{1} << (end % wordBits)) - 1;
    for (; bits != 0; bits &= bits - 1) {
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

int FrameCallbackList::count(FrameCallback callback) const {
  int n = 0;
  forEachListed([&](std::size_t slot) { n += slots_[slot] == callback ? 1 : 0; });
  return n;
}

// During a walk the slots only empty, so the walk skips them and what is added meanwhile waits.
void FrameCallbackList::clear() {
  forEachListed([&](std::size_t slot) {
    const std::int32_t id = slotRecords_[slot];
    remove(FrameCallbackHandle{static_cast<std::uint32_t>(id), records_[static_cast<std::size_t>(id)].generation});
  });
  if (walking_ > 0) return;
  used_ = 0;
  holes_ = 0;
}

}  // namespace game
