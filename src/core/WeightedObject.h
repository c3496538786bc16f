#pragma once
// WeightedObject: one entry of a weighted table, a value and its weight, fixed when it is made.
// Entries have no value equality: two entries are the same only when they are the same object.
#include <utility>

namespace game {

template <class T>
class WeightedObject {
 public:
  /// Any weight is kept as given, zero and negative ones too.
  WeightedObject(T obj, float weight) : obj_(std::move(obj)), weight_(weight) {}

  const T& GetObject() const { return obj_; }
  float GetWeight() const { return weight_; }

 private:
  T obj_;
  float weight_;
};

}  // namespace game
