#pragma once
// Each hero's equipment levels (attack, defence and maximum health) and the player's equipment
// stones: advancement stones, and enhancement stones per hero profession. Gives the cap that the
// hero's level puts on an equipment level and the stone price of the next level; levels are
// stored as given, the screens stop at the cap.
//
// A start-up module; every operation is static and every write is saved at once.
#include <string>
#include <vector>

#include "battle/BuffValue.h"
#include "battle/StatType.h"
#include "core/IStartupModule.h"
#include "core/Singleton.h"
#include "data/ILevelHolder.h"
#include "data/OwnedLevelStore.h"
#include "data/config/HeroProfession.h"

namespace game {

class HeroAsset;
class PetAsset;

struct ProfessionEquipmentRule {
  HeroProfession profession = HeroProfession::None;
  float attackIncrement = 0;
  float defenseIncrement = 0;
  float maxHpIncrement = 0;
};

class HeroEquipmentData : public Singleton<HeroEquipmentData>, public IStartupModule, public ILevelHolder {
 public:
  static constexpr int maxEquipmentLevel = 20;

  HeroEquipmentData();

  void init() override;
  void lateInit() override {}

  OwnedLevelStore& mLevel() override { return level_; }
  const PrefKeyPtr& mPrefKey() const { return prefKey_; }
  static OwnedLevelStore& level() { return instance().level_; }
  /// One row per profession, None to Striker.
  static const std::vector<ProfessionEquipmentRule>& professionRules();

  // ---- levels ----
  static int buildHeroEquipmentLevelId(int heroId, StatType statBuff);
  /// 1 when never written.
  static int getLevel(int heroId, StatType statBuff);
  static void setLevel(int heroId, StatType statBuff, int newLevel);
  static void increasingLevel(int heroId, StatType statBuff, int levelUp);
  /// min(5 x the hero's level, 20): 0 for a hero not owned.
  static int getMaxLevelCanUpgrade(int heroId);
  /// The level equals the cap (a level above it does not count).
  static bool isReachedMaxLevelCanUpGrade(int heroId, StatType statBuff);
  /// 2 x level + 1.
  static int getPriceStoneUpgrade(int level);

  // ---- stones ----
  static int getReserveStone();
  static void setReserveStone(int amount);
  static void updateReserveStone(int amount);
  static int getReserveStone(HeroProfession profession);
  static void setReserveStone(HeroProfession profession, int amount);
  static void updateReserveStone(HeroProfession profession, int amount);

  // ---- texts and formulas of the hero screens ----
  static std::string getEquipmentEffect(const PetAsset* petAsset);
  /// The profession's increment of Atk, Def or MaxHp; 0 for another stat or no row.
  static float getValueBuffIncrement(HeroProfession profession, StatType buffStat);
  /// value = level - 1, percent 0.
  static BuffValue getStatBuffValueByLevel(const HeroAsset* heroAsset, StatType statBuff);
  /// The first pet asset with the id that fills the pet slot; null when none does.
  static const PetAsset* getPetAsset(int petId);
  /// level^3.155 (level^3 for the ranged weapon and the pet) x multiplier x the attack point of
  /// the first weapon (the second for the ranged weapon); 0 without that weapon.
  static float getAttackEquipmentMelee(int currentLevel, const HeroAsset* heroAsset, float multiplier);
  static float getAttackEquipmentRange(int currentLevel, const HeroAsset* heroAsset, float multiplier);
  static float getAttackEquipmentPet(int currentLevel, const PetAsset* petAsset, float multiplier);

 private:
  PrefKeyPtr prefKey_;
  OwnedLevelStore level_;
};

}  // namespace game
