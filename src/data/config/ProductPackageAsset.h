#pragma once
// A shop package: its identity (lookups go by packageType), its price and its content.
#include <optional>
#include <string>
#include <vector>

#include "data/config/PackageItem.h"
#include "data/config/PackagePricing.h"
#include "data/config/PackageType.h"

namespace game {

class ProductPackageAsset {
 public:
  virtual ~ProductPackageAsset() = default;

  PackageType packageType = PackageType::None;
  /// None when the package has no price.
  std::optional<PackagePricing> packagePricing;
  std::vector<PackageItem> listPackage;

  /// packagePricing's pid; nothing when the package has no pricing.
  std::optional<std::string> pid() const {
    if (!packagePricing) return std::nullopt;
    return packagePricing->pid;
  }
};

}  // namespace game
