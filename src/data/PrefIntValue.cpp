/*
 * Pairs a cached int with its preference key; update and tryToConsume both end in setValue, which
 * writes the two together.
 */
#include "data/PrefIntValue.h"

#include "data/SaturatingSum.h"
#include "engine/io/Prefs.h"

namespace game {

PrefIntValue::PrefIntValue(PrefKeyPtr prefKey, TzGetter<int> defaultGetter, TzCallback<> onChanged)
    : prefKey_(std::move(prefKey)), defaultGetter_(std::move(defaultGetter)), onChanged_(std::move(onChanged)) {
  value_ = getValue();
}

int PrefIntValue::getValue() const {
  return engine::Prefs::getInt(prefKey_->text(), defaultGetter_ ? defaultGetter_() : 0);
}

void PrefIntValue::setValue(int newValue, bool willRefreshDisplay, bool alsoSave) {
  value_ = newValue;
  engine::Prefs::setInt(prefKey_->text(), newValue);
  if (alsoSave) engine::Prefs::save();
  if (willRefreshDisplay && onChanged_) onChanged_();
}

void PrefIntValue::update(std::int64_t amount, bool willRefreshDisplay, bool alsoSave) {
  if (amount == 0) return;
  // Held at the limit: 2147483647 plus 5 stays 2147483647.
  setValue(saturatingSum(value_, amount), willRefreshDisplay, alsoSave);
}

bool PrefIntValue::tryToConsume(int amount) {
  if (value_ < amount) return false;
  // Widened before the sign is turned, because the negative of the lowest int does not fit an int.
  // An amount of 0 returns true without a write or callback, as update leaves early.
  update(-static_cast<std::int64_t>(amount), true, true);
  return true;
}

}  // namespace game
