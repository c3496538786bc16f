/*
 * Pairs a cached BigNumber with its saved entries. Changes by amount pass through update into
 * setValue, the one place that writes.
 */
#include "data/PrefBigNumberValue.h"

#include "core/CommonUtils.h"

namespace game {

PrefBigNumberValue::PrefBigNumberValue(PrefKeyPtr prefKey, TzGetter<BigNumber> defaultGetter,
                                       TzCallback<> onChanged)
    : prefKey_(std::move(prefKey)), defaultGetter_(std::move(defaultGetter)), onChanged_(std::move(onChanged)) {
  // The key text must be complete by now, as the cache is filled from it.
  value_ = getValue();
}

BigNumber PrefBigNumberValue::getValue() const {
  return CommonUtils::getPrefBigNumber(prefKey_->text(), defaultGetter_ ? defaultGetter_() : BigNumber::zero);
}

void PrefBigNumberValue::setValue(const BigNumber& newValue, bool willRefreshDisplay) {
  // Cache and store are both written before the callback, so a listener sees the new value in
  // either.
  value_ = newValue;
  CommonUtils::setPrefBigNumber(prefKey_->text(), newValue);
  if (willRefreshDisplay && onChanged_) onChanged_();
}

void PrefBigNumberValue::update(const BigNumber& amount, bool willRefreshDisplay) {
  setValue(value_ + amount, willRefreshDisplay);
}

bool PrefBigNumberValue::tryToConsume(const BigNumber& amount) {
  if (!(value_ >= amount)) return false;
  // Spending goes through the virtual update, so an override sees it as a negative amount.
  update(-amount, true);
  return true;
}

}  // namespace game
