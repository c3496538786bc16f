#pragma once
// BigNumberResource<T>: the base of a currency kept as a BigNumber (gold), T being the currency
// class itself. It mirrors IntResource<T>: a singleton made on first use, a cached value saved as
// two entries (mantissa and unit) in one commit on every change, zero included, and the same toast
// when the player holds too little.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/BigNumber.h"
#include "core/IStartupModule.h"
#include "data/IntResource.h"
#include "data/PrefBigNumberValue.h"
#include "engine/core/StaticRegistry.h"
#include "engine/text/TypeName.h"

namespace game {

template <class T>
class BigNumberResource : public IStartupModule {
 public:
  static T& instance() {
    auto& slot = slot_.get();
    if (!slot) slot = std::make_unique<T>();
    return *slot;
  }

  static const BigNumber& value() { return instance().instanceValue(); }
  static void update(const BigNumber& amount, bool willRefreshDisplay) {
    instance().instanceUpdate(amount, willRefreshDisplay);
  }
  static void setValue(const BigNumber& newValue) { instance().instanceSetValue(newValue); }
  /// Spends amount and answers true when the value covers it; otherwise the toast and false.
  static bool tryToConsume(const BigNumber& amount) {
    T& self = instance();
    if (!(self.instanceValue() >= amount)) {
      showInsufficientToast();
      return false;
    }
    self.instanceUpdate(-amount, true);
    self.refreshDisplay();
    return true;
  }
  static void showInsufficientToast() { detail::showInsufficientCurrencyToast(instance().getDisplayName()); }

  const BigNumber& instanceValue() { return store().value(); }
  /// onUpdate(amount), then value + amount is saved; the counters are refreshed when asked.
  void instanceUpdate(const BigNumber& amount, bool willRefreshDisplay) {
    onUpdate(amount);
    store().update(amount, willRefreshDisplay);
  }
  void instanceSetValue(const BigNumber& newValue) { store().setValue(newValue, true); }

  /// Builds the store, which reads the saved value (getDefaultValue() when never saved).
  void init() override {
    store_.emplace(detail::currencyKey(engine::typeName<T>()), [this] { return getDefaultValue(); },
                   [this] { refreshDisplay(); });
  }
  void lateInit() override {}
  virtual BigNumber getDefaultValue() { return BigNumber::zero; }
  virtual std::string_view getDisplayName() const = 0;
  /// Runs with each change before it is applied.
  virtual void onUpdate(const BigNumber& /*amount*/) {}
  /// Redraws the currency's counters.
  virtual void refreshDisplay() {}

  /// The saved key's text (the two entries add their suffixes to it).
  std::string keyText() { return store().prefKey()->text(); }

 protected:
  BigNumberResource() = default;

 private:
  PrefBigNumberValue& store() {
    if (!store_) init();
    return *store_;
  }

  std::optional<PrefBigNumberValue> store_;
  static inline engine::StaticSlot<std::unique_ptr<T>> slot_{"BigNumberResource"};
};

}  // namespace game
