#pragma once
// PopupCollectWeaponInGame: the weapon pick-up's offer. It shows the blade of the melee weapon's
// tier (without its trail) and grants the template's upgrade card once per opening: free while
// the daily free claim lasts, else after a rewarded ad. A claim adds the card, rebuilds the blade
// ring's projectile count, counts the claimed weapon, lets the battle drop another and removes the
// pick-up. The back key closes it without a grant; the pick-up stays on the map.
#include <memory>

#include "engine/core/Ref.h"
#include "ui/Popup.h"
#include "ui/PopupItemReceiver.h"

namespace engine {
class Transform;
}

namespace game {

class ItemNode;
class ItemWeapon;
class LevelUpUpgradeAsset;

class PopupCollectWeaponInGame : public Popup, public PopupItemReceiver<ItemWeapon> {
 public:
  /// Positive: no free claim left (the ad claim shows); negative: the free claim.
  engine::Ref<ItemNode> nodeClaim;
  /// The card the weapon grants; taken from the catalogue when the template leaves it empty.
  std::shared_ptr<const LevelUpUpgradeAsset> weaponInGameAsset;
  engine::Ref<engine::Transform> weaponContainer;
  engine::Ref<ItemWeapon> itemWeapon;

  void setData(engine::Ref<ItemWeapon> item);
  void setItem(engine::Ref<ItemWeapon> item) override { setData(std::move(item)); }
  /// Uses one free claim, then claims.
  void onClickClaim();
  void onClickClaimAds();

  static void buildTemplate(PopupCollectWeaponInGame& popup);

 private:
  void performClaim(bool viaAd);
};

}  // namespace game
