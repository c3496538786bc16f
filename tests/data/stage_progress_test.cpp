// Stage progress: fresh installs and relaunches, the stage numbering, reaching and chests, the
// win path and the last stage, the best wave of the running battle, slot locks, the frontier's
// trace, and keys holding garbage.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/BattleController.h"
#include "core/CommonUtils.h"
#include "core/ResourceLoader.h"
#include "data/BuildingProgressData.h"
#include "data/DungeonProgressData.h"
#include "data/ProgressFixture.h"
#include "data/StageProgressData.h"
#include "data/Texts.h"
#include "data/config/ContentLoader.h"
#include "data/config/StageAsset.h"
#include "engine/core/Object.h"
#include "engine/io/Prefs.h"
#include "engine/testing/ForceRandom.h"

namespace {
using namespace game;
using S = StageProgressData;
using B = BuildingProgressData;
using D = DungeonProgressData;
using T = BuildingType;

class StageProgressTest : public game::testing::ProgressFixture {
 protected:
  // A win as the result screen records it.
  static void win(int stageIndex) { S::setReached(std::max(S::reachedIndex(), S::getStageInfo(stageIndex).stageId)); }
  BattleController& battleOf(int stageId) {
    auto& controller = engine::SceneObject::create("battle")->addComponent<BattleController>();
    controller.stageId = stageId;
    return controller;
  }
};

void expectFreshInstall() {
  EXPECT_EQ(S::reachedIndex(), 0);
  EXPECT_EQ(S::reachedNumber(), 1);
  EXPECT_EQ(S::currentStageIndex(), 0);
  EXPECT_EQ(S::getCompleteGameCount(), 0);
  for (T type : {T::Fort, T::Home, T::Bonfire, T::Wall}) {
    EXPECT_EQ(B::getLevelBuilding(type), 1) << engine::enumName(type);
    EXPECT_EQ(B::getBuildingGrade(type), 1) << engine::enumName(type);
  }
  for (T type : {T::GoldMine, T::BotCarpenter, T::BotArcher, T::BotSoldier, T::BotUmbrella})
    EXPECT_EQ(B::getLevelBuilding(type), 0) << engine::enumName(type);
  EXPECT_EQ(B::unlockedBuildingTypes(), (std::vector<T>{T::Home, T::Fort, T::Bonfire, T::Wall}));
  for (DungeonType type : {DungeonType::Gold, DungeonType::Soul, DungeonType::Time}) {
    EXPECT_EQ(D::getMaxClearedStage(type), 0);
    EXPECT_EQ(D::getRaidRewardRange(type), MinMaxInt(0, 0));
  }
}

TEST_F(StageProgressTest, FreshInstallAfterStartUpAndAfterRelaunch) {
  startUp();
  expectFreshInstall();
  relaunch();
  expectFreshInstall();  // the four starting buildings are granted once, not again
}

TEST_F(StageProgressTest, KeysHoldingGarbageReadAsTheDefaultAndStartUpCompletes) {
  const std::string grade = CommonUtils::FormatString(Texts::buildingGradeKeyFormat, "Fort");
  const std::string chest = CommonUtils::FormatString(Texts::stageChestClaimedKeyFormat, 0, 0);
  const std::string percent = CommonUtils::FormatString(Texts::stageRetainedPercentKeyFormat, 2);
  engine::Prefs::setString(Texts::stageReachedKey, "far");
  engine::Prefs::setFloat(Texts::stageCompleteGameCountKey, 3.5f);
  engine::Prefs::setString(grade, "gold");
  engine::Prefs::setFloat(chest, 1.f);
  engine::Prefs::setString(percent, "half");
  engine::Prefs::setString("LevelHelper:PageBuilding#1", "tall");       // the fort's level
  engine::Prefs::setFloat("LevelHelper:DungeonClearedWave#1", 2.5f);   // the gold dungeon's best wave
  engine::Prefs::setString("CurrentPick:StageHelper", "first");
  startUp();
  EXPECT_EQ(B::getLevelBuilding(T::Fort), 1);  // granted again as on a fresh install
  EXPECT_EQ(D::getMaxClearedStage(DungeonType::Gold), 0);
  EXPECT_EQ(S::reachedIndex(), 0);
  EXPECT_EQ(S::currentStageIndex(), 0);
  EXPECT_EQ(S::getCompleteGameCount(), 0);
  EXPECT_EQ(B::getBuildingGrade(T::Fort), 1);
  EXPECT_FALSE(S::isStageProgressionChestClaimed(0, 0));
  EXPECT_EQ(S::getStageRetainedPercent(2), 0);
  for (std::string_view key : {Texts::stageReachedKey, Texts::stageCompleteGameCountKey, std::string_view(grade),
                               std::string_view(chest), std::string_view(percent)})
    EXPECT_EQ(log().count(engine::LogLevel::Warning, key), 1) << key;
}

TEST_F(StageProgressTest, StageNumberingBothWays) {
  struct Row {
    int stageIndex;
    StageInfo info;
  } rows[] = {
      {0, {0, 1, 0, 0, 1}},
      {26, {26, 27, 0, 26, 1}},                        // the last stage
      {27, {27, 28, 0, 27, 1}},                        // one past it: still map 0
      {9'999'998, {9'999'998, 9'999'999, 0, 9'999'998, 1}},  // the last place of the first map
      {9'999'999, {9'999'999, 10'000'000, 1, 0, 2}},   // the second map starts
      {10'000'084, {10'000'084, 10'000'085, 7, 12, 8}},  // past every map: the last map's last place
  };
  for (const Row& r : rows) {
    EXPECT_EQ(S::getStageInfo(r.stageIndex), r.info) << r.stageIndex;
    if (r.stageIndex < 10'000'084) {
      EXPECT_EQ(S::getStageIndexFromStageInfo(r.info), r.stageIndex) << r.stageIndex;
    }
  }
  // No matching place gives the total of all map sizes.
  for (StageInfo info : {StageInfo{0, 0, 1, 13, 0}, StageInfo{0, 0, 8, 0, 0}, StageInfo{0, 0, 0, -1, 0}})
    EXPECT_EQ(S::getStageIndexFromStageInfo(info), 10'000'084) << info.mapIndex << "/" << info.indexInMap;
  EXPECT_EQ(S::stageMaps().size(), 8u);
  EXPECT_EQ(S::stageMaps()[2].mapName, Texts::stageMapName3);
  EXPECT_EQ(S::getStringStageDifficulty(0), Texts::stageDifficulty1);
  EXPECT_EQ(S::getStringStageDifficulty(6), Texts::stageDifficulty7);
  EXPECT_EQ(S::getStringStageDifficulty(7), Texts::stageDifficulty8);  // every later place
  EXPECT_EQ(S::getStringStageDifficulty(26), Texts::stageDifficulty8);
  ASSERT_FALSE(ContentLoader::loadContent());  // serves the stage files by path
  ASSERT_TRUE(S::getStageAsset(1));
  EXPECT_EQ(S::getStageAsset(1), ResourceLoader::getStageAsset(1));
}

TEST_F(StageProgressTest, ReachingStatesChestsAndAWin) {
  startUp();
  EXPECT_EQ(S::getReachingState(0), 1);
  EXPECT_EQ(S::getReachingState(1), 0);
  EXPECT_EQ(S::getRewardChestState(0, 0), 0);  // the frontier's chest is not yet available
  win(0);
  EXPECT_EQ(S::reachedIndex(), 1);
  EXPECT_EQ(S::currentStageIndex(), 1);
  EXPECT_TRUE(S::isStageCompleted(0));
  EXPECT_FALSE(S::isStageCompleted(1));
  EXPECT_TRUE(S::isReachedToStage(1));
  EXPECT_FALSE(S::isReachedToStage(2));
  EXPECT_EQ(S::getReachingState(0), 2);
  EXPECT_EQ(S::getReachingState(1), 1);
  EXPECT_EQ(S::getRewardChestState(0, 0), 1);
  EXPECT_EQ(S::getRewardChestState(1, 0), 0);
  S::setIsStageProgressionChestClaimed(0, 0);
  EXPECT_EQ(S::getRewardChestState(0, 0), 2);
  S::setCurrentSelected(0);
  win(0);  // a completed stage won again: the frontier stays, the selection moves to it
  EXPECT_EQ(S::reachedIndex(), 1);
  EXPECT_EQ(S::currentStageIndex(), 1);
  for (int stage : {0, 5, 26}) EXPECT_EQ(S::getRewardAmount(S::getStageInfo(stage)), (stage + 1) * 100) << stage;
  struct Milestones {
    int waves;
    std::vector<int> list;
  } milestones[] = {
      {20, {5, 10, 20}}, {15, {5, 10, 15}},  // the two fixed lists
      {10, {4, 7, 10}},                      // thirds rounded up
      {30, {10, 20, 30}},                    // exact thirds stay
      {1, {1, 1, 1}},
  };
  for (const auto& m : milestones) EXPECT_EQ(S::getListChestMilestone(m.waves), m.list) << m.waves;
}

TEST_F(StageProgressTest, LaunchSelectsTheFrontierAndThePastTheEndFrontierSelectsTheLastStage) {
  startUp();
  S::setReached(5);
  S::setCurrentSelected(2);
  relaunch();
  EXPECT_EQ(S::currentStageIndex(), 5);  // whatever was selected before
  S::setReached(26);
  win(26);  // the last stage: stage id 27
  EXPECT_EQ(S::reachedIndex(), 27);
  EXPECT_EQ(S::currentStageIndex(), 26);
  relaunch();
  EXPECT_EQ(S::reachedIndex(), 27);
  EXPECT_EQ(S::currentStageIndex(), 26);
  EXPECT_EQ(S::getStageInfo(S::currentStageIndex()).stageId, 27);
  EXPECT_EQ(S::getReachingState(26), 2);
  S::setCurrentSelected(40);
  EXPECT_EQ(S::currentStageIndex(), 26);
}

TEST_F(StageProgressTest, BestWaveBelongsToTheRunningBattle) {
  startUp();
  // Outside a battle: 0, nothing saved, one line each.
  EXPECT_EQ(S::getStageMaxPassedWaveNumber(3), 0);
  S::setStageMaxPassedWave(3, 9);
  EXPECT_EQ(log().count(engine::LogLevel::Warning, Texts::stageNoBattle), 2);
  BattleController& battle = battleOf(4);
  struct Row {
    int stageArgument;
    int wave;
    int best;
  } rows[] = {
      {4, 3, 3},   // the running stage
      {3, 2, 3},   // a smaller wave (and the result screen's id less one) changes nothing
      {99, 5, 5},  // the argument is ignored: the running stage keeps the larger
  };
  for (const Row& r : rows) {
    S::setStageMaxPassedWave(r.stageArgument, r.wave);
    EXPECT_EQ(S::getStageMaxPassedWaveNumber(r.stageArgument), r.best) << r.stageArgument;
  }
  EXPECT_EQ(engine::Prefs::getInt(CommonUtils::FormatString(Texts::stageBestWaveKeyFormat, 4)), 5);
  engine::destroyImmediate(battle.object());
  EXPECT_EQ(S::getStageMaxPassedWaveNumber(4), 0);
  EXPECT_EQ(log().count(engine::LogLevel::Warning, Texts::stageNoBattle), 3);
}

TEST_F(StageProgressTest, SmallCountsAndFlagsSurviveARelaunch) {
  startUp();
  S::increaseCompleteGameCount();  // a loss counts as well as a win
  S::increaseCompleteGameCount();
  S::setHiddenRelicCollected(3, 12);
  S::setStageRetainedPercent(4, 0.75f);
  S::setStageDefenseTime(4, 95);
  S::setLastPlayedStageIndex(6);
  relaunch();
  EXPECT_EQ(S::getCompleteGameCount(), 2);
  EXPECT_TRUE(S::isHiddenRelicCollected(3, 12));
  EXPECT_TRUE(S::getHiddenRelicCollected(3, 12));
  EXPECT_FALSE(S::isHiddenRelicCollected(12, 3));
  EXPECT_FLOAT_EQ(S::getStageRetainedPercent(4), 0.75f);
  EXPECT_EQ(S::getStageDefenseTime(4), 95);
  EXPECT_EQ(S::getLastPlayedStageIndex(), 6);
}

std::vector<T> mapOfSlots(int count, T type) { return std::vector<T>(static_cast<std::size_t>(count), type); }

TEST_F(StageProgressTest, DefaultSlotLocksAreWrittenOncePerInstall) {
  startUp();
  std::vector<T> map = mapOfSlots(12, T::BotArcher);
  map[4] = T::GoldMine;
  engine::testing::forceRandom({0, 0, 0, 0, 0, 0, 0});  // each draw takes the first price left
  S::initDefaultBuildingLocks(map);
  const int locked[] = {4, 5, 7, 8, 9, 10, 11};
  const int prices[] = {100, 200, 300, 400, 500, 800, 1000};
  for (int i = 0; i < 12; ++i) {
    const auto at = std::find(std::begin(locked), std::end(locked), i);
    const bool isLocked = at != std::end(locked);
    EXPECT_EQ(S::isLockedBuildingItem(map[i], i), isLocked) << i;
    EXPECT_EQ(B::getLogCountToUnlock(map[i], i), isLocked ? prices[at - std::begin(locked)] : 0) << i;
  }
  EXPECT_FALSE(S::isLockedBuildingItem(T::BotArcher, 4));  // the slot's own type keys it
  // A second call, even with another map, changes nothing.
  const auto keys = storedPrefKeys();
  S::initDefaultBuildingLocks(mapOfSlots(3, T::Fort));
  EXPECT_EQ(storedPrefKeys(), keys);
  S::setIsLockedBuildingItem(T::BotArcher, 5, false);  // the player unlocks a slot on the map
  relaunch();
  S::initDefaultBuildingLocks(map);
  EXPECT_FALSE(S::isLockedBuildingItem(T::BotArcher, 5));
}

TEST_F(StageProgressTest, FreeDrawsGiveEachLockedSlotAPriceOfItsOwn) {
  startUp();
  const std::vector<T> map = mapOfSlots(12, T::Fort);
  S::initDefaultBuildingLocks(map);
  std::vector<int> prices;
  for (int slot : S::defaultLockedSlots()) prices.push_back(static_cast<int>(B::getLogCountToUnlock(T::Fort, slot)));
  std::sort(prices.begin(), prices.end());
  EXPECT_EQ(prices, std::vector<int>(S::unlockLogCounts().begin(), S::unlockLogCounts().end()));
  // On a fresh install with a map of six slots, only the default slots it has are locked.
  engine::Prefs::deleteAll();
  S::initDefaultBuildingLocks(mapOfSlots(6, T::Wall));
  EXPECT_EQ(S::isLockedBuildingItem(T::Wall, 4) + S::isLockedBuildingItem(T::Wall, 5), 2);
  EXPECT_FALSE(S::isLockedBuildingItem(T::Wall, 3));
}

TEST_F(StageProgressTest, TheFrontierIsTracedWhenItMoves) {
  startUp();
  const std::string text = traced([] {
    win(0);
    win(0);  // a repeat win moves nothing
  });
  EXPECT_NE(text.find(R"("kind":"frontier","id":"Stage","level":1,"grade":0)"), std::string::npos) << text;
  EXPECT_EQ(text.find("frontier"), text.rfind("frontier")) << text;
}

}  // namespace
