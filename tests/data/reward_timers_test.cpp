// Reward timers and calculators: the artifact-ad and chest timers, the offline, cumulative and
// treasure amounts, the reward-pack period, and the online-time rewards across a day.
#include <gtest/gtest.h>

#include <string>

#include "battle/PlayerMain.h"
#include "data/ArtifactAdTimer.h"
#include "data/CalendarFixture.h"
#include "data/ChestTimer.h"
#include "data/CumulativeRewardCalculator.h"
#include "data/DateTimeTracker.h"
#include "data/OfflineRewardCalculator.h"
#include "data/OnlineRewardData.h"
#include "data/ProgressFixture.h"
#include "data/RewardPackPeriod.h"
#include "data/StageProgressData.h"
#include "data/Texts.h"
#include "data/TimedRewardScheduler.h"
#include "data/TreasureRewardCalculator.h"
#include "data/config/OnlineRewardAsset.h"
#include "engine/core/Object.h"
#include "engine/io/Prefs.h"
#include "engine/testing/ForceRandom.h"
#include "engine/testing/ManualWallClock.h"

namespace {
using namespace game;
using Scheduler = TimedRewardId;
using Status = OnlineRewardStatus;
namespace TRS = TimedRewardScheduler;

using RewardTimersTest = game::testing::CalendarFixture;

// The timer counts as full while its single ad can be watched. Watching it starts a countdown, and
// both sides of the moment it ends are checked.
TEST_F(RewardTimersTest, ArtifactAdTimerIsFullWhileTheAdIsAvailable) {
  ArtifactAdTimer& timer = ArtifactAdTimer::instance();
  EXPECT_EQ(timer.timedId(), Scheduler::ArtifactAd);
  EXPECT_EQ(timer.getTimedValueLimit(), 1);
  EXPECT_EQ(timer.recoveryAmountPerStep(), 1);
  TRS::lateInit();  // the first ad is available at once
  EXPECT_TRUE(timer.isFullTimedValue());
  TRS::countToNextReward(Scheduler::ArtifactAd, 1);  // watched: the countdown runs
  EXPECT_FALSE(timer.isFullTimedValue());
  // Four hours from 09:00 end at 13:00:00, so the timer is still not full one second earlier and
  // is full on the exact second.
  EXPECT_EQ(TRS::getRewardSnapshot(Scheduler::ArtifactAd).secondsToNext, 4 * 3600);
  at("2030-01-07 12:59:59");
  EXPECT_FALSE(timer.isFullTimedValue());
  at("2030-01-07 13:00:00");
  EXPECT_TRUE(timer.isFullTimedValue());
}

TEST_F(RewardTimersTest, ChestTimerFollowsItsRow) {
  ChestTimer chest(Scheduler::NormalChestAdFree);  // three a day
  EXPECT_EQ(chest.timedId(), Scheduler::NormalChestAdFree);
  EXPECT_EQ(chest.getTimedValueLimit(), 1);
  EXPECT_TRUE(chest.isFullTimedValue());
  // Counting two of the three chests leaves one, which is enough for a limit of 1. Only the third
  // count empties the timer.
  TRS::countToNextReward(Scheduler::NormalChestAdFree, 2);
  EXPECT_TRUE(chest.isFullTimedValue()) << "one chest is still free";
  TRS::countToNextReward(Scheduler::NormalChestAdFree, 1);
  EXPECT_FALSE(chest.isFullTimedValue());
  at("2030-01-08 00:00:01");  // a daily row refills once midnight has passed
  EXPECT_TRUE(chest.isFullTimedValue());
}

// The amounts are a fixed pay per banked half hour: 800 gold, 10 diamonds and 1 hammer. Six steps
// give 4800, 60 and 6.
TEST_F(RewardTimersTest, OfflineAmountsFollowTheBankedSteps) {
  TRS::getRewardSnapshot(Scheduler::OfflineReward);  // the row's clock starts now
  struct Case {
    const char* when;
    int gold, diamonds, hammers;
  } cases[] = {
      {"2030-01-07 09:00:00", 0, 0, 0},               // nothing banked yet
      {"2030-01-07 12:10:00", 4800, 60, 6},           // 3 h 10 min: six half hours
      {"2030-01-09 09:00:00", 16000, 200, 20},        // two days: held at the cap of 20 steps
  };
  // The cases run in time order on one clock that nothing claims from, so each amount is counted
  // from the same 09:00 start. At 12:10 the 10 minutes past the sixth step pay nothing, and two
  // days would be 96 steps without the cap.
  for (const Case& c : cases) {
    at(c.when);
    EXPECT_EQ(OfflineRewardCalculator::buildAmountReward(RewardType::Gold), c.gold) << c.when;
    EXPECT_EQ(OfflineRewardCalculator::buildAmountReward(RewardType::Diamond), c.diamonds) << c.when;
    EXPECT_EQ(OfflineRewardCalculator::buildAmountReward(RewardType::Hammer), c.hammers) << c.when;
    EXPECT_EQ(OfflineRewardCalculator::buildAmountReward(RewardType::Stamina), 0) << "a kind it does not pay";
  }
  // The kinds are compared by index, so their order is part of what is checked, not just their
  // presence.
  const auto& kinds = OfflineRewardCalculator::offlineRewardKinds();
  ASSERT_EQ(kinds.size(), 3u);
  EXPECT_EQ(kinds[0].rewardType, RewardType::Gold);
  EXPECT_EQ(kinds[1].rewardType, RewardType::Diamond);
  EXPECT_EQ(kinds[2].rewardType, RewardType::Hammer);
}

// Both hourly rates grow by 15% of their base for each stage of the frontier: at 10 the factor is
// 2.5, so 310 becomes 775 and 540 becomes 1350.
TEST_F(RewardTimersTest, CumulativeAmountsGrowWithTheFrontier) {
  struct Case {
    int frontier;
    int perHour1, perHour2;
  } cases[] = {
      {0, 310, 540},
      {6, 589, 1026},   // 1.9 x 310 is exactly 589: the cut must not drop it to 588
      {10, 775, 1350},
  };
  StageProgressData::instance().init();
  for (const Case& c : cases) {
    StageProgressData::setReached(c.frontier);
    const Pair<int, int> perHour = CumulativeRewardCalculator::getRewardPerHour();
    EXPECT_EQ(perHour.value1, c.perHour1) << c.frontier;
    EXPECT_EQ(perHour.value2, c.perHour2) << c.frontier;
  }
  // The loop leaves the frontier at 10, and the amounts below rest on its rates of 775 and 1350 an
  // hour. Two hours give 1550 and 2700, while the quick reward equals five hours, 3875 and 6750,
  // whatever has been banked.
  TRS::getRewardSnapshot(Scheduler::CumulativeReward);  // the row's clock starts now
  EXPECT_EQ(CumulativeRewardCalculator::getCurrentReward().value1, 0);
  at("2030-01-07 11:00:00");  // 8 quarter hours
  const Pair<int, int> current = CumulativeRewardCalculator::getCurrentReward();
  EXPECT_EQ(current.value1, 1550);
  EXPECT_EQ(current.value2, 2700);
  const Pair<int, int> quick = CumulativeRewardCalculator::getOneTimeQuickReward();
  EXPECT_EQ(quick.value1, 3875);
  EXPECT_EQ(quick.value2, 6750);
}

TEST_F(RewardTimersTest, TreasureAmounts) {
  struct Case {
    RewardType type;
    float draw;
    float amount;
  } cases[] = {
      {RewardType::Diamond, 0.f, 15},  {RewardType::Diamond, 0.49f, 15}, {RewardType::Diamond, 0.5f, 30},
      {RewardType::Diamond, 1.f, 30},  {RewardType::Hammer, 0.2f, 1},     {RewardType::Hammer, 0.8f, 2},
      {RewardType::Stamina, 0.2f, 0},  // a kind a treasure does not pay
  };
  for (const Case& c : cases) {
    // Forcing the draw before each call makes the amount repeatable. The diamond cases sit on both
    // sides of the switch: 0.49 still pays 15 and 0.5 already pays 30.
    engine::testing::forceRandom({c.draw});
    EXPECT_EQ(TreasureRewardCalculator::GetRewardAmount(c.type, 3).toValueFloat(), c.amount)
        << engine::enumName(c.type) << " at " << c.draw;
  }

  // This has to run before the player is created below, because gold is worked out from the main
  // player and comes to zero with one warning when there is none.
  EXPECT_TRUE(TreasureRewardCalculator::GetRewardAmount(RewardType::Gold, 0).isZero()) << "outside a battle";
  EXPECT_EQ(log().expect(engine::LogLevel::Warning, "no main player"), 1);
  PlayerMain& player = engine::SceneObject::create("PlayerMain")->addComponent<PlayerMain>();
  player.expectedGoldForStage = BigNumber(2.5f, 2);  // 2.5 M
  const BigNumber gold = TreasureRewardCalculator::GetRewardAmount(RewardType::Gold, 0);
  // 200000 is 8% of the 2.5 M the player expects for the stage.
  EXPECT_FLOAT_EQ(gold.toValueFloat(), 200000.f);
}

TEST_F(RewardTimersTest, OnlineRewardsUnlockWithTodaysTimeAndComeBackTomorrow) {
  // Builds an asset in memory with just an id and one formation entry, whose value is the online
  // time needed, in minutes.
  auto asset = [](int id, float minutes) {
    OnlineRewardAsset a;
    a.setId(id);
    a.formation.listValue.emplace_back(minutes, false);
    return a;
  };
  const OnlineRewardAsset quarter = asset(1, 15), tenMinutes = asset(2, 10);
  OnlineRewardData& data = OnlineRewardData::instance();
  EXPECT_EQ(data.buildTimedId(quarter), "OnlineReward:1");

  at("2030-01-07 23:00:00");
  // Clears the online time so that the totals below are exact: 840 s, then 900 s, then 930 s
  // against the 900 s that 15 minutes need.
  DateTimeTracker::resetOnlineTime();
  DateTimeTracker::updateOnlineTime(14 * 60);
  EXPECT_EQ(data.getRewardStatus(quarter), Status::InProgress);
  EXPECT_EQ(data.getSecondsLeftToBeReadyClaim(quarter), 60);
  DateTimeTracker::updateOnlineTime(60);
  EXPECT_EQ(data.getRewardStatus(quarter), Status::ReadyClaim);
  DateTimeTracker::updateOnlineTime(30);
  EXPECT_EQ(data.getSecondsLeftToBeReadyClaim(quarter), -30) << "negative once the time is reached";
  data.setClaimed(quarter);
  EXPECT_EQ(data.getRewardStatus(quarter), Status::Claimed);
  // 930 s also covers the 600 s of this asset, and claiming the other one must not mark it as
  // claimed.
  EXPECT_EQ(data.getRewardStatus(tenMinutes), Status::ReadyClaim) << "each asset keeps its own state";

  at("2030-01-08 00:00:00");  // midnight while running
  // The new day drops both the time and the claim. The check allows a fraction of a second instead
  // of demanding exactly 0.
  EXPECT_LT(DateTimeTracker::todayOnlineTime(), 1.f);
  EXPECT_EQ(data.getRewardStatus(quarter), Status::InProgress) << "ready to earn again";
  // Yesterday's 930 s no longer count, so the full 15 minutes have to be earned again.
  DateTimeTracker::updateOnlineTime(15 * 60);
  EXPECT_EQ(data.getRewardStatus(quarter), Status::ReadyClaim);
}

// ---- the reward-pack period ----

class RewardPackPeriodTest : public game::testing::ProgressFixture {
 protected:
  void SetUp() override {
    ProgressFixture::SetUp();
    // With the clock frozen, no real time slips in between a launch and a reading, so the tests
    // can compare time left to the exact second.
    wallClock().freeze();
  }
};

TEST_F(RewardPackPeriodTest, TheFirstLaunchStartsThePeriodOnce) {
  EXPECT_FALSE(RewardPackPeriod::isPeriodStarted());
  startUp();
  const std::string start = engine::Prefs::getString(Texts::rewardPackPeriodStartKey);
  EXPECT_EQ(start, "2030-01-07 09:00:00");
  EXPECT_TRUE(RewardPackPeriod::isPeriodActivating());
  EXPECT_EQ(RewardPackPeriod::getTimeLeftSeconds(), 21600 * 3600);

  wallClock().set("2030-01-07 10:00:10");
  // The second launch comes 1 h 10 s after the first. If it wrote a new start, the time left would
  // jump back to the full 21600 hours.
  relaunch();
  EXPECT_EQ(engine::Prefs::getString(Texts::rewardPackPeriodStartKey), start) << "a later launch keeps it";
  EXPECT_EQ(RewardPackPeriod::getTimeLeftSeconds(), 21599 * 3600 - 10);

  // 21 600 hours (900 days) later the period is over, and the time left goes below 0.
  wallClock().set(engine::DateTime(2030, 1, 7, 9).addHours(21600).addSeconds(1));
  EXPECT_FALSE(RewardPackPeriod::isPeriodActivating());
  EXPECT_EQ(RewardPackPeriod::getTimeLeftSeconds(), -1);
}

TEST_F(RewardPackPeriodTest, ClaimedTodayUntilTheNextDay) {
  startUp();
  EXPECT_FALSE(RewardPackPeriod::isClaimedToday());
  RewardPackPeriod::setClaimedToday();
  EXPECT_TRUE(RewardPackPeriod::isClaimedToday());
  wallClock().set("2030-01-08 00:00:01");
  // A frame runs after the clock moves, before the claim is read again.
  step();
  EXPECT_FALSE(RewardPackPeriod::isClaimedToday());
}

// An entry that is present but cannot be read as a date counts as started, so start-up does not
// replace it, yet the period is not active. Its time left is 0, unlike an expired period, which
// goes negative.
TEST_F(RewardPackPeriodTest, AStartThatDoesNotReadBack) {
  // The text has to be stored before start-up, since a launch that finds no entry writes its own
  // start.
  engine::Prefs::setString(Texts::rewardPackPeriodStartKey, "07/01/2030 9:00");
  startUp();
  EXPECT_EQ(engine::Prefs::getString(Texts::rewardPackPeriodStartKey), "07/01/2030 9:00") << "started, kept";
  EXPECT_TRUE(RewardPackPeriod::isPeriodStarted());
  EXPECT_FALSE(RewardPackPeriod::isPeriodActivating());
  EXPECT_EQ(RewardPackPeriod::getTimeLeftSeconds(), 0);
  // Start-up and all the queries above together log a single warning that names the key, not one
  // for each read.
  EXPECT_EQ(log().expect(engine::LogLevel::Warning, Texts::rewardPackPeriodStartKey), 1);
}

}  // namespace
