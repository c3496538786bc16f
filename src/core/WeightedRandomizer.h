#pragma once
// WeightedRandomizer: a drop or roll table from which one value is drawn with a chance
// proportional to its weight. Weights are rates of any sum. Nothing is cached: every draw reads the
// entries as they are, in insertion order, so the table may change freely between draws. Draws
// come from the engine's shared random source.
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/WeightedObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

template <class T>
class WeightedRandomizer {
 public:
  /// Entries are shared between tables built from the same entry list; they never change.
  using Entry = std::shared_ptr<const WeightedObject<T>>;

  WeightedRandomizer() = default;
  /// One entry per value, in order, each weighing 1 / n.
  explicit WeightedRandomizer(const std::vector<T>& objects) {
    if (objects.empty()) return;
    const float weight = 1.f / static_cast<float>(objects.size());
    objects_.reserve(objects.size());
    for (const T& obj : objects) objects_.push_back(std::make_shared<const WeightedObject<T>>(obj, weight));
  }
  /// The same entries (shared, not copied), in order.
  explicit WeightedRandomizer(std::vector<Entry> objects) : objects_(std::move(objects)) {}

  /// Appends a new entry with that entry's value and weight.
  void Add(const WeightedObject<T>& weightedObject) {
    objects_.push_back(std::make_shared<const WeightedObject<T>>(weightedObject));
  }
  void Add(T obj, float weight) { objects_.push_back(std::make_shared<const WeightedObject<T>>(std::move(obj), weight)); }
  /// Appends the pair unless an entry with an equal value and the same weight is already held;
  /// true when it was appended.
  bool AddOnce(T obj, float weight) {
    for (const Entry& e : objects_)
      if (e && e->GetObject() == obj && e->GetWeight() == weight) return false;
    Add(std::move(obj), weight);
    return true;
  }

  /// Removes the entry holding that value that lies nearest the end; false when none holds it.
  bool Remove(const T& objToRemove) {
    for (std::size_t i = objects_.size(); i-- > 0;) {
      if (objects_[i] && objects_[i]->GetObject() == objToRemove) {
        objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
      }
    }
    return false;
  }
  /// An index outside the table is answered with an error line and changes nothing.
  void RemoveAt(int index) {
    if (!inRange(index)) {
      reportOutOfRange("RemoveAt", index);
      return;
    }
    objects_.erase(objects_.begin() + index);
  }
  void clear() { objects_.clear(); }
  int Count() const { return static_cast<int>(objects_.size()); }

  /// The entry at index clamped into the table: below 0 the first, past the end the last. On an
  /// empty table an error line and an empty entry.
  Entry Get(int index) const {
    if (objects_.empty()) {
      reportOutOfRange("Get", index);
      return {};
    }
    const int last = Count() - 1;
    return objects_[static_cast<std::size_t>(index < 0 ? 0 : (index < last ? index : last))];
  }
  /// The value at index, not clamped: outside the table an error line and the default value.
  T operator[](int key) const {
    if (!inRange(key)) {
      reportOutOfRange("operator[]", key);
      return T{};
    }
    return valueOf(objects_[static_cast<std::size_t>(key)]);
  }

  /// One weighted draw; the table stays as it is. An empty table gives the default value and a
  /// single entry gives its value, in both cases without drawing a random number.
  T getRandomObject() const {
    const int n = Count();
    if (n <= 0) return T{};
    if (n == 1) return valueOf(objects_.front());
    float total = 0.f;
    for (const Entry& e : objects_)
      if (e) total += e->GetWeight();
    const float r = engine::Random::range(0.f, total);
    float running = 0.f;
    for (const Entry& e : objects_) {
      if (!e) continue;
      running += e->GetWeight();
      // A draw on a boundary goes to the earlier entry.
      if (r <= running) return e->GetObject();
    }
    // Reached only when the weights sum below zero.
    return valueOf(objects_.back());
  }
  /// One weighted draw, then Remove of the drawn value: when the value is held more than once,
  /// the entry nearest the end goes, whichever entry the draw landed on.
  T TakeRandomObject() {
    if (objects_.empty()) return T{};
    T drawn = getRandomObject();
    Remove(drawn);
    return drawn;
  }

  /// The entries in table order.
  auto begin() const { return objects_.cbegin(); }
  auto end() const { return objects_.cend(); }

 private:
  static T valueOf(const Entry& e) { return e ? e->GetObject() : T{}; }
  bool inRange(int index) const { return index >= 0 && index < Count(); }
  void reportOutOfRange(const char* operation, int index) const {
    engine::log::error(std::string("WeightedRandomizer.") + operation + ": index " + std::to_string(index) +
                       " is outside a table of " + std::to_string(Count()) + " entries");
  }

  std::vector<Entry> objects_;
};

}  // namespace game
