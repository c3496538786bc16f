/*
 * Keeps the player's relics in three stores, for levels, reserved cards and formations, which
 * share one preference key made in the constructor; lateInit must run before the stores are used.
 * The other methods combine these stores with the configured relic list to draw random relics,
 * price upgrades, report a relic's state and add up its buffs. Relic levels start at 1 while value
 * increments start at 0, which is why relicLevel - 1 appears throughout.
 */
#include "data/RelicProgressData.h"

#include <optional>

#include "core/CommonUtils.h"
#include "core/ValueIncrement.h"
#include "data/BuffKey.h"
#include "data/HeroProgressData.h"
#include "data/IntroducedFlagStore.h"
#include "data/Texts.h"
#include "data/config/PersistenceAsset.h"
#include "data/SaturatingSum.h"
#include "data/config/BuffConditionType.h"
#include "data/config/BuildingType.h"
#include "data/config/RelicAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

namespace {

// An empty list with static lifetime, so listDefaultId can return a reference to it.
const std::vector<int> noDefaults;

const AssetList<RelicAsset>& relicList() { return PersistenceAsset::instance()->listRelic; }

template <class T>
const T* pickUniform(const std::vector<const T*>& items) {
  // Leaves before drawing, because an empty list has no valid index.
  if (items.empty()) return nullptr;
  // The list's size is the upper bound, so this relies on range leaving that bound out: 3 items
  // need the indexes 0 to 2.
  return items[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(items.size())))];
}

// Collects borrowed pointers; the relics stay owned by the configured list. Null entries are
// skipped, and a grade without relics logs a warning and gives an empty result, which pickUniform
// turns into null.
std::vector<const RelicAsset*> relicsOfGrade(QualityGrade grade) {
  std::vector<const RelicAsset*> relics;
  for (const auto& relic : relicList())
    if (relic && relic->grade == grade) relics.push_back(relic.get());
  if (relics.empty()) engine::log::warning(CommonUtils::GetString(Texts::relicGradeEmpty, grade));
  return relics;
}

}  // namespace

RelicProgressData::RelicProgressData() : prefKey_(PrefKey::make(PrefCategory::RelicHelper)) {}

void RelicProgressData::lateInit() {
  // The level store is set up first because the card store receives a pointer to it.
  level_.init(noDefaults, maxRelicLevel, {prefKey_});
  reserveCard_.init(&level_, {prefKey_});
  formation_.init(&RelicProgressData::getRelicAsset, formationSlotCount, formationCount, {prefKey_});
  // Comes after init, which gives the formation store its lookup function, sizes and key.
  formation_.setupDefault(noDefaults);
}

const std::vector<int>& RelicProgressData::listDefaultId() { return noDefaults; }

const WeightedRandomizer<QualityGrade>& RelicProgressData::relicCraftGradeWeights() {
  // Built once by the lambda on the first call. The weights add up to 50 + 30 + 15 + 5 = 100, so
  // each one also reads as a percentage; keep that total when changing one.
  static const WeightedRandomizer<QualityGrade> table = [] {
    WeightedRandomizer<QualityGrade> t;
    t.Add(QualityGrade::Common, 50.f);
    t.Add(QualityGrade::Rare, 30.f);
    t.Add(QualityGrade::Epic, 15.f);
    t.Add(QualityGrade::Legendary, 5.f);
    return t;
  }();
  return table;
}

// Scans the list by id, so if two relics had the same id the first would be found.
const RelicAsset* RelicProgressData::getRelicAsset(int id) {
  return findFirst(relicList(), [id](const RelicAsset& r) { return r.id() == id; }).get();
}

// Draws evenly over all relics without regard to grade, so a grade with more relics comes up more
// often. Returns 0 when the list holds none, so 0 must not be used as a real relic id.
int RelicProgressData::getRandomRelicId() {
  std::vector<const RelicAsset*> relics;
  for (const auto& relic : relicList())
    if (relic) relics.push_back(relic.get());
  if (relics.empty()) engine::log::warning(std::string(Texts::relicListEmpty));
  const RelicAsset* relic = pickUniform(relics);
  return relic ? relic->id() : 0;
}

int RelicProgressData::getRandomRelicIdFromGrade(QualityGrade grade) {
  const RelicAsset* relic = getRandomRelicAssetFromGrade(grade);
  return relic ? relic->id() : 0;
}

const RelicAsset* RelicProgressData::getRandomRelicAssetFromGrade(QualityGrade grade) {
  return pickUniform(relicsOfGrade(grade));
}

void RelicProgressData::updateReseverCard(int id, int amount) { reserveCard().updateReservedCard(id, amount); }

int RelicProgressData::getUpgradeCardCost(const RelicAsset* relicAsset) {
  const int relicLevel = relicAsset ? level().getLevel(relicAsset->id(), 0) : 0;
  // Level 1 costs 1 card, level 2 costs 3 and level 5 costs 9; a null relic or one without a level
  // gives -1. The doubling is done in 64 bits, so it cannot overflow before the result is brought
  // back to an int.
  return saturatingInt(2 * static_cast<std::int64_t>(relicLevel) - 1);
}

// Relics share the hero price table, so a change to hero gold costs changes relic costs too.
int RelicProgressData::getUpgradeGoldCostByLevel(int currentLevel) {
  return HeroProgressData::getUpgradeGoldCostByLevel(currentLevel);
}

int RelicProgressData::getUpgradeGoldCost(QualityGrade grade, int currentLevel) {
  return HeroProgressData::getUpgradeGoldCost(grade, currentLevel);
}

// 0 is not owned, 1 is owned but not yet introduced, 2 is owned and introduced. Ownership is
// tested first, so an introduced flag on a relic that is not owned has no effect.
int RelicProgressData::getState(int id) {
  if (!level().isOwned(id)) return 0;
  return hasIntroduced(id) ? 2 : 1;
}

bool RelicProgressData::hasIntroduced(int id) {
  return IntroducedFlagStore::hasIntroduced(instance().prefKey_->text(), noDefaults, id);
}

// Uses the same key text as hasIntroduced, which is what lets a flag written here be found there.
void RelicProgressData::setIntroduced(int id) { IntroducedFlagStore::setIntroduced(instance().prefKey_->text(), id); }

std::string RelicProgressData::getStringRelicEffect(const RelicAsset& relicAsset, int relicLevel) {
  std::string text;  // each call builds its own text
  for (const StringBuffIncrement& entry : relicAsset.listBuffFormation) {
    text += entry.getHighlightFormattedContentPercentage(relicLevel - 1, Texts::effectHighlightColor);
    // The separator follows each entry, so a text that is not empty also ends with one.
    text += Texts::relicEffectSeparator;
  }
  return text;
}

// Counts each relic with a level above 0, whether or not it is placed in a formation, and builds a
// new table on each call, so a result kept by the caller does not follow later upgrades.
BuffTable RelicProgressData::buildOutterBuff() {
  BuffTable table;
  for (const auto& relic : relicList()) {
    if (!relic) continue;
    const int relicLevel = level().getLevel(relic->id(), 0);
    if (relicLevel <= 0) continue;
    for (const StringBuffIncrement& entry : relic->listBuffFormation) {
      // None becomes an empty optional, so the key is built without a building; the condition
      // below is handled the same way.
      const std::optional<BuildingType> building =
          entry.buildingType == BuildingType::None ? std::nullopt : std::optional(entry.buildingType);
      const std::optional<BuffConditionType> condition =
          entry.hasCondition ? std::optional(entry.condition.conditionType) : std::nullopt;
      const std::string key =
          BuffTextFormatter::buildTargetKey(entry.target.entity, entry.target.stat, building, condition);
      // Entries with the same entity, stat, building and condition produce the same key, so they
      // meet in one place in the table, even when they come from different relics.
      table.update(key, entry.buffValue.getValue(relicLevel - 1), entry.buffValue.isPercentage);
    }
  }
  return table;
}

float RelicProgressData::getValueIncrement(const ValueIncrement& valueIncrement, int relicLevel, float multiplier) {
  // At level 3 with multiplier 2 this gives twice getValue(2); a multiplier of 1 leaves the value
  // as it is.
  return valueIncrement.getValue(relicLevel - 1) * multiplier;
}

}  // namespace game
