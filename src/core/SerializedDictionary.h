#pragma once
// SerializedDictionary: a hash map that its holder can store. The stored form is a second copy of
// the contents, the ordered pair list serializedKvps; onBeforeSerialize (the save step, just before
// the holder is stored) writes the map into the list, and onAfterDeserialize (the load step, just
// after the holder's fields were read) rebuilds the map from the list. In between it is an ordinary
// std::unordered_map.
//
// Repeated keys in the list are not an error: the first pair in list order supplies the map's
// value, later pairs with that key stay stored, flagged isKeyRepeated, and keep their own values;
// they leave the list only when the key leaves the map. Stored pairs keep their places across
// saves; keys new to the map are appended after them, in the map's enumeration order.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

template <class TKey, class TValue, class Hash = std::hash<TKey>, class KeyEqual = std::equal_to<TKey>>
class SerializedDictionary : public std::unordered_map<TKey, TValue, Hash, KeyEqual> {
  using Map = std::unordered_map<TKey, TValue, Hash, KeyEqual>;

 public:
  /// One stored entry. index and isKeyRepeated are bookkeeping for the stored form; the game
  /// never reads them.
  struct SerializedKeyValuePair {
    TKey Key{};
    TValue Value{};
    /// The pair's position in serializedKvps, rewritten by every save step.
    std::int32_t index = 0;
    /// Whether an earlier pair of the list carries the same key, worked out by every load step.
    bool isKeyRepeated = false;

    SerializedKeyValuePair() = default;
    SerializedKeyValuePair(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}
    template <class K, class V>
    SerializedKeyValuePair(const std::pair<K, V>& kvp)  // NOLINT: converts implicitly, like the map's own pairs
        : Key(kvp.first), Value(kvp.second) {}
    operator std::pair<TKey, TValue>() const { return {Key, Value}; }  // NOLINT
  };

  /// The stored form, in stored order.
  std::vector<SerializedKeyValuePair> serializedKvps;
  /// Stored with the dictionary for the editor's layout; nothing in the game reads it.
  float dividerPos = 0.33f;

  using Map::Map;
  SerializedDictionary() = default;

  /// The save step: the map's contents into serializedKvps.
  void onBeforeSerialize() {
    const KeyEqual same = this->key_eq();
    for (const auto& entry : static_cast<const Map&>(*this)) {
      auto stored = std::find_if(serializedKvps.begin(), serializedKvps.end(),
                                 [&](const SerializedKeyValuePair& p) { return same(p.Key, entry.first); });
      if (stored != serializedKvps.end())
        stored->Value = entry.second;
      else
        serializedKvps.emplace_back(entry);
    }
    std::erase_if(serializedKvps, [this](const SerializedKeyValuePair& p) { return !this->contains(p.Key); });
    for (std::size_t i = 0; i < serializedKvps.size(); ++i) serializedKvps[i].index = static_cast<std::int32_t>(i);
  }

  /// The load step: the map rebuilt from serializedKvps (pairs with an empty key reference are
  /// dropped from the list first).
  void onAfterDeserialize() {
    this->clear();
    if constexpr (requires(const TKey& k) { k == nullptr; })
      std::erase_if(serializedKvps, [](const SerializedKeyValuePair& p) { return p.Key == nullptr; });
    for (SerializedKeyValuePair& p : serializedKvps) {
      p.isKeyRepeated = this->contains(p.Key);
      if (!p.isKeyRepeated) this->emplace(p.Key, p.Value);
    }
  }
};

}  // namespace game
