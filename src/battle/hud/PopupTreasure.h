#pragma once
// PopupTreasure: a chest's reward. It draws its own reward (gold, diamonds or hammers, one chance
// in three each), shows it, and pays it once per opening: Claim the shown amount, Double twice it
// after a rewarded ad. Gold goes to the run's ledger (paid into the wallet at the battle's end),
// the other kinds through RewardService. Every claim counts one treasure quest step, then the
// popup closes. The back key closes it without a grant (the chest is gone all the same).
#include "core/BigNumber.h"
#include "data/config/PackageItem.h"
#include "engine/core/Ref.h"
#include "ui/Popup.h"
#include "ui/PopupAssetReceiver.h"

namespace engine {
class Transform;
}

namespace game {

class PopupTreasure : public Popup, public PopupAssetReceiver<PackageItem> {
 public:
  /// The parent of the shown reward item.
  engine::Ref<engine::Transform> container;
  PackageItem rewardItem;
  /// The drawn amount (gold with the chest buff).
  BigNumber amount;

  /// The chest's package is not used: the popup draws its own reward.
  void setData(const PackageItem& packageItem);
  void setAsset(AssetRef<PackageItem> asset) override;
  void onClickClaim();
  void onClickDoubleReward();

  static void buildTemplate(PopupTreasure& popup);

 private:
  void claimTreasure(const BigNumber& claimed);
};

}  // namespace game
