#pragma once
// An int kept in the saved preferences with a cached copy: reads come from the cache, every change
// writes the key (and saves when asked). Sums are taken in 64 bits and held to the int range, so a
// runaway amount never wraps around.
#include <cstdint>

#include "core/TzCallback.h"
#include "data/PrefKey.h"

namespace game {

class PrefIntValue {
 public:
  /// Reads the saved value, or defaultGetter's when the key is absent. onChanged may be empty.
  PrefIntValue(PrefKeyPtr prefKey, TzGetter<int> defaultGetter, TzCallback<> onChanged = nullptr);
  virtual ~PrefIntValue() = default;

  /// The saved value, or the default getter's (asked on every call); the cache is not touched.
  int getValue() const;
  /// The cached value.
  int value() const { return value_; }
  const PrefKeyPtr& prefKey() const { return prefKey_; }

  /// Caches and writes newValue; saves when alsoSave; then onChanged when willRefreshDisplay.
  void setValue(int newValue, bool willRefreshDisplay, bool alsoSave);
  /// setValue(value + amount); an amount of 0 does nothing at all.
  virtual void update(std::int64_t amount, bool willRefreshDisplay, bool alsoSave);
  /// False with nothing changed when value < amount; otherwise takes the amount, saves, refreshes.
  bool tryToConsume(int amount);

 private:
  PrefKeyPtr prefKey_;
  TzGetter<int> defaultGetter_;
  TzCallback<> onChanged_;
  int value_ = 0;
};

}  // namespace game
