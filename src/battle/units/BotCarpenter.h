#pragma once
// BotCarpenter: the carpenter barracks' bot, which fells trees. It draws a tree of the stage map at
// random (anywhere, not the nearest), walks straight at it, stands and strikes it on its weapon's
// interval until it falls, then draws the next; on a map without trees it patrols around the
// bonfire like the fighting bots. It never fights, but an enemy that hits it takes back a share
// of the hit (even a share of 0). At zero life it is hidden and leaves its barracks' list.
#include <memory>
#include <string>

#include "battle/Combatant.h"
#include "core/IEventListener.h"
#include "core/UnitEvents.h"
#include "data/config/BuildingType.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class BuildingAsset;
class MapTree;

class BotCarpenter : public Combatant, public IEventListener<OnTreeDestroy> {
 public:
  /// The tree it works on; none when it has none.
  MapTree* targetTree() const { return targetTree_.get(); }
  /// Nothing calls it.
  void setTargetTree(MapTree* tree);
  /// Its collider is inside the trigger of the target tree.
  bool isTouchingTree = false;
  engine::Vector3 patrolPoint{};
  float patrolTimeLeft = 0;

  /// Always BotCarpenter.
  static BuildingType buildingType() { return BuildingType::BotCarpenter; }
  std::shared_ptr<const BuildingAsset> buildingAsset() const;
  /// Full hit points.
  void recoveryFullHp();
  /// Rebuilds its stats from the ledger after a level-up: nothing changes.
  virtual void updateAllStat() {}

  // ---- Combatant answers ------------------------------------------------------------------------
  /// A live target tree that it touches.
  bool validateBeforeAttacking(int weaponIndex) override;
  /// The attack clip, one hit on the tree, then the weapon's own strike.
  void startAttack(int weaponIndex, const AttackCallback& callback) override;
  BuffValueBigNumber getFixedAttackPoint(int weaponIndex) override;
  float getDynamicAttackPoint(int weaponIndex) override;
  float getDynamicAttackSpeed(int weaponIndex) override;
  /// An enemy's hit is reflected; no knockback and no damage number.
  void onDamageReceived(IAttacker* attacker, const DamageData& damageData, const WeaponEffect* weaponEffect) override;
  /// The death clip and the hero's heal; hidden at once and off the barracks' list.
  void die() override;
  BuffValueBigNumber getFixedMaxHp() override;
  float getDynamicMaxHp() override;
  float getDynamicMovSpeedPercent() override;
  /// Not while it touches its tree.
  bool checkCanBeMoved() override { return !isTouchingTree; }
  /// A fresh tree when it has none or its tree is down; the attacking target is not used.
  void updateAttackingTarget() override;
  std::string modelAssetKey() const override;
  void onEvent(OnTreeDestroy e) override;

 protected:
  /// The base step, the tree, then the walk to it (or the patrol).
  void tickFrame() override;
  void onEnable() override;
  void onDisable() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;

 private:
  int buildingLevel() const;
  int buildingGrade() const;
  engine::Ref<MapTree> targetTree_;
};

}  // namespace game
