#pragma once
// A ButtonText that shows a price and its currency's icon.
#include <cstdint>

#include "engine/core/Ref.h"
#include "ui/ButtonText.h"

namespace game {

struct PackagePricing;

class ButtonPrice : public ButtonText {
 public:
  /// Which text shows the price: 0 the label, 1 the second text of the button, 2 the third; any
  /// other value none.
  std::int32_t textOrder = 0;
  /// Where the currency icon goes.
  engine::Ref<engine::Transform> iconCurrencyContainer;

  /// Shows the price and adds a copy of the currency's reward-item icon (without its amount, not
  /// catching touches) under iconCurrencyContainer. Each call adds one more icon.
  void setupPrice(const PackagePricing& pricing);
};

}  // namespace game
