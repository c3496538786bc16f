#pragma once
// A BigNumber kept in the saved preferences with a cached copy. Every change writes both saved
// entries and saves the store, an amount of zero included.
#include "core/BigNumber.h"
#include "core/TzCallback.h"
#include "data/PrefKey.h"

namespace game {

class PrefBigNumberValue {
 public:
  /// Reads the saved value, or defaultGetter's when the mantissa entry is absent. onChanged may be
  /// empty.
  PrefBigNumberValue(PrefKeyPtr prefKey, TzGetter<BigNumber> defaultGetter, TzCallback<> onChanged = nullptr);
  virtual ~PrefBigNumberValue() = default;

  /// The saved value, or the default getter's (asked on every call); the cache is not touched.
  BigNumber getValue() const;
  /// The cached value.
  const BigNumber& value() const { return value_; }
  const PrefKeyPtr& prefKey() const { return prefKey_; }

  /// Caches, writes and saves newValue; then onChanged when willRefreshDisplay.
  void setValue(const BigNumber& newValue, bool willRefreshDisplay);
  /// setValue(value + amount), zero included.
  virtual void update(const BigNumber& amount, bool willRefreshDisplay);
  /// False with nothing changed when value < amount; otherwise takes the amount and refreshes.
  bool tryToConsume(const BigNumber& amount);

 private:
  PrefKeyPtr prefKey_;
  TzGetter<BigNumber> defaultGetter_;
  TzCallback<> onChanged_;
  BigNumber value_;
};

}  // namespace game
