/*
 * Spreads hero data over three places: stores inside the singleton, a static slot for upgrade
 * levels, skins and unsaved state, and single preference keys for spare cards, picked skins and
 * talent flags. init fills the stores that later lookups read; lateInit then reorders the shared
 * hero list in place and sets up the formations. Much of the rest is formulas that work in a wider
 * type and saturate to int at the end. An id of 0 from the random draws means that no hero was
 * found.
 */
#include "data/HeroProgressData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "battle/BattleSession.h"
#include "battle/units/BotArcher.h"
#include "battle/units/BotCarpenter.h"
#include "battle/units/BotSolider.h"
#include "battle/units/BotZideradev.h"
#include "battle/units/Hero.h"
#include "core/BigNumber.h"
#include "core/CommonUtils.h"
#include "core/EventBus.h"
#include "core/LobbyEvents.h"
#include "data/PrefReads.h"
#include "data/SaturatingSum.h"
#include "data/Texts.h"
#include "data/config/HeroAsset.h"
#include "data/config/HeroUnlockingAsset.h"
#include "data/config/PersistenceAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StaticRegistry.h"

namespace game {

namespace {

// The stores and state that are static from the start (the upgrade lines, skins and the unsaved
// state); the level, card, pick and formation stores belong to the instance.
struct StaticState {
  OwnedLevelStore heroUpgradeLevels;
  OwnedLevelStore heroSkins;
  // A copy of the ladder's level, refreshed by init and unlockNextHero. Raising
  // upgradeUnlockLadder directly through heroUpgradeLevels() would leave it behind.
  int unlockedIndex = 0;
  // Not written to preferences, so each start begins with Grade.
  HeroSortingType sorting = HeroSortingType::Grade;
};
engine::StaticSlot<StaticState> state("HeroProgressData");

const std::vector<int> defaultIds{1};
// Keyed by upgrade line: melee, ranged, pet. The unlock ladder has no entry, so asking for its
// preview takes the warning path.
const std::map<int, int> previewLevelCaps{{1, 10}, {2, 10}, {3, 6}};

WeightedRandomizer<QualityGrade> makeGrades(std::initializer_list<std::pair<QualityGrade, float>> weights) {
  WeightedRandomizer<QualityGrade> table;
  for (const auto& [grade, weight] : weights) table.Add(grade, weight);
  return table;
}

const AssetList<HeroAsset>& heroList() { return PersistenceAsset::instance()->listHero; }

// The level counts from 0 here: base 1500 at level 4 costs 1500 x 5 = 7500. Computed in 64 bits,
// so that the callers can saturate the result instead of overflowing.
std::int64_t timesLevelsFrom(int currentLevel, std::int64_t base) {
  return base * (static_cast<std::int64_t>(currentLevel) + 1);
}

}  // namespace

HeroProgressData::HeroProgressData() : prefKey_(PrefKey::make(PrefCategory::HeroHelper)) {}

void HeroProgressData::init() {
  level_.init(defaultIds, maxHeroLevel, {prefKey_});
  // The card store is given the address of level_, which is set up just above and lives in the
  // same instance.
  reserveCard_.init(&level_);
  currentPick_.init(defaultIds.front(), [] { EventBus::triggerEvent(CurrentHeroChangedEvent{}); }, {prefKey_});
  heroUpgradeLevels() = OwnedLevelStore();  // a second init starts from the bare key again
  // Upgrade lines get the largest int as their maximum, where hero levels stop at 25.
  heroUpgradeLevels().init(defaultIds, std::numeric_limits<int>::max(), {PrefKey::make(PrefCategory::HeroUpgrade)});
  // Must follow the store's init, since it reads the saved ladder level; 0 means that no rung was
  // bought.
  state->unlockedIndex = heroUpgradeLevels().getLevel(upgradeUnlockLadder, 0);
}

void HeroProgressData::lateInit() {
  // Equal grades keep no promised order.
  auto& list = PersistenceAsset::instance()->listHero;
  std::sort(list.begin(), list.end(), [](const AssetRef<HeroAsset>& a, const AssetRef<HeroAsset>& b) {
    // std::sort needs a strict order, so two absent entries must compare false both ways. This
    // test also keeps the grade comparison below from reading through an absent entry.
    if (!a || !b) return static_cast<bool>(a) && !b;  // absent entries last
    return a->grade < b->grade;
  });
  // The formation store gets getHeroAsset as its way from an id to an asset. The default heroes
  // can only be placed once this setup is done.
  formation_.init(&HeroProgressData::getHeroAsset, formationSlotCount, formationCount, {prefKey_});
  formation_.setupDefault(defaultIds);
}

OwnedLevelStore& HeroProgressData::heroUpgradeLevels() { return state->heroUpgradeLevels; }
OwnedLevelStore& HeroProgressData::heroSkins() { return state->heroSkins; }
const std::vector<int>& HeroProgressData::listDefaultId() { return defaultIds; }

// ---- ownership, level, cards and pick ----

int HeroProgressData::currentHeroId() { return currentPick().id(); }

const HeroAsset* HeroProgressData::getHeroAsset(int id) {
  return findFirst(heroList(), [id](const HeroAsset& h) { return h.id() == id; }).get();
}

int HeroProgressData::getHeroLevel(const HeroAsset* heroAsset) {
  return heroAsset ? level().getLevel(heroAsset->id(), 0) : 0;
}

BigNumber HeroProgressData::getUnlockingPrice(const HeroUnlockingAsset& heroUnlockingAsset) {
  return BattleSession::getGoldRewardForStage(heroUnlockingAsset.requiredStage) * 0.5f;
}

void HeroProgressData::unlockNextHero() { state->unlockedIndex = heroUpgradeLevels().upgrade(upgradeUnlockLadder); }

int HeroProgressData::unlockedIndex() { return state->unlockedIndex; }

std::int64_t HeroProgressData::getLevelUpgradeGoldPrice(int heroLevel) {
  // Level 1 costs 1 x 500 and level 5 costs 16 x 500 = 8000. At level 25 the price is 16777216 x
  // 500 = 8388608000, more than an int holds, hence the 64-bit result.
  const float power = std::pow(2.f, static_cast<float>(heroLevel) - 1.f);
  // A float power becomes infinite from level 129 on, where it would be 2^128.
  if (std::isinf(power)) return 0;
  return static_cast<std::int64_t>(saturatingCut(power)) * 500;
}

int HeroProgressData::getUpgradeCardCost(int heroId) {
  const int heroLevel = level().getLevel(heroId, 0);
  return heroLevel > 0 ? saturatingInt(4 * static_cast<std::int64_t>(heroLevel)) : 1;
}

int HeroProgressData::getUpgradeCardCost(const HeroAsset* heroAsset) {
  return heroAsset ? getUpgradeCardCost(heroAsset->id()) : 1;
}

int HeroProgressData::getUnusedCardCount(int heroId) {
  return PrefReads::getInt(CommonUtils::FormatString(Texts::heroUnusedCardKeyFormat, heroId), 0);
}

// A negative amount spends cards; whether enough are left is for the caller to check.
void HeroProgressData::updateUnusedCard(int heroId, int amount) {
  PrefReads::setInt(CommonUtils::FormatString(Texts::heroUnusedCardKeyFormat, heroId),
                    saturatingSum(getUnusedCardCount(heroId), amount));
}

int HeroProgressData::getRandomPlayerId() {
  const auto& list = heroList();
  if (list.empty()) {
    engine::log::warning(std::string(Texts::heroListEmpty));
    return 0;
  }
  // Passing the size as the upper end relies on range leaving that end out, as an index equal to
  // the size would be past the list. A drawn entry that is absent also gives 0.
  const auto& hero = list[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(list.size())))];
  return hero ? hero->id() : 0;
}

int HeroProgressData::getRandomHeroIdFromGrade(QualityGrade grade) {
  // Ids are gathered first so that absent entries and other grades drop out before the draw,
  // leaving each match the same chance.
  std::vector<int> ids;
  for (const auto& hero : heroList())
    if (hero && hero->grade == grade) ids.push_back(hero->id());
  if (ids.empty()) {
    engine::log::warning(CommonUtils::GetString(Texts::heroGradeEmpty, grade));
    return 0;
  }
  return ids[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(ids.size())))];
}

HeroSortingType HeroProgressData::sorting() { return state->sorting; }

void HeroProgressData::switchSorting() {
  // Only the flag flips; the hero list is not sorted again here.
  state->sorting = state->sorting == HeroSortingType::Grade ? HeroSortingType::Level : HeroSortingType::Grade;
}

// ---- upgrade lines ----

bool HeroProgressData::isPetUnlocked() { return heroUpgradeLevels().getLevel(upgradePet, 0) > 0; }

int HeroProgressData::getMaxPreviewLevel(int catId) {
  const auto cap = previewLevelCaps.find(catId);
  if (cap == previewLevelCaps.end()) {
    engine::log::warning(CommonUtils::GetString(Texts::heroPreviewLineUnknown, catId));
    return 1;
  }
  // Rounded up, so levels 1 to 5 give step 1 and level 6 gives step 2. Pet line level 40 gives 8
  // and is held to its cap of 6, while level 0 gives no step and shows model 1.
  const float steps = std::ceil(static_cast<float>(heroUpgradeLevels().getLevel(catId, 0)) / 5.f);
  if (steps <= 0) return 1;
  return std::min(saturatingCut(steps), cap->second);
}

// ---- skins ----

void HeroProgressData::setSkinUnlocked(int rawSkinData) {
  // Raw 32 splits into hero 3, skin 2.
  const auto [heroId, skinId] = extractSkinInfo(rawSkinData);
  setSkinUnlocked(heroId, skinId);
}

void HeroProgressData::setSkinUnlocked(int heroId, int skinId) { heroSkins().setOwned(buildSkinLevelId(heroId, skinId)); }

bool HeroProgressData::isSkinUnlocked(int heroId, int skinId) {
  return heroSkins().isOwned(buildSkinLevelId(heroId, skinId));
}

int HeroProgressData::getPickedUpSkin(int heroId) {
  return PrefReads::getInt(CommonUtils::FormatString(Texts::heroPickedSkinKeyFormat, heroId), 1);
}

// Ownership is not checked here; a caller that cares asks isSkinUnlocked first.
void HeroProgressData::setPickedUpSkin(int heroId, int skinId) {
  PrefReads::setInt(CommonUtils::FormatString(Texts::heroPickedSkinKeyFormat, heroId), skinId);
}

bool HeroProgressData::isSkinPickedUp(int heroId, int skinId) { return getPickedUpSkin(heroId) == skinId; }

int HeroProgressData::buildSkinLevelId(int heroId, int skinId) {
  // Must stay the inverse of extractSkinInfo. Skin ids have to lie within 0 to 9: skin 12 of hero
  // 3 would give 42, the id of skin 2 of hero 4.
  return saturatingInt(static_cast<std::int64_t>(skinId) + static_cast<std::int64_t>(heroId) * 10);
}

std::pair<int, int> HeroProgressData::extractSkinInfo(int rawSkinData) { return {rawSkinData / 10, rawSkinData % 10}; }

// ---- talents and notices ----

int HeroProgressData::getUnlockLevelForTalent(int talentIndex) {
  // Index 2 gives 15. The lower bound matters for negative indexes: -3 would give -10 and is
  // raised to 5.
  return std::max(5, saturatingInt(5 * static_cast<std::int64_t>(talentIndex) + 5));
}

// The flag is filed under the unlocking level, not the talent's index, so both this and
// isHeroTalentUnlocked need the same level, as getUnlockLevelForTalent gives it.
void HeroProgressData::setHeroTalentUnlock(int levelToUnlock) {
  PrefReads::setBool(CommonUtils::FormatString(Texts::heroTalentUnlockedKeyFormat, levelToUnlock), true);
}

bool HeroProgressData::isHeroTalentUnlocked(int levelToUnlock) {
  return PrefReads::getBool(CommonUtils::FormatString(Texts::heroTalentUnlockedKeyFormat, levelToUnlock), false);
}

void HeroProgressData::setIntroducedHeroSelecting() { PrefReads::setBool(Texts::heroSelectingIntroducedKey, true); }

bool HeroProgressData::hasIntroducedHeroSelecting() { return PrefReads::getBool(Texts::heroSelectingIntroducedKey, false); }

// ---- prices of other screens ----

int HeroProgressData::getPriceDiamond(QualityGrade grade) {
  switch (grade) {
    case QualityGrade::Common: return 10;
    case QualityGrade::Rare: return 20;
    case QualityGrade::Epic: return 40;
    case QualityGrade::Legendary: return 80;
    default: return 500;
  }
}

int HeroProgressData::getUpgradeGoldCostByLevel(int currentLevel) {
  // The base is picked by level and then multiplied by level + 1: level 0 costs 15000 x 1, level 2
  // costs 1000 x 3 = 3000, level 3 costs 1500 x 4 = 6000 and level 9 costs 5000 x 10 = 50000.
  const std::int64_t base = currentLevel < 1 ? 15000 : currentLevel <= 2 ? 1000 : currentLevel <= 5 ? 1500
                            : currentLevel <= 8 ? 3000 : 5000;
  return saturatingInt(timesLevelsFrom(currentLevel, base));
}

int HeroProgressData::getUpgradeGoldCost(QualityGrade grade, int currentLevel) {
  const auto g = static_cast<std::int64_t>(grade);
  // Grades numbered 3, 4 and 5 have bases 1000, 1500 and 2000; the others use 500. Grade 4 at
  // level 2 costs 1500 x 3 = 4500. The enum's numbers set the price, so reordering QualityGrade
  // changes it.
  const std::int64_t base = g >= 3 && g <= 5 ? 500 * g - 500 : 500;
  return saturatingInt(timesLevelsFrom(currentLevel, base));
}

// ---- battle ----

void HeroProgressData::checkRecoveryHpWhenBotDie(Combatant* character) {
  // dynamic_cast gives null for a null character, so null counts as no bot. Classes derived from
  // these four match too.
  const bool isBot = dynamic_cast<BotCarpenter*>(character) || dynamic_cast<BotSolider*>(character) ||
                     dynamic_cast<BotArcher*>(character) || dynamic_cast<BotZideradev*>(character);
  if (!isBot) return;
  // There may be no hero at this moment, in which case nothing recovers.
  if (Hero* hero = Hero::instance()) hero->recoveryHpWhenBotDie();
}

BuffValue HeroProgressData::getBuffValue(StatType) { return BuffValue::zero; }
BuffTable HeroProgressData::getPlayerBuff() { return {}; }
BuffTable HeroProgressData::buildHeroTalentBuff() { return {}; }

// ---- texts ----

std::string HeroProgressData::getStringProfession(HeroProfession profession) {
  return profession == HeroProfession::None ? std::string() : engine::enumName(profession);
}

std::string HeroProgressData::getQualityGradeName(QualityGrade grade) { return engine::enumName(grade); }

// ---- formulas of the hero screens ----

int HeroProgressData::getHeroPower(HeroProfession profession, float attack, float defense, float hp) {
  const auto p = static_cast<int>(profession);
  if (p < 1 || p > 5) return 0;
  // Attack 50, defence 30 and 1000 health give 100 + 80 = 180. Summed in double and cut once, so
  // fractions are not lost term by term.
  return saturatingCut(static_cast<double>(hp) * 0.1 + (static_cast<double>(attack) + static_cast<double>(defense)));
}

int HeroProgressData::getAttackPowerByLevel(float attackPower, int heroLevel) {
  // Level 1 leaves the attack as it is; each further level adds 30% of the base value, not of the
  // previous result. Attack 100 at level 3 gives 1.6 x 100 = 160.
  return saturatingCut((static_cast<float>(heroLevel - 1) * attackGrowthPerLevel + 1.f) * attackPower);
}

BuffValue HeroProgressData::getBuffValueByLevel(const HeroAsset* heroAsset) {
  // The buff goes into the percent part: hero level 5 gives 0.5, a hero not owned gives 0.
  return {0, static_cast<float>(getHeroLevel(heroAsset)) * 0.1f};
}

int HeroProgressData::getUpgradeCardCost(QualityGrade grade, int currentLevel) {
  return saturatingInt((2 - static_cast<std::int64_t>(grade)) * currentLevel);
}

const WeightedRandomizer<QualityGrade>& HeroProgressData::normalChestGrades() {
  // Weights are relative and need not add up to 100: Rare has 2 of 20, one draw in ten.
  static const auto table = makeGrades({{QualityGrade::Common, 18.f}, {QualityGrade::Rare, 2.f}});
  return table;
}

const WeightedRandomizer<QualityGrade>& HeroProgressData::specialChestGrades() {
  // The weights add up to 25.6, so Legendary comes up in 1.6 / 25.6 = 6.25% of draws. The table is
  // built on the first call and shared afterwards.
  static const auto table =
      makeGrades({{QualityGrade::Rare, 18.f}, {QualityGrade::Epic, 6.f}, {QualityGrade::Legendary, 1.6f}});
  return table;
}

}  // namespace game
