#pragma once
// A price: what pays, how much, and the product identifier text carried with it.
#include <cstdint>
#include <string>

#include "data/config/CurrencyType.h"

namespace game {

struct PackagePricing {
  CurrencyType priceCurrency = CurrencyType::Free;
  std::string pid;
  std::int32_t price = 0;

  PackagePricing() = default;
  PackagePricing(CurrencyType priceCurrency_, std::int32_t price_) : priceCurrency(priceCurrency_), price(price_) {}
};

}  // namespace game
