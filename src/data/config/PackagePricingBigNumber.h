#pragma once
// A price held as a big number.
#include <string>

#include "core/BigNumber.h"
#include "data/config/CurrencyType.h"

namespace game {

struct PackagePricingBigNumber {
  CurrencyType priceCurrency = CurrencyType::Free;
  std::string pid;
  BigNumber price;

  PackagePricingBigNumber() = default;
  PackagePricingBigNumber(CurrencyType priceCurrency_, BigNumber price_) : priceCurrency(priceCurrency_), price(price_) {}
};

}  // namespace game
