#pragma once
// BattleSession: the battle context that outlives scenes. It carries the chosen stage into the
// battle scene, gives code without a controller at hand the battle clock, the game-speed factor
// and the per-frame callback list of the running battle, answers conditional buffs, and holds the
// balance curves (pure functions of their arguments and of the hero's saved upgrade levels, in
// single precision). Its state lives in static slots, reset between tests.
#include <functional>
#include <memory>
#include <string_view>

#include "battle/FrameCallbackList.h"
#include "core/BigNumber.h"
#include "core/EventEnums.h"
#include "data/StageInfo.h"

namespace game {

class BuffTable;
class Combatant;
class EnemyAsset;
struct BuffCondition;

/// What checkCondition makes of a conditional buff: whether it holds, and how many times it applies.
struct BuffConditionResult {
  bool met = false;
  float multiplier = 0;
};

class BattleSession {
 public:
  using ClockGetter = std::function<float()>;

  // ---- Stage entry ------------------------------------------------------------------------------
  /// Stores the stage, starts the covered switch to the battle scene and counts the quest step at
  /// once. Nothing while the switch it started is still running.
  static void enterGame(const StageInfo& stageInfo);
  /// enterGame with the stage list's info for stageIndex; always true.
  static bool checkToEnterGameStage(int stageIndex);
  static void setStageInfo(const StageInfo& stageInfo);
  static StageInfo stageInfo();
  static int stageId() { return stageInfo().stageId; }
  static int mapId() { return stageInfo().mapId; }
  /// The kind of battle a stage id names: 1 to 999 Stage, 1000 to 9999 Dungeon, 10000 and up
  /// MagicTower, 0 or less None.
  static PlayMode getPlayMode(int stageId);

  // ---- Battle clock -----------------------------------------------------------------------------
  static void setTimeGetter(ClockGetter timeGetter, ClockGetter deltaTimeGetter);
  /// The stored getters; until a controller hands its own they answer 0.
  static const ClockGetter& timeGetter();
  static const ClockGetter& deltaTimeGetter();
  /// The battle-clock time at which something lasting duration ends; a negative duration never
  /// ends (10,000,000).
  static float getEffectEndTime(float duration);
  static constexpr float endlessEffectTime = 10'000'000.f;

  // ---- Game speed -------------------------------------------------------------------------------
  static float timeScale();
  static float lastTimeScale();
  /// Keeps the previous factor, sets the new one and publishes OnTimeScaleChangedEvent, always.
  static void setTimeScale(float value);

  // ---- Per-frame callbacks ----------------------------------------------------------------------
  /// Appends (owner.*Method)() to the running battle's frame callbacks; dropped without a battle
  /// (the empty handle). The handle removes that occurrence without a lookup.
  template <auto Method, class T>
  static FrameCallbackHandle registerFrameCallback(T& owner) {
    return registerFrameCallback(FrameCallback::of<Method>(owner));
  }
  /// Removes the last occurrence of (owner.*Method)(); nothing without a battle.
  template <auto Method, class T>
  static void unregisterFrameCallback(T& owner) {
    unregisterFrameCallback(FrameCallback::of<Method>(owner));
  }
  static FrameCallbackHandle registerFrameCallback(FrameCallback callback);
  static void unregisterFrameCallback(FrameCallback callback);
  /// Removes the occurrence the handle names from the running battle's frame callbacks; nothing
  /// when it has gone, or without a battle.
  static void unregisterFrameCallback(FrameCallbackHandle handle);

  // ---- Screen -----------------------------------------------------------------------------------
  /// World units per screen pixel of the main camera: 2 x orthographic size / screen height.
  static void calculateScreenToWorldFactor();
  static float screenToWorldFactor();
  /// Drawing order at height posY: trunc(posY x -2) + 500, lower units in front.
  static int getSortingOrderFromPosY(float posY);

  // ---- Lookups and buffs ------------------------------------------------------------------------
  /// The first enemy of the registry with that id; empty when there is none.
  static std::shared_ptr<const EnemyAsset> getEnemyAsset(int id);
  /// The condition of the first buff formation of the first relic with that id; a default
  /// condition (logged) when the relic or its formation is missing.
  static BuffCondition getBuffConditionRelic(int id);
  /// A table of its own holding the owned relics' buffs.
  static BuffTable buildOutterBuff();
  /// How a conditional buff applies for targetKey: the caller's predicate (called first, always)
  /// decides met, the condition type and the key's parts the multiplier.
  static BuffConditionResult checkCondition(std::string_view targetKey, const BuffCondition& condition,
                                            const std::function<bool()>& externalCondition = {});
  /// Whether a hit killed its target, as the archers, the fort and the hero ask: always false.
  static bool checkTargetDied(const Combatant* target);

  // ---- Balance curves ---------------------------------------------------------------------------
  /// base grown over levels - 1 steps: each step value x (1 + rate / 5), then
  /// rate = max(rate + step, 1.95). A negative levels reads the level of upgrade line catId.
  static BigNumber calculateLevelGrowth(int catId, BigNumber base, float rate, float step, int levels);
  /// Battle power of upgrade line 1 to 5 at its level; zero at level 0 or for another id.
  static BigNumber getEquipmentPower(int catId);
  /// Gold price of upgrading line 1 to 5 at its level; zero for another id.
  static BigNumber getEquipmentPrice(int catId);
  static BigNumber getGoldRewardForStage(int stageId);
  static BigNumber getEnemyHp(int stageId, int waveId);
  static BigNumber getTreeHpForStage(int stageId);
  /// level x 0.5 + grade x 1.5, rounded half to even.
  static int calculateLevelUpgradeEquivalentForBuilding(int buildingLevel, int grade);
  static BigNumber getBuildingAtkPower(int buildingLevel, int grade, float multiplier);
};

}  // namespace game
