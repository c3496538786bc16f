#pragma once
// Player: the battle ledger of one side. It counts what the run has earned (gold, diamonds, logs,
// experience and level), keeps the buffs collected in the run in four tables, lists what stands on
// the map for the side (forts, gold mines, pets, the hero) and answers every buff the side's units
// read through its combined getters, which read the tables afresh on every call.
//
// The outer table (the relic buffs) exists from init on; reads before that count as (0, 0).
#include <memory>
#include <optional>
#include <vector>

#include "battle/BuffEntity.h"
#include "battle/BuffTable.h"
#include "battle/BuffValue.h"
#include "battle/StatType.h"
#include "core/BigNumber.h"
#include "data/config/BuffConditionType.h"
#include "data/config/BuildingType.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class BuildingFort;
class BuildingGoldMine;
class FlagAsset;
class Hero;
class LevelUpUpgradeAsset;
class Pet;
class QuizAsset;

class Player : public engine::Behaviour {
 public:
  // ---- Buff tables --------------------------------------------------------------------------------
  /// The relic buffs of the run; absent until init.
  std::optional<BuffTable> outterBuff;
  /// Buffs of the level-up cards picked in the run.
  BuffTable levelUpBuff;
  /// Buffs of the map flags picked up in the run.
  BuffTable flagBuff;
  /// Debuffs of the cave quiz; kept, read by no getter.
  BuffTable quizDebuff;

  // ---- The run's counts ---------------------------------------------------------------------------
  /// The level with the fraction toward the next one.
  float level = 1;
  int levelRounded = 1;
  float currencyExp = 0;
  /// Experience at which the current level began, and at which the next begins (set at the first
  /// level-up).
  int expOfCurrentLevel = 0;
  int expOfNextLevel = 0;
  /// Logs held, with fractions (building spends them continuously).
  float currencyLog = 0;
  /// The log count shown and compared: ceil(trunc(currencyLog x 10) / 10).
  int currencyLogRounded = 0;
  BigNumber currencyGold;
  /// Diamonds earned in the run; each already paid into the saved wallet when earned.
  int currencyDiamond = 0;
  /// Weapon pickups claimed in the run; the drops stop once it is above 1.
  int maxCountWeaponReward = 0;
  /// The level-up cards picked, in order, repeats kept.
  std::vector<std::shared_ptr<const LevelUpUpgradeAsset>> listlUpgradeAsset;

  // ---- What stands on the map -----------------------------------------------------------------------
  std::vector<engine::Ref<BuildingFort>> listBuildingFortBuilt;
  std::vector<engine::Ref<BuildingGoldMine>> listBuildingGoldMineBuilt;
  std::vector<engine::Ref<Pet>> listPet;
  std::vector<engine::Ref<Hero>> listHero;

  // ---- Life ---------------------------------------------------------------------------------------
  /// initOutterBuff, initHero, then initPet.
  virtual void init();
  /// The relic buffs of the run.
  virtual void initOutterBuff();
  virtual void initHero() {}
  virtual void initPet() {}
  /// The hero's revive with hpRevive 1 (it pauses the battle for the countdown); nothing without a
  /// hero.
  virtual void reviveHero();
  bool isMain() const;

  // ---- Currencies and experience -------------------------------------------------------------------
  void updateGold(const BigNumber& amount, bool willAlsoUpdateUi);
  /// Adds to the run's count and at once to the saved wallet (refreshed and saved), so each
  /// diamond reaches the wallet once; the result popup only shows the count.
  void updateDiamond(int amount, bool willAlsoUpdateUi);
  void updateLog(float amount, bool willAlsoUpdateUi);
  /// One experience event: 1 + the gain buff's percent. Queues at most one card popup.
  void updateExp(bool willAlsoUpdateUi);
  void increaseMaxCountWeaponReward() { ++maxCountWeaponReward; }

  // ---- Buff sources --------------------------------------------------------------------------------
  /// A card was picked: each of its buffs enters the level-up table (its available part), the bots
  /// refreshing after each.
  void addLevelUpUpgrade(std::shared_ptr<const LevelUpUpgradeAsset> asset);
  /// The carpenter, soldier, archer and Zideradev bots refresh their stats, in that order.
  void updateAllStatAfterLevelUp();
  /// A flag was picked up: its buff enters the flag table (both parts), then its effect.
  void addItemFlagBonus(const FlagAsset& flagAsset);
  /// The immediate timed effect or heal of some flags.
  void applyFlagEffect(const FlagAsset& flagAsset);
  void addDebuffCave(const QuizAsset& quizAsset);

  // ---- Table reads ---------------------------------------------------------------------------------
  BuffValue getOutterBuffValue(BuffEntity entity, StatType stat) const;
  BuffValue getOutterBuffValue(BuffEntity entity, StatType stat, BuildingType buildingType) const;
  BuffValue getOutterBuffValue(BuffEntity entity, StatType stat, BuffConditionType conditionType) const;
  BuffValue getOutterBuffValue(BuffEntity entity, StatType stat, BuildingType buildingType,
                               BuffConditionType conditionType) const;
  BuffValue getLevelUpBuffValue(BuffEntity entity, StatType stat) const;
  BuffValue getLevelUpBuffValue(BuffEntity entity, StatType stat, BuildingType buildingType) const;
  BuffValue getLevelUpBuffValue(BuffEntity entity, StatType stat, BuffConditionType conditionType) const;
  BuffValue getLevelUpBuffValue(BuffEntity entity, StatType stat, BuildingType buildingType,
                                BuffConditionType conditionType) const;
  BuffValue getFlagBuffValue(BuffEntity entity, StatType stat) const;
  BuffValue getFlagBuffValue(BuffEntity entity, StatType stat, BuildingType buildingType) const;

  // ---- Combined getters (each sums exactly the entries it names) ------------------------------------
  BuffValue getHeroAttackRangeBuff() const;
  BuffValue getHeroAttackMeleeBuff() const;
  BuffValue getHeroAttackSpeedBuff() const;
  BuffValue getHeroMaxHpBuff() const;
  /// The percent part only.
  float getHeroMoveSpeedBuff() const;
  BuffValue getHeroResourceGainBuff() const;
  BuffValue getHeroDefenseBuff() const;
  BuffValue getHeroDmgReduction() const;
  BuffValue getHeroCurrentHpBuff() const;
  BuffValue getPetAttackSpeedBuff() const;
  BuffValue getPetMoveSpeedBuff() const;
  BuffValue getPetAttackMeleeBuff() const;
  BuffValue getPetCountBuff() const;
  BuffValue getWeaponSwingSpeedBuff() const;
  BuffValue getWeaponCountBuff() const;
  BuffValue getWeaponSizeBuff() const;
  BuffValue getEnemyKnockBackForceBuff() const;
  BuffValue getEnemyMoveSpeedBuff() const;
  BuffValue getCoinOpenChest() const;
  BuffValue getBuildingDefenseBuff(BuildingType type) const;
  BuffValue getBuildingProjectileCountBuff(BuildingType type) const;
  BuffValue getBuildingAttackSpeedBuff(BuildingType type) const;
  BuffValue getBuildingRecoveryBuff(BuildingType type) const;
  BuffValue getBuildingMaxHpBuff(BuildingType type) const;
  BuffValue getBuildingAttackRangeBuff(BuildingType type) const;
  BuffValue getBuildingAttackMeleeBuff(BuildingType type) const;
  BuffValue getBotMoveSpeedBuff(BuildingType type) const;
  BuffValue getBotMaximumSummonLimitBuff(BuildingType type) const;
  /// The bots' shared entry: the argument does not enter the key.
  BuffValue getBotAttackBuff(BuildingType type) const;
  /// The bots' shared entry: the argument does not enter the key.
  BuffValue getBotReflectDamageBuff(BuildingType type) const;

  // ---- Map objects ----------------------------------------------------------------------------------
  /// Lists the fort once; nothing when it is listed already.
  void addBuildingFortBuilt(BuildingFort& buildingFort);
  void removeBuildingFortBuilt(const BuildingFort& buildingFort);
  int getBuildingFortBuiltCount() const { return static_cast<int>(listBuildingFortBuilt.size()); }
  const std::vector<engine::Ref<BuildingFort>>& getListBuildingFortIsBuilt() const { return listBuildingFortBuilt; }
  void addBuildingGoldMineBuilt(BuildingGoldMine& buildingGoldMine);
  void removeBuildingGoldMineBuilt(const BuildingGoldMine& buildingGoldMine);
  int getBuildingGoldMineBuiltCount() const { return static_cast<int>(listBuildingGoldMineBuilt.size()); }
  const std::vector<engine::Ref<BuildingGoldMine>>& getListBuildingGoldMineIsBuilt() const {
    return listBuildingGoldMineBuilt;
  }
  /// Asks every listed fort for its attack buff and keeps nothing.
  void updateAtkStatFortBuilt() const;
  const std::vector<engine::Ref<Pet>>& getListPet() const { return listPet; }
  /// The first hero of the side, or none.
  Hero* hero() const;
  /// 1 when the pet line is unlocked, plus the whole part of the pet-count cards' value.
  int getPetCount() const;

 protected:
  /// The creation step: the run's gold starts at zero.
  void awake() override;
};

}  // namespace game
