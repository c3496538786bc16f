/*
 * Combines fixed tables and rules with the saved best wave of each dungeon. The best wave decides
 * the cleared state of a stage and scales the reward per wave into the raid range. init ties the
 * store to its preference key, so it comes before any use of the best waves. A DungeonType may
 * hold a number outside the enum, so the reward and ticket lookups ask isKnown first.
 */
#include "data/DungeonProgressData.h"

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/CommonUtils.h"
#include "data/PrefKey.h"
#include "data/SaturatingSum.h"
#include "data/Texts.h"
#include "engine/core/Log.h"

namespace game {

namespace {

constexpr std::array<DungeonStageRecord, 1> dungeonMapTable{{{10}}};
constexpr std::array<DungeonStageRecord, 1> timeDungeonMapTable{{{1}}};
// Derived from the tables, so numbering follows a changed stage count; a second map needs its own
// entry here as well.
constexpr std::array<int, 1> dungeonMapSizes{dungeonMapTable[0].stageCount};
constexpr std::array<int, 1> timeDungeonMapSizes{timeDungeonMapTable[0].stageCount};

// A type outside the three gets the ten-stage sizes of gold and soul. The arrays have static
// storage, so the returned span stays valid.
std::span<const int> mapSizes(DungeonType type) {
  if (type == DungeonType::Time) return timeDungeonMapSizes;
  return dungeonMapSizes;
}

bool isKnown(DungeonType type, std::string_view operation) {
  // A cast can produce a number that matches no case; control then leaves the switch and reaches
  // the warning.
  switch (type) {
    case DungeonType::Gold:
    case DungeonType::Soul:
    case DungeonType::Time: return true;
  }
  engine::log::warning(std::string(Texts::dungeonTypeUnknown) + std::to_string(static_cast<int>(type)) + " (" +
                       std::string(operation) + ")");
  return false;
}

// t x 1000 + 1001 + n, for a stage and for a map.
int dungeonNumber(DungeonType type, int n) {
  // Widened to 64 bits before multiplying, so a large value is clamped at the end instead of
  // overflowing on the way. Soul stage 3 is 1 x 1000 + 1001 + 3 = 2004.
  return saturatingInt(static_cast<std::int64_t>(type) * 1000 + 1001 + n);
}

StageInfo dungeonStageInfo(DungeonType type, int stageIndex, int mapIndex, int indexInMap) {
  return {stageIndex, dungeonNumber(type, stageIndex), mapIndex, indexInMap, dungeonNumber(type, mapIndex)};
}

}  // namespace

DungeonProgressData::DungeonProgressData() = default;

void DungeonProgressData::init() {
  clearedWaves_.init({}, std::numeric_limits<int>::max(), {PrefKey::make(PrefCategory::DungeonClearedWave)});
}

std::span<const DungeonStageRecord> DungeonProgressData::dungeonMaps() { return dungeonMapTable; }
std::span<const DungeonStageRecord> DungeonProgressData::timeDungeonMaps() { return timeDungeonMapTable; }

std::optional<MinMax> DungeonProgressData::rewardPerWave(DungeonType type) {
  if (!isKnown(type, "reward per wave")) return std::nullopt;
  switch (type) {
    case DungeonType::Gold: return MinMax(800, 1200);
    case DungeonType::Soul: return MinMax(3, 6);
    case DungeonType::Time: break;
  }
  return MinMax(0.5f, 0.5f);
}

// ---- best waves ----

int DungeonProgressData::getMaxClearedStage(DungeonType type) {
  // The shift by one must match the one in setClearedStageValidated, or a saved wave would not be
  // found: gold is id 1, time is id 3.
  return clearedWaves().getLevel(saturatingSum(static_cast<int>(type), 1), 0);
}

void DungeonProgressData::setClearedStageValidated(DungeonType type, int waveId) {
  // An equal or lower wave writes nothing, so the best never falls.
  if (waveId > getMaxClearedStage(type)) clearedWaves().setLevel(saturatingSum(static_cast<int>(type), 1), waveId);
}

int DungeonProgressData::getClearedState(DungeonType type, int stageIndex) {
  const int best = getMaxClearedStage(type);
  // With a best wave of 5, stage 6 gives 0, stage 5 gives 1 and stage 4 gives 2.
  if (stageIndex > best) return 0;
  return stageIndex == best ? 1 : 2;
}

bool DungeonProgressData::isReachedToStage(DungeonType type, int stageIndex) {
  return stageIndex < getMaxClearedStage(type);
}

// ---- raid ----

MinMaxInt DungeonProgressData::getDungeonRewardRange(DungeonType type, int wave) {
  const auto perWave = rewardPerWave(type);
  if (!perWave) return {};
  // Multiplied as floats and cut afterwards: gold at wave 3 gives 2400 to 3600, while time at wave
  // 5 gives 2.5, cut to 2.
  return *perWave * static_cast<float>(wave);
}

MinMaxInt DungeonProgressData::getRaidRewardRange(DungeonType type) {
  return getDungeonRewardRange(type, getMaxClearedStage(type));
}

std::optional<RewardType> DungeonProgressData::dungeonTypeToRewardType(DungeonType type) {
  if (!isKnown(type, "reward type")) return std::nullopt;
  switch (type) {
    case DungeonType::Gold: return RewardType::Gold;
    case DungeonType::Soul: return RewardType::MagicRune;
    case DungeonType::Time: break;
  }
  // Only Time gets here, since isKnown has already turned away other numbers.
  return RewardType::RedBean;
}

std::optional<CurrencyType> DungeonProgressData::dungeonTypeToCurrency(DungeonType type) {
  if (!isKnown(type, "ticket")) return std::nullopt;
  // Relies on CurrencyType holding the tickets from 10 on in the order of DungeonType, so Time (2)
  // becomes 12. Reordering either enum would pair a dungeon with the wrong currency.
  return static_cast<CurrencyType>(static_cast<int>(type) + 10);
}

// ---- numbering ----

StageInfo DungeonProgressData::getStageInfo(DungeonType dungeonType, int stageIndex) {
  const auto place = StageNumbering::locate(mapSizes(dungeonType), stageIndex);
  return dungeonStageInfo(dungeonType, stageIndex, place.mapIndex, place.indexInMap);
}

StageInfo DungeonProgressData::getStageInfo(DungeonType dungeonType, int mapIndex, int indexInMap) {
  const auto stageIndex = StageNumbering::indexOf(mapSizes(dungeonType), mapIndex, indexInMap);
  if (!stageIndex) return {};
  return dungeonStageInfo(dungeonType, *stageIndex, mapIndex, indexInMap);
}

// Undoes dungeonNumber by whole division: 2004 / 1000 - 1 is 1, Soul. This holds for indexes 0 to
// 998; index 999 of gold is 2000, which reads as Soul. The result is not checked against the three
// types.
DungeonType DungeonProgressData::getDungeonType(int stageId) { return static_cast<DungeonType>(stageId / 1000 - 1); }

int DungeonProgressData::buildDungeonStageId(DungeonType type, int index) { return dungeonNumber(type, index); }

std::string DungeonProgressData::getDungeonName(DungeonType dungeonType) {
  return CommonUtils::FormatString(Texts::dungeonNameFormat, engine::enumName(dungeonType));
}

}  // namespace game
