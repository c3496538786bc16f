#pragma once
// IntResource<T>: the base of a currency kept as one saved int, T being the currency class itself.
// Each currency is a singleton made on first use; its value is cached and written under the key
// "ResourceHelper:<class name>" on every change. Spending more than is held shows the currency's
// toast and changes nothing. Callers use the static members (DiamondResource::tryToConsume(5)).
//
// A currency of InitScript's module list is set up by its init at start-up; the others set
// themselves up when their singleton is made (a class says so with initOnCreation = true). A store
// reached before its init is built at that moment, so no order of first uses can fail.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/IStartupModule.h"
#include "data/PrefIntValue.h"
#include "data/PrefKey.h"
#include "engine/core/StaticRegistry.h"
#include "engine/text/TypeName.h"

namespace game {

namespace detail {
/// "ResourceHelper:<className>".
PrefKeyPtr currencyKey(std::string_view className);
/// The 1.5 s toast of a currency the player holds too little of.
void showInsufficientCurrencyToast(std::string_view displayName);
}  // namespace detail

template <class T>
class IntResource : public IStartupModule {
 public:
  /// Currencies outside InitScript's module list say true: init runs when the singleton is made.
  static constexpr bool initOnCreation = false;

  static T& instance() {
    auto& slot = slot_.get();
    if (!slot) {
      slot = std::make_unique<T>();
      if constexpr (T::initOnCreation) slot->init();
    }
    return *slot;
  }

  static int value() { return instance().instanceValue(); }
  static void update(int amount, bool willRefreshDisplay, bool alsoSave) {
    instance().instanceUpdate(amount, willRefreshDisplay, alsoSave);
  }
  static void setValue(int newValue, bool alsoSave) { instance().instanceSetValue(newValue, alsoSave); }
  /// False after the toast when the value is below amount; otherwise spends it (onUpdate runs),
  /// saves, refreshes the counters and answers true.
  static bool tryToConsume(int amount) {
    T& self = instance();
    if (self.instanceValue() < amount) {
      showInsufficientToast();
      return false;
    }
    self.applyUpdate(-static_cast<std::int64_t>(amount), true, true);
    self.refreshDisplay();
    return true;
  }
  static void showInsufficientToast() { detail::showInsufficientCurrencyToast(instance().getDisplayName()); }

  int instanceValue() { return store().value(); }
  /// onUpdate(amount), then the store's update: 0 changes nothing; otherwise the value + amount
  /// (held to the int range) is written, saved when alsoSave, the counters refreshed when asked.
  void instanceUpdate(int amount, bool willRefreshDisplay, bool alsoSave) {
    applyUpdate(amount, willRefreshDisplay, alsoSave);
  }
  /// Writes and saves newValue in every case; the counters are refreshed only when alsoSave.
  /// onUpdate does not run.
  void instanceSetValue(int newValue, bool alsoSave) { store().setValue(newValue, alsoSave, true); }

  /// Builds the store, which reads the saved value (getDefaultValue() when never saved).
  void init() override {
    store_.emplace(detail::currencyKey(engine::typeName<T>()), [this] { return getDefaultValue(); },
                   [this] { refreshDisplay(); });
  }
  void lateInit() override {}
  /// Redraws the currency's counters.
  virtual void refreshDisplay() {}
  /// The value of a currency that was never saved.
  virtual int getDefaultValue() { return 0; }
  /// Runs with each change before it is applied (a spend of the lowest int is a delta past it).
  virtual void onUpdate(std::int64_t /*delta*/) {}
  /// The currency's name in messages.
  virtual std::string_view getDisplayName() const = 0;

  /// The saved key's text.
  std::string keyText() { return store().prefKey()->text(); }

 protected:
  IntResource() = default;

 private:
  void applyUpdate(std::int64_t amount, bool willRefreshDisplay, bool alsoSave) {
    onUpdate(amount);
    store().update(amount, willRefreshDisplay, alsoSave);
  }
  PrefIntValue& store() {
    if (!store_) init();
    return *store_;
  }

  std::optional<PrefIntValue> store_;
  static inline engine::StaticSlot<std::unique_ptr<T>> slot_{"IntResource"};
};

}  // namespace game
