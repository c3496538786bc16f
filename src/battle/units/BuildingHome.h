#pragma once
// BuildingHome: the home the player defends. It is no slot: it stands from the battle's start, has
// no cost and no lock. Its fall pauses the battle and offers the home revive; the revive brings it
// back at full hit points. While the hero stands at it, it heals once per battle second by the
// level-up card that grants that. Slots, forts and buff conditions read how much life it lost.
#include "battle/units/BaseBuilding.h"

namespace engine {
class BoxCollider2D;
}

namespace game {

class BuildingHome : public BaseBuilding {
 public:
  /// The home of the running battle; null until one has woken.
  static BuildingHome* instance();

  engine::Ref<engine::BoxCollider2D> boxCollider2D;

  /// The base's set-up, then the model, drawn one order above units at the same height, and the
  /// hit-point bar one unit above the modeler.
  void setData(AssetRef<BuildingAsset> buildingAsset, bool isLock) override;
  float getDynamicDefensePoint() override;
  /// While standing after the hit: the forts' attack refresh and the hurt alarm; a log line always.
  void onDamageReceived(IAttacker* attacker, const DamageData& damageData, const WeaponEffect* weaponEffect) override;
  /// The hero-nearby heal.
  void onEverySecond() override;
  void recoveryFullHp() override;
  /// The model cleared, the home switched off, and the revive offered through the controller.
  void destroy() override;
  /// The revive's accept: the controller's 3-2-1 countdown, then reviveHome.
  void resurrectionHome();
  /// Back on, at full hit points, with its model.
  void reviveHome();

  /// The missing share of the maximum hit points (0 at full life, 1 when fallen).
  virtual float getLostHpPercent() const;
  bool isHpFull() const;
  bool isHeroNearby() const { return heroNearby_; }

 protected:
  void awake() override;
  void onDestroy() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;

 private:
  void placeModel();

  bool heroNearby_ = false;
};

}  // namespace game
