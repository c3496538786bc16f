#pragma once
// ItemPackage: one shop offer, standing for a package definition of the content (found by its
// package type). It shows the package as reward cells and amount texts, built once per object.
//
// ItemPackageNonIap adds the price and the payment: diamonds, coins or golden keys from the
// player's balance, a rewarded ad, or nothing. A press pays, grants the package (stackCount
// copies, merged by the reward service) through the reward-list popup and publishes
// OnProductPackageRewarded. The limited, daily-shop and chest offers derive from it.
#include <functional>
#include <string>
#include <vector>

#include "data/config/AssetRef.h"
#include "data/config/PackageItem.h"
#include "data/config/PackagePricing.h"
#include "data/config/PackageType.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class ItemResource;
class ProductPackageAsset;

class ItemPackage : public engine::Behaviour {
 public:
  PackageType packageType = PackageType::None;
  bool useItemResource = true;
  /// One container per package item, at the same index.
  std::vector<engine::Ref<engine::Transform>> listIconContainer;
  /// One optional amount text per package item; may be shorter than the package.
  std::vector<engine::Ref<engine::Text>> listTextAmount;
  std::string amountPrefix;
  /// May be none.
  engine::Ref<engine::Text> textPrice;

  AssetRef<ProductPackageAsset> packageAsset;
  bool isLoaded = false;
  std::vector<engine::Ref<ItemResource>> listItemResource;

  virtual void refreshPriceText() {}
  /// In the base: the price text only.
  virtual void updateUi();
  /// Loads the package, then refreshes the looks.
  void start() override;
  /// Builds the content once per object; a type with no definition builds nothing (logged).
  virtual void loadPackage();

 protected:
  /// Makes packageAsset's reward cells under their containers and writes the amount texts.
  void buildContent();
};

class ItemPackageNonIap : public ItemPackage {
 public:
  /// Copies of the package one payment grants.
  int stackCount = 1;
  bool overridePricing = false;
  PackagePricing newPricing;
  /// The pricing in force, set by every loadPackage.
  PackagePricing pricing;

  void refreshPriceText() override;
  void loadPackage() override;

  /// Publishes OnProductPackageRewarded.
  virtual void onRewarded();
  /// Takes the price; runs onSuccessCallback (may be empty) once it is paid.
  virtual void checkToBuyProduct(std::function<void()> onSuccessCallback);
  /// The buy button's handler: pays, then grants. Does nothing without a definition.
  virtual void onClick();

  /// Grants stackCount copies through the reward-list popup, then onRewarded.
  void grantPackage();
  void payWithRewardedAd(std::function<void()> onSuccess);

 protected:
  /// Writes the buy trace: the package type, the pricing and the result.
  void traceBuy(std::string_view result) const;
  /// A grant without payment (traced as "free"); without a definition nothing (one log line) and
  /// false.
  bool grantFree();
  /// What one payment grants: stackCount copies of the package type's definition, validated.
  virtual std::vector<PackageItem> buildListReward() const;
};

}  // namespace game
