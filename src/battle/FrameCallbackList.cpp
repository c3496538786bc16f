#include "battle/FrameCallbackList.h"

#include <algorithm>
#include <bit>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace game {

namespace {

constexpr std::size_t firstCapacity = 64;
constexpr std::int32_t spareEntry = 0;

// One multiply mixes the two pointers; the top bits are the well-mixed ones (Fibonacci hashing),
// so owners that sit a fixed stride apart in memory spread evenly over the whole index.
std::uint32_t tagOf(FrameCallback key) {
  const auto owner = reinterpret_cast<std::uintptr_t>(key.owner);
  const auto invoke = std::rotl(std::uint64_t{reinterpret_cast<std::uintptr_t>(key.invoke)}, 29);
  return static_cast<std::uint32_t>(((owner ^ invoke) * 0x9e3779b97f4a7c15ULL) >> 32);
}

}  // namespace

bool FrameCallbackList::holds(const Bucket& b, std::uint32_t tag, FrameCallback key) const {
  if (b.tag != tag) return false;
  const Entry& e = entries_[static_cast<std::size_t>(b.entry)];
  return slots_[static_cast<std::size_t>(e.slot)].callback == key;
}

std::int32_t FrameCallbackList::findBucket(std::uint32_t tag, FrameCallback key) const {
  if (buckets_.empty()) return -1;
  const std::size_t mask = buckets_.size() - 1;
  for (std::size_t i = home(tag);; i = (i + 1) & mask) {
    const Bucket& b = buckets_[i];
    if (b.entry < 0) return -1;
    if (holds(b, tag, key)) return static_cast<std::int32_t>(i);
  }
}

void FrameCallbackList::insertBucket(Bucket bucket) {
  const std::size_t mask = buckets_.size() - 1;
  std::size_t i = home(bucket.tag);
  while (buckets_[i].entry >= 0) i = (i + 1) & mask;
  buckets_[i] = bucket;
  ++liveBuckets_;
}

// Linear probing with backward-shift deletion: the entries after a freed one move back when their
// home allows, so the index never holds dead buckets and lookups stay short.
void FrameCallbackList::eraseBucket(std::size_t i) {
  const std::size_t mask = buckets_.size() - 1;
  for (std::size_t j = (i + 1) & mask; buckets_[j].entry >= 0; j = (j + 1) & mask) {
    const std::size_t k = home(buckets_[j].tag);
    // Bucket j may fill the hole at i unless its home lies cyclically in (i, j].
    const bool stays = i <= j ? (i < k && k <= j) : (i < k || k <= j);
    if (stays) continue;
    buckets_[i] = buckets_[j];
    i = j;
  }
  buckets_[i] = Bucket{};
  --liveBuckets_;
}

void FrameCallbackList::rehash(std::size_t capacity) {
  spare_.assign(capacity, Bucket{});
  std::swap(buckets_, spare_);
  indexShift_ = 32 - std::countr_zero(capacity);
  liveBuckets_ = 0;
  for (const Bucket& b : spare_)
    if (b.entry >= 0) insertBucket(b);
}

std::int32_t FrameCallbackList::newEntry(std::int32_t slot, std::int32_t previous) {
  if (freeEntries_.empty()) {
    entries_.push_back({slot, previous});
    return static_cast<std::int32_t>(entries_.size() - 1);
  }
  const std::int32_t id = freeEntries_.back();
  freeEntries_.pop_back();
  entries_[static_cast<std::size_t>(id)] = {slot, previous};
  return id;
}

void FrameCallbackList::add(FrameCallback callback) {
  if (!callback) return;
  const auto slot = static_cast<std::int32_t>(slots_.size());
  // At most a quarter of the index in use, for short probes (checked first, so the probe below
  // stays valid).
  if ((liveBuckets_ + 1) * 4 > buckets_.size()) rehash(std::max(firstCapacity, buckets_.size() * 2));
  const std::uint32_t tag = tagOf(callback);
  const std::size_t mask = buckets_.size() - 1;
  std::size_t i = home(tag);
  while (buckets_[i].entry >= 0 && !holds(buckets_[i], tag, callback)) i = (i + 1) & mask;
  Bucket& b = buckets_[i];
  if (b.entry >= 0) {
    // A repeat becomes the last occurrence and remembers the one before it.
    b.entry = newEntry(slot, b.entry);
  } else {
    b = {tag, newEntry(slot, -1)};
    ++liveBuckets_;
  }
  slots_.push_back({callback, b.entry});
}

void FrameCallbackList::remove(FrameCallback callback) {
  const std::int32_t found = findBucket(tagOf(callback), callback);
  if (found < 0) return;
  Bucket& b = buckets_[static_cast<std::size_t>(found)];
  const std::int32_t entry = b.entry;
  const Entry& e = entries_[static_cast<std::size_t>(entry)];
  slots_[static_cast<std::size_t>(e.slot)] = {{}, spareEntry};
  ++holes_;
  if (e.previous >= 0)
    b.entry = e.previous;
  else
    eraseBucket(static_cast<std::size_t>(found));
  freeEntries_.push_back(entry);
}

// Without branches: a removed slot points at the spare entry 0, so copying it and writing its
// entry is harmless, and only a listed one moves `next` on. Holes sit at random places, where a
// branch would be mispredicted at each.
void FrameCallbackList::compact() {
  Slot* const slots = slots_.data();
  Entry* const entries = entries_.data();
  const std::size_t n = slots_.size();
  std::size_t next = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Slot s = slots[i];
    slots[next] = s;
    entries[static_cast<std::size_t>(s.entry)].slot = static_cast<std::int32_t>(next);
    next += s.entry != spareEntry ? 1 : 0;
  }
  slots_.resize(next);
  holes_ = 0;
}

void FrameCallbackList::invoke() {
  if (holes_ * 4 > slots_.size() && walking_ == 0) compact();
  ++walking_;
  // Indexed, not iterated: a callback that adds one may move the storage.
  const std::size_t end = slots_.size();
  for (std::size_t i = 0; i < end; ++i) {
    const FrameCallback cb = slots_[i].callback;
    if (!cb) continue;
    // One failing callback must not stop the battle's clock: it is logged, the walk goes on.
    try {
      cb.invoke(cb.owner);
    } catch (const std::exception& e) {
      engine::log::exception(std::string("FrameCallbackList: a frame callback threw: ") + e.what());
    }
  }
  --walking_;
}

int FrameCallbackList::count(FrameCallback callback) const {
  int n = 0;
  for (const Slot& s : slots_) n += s.callback == callback ? 1 : 0;
  return n;
}

void FrameCallbackList::clear() {
  slots_.clear();
  entries_.resize(1);
  freeEntries_.clear();
  buckets_.assign(buckets_.size(), Bucket{});
  holes_ = 0;
  liveBuckets_ = 0;
}

}  // namespace game
