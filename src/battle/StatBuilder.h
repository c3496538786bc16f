#pragma once
// StatBuilder: a small accumulator of a float base and a float percentage buff. Unlike Stat<T> it
// adds to both instead of replacing them; value = base x (1 + buff) as of the latest update.
#include <limits>

#include "core/MinMaxInt.h"

namespace game {

class StatBuilder {
 public:
  StatBuilder() = default;

  StatBuilder& updateBaseValue(float amount) {
    baseValue_ += amount;
    value_ = baseValue_ * (buff_ + 1);
    return *this;
  }
  StatBuilder& updateBuff(float amount) {
    buff_ += amount;
    value_ = baseValue_ * (buff_ + 1);
    return *this;
  }
  StatBuilder& reset() {
    baseValue_ = buff_ = value_ = 0;
    return *this;
  }

  float value() const { return value_; }
  float baseValue() const { return baseValue_; }
  float buff() const { return buff_; }
  /// value truncated toward zero (saturating at the int range).
  int valueInt() const { return MinMaxInt::truncate(value_); }
  /// 1 / value; the largest finite float when value is 0.
  float inverseValue() const { return value_ == 0 ? std::numeric_limits<float>::max() : 1 / value_; }

 private:
  float baseValue_ = 0;
  float buff_ = 0;
  float value_ = 0;
};

}  // namespace game
