#pragma once
// BaseBuilding: the base of every structure on the battle map (home, fort, bonfire, gold mine,
// wall ring, barracks). It holds the building's identity (type, asset, saved level and grade), a
// damageable module whose life enemies strike, a tick once per battle-clock second, and the model
// its building modeler loads. Buildings are no combatants: they neither move nor attack here.
//
// setData(asset, isLock) runs initOnce the first time only, then onSpawned every time. While
// enabled the building ticks with the battle clock; a tick runs at most once per frame, so after a
// long frame the per-second mark catches up one second per frame.
#include "battle/CombatantInterfaces.h"
#include "battle/units/BuildingState.h"
#include "core/BigNumber.h"
#include "data/config/AssetRef.h"
#include "data/config/BuildingType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class BuildingAnimationModel;
class BuildingAsset;
class BuildingModeler;
class Hero;
class LifeBigNumber;
class PlayerMain;
enum class DamageableStatType : std::int32_t;

class BaseBuilding : public engine::Behaviour, public IDamageable {
 public:
  /// Set on the template: the key for grade, level, buffs and the model.
  BuildingType buildingType = BuildingType::None;
  /// Only slots change it.
  BuildingState buildingState = BuildingState::Locked;

  // ---- IDamageable --------------------------------------------------------------------------------
  engine::Transform& context() const override { return object().transform(); }
  /// The point attackers aim at; the building's own transform while the template sets none.
  engine::Transform* centerPoint() const override;
  void setCenterPoint(engine::Transform* point) override;
  DamageableModule* damageableModule() const override { return damageableModule_.get(); }
  void setDamageableModule(DamageableModule* module) override;
  float getExtraReceivingDamageBuff(IAttacker*) override { return 0; }
  /// Always true: the module asks only at 0 hp, where a true answer drops the hit.
  bool validateBeforeTakeDamage(IAttacker*, const DamageData&) override { return true; }
  void onDamageReceived(IAttacker*, const DamageData&, const WeaponEffect*) override {}
  /// Logs the fall, then destroy.
  void die() override;
  /// (the saved level's and grade's hp bonus, 0).
  BuffValueBigNumber getFixedMaxHp() override;
  /// (the saved level's and grade's defence bonus, 0).
  BuffValue getFixedDefensePoint() override;
  float getFixedDamageReduction() override { return 0; }
  float getFixedRecovery() override { return 0; }
  /// The ledger's max-hp percent for the building type.
  float getDynamicMaxHp() override;
  float getDynamicDefensePoint() override { return 0; }
  float getDynamicDamageReduction() override { return 0; }
  float getDynamicRecovery() override { return 0; }

  // ---- Set-up and life ------------------------------------------------------------------------------
  /// Keeps the asset and the lock flag; the first time only initOnce; then onSpawned.
  virtual void setData(AssetRef<BuildingAsset> buildingAsset, bool isLock);
  /// Finds the damageable module, reads grade and level, and sets the module up with the asset's
  /// stats (its death calls die).
  virtual void initOnce();
  /// Next per-second mark one second ahead; stats rebuilt and hit points full.
  virtual void onSpawned();
  /// Heals to full; nothing here.
  virtual void recoveryFullHp() {}
  virtual float getFixedMovSpeed() { return 0; }
  virtual float getDynamicMovSpeed() { return 0; }
  virtual void updateHp(const BigNumber& amount);
  virtual void updateHpPercent(float percent);
  /// Each battle frame: onEverySecond when the battle clock is past the mark, which then moves on
  /// by one second.
  virtual void tickFrame();
  /// Clears the model.
  virtual void destroy();
  virtual void updateUI(bool isUnlocked) { (void)isUnlocked; }
  virtual void onEverySecond() {}
  void rebuildLifeStatSet(DamageableStatType statType);

  // ---- Model ----------------------------------------------------------------------------------------
  /// Loads the model of the type and grade through the modeler among the children; none without a
  /// modeler (the kept modeler becomes empty).
  engine::Ref<engine::SceneObject> loadModel();
  /// The same, the model placed at position (world).
  engine::Ref<engine::SceneObject> loadModelAt(engine::Vector3 position);
  BuildingModeler* modeler() const { return modeler_.get(); }
  BuildingAnimationModel* animationModel() const { return animationModel_.get(); }

  // ---- Accessors ------------------------------------------------------------------------------------
  LifeBigNumber* life() const;
  bool isLock() const { return isLock_; }
  void setIsLock(bool isLock) { isLock_ = isLock; }
  const AssetRef<BuildingAsset>& getBuildingAsset() const { return buildingAsset_; }
  bool isInitialized() const { return initialized_; }
  int level() const { return level_; }
  int grade() const { return grade_; }
  float nextSecondTime() const { return nextSecondTime_; }
  /// The building's place in the stage map's building list (its slot index); -1 when not listed.
  int slotIndex() const;
  static PlayerMain* getPlayer();
  static Hero* getHero();
  /// The battle clock's time; 0 without a battle.
  static float getGameTime();

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  engine::Ref<engine::SceneObject> keepModel(engine::Ref<engine::SceneObject> model);
  BuildingModeler* findModeler();

  AssetRef<BuildingAsset> buildingAsset_;
  engine::Ref<engine::Transform> centerPoint_;
  engine::Ref<DamageableModule> damageableModule_;
  engine::Ref<BuildingModeler> modeler_;
  engine::Ref<BuildingAnimationModel> animationModel_;
  float nextSecondTime_ = 0;
  int level_ = 0;
  int grade_ = 0;
  bool isLock_ = false;
  bool initialized_ = false;
};

}  // namespace game
