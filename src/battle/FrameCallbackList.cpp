#include "battle/FrameCallbackList.h"

#include <algorithm>
#include <bit>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace game {

namespace {

constexpr std::int32_t freeSlot = -1;
constexpr std::int32_t freedSlot = -2;
constexpr std::size_t firstCapacity = 64;

std::size_t hashOf(FrameCallback key) {
  const auto owner = reinterpret_cast<std::uintptr_t>(key.owner);
  const auto invoke = reinterpret_cast<std::uintptr_t>(key.invoke);
  std::uint64_t h = (owner ^ (invoke * 0xff51afd7ed558ccdULL)) * 0x9e3779b97f4a7c15ULL;
  return static_cast<std::size_t>(h ^ (h >> 29));
}

}  // namespace

std::int32_t FrameCallbackList::findBucket(FrameCallback key) const {
  if (buckets_.empty()) return -1;
  const std::size_t mask = buckets_.size() - 1;
  for (std::size_t i = hashOf(key) & mask;; i = (i + 1) & mask) {
    const Bucket& b = buckets_[i];
    if (b.key == key) return static_cast<std::int32_t>(i);
    if (!b.key && b.slot == freeSlot) return -1;
  }
}

void FrameCallbackList::insertBucket(FrameCallback key, std::int32_t slot) {
  const std::size_t mask = buckets_.size() - 1;
  std::size_t i = hashOf(key) & mask;
  while (buckets_[i].key) i = (i + 1) & mask;
  if (buckets_[i].slot == freeSlot) ++usedBuckets_;
  buckets_[i] = {key, slot};
  slots_[static_cast<std::size_t>(slot)].bucket = static_cast<std::int32_t>(i);
}

void FrameCallbackList::rehash(std::size_t capacity) {
  spare_.assign(capacity, Bucket{});
  std::swap(buckets_, spare_);
  usedBuckets_ = 0;
  for (const Bucket& b : spare_)
    if (b.key) insertBucket(b.key, b.slot);
}

void FrameCallbackList::add(FrameCallback callback) {
  if (!callback) return;
  const auto index = static_cast<std::int32_t>(slots_.size());
  std::int32_t found = findBucket(callback);
  if (found >= 0) {
    // A repeat: the new slot becomes the last occurrence and remembers the one before it.
    Bucket& b = buckets_[static_cast<std::size_t>(found)];
    slots_[static_cast<std::size_t>(b.slot)].bucket = -1;
    slots_.push_back({callback, b.slot, found});
    b.slot = index;
    return;
  }
  slots_.push_back({callback, -1, -1});
  // At most half the entries in use, live or freed; grow only when live entries fill a quarter.
  if ((usedBuckets_ + 1) * 2 > buckets_.size()) {
    std::size_t live = 0;
    for (const Bucket& b : buckets_) live += b.key ? 1 : 0;
    std::size_t capacity = std::max(firstCapacity, buckets_.size());
    while ((live + 1) * 4 > capacity) capacity *= 2;
    rehash(std::bit_ceil(capacity));
  }
  insertBucket(callback, index);
}

void FrameCallbackList::remove(FrameCallback callback) {
  const std::int32_t found = findBucket(callback);
  if (found < 0) return;
  Bucket& b = buckets_[static_cast<std::size_t>(found)];
  Slot& slot = slots_[static_cast<std::size_t>(b.slot)];
  slot.callback = {};
  slot.bucket = -1;
  ++holes_;
  if (slot.previous >= 0) {
    b.slot = slot.previous;
    slots_[static_cast<std::size_t>(slot.previous)].bucket = found;
  } else {
    b = {FrameCallback{}, freedSlot};
  }
}

void FrameCallbackList::compact() {
  moved_.resize(slots_.size());
  std::size_t next = 0;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (!slots_[i].callback) continue;
    Slot s = slots_[i];
    moved_[i] = static_cast<std::int32_t>(next);
    // An earlier occurrence is always live and always moved already.
    if (s.previous >= 0) s.previous = moved_[static_cast<std::size_t>(s.previous)];
    if (s.bucket >= 0) buckets_[static_cast<std::size_t>(s.bucket)].slot = static_cast<std::int32_t>(next);
    slots_[next++] = s;
  }
  slots_.resize(next);
  holes_ = 0;
}

void FrameCallbackList::invoke() {
  if (holes_ > 0 && walking_ == 0) compact();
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
  buckets_.assign(buckets_.size(), Bucket{});
  holes_ = 0;
  usedBuckets_ = 0;
}

}  // namespace game
