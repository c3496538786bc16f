#pragma once
// A table of buffs filed under text keys (see data/BuffKey.h): each entry is the sum of every buff
// filed under its key. A table never parses keys; it compares them as whole texts, so keys that
// differ only in an optional part (BuildingMaxHpAll, BuildingMaxHpFort) are separate entries.
// Entries keep the order of their first write. A copy owns its own entries.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "battle/BuffEntity.h"
#include "battle/BuffTarget.h"
#include "battle/BuffValue.h"
#include "battle/StatType.h"

namespace game {

class BuffTable {
 public:
  BuffTable() = default;
  BuffTable(const BuffTable& other);
  BuffTable& operator=(const BuffTable& other);
  BuffTable(BuffTable&&) noexcept = default;
  BuffTable& operator=(BuffTable&&) noexcept = default;

  /// Adds both parts of buff to the entry, creating it (also for (0, 0)) on first write.
  void stack(std::string_view key, const BuffValue& buff);
  /// stack(key, buff) for every entry of another, in its order; nothing for an absent table.
  void stack(const BuffTable* another);
  void stack(const BuffTable& another) { stack(&another); }

  /// Adds amount to the entry's percent (isPercentage) or value. An amount of 0 changes nothing and
  /// creates no entry.
  void update(std::string_view key, float amount, bool isPercentage);
  /// Adds only the available part: the percent when it is not 0, else the value.
  void update(std::string_view key, const BuffValue& buffAmount);
  /// The same under the target's entity-and-stat key.
  void update(const BuffTarget& target, float amount, bool isPercentage);
  void update(const BuffTarget& target, const BuffValue& buffAmount);

  /// The entry, or (0, 0) when the key has none.
  BuffValue getBuffValue(std::string_view key) const;
  /// The entry of the entity-and-stat key; allocates nothing.
  BuffValue getBuffValue(BuffEntity entity, StatType stat) const;
  BuffValue getBuffValue(const BuffTarget& target) const { return getBuffValue(target.entity, target.stat); }

  std::size_t size() const { return order_.size(); }
  bool empty() const { return order_.empty(); }
  /// Calls f(key, buff) for every entry in the order of first write.
  template <class F>
  void forEach(F&& f) const {
    for (const Entry* e : order_) f(std::string_view(e->first), e->second);
  }

  /// Every entry's key and pair, for logs.
  std::string toString() const;

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
  };
  using Map = std::unordered_map<std::string, BuffValue, KeyHash, std::equal_to<>>;
  using Entry = Map::value_type;

  BuffValue& entry(std::string_view key);

  Map entries_;
  /// The map's nodes in the order of first write; nodes never move, also when the table does.
  std::vector<Entry*> order_;
};

}  // namespace game
