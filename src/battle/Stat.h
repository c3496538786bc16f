#pragma once
// Stat<T>: one number of a unit with a base from configuration and buffs on top. The owner hands
// over the current sums (setBuffValue, setBuffPercent replace, never add); the stat recomputes
// value = (base + flat buff) x (1 + percentage) at once, so readers only read value().
// Three kinds differ in the number type and the rounding: StatInt, StatFloat, StatBigNumber.
#include <string>

#include "core/BigNumber.h"

namespace game {

template <class T>
class Stat {
 public:
  virtual ~Stat() = default;

  /// Base, flat buff and percentage, for logs.
  virtual std::string toString() const;

  const T& value() const { return value_; }
  const T& baseValue() const { return baseValue_; }
  const T& buffValue() const { return buffValue_; }
  float buffPercent() const { return buffPercent_; }

  /// Stores the flat buff sum, replacing the previous one.
  Stat& setBuffValue(T buffValue) {
    buffValue_ = buffValue;
    recalculate();
    return *this;
  }
  /// Stores the percentage buff sum (a fraction), replacing the previous one.
  Stat& setBuffPercent(float percent) {
    buffPercent_ = percent;
    recalculate();
    return *this;
  }

 protected:
  // Each kind runs recalculate() at the end of its own constructor (a base constructor cannot
  // reach the kind's override).
  explicit Stat(T baseValue) : baseValue_(baseValue), value_(baseValue) {}
  Stat(const Stat&) = default;
  Stat& operator=(const Stat&) = default;

  virtual void recalculate() = 0;

  T baseValue_{};
  T buffValue_{};
  float buffPercent_ = 0;
  T value_{};
};

/// The product truncated toward zero once, after the multiplication (saturating at the int range).
class StatInt final : public Stat<int> {
 public:
  explicit StatInt(int baseValue = 0) : Stat(baseValue) { recalculate(); }

 protected:
  void recalculate() override;
};

class StatFloat final : public Stat<float> {
 public:
  explicit StatFloat(float baseValue = 0) : Stat(baseValue) { recalculate(); }

 protected:
  void recalculate() override;
};

class StatBigNumber final : public Stat<BigNumber> {
 public:
  explicit StatBigNumber(BigNumber baseValue = BigNumber::zero) : Stat(baseValue) { recalculate(); }

 protected:
  void recalculate() override;
};

extern template class Stat<int>;
extern template class Stat<float>;
extern template class Stat<BigNumber>;

}  // namespace game
