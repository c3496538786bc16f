/*
 * Keeps a hash map of summed buffs and, beside it, a vector of pointers to the map's nodes that
 * fixes the walk order. A write that needs a new entry gets it from entry(), which extends both
 * together; lookups use the map, while stack and toString walk the vector. The BuffTarget
 * overloads build a key text and forward to the text-key versions.
 */
#include "battle/BuffTable.h"

#include "data/BuffKey.h"

namespace game {

namespace {
/// Between an entry's key and its pair, and between two entries (log text only).
constexpr std::string_view keyValueSeparator = ": ";
constexpr std::string_view entrySeparator = "; ";
}  // namespace

// Copying the members one by one would leave order_ pointing at the nodes of other's map, so the
// entries are stacked afresh and get nodes of their own.
BuffTable::BuffTable(const BuffTable& other) { stack(other); }

BuffTable& BuffTable::operator=(const BuffTable& other) {
  // Without this test a self-assignment would clear the very entries stack is about to read.
  if (this != &other) {
    entries_.clear();
    order_.clear();
    stack(other);
  }
  return *this;
}

BuffValue& BuffTable::entry(std::string_view key) {
  // The lookup works on the view itself; a std::string is built only when the key is new.
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    it = entries_.emplace(std::string(key), BuffValue::zero).first;
    order_.push_back(&*it);
  }
  return it->second;
}

void BuffTable::stack(std::string_view key, const BuffValue& buff) {
  BuffValue& e = entry(key);
  e = e + buff;
}

void BuffTable::stack(const BuffTable* another) {
  // Onto itself every entry doubles: the keys exist already, so the walk adds none.
  if (!another) return;
  another->forEach([this](std::string_view key, const BuffValue& buff) { stack(key, buff); });
}

void BuffTable::update(std::string_view key, float amount, bool isPercentage) {
  if (amount == 0) return;
  BuffValue& e = entry(key);
  (isPercentage ? e.percent : e.value) += amount;
}

// For (5, 0.1) this adds 0.1 to the percent and leaves out the 5, where stack adds both. For (0,
// 0) it ends in an amount of 0, so no entry appears.
void BuffTable::update(std::string_view key, const BuffValue& buffAmount) {
  if (buffAmount.percent != 0)
    update(key, buffAmount.percent, true);
  else
    update(key, buffAmount.value, false);
}

void BuffTable::update(const BuffTarget& target, float amount, bool isPercentage) {
  BuffTextFormatter::withTargetKey(target.entity, target.stat,
                                   [&](std::string_view key) { update(key, amount, isPercentage); });
}

void BuffTable::update(const BuffTarget& target, const BuffValue& buffAmount) {
  BuffTextFormatter::withTargetKey(target.entity, target.stat, [&](std::string_view key) { update(key, buffAmount); });
}

BuffValue BuffTable::getBuffValue(std::string_view key) const {
  const auto it = entries_.find(key);
  return it == entries_.end() ? BuffValue::zero : it->second;
}

BuffValue BuffTable::getBuffValue(BuffEntity entity, StatType stat) const {
  return BuffTextFormatter::withTargetKey(entity, stat, [this](std::string_view key) { return getBuffValue(key); });
}

std::string BuffTable::toString() const {
  std::string text;
  forEach([&](std::string_view key, const BuffValue& buff) {
    if (!text.empty()) text += entrySeparator;
    text += key;
    text += keyValueSeparator;
    text += buff.toString();
  });
  return text;
}

}  // namespace game
