/*
 * Reads and writes the player's stage progress, mostly as single saved values whose keys are built
 * from stage, chest, relic or slot numbers. Only the frontier and the selected stage are also held
 * in memory: init loads them, and setReached moves both and saves the frontier. Completion,
 * reaching state and chest state are not stored but worked out by comparing an index with the
 * frontier. Stage numbering is left to StageNumbering, fed with the sizes of the map table, and
 * best waves are written under the id of the battle that is running.
 */
#include "data/StageProgressData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "battle/BattleController.h"
#include "core/CommonUtils.h"
#include "core/ResourceLoader.h"
#include "core/WeightedRandomizer.h"
#include "data/BuildingProgressData.h"
#include "data/PrefKey.h"
#include "data/PrefReads.h"
#include "data/SaturatingSum.h"
#include "data/Texts.h"
#include "data/config/StageAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/io/Prefs.h"

namespace game {

namespace {

constexpr std::array<StageNameRecord, 8> stageMapTable{{
    {Texts::stageMapName1, 9'999'999},
    {Texts::stageMapName2, 13},
    {Texts::stageMapName3, 8},
    {Texts::stageMapName4, 12},
    {Texts::stageMapName5, 14},
    {Texts::stageMapName6, 10},
    {Texts::stageMapName7, 15},
    {Texts::stageMapName8, 13},
}};
// The sizes alone, taken from the table at compile time, because the StageNumbering functions want
// a plain span of ints. A map added to the table is picked up here without a second edit.
constexpr std::array<int, stageMapTable.size()> stageMapSizes = [] {
  std::array<int, stageMapTable.size()> sizes{};
  for (std::size_t i = 0; i < sizes.size(); ++i) sizes[i] = stageMapTable[i].stageCount;
  return sizes;
}();
// Seven slots here and seven prices in the next table. initDefaultBuildingLocks draws a price for
// each locked slot without putting it back, so the price table needs at least as many entries as
// this one.
constexpr std::array defaultLockedSlotTable{4, 5, 7, 8, 9, 10, 11};
constexpr std::array unlockLogCountTable{100, 200, 300, 400, 500, 800, 1000};
constexpr std::array difficultyTexts{Texts::stageDifficulty1, Texts::stageDifficulty2, Texts::stageDifficulty3,
                                     Texts::stageDifficulty4, Texts::stageDifficulty5, Texts::stageDifficulty6,
                                     Texts::stageDifficulty7, Texts::stageDifficulty8};

// Best waves and hidden relics are keyed by stage id, chests by stage index. The id is the index
// plus one, so passing one for the other reaches the entry of a neighbouring stage.
std::string bestWaveKey(int stageId) { return CommonUtils::FormatString(Texts::stageBestWaveKeyFormat, stageId); }
std::string chestClaimedKey(int stageIndex, int chestIndex) {
  return CommonUtils::FormatString(Texts::stageChestClaimedKeyFormat, stageIndex, chestIndex);
}
std::string hiddenRelicKey(int stageId, int relicId) {
  return CommonUtils::FormatString(Texts::stageHiddenRelicKeyFormat, stageId, relicId);
}
// The member name of the building type is part of the key, so renaming a member would cut it off
// from the locks already saved.
std::string slotLockedKey(BuildingType buildingType, int slotIndex) {
  return CommonUtils::FormatString(Texts::stageSlotLockedKeyFormat, engine::enumName(buildingType), slotIndex);
}

/// The running battle's controller; null, with a line naming the operation, outside a battle.
const BattleController* runningBattle(std::string_view operation) {
  const BattleController* controller = BattleController::instance();
  if (!controller) engine::log::warning(std::string(Texts::stageNoBattle) + std::string(operation));
  return controller;
}

}  // namespace

StageProgressData::StageProgressData() = default;

void StageProgressData::init() {
  currentPick_.init(0, {}, {PrefKey::make(PrefCategory::StageHelper)});
  reachedIndex_ = PrefReads::getInt(Texts::stageReachedKey, 0);
  // Set directly instead of through setReached, which would write back the value just read. With
  // nothing saved the frontier is 0, so the first stage is selected.
  currentPick_.setId(selectable(reachedIndex_));
}

// ---- tables ----

std::span<const StageNameRecord> StageProgressData::stageMaps() { return stageMapTable; }
std::span<const int> StageProgressData::defaultLockedSlots() { return defaultLockedSlotTable; }
std::span<const int> StageProgressData::unlockLogCounts() { return unlockLogCountTable; }

// ---- numbering ----

StageInfo StageProgressData::getStageInfo(int stageIndex) {
  const auto place = StageNumbering::locate(stageMapSizes, stageIndex);
  // Index 26 gives id 27, map 0, place 26 and map id 1. The id is held at the top of the int range
  // rather than wrapping.
  return {stageIndex, saturatingSum(stageIndex, 1), place.mapIndex, place.indexInMap, place.mapIndex + 1};
}

int StageProgressData::getStageIndexFromStageInfo(const StageInfo& info) {
  // The fallback is the sum of the eight sizes, 10,000,084, an index past every stage the table
  // counts, so it cannot be mistaken for a real place.
  return StageNumbering::indexOf(stageMapSizes, info.mapIndex, info.indexInMap)
      .value_or(StageNumbering::total(stageMapSizes));
}

std::shared_ptr<const StageAsset> StageProgressData::getStageAsset(int stageId) { return ResourceLoader::getStageAsset(stageId); }

// ---- reach and selection ----

int StageProgressData::reachedIndex() { return instance().reachedIndex_; }
int StageProgressData::currentStageIndex() { return instance().currentPick_.id(); }

// With 27 stages the last index is 26, so a frontier of 27, stored after the last win, selects
// stage 26.
int StageProgressData::selectable(int index) { return std::min(index, totalStageCount() - 1); }

void StageProgressData::setCurrentSelected(int index) { instance().currentPick_.setId(selectable(index)); }

void StageProgressData::setReached(int index) {
  StageProgressData& self = instance();
  // Compared before the member is overwritten. Setting the same frontier again still selects and
  // saves, but emits no trace. A lower index is stored as well and counts as a move.
  const bool moved = index != self.reachedIndex_;
  self.reachedIndex_ = index;
  self.currentPick_.setId(selectable(index));
  PrefReads::setInt(Texts::stageReachedKey, index);
  if (moved)
    engine::trace::emit(Texts::traceProgress, {{"kind", Texts::traceProgressFrontier},
                                               {"id", Texts::traceProgressStage},
                                               {"level", index},
                                               {"grade", 0}});
}

bool StageProgressData::isStageCompleted(int index) { return index < reachedIndex(); }
bool StageProgressData::isReachedToStage(int index) { return reachedIndex() >= index; }

int StageProgressData::getReachingState(int index) {
  if (index > reachedIndex()) return 0;
  return index == reachedIndex() ? 1 : 2;
}

// ---- progression chests ----

int StageProgressData::getRewardAmount(const StageInfo& info) {
  // Widened before the multiplication so that a large place is held to the int range instead of
  // overflowing; place 0 gives 100 and place 26 gives 2700.
  return saturatingInt(static_cast<std::int64_t>(info.indexInMap) * 100 + 100);
}

int StageProgressData::getRewardChestState(int stageIndex, int chestIndex) {
  // The frontier stage is not completed yet, so its chests give 0. The test comes before the
  // claimed flag, so a saved claim does not show until the stage is passed.
  if (stageIndex >= reachedIndex()) return 0;
  return isStageProgressionChestClaimed(stageIndex, chestIndex) ? 2 : 1;
}

bool StageProgressData::isStageProgressionChestClaimed(int stageIndex, int chestIndex) {
  return PrefReads::getBool(chestClaimedKey(stageIndex, chestIndex), false);
}

void StageProgressData::setIsStageProgressionChestClaimed(int stageIndex, int chestIndex) {
  PrefReads::setBool(chestClaimedKey(stageIndex, chestIndex), true);
}

std::vector<int> StageProgressData::getListChestMilestone(int waveCount) {
  // By thirds 20 waves would give 7, 14 and 20, so they are set apart here; 15 waves come to 5, 10
  // and 15 either way.
  if (waveCount == 15 || waveCount == 20) return {5, 10, waveCount};
  const float waves = static_cast<float>(waveCount);
  // Ten waves give 3.33 rounded up to 4, 6.67 rounded up to 7, and 10.
  return {saturatingCut(std::ceil(waves / 3.f)), saturatingCut(std::ceil(2.f * waves / 3.f)), waveCount};
}

// ---- best wave ----

int StageProgressData::getStageMaxPassedWaveNumber(int) {
  const BattleController* battle = runningBattle("read");
  return battle ? PrefReads::getInt(bestWaveKey(battle->stageId), 0) : 0;
}

void StageProgressData::setStageMaxPassedWave(int, int waveIndex) {
  const BattleController* battle = runningBattle("not saved");
  if (!battle) return;
  const std::string key = bestWaveKey(battle->stageId);
  // Written only when larger, so a replay that ends sooner leaves the best wave alone. A missing
  // entry reads as 0, so wave 0 is not written.
  if (waveIndex > PrefReads::getInt(key, 0)) PrefReads::setInt(key, waveIndex);
}

int StageProgressData::getStageBestPassedWave(int stageId) { return PrefReads::getInt(bestWaveKey(stageId), 0); }

// ---- finished battles ----

int StageProgressData::getCompleteGameCount() { return PrefReads::getInt(Texts::stageCompleteGameCountKey, 0); }

void StageProgressData::increaseCompleteGameCount() {
  PrefReads::setInt(Texts::stageCompleteGameCountKey, saturatingSum(getCompleteGameCount(), 1));
}

// ---- hidden relics ----

bool StageProgressData::isHiddenRelicCollected(int stageId, int relicId) {
  return PrefReads::getBool(hiddenRelicKey(stageId, relicId), false);
}

void StageProgressData::setHiddenRelicCollected(int stageId, int relicId) {
  PrefReads::setBool(hiddenRelicKey(stageId, relicId), true);
}

// ---- building slots ----

bool StageProgressData::isLockedBuildingItem(BuildingType buildingType, int slotIndex) {
  return PrefReads::getBool(slotLockedKey(buildingType, slotIndex), false);
}

void StageProgressData::setIsLockedBuildingItem(BuildingType buildingType, int slotIndex, bool isLock) {
  PrefReads::setBool(slotLockedKey(buildingType, slotIndex), isLock);
}

void StageProgressData::initDefaultBuildingLocks(std::span<const BuildingType> listBuilding) {
  if (PrefReads::getBool(Texts::stageDefaultLocksWrittenKey, false)) return;
  const auto isDefaultLocked = [](int slot) {
    return std::find(defaultLockedSlotTable.begin(), defaultLockedSlotTable.end(), slot) != defaultLockedSlotTable.end();
  };
  const int slots = saturatingInt(static_cast<std::int64_t>(listBuilding.size()));
  // The position in the list is the slot index, and slots that start open get an explicit false.
  // With five entries only slot 4 is locked, since the other default slots lie past the end.
  for (int i = 0; i < slots; ++i) setIsLockedBuildingItem(listBuilding[i], i, isDefaultLocked(i));
  // Drawn without putting back: each locked slot gets a price of its own.
  WeightedRandomizer<int> prices(std::vector<int>(unlockLogCountTable.begin(), unlockLogCountTable.end()));
  // Prices are handed out just to locked slots within the list, so a shorter list draws fewer of
  // the seven.
  for (int i = 0; i < slots; ++i)
    if (isDefaultLocked(i)) BuildingProgressData::setLogCountToUnlock(listBuilding[i], i, static_cast<float>(prices.TakeRandomObject()));
  // Written last: a kill before it lets the next launch write the locks afresh.
  PrefReads::setBool(Texts::stageDefaultLocksWrittenKey, true);
}

// ---- kept for the stage screens ----

float StageProgressData::getStageRetainedPercent(int stageIndex) {
  return PrefReads::getFloat(CommonUtils::FormatString(Texts::stageRetainedPercentKeyFormat, stageIndex), 0);
}
void StageProgressData::setStageRetainedPercent(int stageIndex, float percent) {
  PrefReads::setFloat(CommonUtils::FormatString(Texts::stageRetainedPercentKeyFormat, stageIndex), percent);
}
int StageProgressData::getStageDefenseTime(int stageIndex) {
  return PrefReads::getInt(CommonUtils::FormatString(Texts::stageDefenseTimeKeyFormat, stageIndex), 0);
}
void StageProgressData::setStageDefenseTime(int stageIndex, int seconds) {
  PrefReads::setInt(CommonUtils::FormatString(Texts::stageDefenseTimeKeyFormat, stageIndex), seconds);
}
int StageProgressData::getLastPlayedStageIndex() { return PrefReads::getInt(Texts::stageLastPlayedKey, 0); }
void StageProgressData::setLastPlayedStageIndex(int stageIndex) { PrefReads::setInt(Texts::stageLastPlayedKey, stageIndex); }

std::string_view StageProgressData::getStringStageDifficulty(int stageIndex) {
  const int place = getStageInfo(stageIndex).indexInMap;
  // A negative stage index gives a negative place, and the lower bound keeps that from becoming a
  // subscript. Place 6 reads the seventh text, and 7 and above share the eighth. Since the first
  // map is so large, the place equals the stage index throughout the stage list.
  return place >= 0 && place < 7 ? difficultyTexts[static_cast<std::size_t>(place)] : difficultyTexts.back();
}

}  // namespace game
