/*
 * Keeps the player's building progress and computes building stats from it. Levels and ownership
 * live in the singleton's OwnedLevelStore; grades, log prices and the figures of equipped
 * buildings go through PrefReads under keys that contain the type's member name. The stat
 * functions work on the level and grade they are given, and the "current" ones feed them the saved
 * pair. init must set up the level store before ownership is asked for, and each build of the
 * unlocked draw also extends a shared list.
 */
#include "data/BuildingProgressData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "battle/BattleSession.h"
#include "battle/units/BuildingArcher.h"
#include "battle/units/BuildingCarpenter.h"
#include "battle/units/BuildingSolider.h"
#include "battle/units/BuildingZideradev.h"
#include "core/CommonUtils.h"
#include "data/PrefKey.h"
#include "data/PrefReads.h"
#include "data/SaturatingSum.h"
#include "data/StageProgressData.h"
#include "data/Texts.h"
#include "data/config/BuildingAsset.h"
#include "data/config/PersistenceAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/io/Prefs.h"

namespace game {

namespace {

using T = BuildingType;

// One row ties a type to the stage that grants it. Lookups go both ways and take the first match,
// so a type or a stage should appear only once in the table.
struct StageUnlock {
  BuildingType type;
  int stage;
};
// Wall is also in listDefaultId, so its row mainly answers getStageToUnlock; setUnLockBuilding
// finds the type owned already and returns.
constexpr std::array<StageUnlock, 5> stageUnlocks{{
    {T::Wall, 3}, {T::BotCarpenter, 5}, {T::BotSoldier, 7}, {T::BotArcher, 9}, {T::BotUmbrella, 11}}};

// Eight types at 12.5 add up to 100. The full draw and the unlocked draw share this weight, so
// every type in either has an equal chance.
constexpr float typeWeight = 12.5f;

// The member name becomes part of the saved key, so renaming a BuildingType member cuts off the
// values saved under the old name.
std::string typeKey(std::string_view format, BuildingType type) {
  return CommonUtils::FormatString(format, engine::enumName(type));
}

// Level and grade are read back from the saved state, so call this after they are written, or the
// trace shows the old ones.
void traceProgress(std::string_view kind, BuildingType type) {
  if (!engine::trace::enabled()) return;
  const std::string id = engine::enumName(type);
  engine::trace::emit(Texts::traceProgress, {{"kind", kind},
                                             {"id", id},
                                             {"level", BuildingProgressData::getLevelBuilding(type)},
                                             {"grade", BuildingProgressData::getBuildingGrade(type)}});
}

}  // namespace

BuildingProgressData::BuildingProgressData() = default;

void BuildingProgressData::init() {
  // This has to come first: building the draw asks the store which types are owned.
  level_.init(listDefaultId(), maxBuildingLevel, {PrefKey::make(PrefCategory::PageBuilding)});
  // The returned draw is dropped; the call is made for its side effect of filling
  // unlockedBuildingTypes_.
  getUnlockedBuildingTypeRandomizer();
}

const std::vector<int>& BuildingProgressData::listDefaultId() {
  static const std::vector<int> ids{static_cast<int>(T::Fort), static_cast<int>(T::Home), static_cast<int>(T::Bonfire),
                                    static_cast<int>(T::Wall)};
  return ids;
}

// Refers to the live list, which can reallocate when the unlocked draw is rebuilt, so do not hold
// iterators across getUnlockedBuildingTypeRandomizer.
const std::vector<BuildingType>& BuildingProgressData::unlockedBuildingTypes() { return instance().unlockedBuildingTypes_; }

// Built once, on the first call. Each grade weighs about half the one before it and the six add up
// to 100, so a weight reads as a percentage.
const WeightedRandomizer<QualityGrade>& BuildingProgressData::buildingGradeWeights() {
  static const WeightedRandomizer<QualityGrade> weights = [] {
    using G = QualityGrade;
    WeightedRandomizer<G> w;
    w.Add(G::Common, 50.79f);
    w.Add(G::Rare, 25.4f);
    w.Add(G::Magic, 12.7f);
    w.Add(G::Epic, 6.35f);
    w.Add(G::Legendary, 3.17f);
    w.Add(G::Mythic, 1.59f);
    return w;
  }();
  return weights;
}

const WeightedRandomizer<BuildingType>& BuildingProgressData::buildingTypeWeights() {
  static const WeightedRandomizer<BuildingType> weights = [] {
    WeightedRandomizer<BuildingType> w;
    for (BuildingType type : {T::Home, T::Fort, T::Bonfire, T::Wall, T::BotCarpenter, T::BotArcher, T::BotSoldier,
                              T::BotUmbrella})
      w.Add(type, typeWeight);
    return w;
  }();
  return weights;
}

// ---- levels, grades and unlocks ----

int BuildingProgressData::getLevelBuilding(BuildingType type) { return level().getLevel(static_cast<int>(type), 0); }

// Writes under the asset's id, while getLevelBuilding reads under the type's number. The level is
// found again only when the two are equal.
void BuildingProgressData::setLevelNewBuilding(const BuildingAsset& buildingAsset, int levelNewBuilding) {
  level().setLevel(buildingAsset.id(), levelNewBuilding);
}

int BuildingProgressData::getBuildingGrade(BuildingType type) {
  return PrefReads::getInt(typeKey(Texts::buildingGradeKeyFormat, type), static_cast<int>(QualityGrade::Common));
}

void BuildingProgressData::setBuildingGrade(BuildingType type, QualityGrade qualityGrade) {
  PrefReads::setInt(typeKey(Texts::buildingGradeKeyFormat, type), static_cast<int>(qualityGrade));
}

// A stage without a row does nothing, and an owned type is left alone so that replaying the stage
// cannot reset its level. The new type enters unlockedBuildingTypes only at the next build of the
// unlocked draw.
void BuildingProgressData::setUnLockBuilding(int stageIndex) {
  const auto unlock = std::find_if(stageUnlocks.begin(), stageUnlocks.end(), [&](const StageUnlock& u) { return u.stage == stageIndex; });
  if (unlock == stageUnlocks.end() || level().isOwned(static_cast<int>(unlock->type))) return;
  level().setOwned(static_cast<int>(unlock->type));
  traceProgress(Texts::traceProgressUnlock, unlock->type);
}

int BuildingProgressData::getStageToUnlock(BuildingType type) {
  const auto unlock = std::find_if(stageUnlocks.begin(), stageUnlocks.end(), [&](const StageUnlock& u) { return u.type == type; });
  return unlock == stageUnlocks.end() ? 0 : unlock->stage;
}

// Type and id together make the key, so slots of the same type keep separate prices. A price that
// was never saved reads as 0.
float BuildingProgressData::getLogCountToUnlock(BuildingType type, int id) {
  return static_cast<float>(
      PrefReads::getInt(CommonUtils::FormatString(Texts::buildingUnlockLogsKeyFormat, engine::enumName(type), id), 0));
}

// The fraction is lost on saving: 12.7 reads back as 12.
void BuildingProgressData::setLogCountToUnlock(BuildingType type, int id, float logCount) {
  PrefReads::setInt(CommonUtils::FormatString(Texts::buildingUnlockLogsKeyFormat, engine::enumName(type), id),
                    saturatingCut(logCount));
}

// ---- assets and looks ----

const BuildingAsset* BuildingProgressData::getBuildingAsset(BuildingType type) {
  // The result can be null, so callers must check it, as getExpectedHp and getImageIcon do.
  const BuildingAsset* asset =
      findFirst(PersistenceAsset::instance()->listBuildingAsset, [type](const BuildingAsset& b) { return b.buildingType == type; })
          .get();
  if (!asset) engine::log::warning(std::string(Texts::buildingAssetMissing) + engine::enumName(type));
  return asset;
}

// Accepts a null asset. The log line tells the two causes apart: an asset without an icon for the
// grade, or no asset at all.
SpriteRef BuildingProgressData::getImageIcon(const BuildingAsset* buildingAsset, int grade) {
  SpriteRef icon = buildingAsset ? buildingAsset->iconOfGrade(grade) : SpriteRef{};
  if (icon.empty())
    engine::log::warning(std::string(Texts::buildingIconMissing) + std::to_string(grade) +
                         (buildingAsset ? " of " + engine::enumName(buildingAsset->buildingType) : std::string(" of no asset")));
  return icon;
}

// Only these four types have a preview that follows the saved grade.
int BuildingProgressData::getBuildingPreviewId(BuildingType type) {
  switch (type) {
    case T::Fort:
    case T::Bonfire:
    case T::Wall:
    case T::Home: return getBuildingGrade(type);
    default: return 1;
  }
}

std::string_view BuildingProgressData::getTextStatSecondBuilding(BuildingType type) {
  switch (type) {
    case T::Bonfire: return Texts::buildingStatSecondBonfire;
    case T::Wall:
    case T::Home: return Texts::buildingStatSecondDefense;
    default: return Texts::buildingStatSecondAttack;
  }
}

// ---- stats ----

BigNumber BuildingProgressData::getHpValueBuff(int buildingLevel, int grade) {
  return BigNumber(55.f * static_cast<float>(BattleSession::calculateLevelUpgradeEquivalentForBuilding(buildingLevel, grade)));
}

// Without an asset the base counts as zero, so the result is still usable and holds just the part
// from level and grade.
BigNumber BuildingProgressData::getExpectedHp(BuildingType type, int level, int grade) {
  const BuildingAsset* asset = getBuildingAsset(type);
  const BigNumber base = asset ? asset->damageableStat.maxHp.baseValue() : BigNumber::zero;
  return base + getHpValueBuff(level, grade);
}

BigNumber BuildingProgressData::getCurrentHp(BuildingType type) {
  return getExpectedHp(type, getLevelBuilding(type), getBuildingGrade(type));
}

// Grade 1 gives 0 and grade 6 gives 25; the level plays no part. The product is taken in 64 bits
// so that a large grade cannot overflow int before saturatingInt narrows it.
int BuildingProgressData::getDefensePointBuff(int, int grade) {
  return saturatingInt(5 * static_cast<std::int64_t>(grade) - 5);
}

int BuildingProgressData::getRecoveryValueForBonfire(int, int grade) {
  return saturatingInt(50 * static_cast<std::int64_t>(grade));
}

// Scales the attack power worked out by BattleSession. The default covers the types whose second
// stat is not attack; getBuffStatSecondBuilding does not reach it, but a direct call can.
float BuildingProgressData::getAttackFactor(BuildingType type) {
  switch (type) {
    case T::Fort: return 0.08f;
    case T::BotCarpenter: return 1.f;
    case T::BotArcher: return 0.15f;
    case T::BotSoldier: return 0.1f;
    case T::BotUmbrella: return 0.2f;
    default: return 0.02f;
  }
}

BigNumber BuildingProgressData::getBuildingAtkPower(BuildingType type, int level, int grade) {
  return BattleSession::getBuildingAtkPower(level, grade, getAttackFactor(type));
}

// The meaning of the number depends on the type, so compare or add results only within one group
// of types. The level matters only in the attack group, as defence and recovery ignore it.
BigNumber BuildingProgressData::getBuffStatSecondBuilding(BuildingType type, int level, int grade) {
  switch (type) {
    case T::Fort:
    case T::BotCarpenter:
    case T::BotArcher:
    case T::BotSoldier:
    case T::BotUmbrella: return getBuildingAtkPower(type, level, grade);
    case T::Wall:
    case T::Home: return BigNumber(static_cast<float>(getDefensePointBuff(level, grade)));
    case T::Bonfire: return BigNumber(static_cast<float>(getRecoveryValueForBonfire(level, grade)));
    default: return BigNumber::zero;
  }
}

BigNumber BuildingProgressData::getCurrentBuffStatSecondBuilding(BuildingType type) {
  return getBuffStatSecondBuilding(type, getLevelBuilding(type), getBuildingGrade(type));
}

// One point of the second stat is worth ten of health: 100 health with a stat of 5 gives 150.
BigNumber BuildingProgressData::calculatePower(const BigNumber& hpBuilding, const BigNumber& statSecond) {
  return hpBuilding + statSecond * 10.f;
}

// ---- drawing ----

WeightedRandomizer<BuildingType> BuildingProgressData::getUnlockedBuildingTypeRandomizer() {
  WeightedRandomizer<BuildingType> unlocked;
  std::vector<BuildingType>& seen = instance().unlockedBuildingTypes_;
  for (const auto& entry : buildingTypeWeights()) {
    const BuildingType type = entry->GetObject();
    if (!level().isOwned(static_cast<int>(type))) continue;
    unlocked.Add(type, typeWeight);
    seen.push_back(type);
  }
  return unlocked;
}

// A lower grade draws a higher level, which makes up for part of the difference. With grade 2,
// reachedIndex 4 and k = 3 it is (2.5 + 4) x 3 = 19.5, so level 20.
int BuildingProgressData::buildLevelNewBuilding(int grade) {
  const int k = engine::Random::range(1, 4);
  const float x = ((7.f - static_cast<float>(grade)) * 0.5f + static_cast<float>(StageProgressData::reachedIndex())) *
                  static_cast<float>(k);
  // Grade 7 at reachedIndex 0 makes the product 0, and this floor turns it into level 1.
  const int drawn = saturatingCut(std::ceil(x));
  return drawn < 2 ? 1 : drawn;
}

// The trace takes level and grade from the saved state, not from these figures, so save both for
// the new building before calling this.
void BuildingProgressData::setNewBuildingStat(BuildingType type, const BigNumber& hp, const BigNumber& statSecond) {
  PrefReads::setFloat(typeKey(Texts::buildingHpKeyFormat, type), hp.toValueFloat());
  PrefReads::setFloat(typeKey(Texts::buildingStatSecondKeyFormat, type), statSecond.toValueFloat());
  traceProgress(Texts::traceProgressEquip, type);
}

// ---- battle ----

bool BuildingProgressData::hasBotInMap() {
  return BuildingCarpenter::hasLivingBot() || BuildingSolider::hasLivingBot() || BuildingArcher::hasLivingBot() ||
         BuildingZideradev::hasLivingBot();
}

// ---- kept for the build screens ----

int BuildingProgressData::getState(BuildingState buildingState) {
  switch (buildingState) {
    case BuildingState::Locked: return 0;
    case BuildingState::Comsuming: return 1;
    default: return 2;
  }
}

// The cut comes before the doubling, so the value is always an even whole number: level 3 and
// grade 2 give 7.2, cut to 7, then 14.
BuffValue BuildingProgressData::buildBuffValueNewBuilding(int level, int grade) {
  return {2.f * static_cast<float>(saturatingCut(static_cast<float>(level) * static_cast<float>(grade) * 1.2f)), 0};
}

// The same product without the doubling: level 3 and grade 2 give 7.
BuffValue BuildingProgressData::buildBuffValueStatSecond(int level, int grade) {
  return {static_cast<float>(saturatingCut(static_cast<float>(level) * static_cast<float>(grade) * 1.2f)), 0};
}

}  // namespace game
