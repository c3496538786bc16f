#pragma once
// The player's relics: owned relics with their levels and spare cards, and the one relic
// formation. Gives the relic levelling prices and crafting's grade weights, and at the start of a
// battle turns every owned relic into buff-table entries.
//
// A start-up module whose stores are all set up in lateInit. Every operation is static; every
// write is saved at once.
#include <string>
#include <vector>

#include "battle/BuffTable.h"
#include "core/IStartupModule.h"
#include "core/Singleton.h"
#include "core/WeightedRandomizer.h"
#include "data/FormationStore.h"
#include "data/IFormationHolder.h"
#include "data/ILevelHolder.h"
#include "data/IReserveCardHolder.h"
#include "data/OwnedLevelStore.h"
#include "data/ReservedCardStore.h"
#include "data/config/QualityGrade.h"

namespace game {

class RelicAsset;
class ValueIncrement;

class RelicProgressData : public Singleton<RelicProgressData>,
                          public IStartupModule,
                          public ILevelHolder,
                          public IReserveCardHolder<RelicProgressData>,
                          public IFormationHolder<RelicProgressData, const RelicAsset> {
 public:
  static constexpr int maxRelicLevel = 20;
  static constexpr int formationSlotCount = 6;
  static constexpr int formationCount = 1;

  RelicProgressData();

  void init() override {}
  void lateInit() override;

  OwnedLevelStore& mLevel() override { return level_; }
  ReservedCardStore<RelicProgressData>& mReserveCard() override { return reserveCard_; }
  FormationStore<RelicProgressData, const RelicAsset>& mFormation() override { return formation_; }
  const PrefKeyPtr& mPrefKey() const { return prefKey_; }

  static OwnedLevelStore& level() { return instance().level_; }
  static ReservedCardStore<RelicProgressData>& reserveCard() { return instance().reserveCard_; }
  static FormationStore<RelicProgressData, const RelicAsset>& formation() { return instance().formation_; }
  /// Empty: no relic is owned from the start.
  static const std::vector<int>& listDefaultId();
  /// Common 50, Rare 30, Epic 15, Legendary 5.
  static const WeightedRandomizer<QualityGrade>& relicCraftGradeWeights();

  /// The first relic asset with the id in the registry; null when none has it.
  static const RelicAsset* getRelicAsset(int id);
  /// A relic drawn uniformly from the registry; 0 when there is none.
  static int getRandomRelicId();
  /// A relic of the grade drawn uniformly; 0 or null (with a log line) when no relic has it.
  static int getRandomRelicIdFromGrade(QualityGrade grade);
  static const RelicAsset* getRandomRelicAssetFromGrade(QualityGrade grade);
  /// The first card of a relic not owned makes it owned at level 1.
  static void updateReseverCard(int id, int amount);
  /// 2 x level - 1.
  static int getUpgradeCardCost(const RelicAsset* relicAsset);
  static int getUpgradeGoldCostByLevel(int currentLevel);
  static int getUpgradeGoldCost(QualityGrade grade, int currentLevel);
  /// 0 not owned, 1 owned and new, 2 owned and introduced.
  static int getState(int id);
  /// Whether the player has seen the relic's info; setIntroduced saves the flag at once.
  static bool hasIntroduced(int id);
  static void setIntroduced(int id);
  /// Each effect line at level - 1, highlighted, followed by the separator.
  static std::string getStringRelicEffect(const RelicAsset& relicAsset, int level);
  /// Every owned relic's effects at its level, entries with one key adding up.
  static BuffTable buildOutterBuff();
  static float getValueIncrement(const ValueIncrement& valueIncrement, int level, float multiplier);

 private:
  PrefKeyPtr prefKey_;
  OwnedLevelStore level_;
  ReservedCardStore<RelicProgressData> reserveCard_;
  FormationStore<RelicProgressData, const RelicAsset> formation_;
};

}  // namespace game
