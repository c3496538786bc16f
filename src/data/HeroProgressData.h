#pragma once
// Everything the player owns of heroes between battles: owned heroes with their levels and spare
// cards, the picked hero and the hero formations, the upgrade lines of the hero screen (their
// levels; prices and power are the battle session's curves), the unlock ladder, skins, and the
// hero talent flags. Also the price formulas of hero and relic levelling and of reviving.
//
// A start-up module: init sets up the level, card, pick and upgrade stores, lateInit sorts the
// hero list and sets up the formations. Every operation is static and reaches the stores without
// fetching the instance; every write is saved at once.
#include <cstdint>
#include <string_view>

#include "core/IStartupModule.h"
#include "core/Singleton.h"
#include "core/WeightedRandomizer.h"
#include "data/FormationStore.h"
#include "data/ICurrentPickHolder.h"
#include "data/IFormationHolder.h"
#include "data/ILevelHolder.h"
#include "data/IReserveCardHolder.h"
#include "data/OwnedLevelStore.h"
#include "data/PickedIdStore.h"
#include "data/ReservedCardStore.h"
#include "data/config/HeroProfession.h"
#include "data/config/QualityGrade.h"
#include "battle/BuffTable.h"
#include "battle/StatType.h"

namespace game {

class BigNumber;
class Combatant;
class HeroAsset;
class HeroUnlockingAsset;

/// The hero list's sort order.
enum class HeroSortingType : std::int32_t { Grade = 0, Level = 1 };

class HeroProgressData : public Singleton<HeroProgressData>,
                         public IStartupModule,
                         public ILevelHolder,
                         public IReserveCardHolder<HeroProgressData>,
                         public ICurrentPickHolder<HeroProgressData>,
                         public IFormationHolder<HeroProgressData, const HeroAsset> {
 public:
  static constexpr int maxHeroLevel = 25;
  static constexpr int formationSlotCount = 6;
  static constexpr int formationCount = 3;
  static constexpr float attackGrowthPerLevel = 0.3f;
  /// The highest level a level-up starts from.
  static constexpr int maxLevelToLevelUp = maxHeroLevel - 1;

  /// Ids of the upgrade lines in heroUpgradeLevels.
  static constexpr int upgradeMelee = 1;
  static constexpr int upgradeRanged = 2;
  static constexpr int upgradePet = 3;
  static constexpr int upgradeUnlockLadder = 6;

  HeroProgressData();

  void init() override;
  void lateInit() override;

  OwnedLevelStore& mLevel() override { return level_; }
  ReservedCardStore<HeroProgressData>& mReserveCard() override { return reserveCard_; }
  PickedIdStore<HeroProgressData>& mCurrentPick() override { return currentPick_; }
  FormationStore<HeroProgressData, const HeroAsset>& mFormation() override { return formation_; }
  const PrefKeyPtr& mPrefKey() const { return prefKey_; }

  // ---- the stores, without fetching the instance ----
  static OwnedLevelStore& level() { return instance().level_; }
  static ReservedCardStore<HeroProgressData>& reserveCard() { return instance().reserveCard_; }
  static PickedIdStore<HeroProgressData>& currentPick() { return instance().currentPick_; }
  static FormationStore<HeroProgressData, const HeroAsset>& formation() { return instance().formation_; }
  /// The upgrade lines' levels (ids 1 to 6); set up by init.
  static OwnedLevelStore& heroUpgradeLevels();
  /// Skin ownership under heroId x 10 + skinId, keyed by the bare category name.
  static OwnedLevelStore& heroSkins();
  static const std::vector<int>& listDefaultId();

  // ---- ownership, level, cards and pick ----
  static int currentHeroId();
  /// The first hero asset with the id in the registry; null when none has it.
  static const HeroAsset* getHeroAsset(int id);
  /// 0 when not owned (or for no asset).
  static int getHeroLevel(const HeroAsset* heroAsset);
  /// Half the gold of the rung's required stage.
  static BigNumber getUnlockingPrice(const HeroUnlockingAsset& heroUnlockingAsset);
  /// One more rung bought on the unlock ladder; the caller marks the hero owned.
  static void unlockNextHero();
  static int unlockedIndex();
  /// Coins for the next level: 2^(level - 1) x 500, in 64 bits; 0 for an infinite power.
  static std::int64_t getLevelUpgradeGoldPrice(int heroLevel);
  /// Cards for the next level: 4 x the level, or 1 when not owned.
  static int getUpgradeCardCost(int heroId);
  static int getUpgradeCardCost(const HeroAsset* heroAsset);
  static int getUnusedCardCount(int heroId);
  static void updateUnusedCard(int heroId, int amount);
  /// A hero drawn uniformly from the registry; 0 when there is none.
  static int getRandomPlayerId();
  /// A hero of the grade drawn uniformly; 0 (with a log line) when no hero has that grade.
  static int getRandomHeroIdFromGrade(QualityGrade grade);
  static HeroSortingType sorting();
  /// Grade -> Level -> Grade.
  static void switchSorting();

  // ---- upgrade lines ----
  static bool isPetUnlocked();
  /// The model level to show for upgrade line 1, 2 or 3: one step per five levels, from 1 to the
  /// line's cap (10, 10, 6).
  static int getMaxPreviewLevel(int catId);

  // ---- skins ----
  static void setSkinUnlocked(int rawSkinData);
  static void setSkinUnlocked(int heroId, int skinId);
  static bool isSkinUnlocked(int heroId, int skinId);
  /// Skin 1 when none was picked.
  static int getPickedUpSkin(int heroId);
  static void setPickedUpSkin(int heroId, int skinId);
  static bool isSkinPickedUp(int heroId, int skinId);
  static int buildSkinLevelId(int heroId, int skinId);
  /// (heroId, skinId) of a raw skin id.
  static std::pair<int, int> extractSkinInfo(int rawSkinData);

  // ---- talents and notices ----
  /// 5 x index + 5, at least 5.
  static int getUnlockLevelForTalent(int talentIndex);
  static void setHeroTalentUnlock(int levelToUnlock);
  static bool isHeroTalentUnlocked(int levelToUnlock);
  static void setIntroducedHeroSelecting();
  static bool hasIntroducedHeroSelecting();

  // ---- prices of other screens ----
  /// Diamonds to revive a fallen hero of the grade.
  static int getPriceDiamond(QualityGrade grade);
  /// Relic levelling coins by level, and by grade and level.
  static int getUpgradeGoldCostByLevel(int currentLevel);
  static int getUpgradeGoldCost(QualityGrade grade, int currentLevel);

  // ---- battle ----
  /// A dying carpenter, soldier, archer or Zideradev bot lets the hero recover health.
  static void checkRecoveryHpWhenBotDie(Combatant* character);
  /// Zero for every stat.
  static BuffValue getBuffValue(StatType statType);
  static BuffTable getPlayerBuff();
  static BuffTable buildHeroTalentBuff();

  // ---- texts ----
  /// The profession's name; empty for None.
  static std::string getStringProfession(HeroProfession profession);
  static std::string getQualityGradeName(QualityGrade grade);

  // ---- formulas of the hero screens ----
  /// For professions 1 to 5: hp x 0.1 + attack + defense, cut to an int; else 0.
  static int getHeroPower(HeroProfession profession, float attack, float defense, float hp);
  static int getAttackPowerByLevel(float attackPower, int level);
  static BuffValue getBuffValueByLevel(const HeroAsset* heroAsset);
  static int calculateHeroPower() { return 1; }
  static int getLevelForLevelUpgrade(int i) { return i == 0 ? 1 : 4 * i; }
  static int getUpgradeCardCostByLevel(int level) { return level; }
  static int getUpgradeCardCost(QualityGrade grade, int currentLevel);

  /// The chest draws' grade weights: normal (Common 18, Rare 2) and special (Rare 18, Epic 6,
  /// Legendary 1.6).
  static const WeightedRandomizer<QualityGrade>& normalChestGrades();
  static const WeightedRandomizer<QualityGrade>& specialChestGrades();

 private:
  PrefKeyPtr prefKey_;
  OwnedLevelStore level_;
  ReservedCardStore<HeroProgressData> reserveCard_;
  PickedIdStore<HeroProgressData> currentPick_;
  FormationStore<HeroProgressData, const HeroAsset> formation_;
};

}  // namespace game

ENGINE_ENUM_NAMES(game::HeroSortingType, Grade, Level);
