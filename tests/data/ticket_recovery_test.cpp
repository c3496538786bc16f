// The ticket recoverers: claims at focus and resume notices, the once-a-second loop, waiting out
// the next step, start-up, and a row that is missing.
#include <gtest/gtest.h>

#include <memory>

#include "core/InitScript.h"
#include "data/DataFixture.h"
#include "data/DungeonTickets.h"
#include "data/MetaRecoverDungeonTickets.h"
#include "data/TimedRewardScheduler.h"
#include "data/config/ContentLoader.h"
#include "data/config/ContentSet.h"
#include "engine/core/Object.h"
#include "engine/testing/AppEvents.h"
#include "engine/testing/ManualWallClock.h"

namespace {
using namespace game;
using engine::LogLevel;
using Id = TimedRewardId;
using Gold = GoldDungeonTicketResource;

constexpr float kStepHours = 0.01f;  // 36 s a ticket, so a refill runs in a few hundred frames
constexpr double kStepSeconds = kStepHours * 3600.0;
constexpr float dt = 1.f / 3;        // the longest frame the engine takes

class TicketRecovery : public game::testing::DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    wallClock().freeze(false);
  }
  /// The configuration's three ticket rows, taken in as start-up does.
  static void withTicketRows() {
    auto set = std::make_shared<ContentSet>();
    for (Id id : {Id::GoldDungeonTicketInterval, Id::DiamondDungeonTicketInterval, Id::EternalDungeonTicketInterval})
      set->listTimedRewardInfo.push_back({id, TimedStyle::Interval, kStepHours, 3});
    ContentLoader::useContent(set);
    TimedRewardScheduler::lateInit();
  }
  /// The gold ticket at value, its row started now and holding `banked` steps of time.
  void goldTicket(int value, int banked) {
    Gold::setValue(value, true);
    TimedRewardScheduler::getRewardSnapshot(Id::GoldDungeonTicketInterval);
    wallClock().advanceSeconds(banked * kStepSeconds);
  }
  static int banked() { return TimedRewardScheduler::getRewardSnapshot(Id::GoldDungeonTicketInterval).availableCount; }
};

TEST_F(TicketRecovery, TheFirstFocusClaimsEveryBankedStepUpToTheLimit) {
  withTicketRows();
  goldTicket(1, 3);
  ASSERT_EQ(banked(), 3);
  engine::Ref<engine::SceneObject> holder = createTicketRecoverers();
  EXPECT_EQ(createTicketRecoverers().get(), holder.get()) << "a second build of the first scene adds none";
  step(dt);  // frame 1 brings the focus notice
  EXPECT_EQ(Gold::value(), 3) << "1 + 3 steps, held to 3";
  EXPECT_EQ(banked(), 0) << "all three steps are consumed, the one beyond the limit too";
  EXPECT_EQ(DiamondDungeonTicketResource::value(), 1) << "nothing banked for the others yet";
}

TEST_F(TicketRecovery, TimeAwayIsCreditedAtTheResumeNotice) {
  withTicketRows();
  goldTicket(0, 0);
  createTicketRecoverers();
  step(dt);
  app().pause();
  step(dt);
  wallClock().advanceSeconds(2 * kStepSeconds + 1);  // in the background: no frames
  app().resume();
  step(dt);
  EXPECT_EQ(Gold::value(), 2) << "in the very frame of the notice";
  EXPECT_EQ(banked(), 0);
}

TEST_F(TicketRecovery, WhileRunningTheLoopWaitsOutEachStepAndKeepsLookingWhenFull) {
  withTicketRows();
  goldTicket(3, 0);
  createTicketRecoverers();
  step(dt);
  stepSeconds(5 * kStepSeconds, dt);
  EXPECT_EQ(Gold::value(), 3) << "a full ticket is not refilled";

  ASSERT_TRUE(Gold::tryToConsume(2));  // from full: the row starts again now
  EXPECT_EQ(Gold::value(), 1);
  EXPECT_FALSE(stepUntil([] { return Gold::value() > 1; }, static_cast<int>((kStepSeconds - 1) / dt), dt))
      << "nothing before the first step is due";
  EXPECT_TRUE(stepUntil([] { return Gold::value() == 2; }, static_cast<int>(3 / dt), dt))
      << "the step is claimed within a second or so of coming due, without any notice";
  EXPECT_TRUE(stepUntil([] { return Gold::value() == 3; }, static_cast<int>((kStepSeconds + 3) / dt), dt));
  EXPECT_EQ(banked(), 0);
}

TEST_F(TicketRecovery, ANoticeDuringStartUpWaitsForItsEnd) {
  withTicketRows();
  goldTicket(1, 2);
  InitScript::overrideStartupTable({});
  engine::SceneObject::create("InitScript")->addComponent<InitScript>();
  createTicketRecoverers();
  step(dt);  // frame 1: the focus notice, start-up still running
  EXPECT_EQ(Gold::value(), 1);
  step(dt);  // frame 2: start-up completes
  EXPECT_EQ(Gold::value(), 3);
}

TEST_F(TicketRecovery, WithoutItsRowARecovererLogsOneLineAndLeavesTheValue) {
  Gold::setValue(1, true);  // and no rows from the configuration
  createTicketRecoverers();
  step(dt);
  stepSeconds(10, dt);
  app().resume();
  step(dt);
  EXPECT_EQ(Gold::value(), 1);
  EXPECT_EQ(log().count(LogLevel::Warning, "GoldDungeonTicketResource: no scheduler row"), 1);
  EXPECT_EQ(log().count(LogLevel::Warning, "no scheduler row"), 3) << "one line for each ticket";
  EXPECT_EQ(log().count(LogLevel::Warning), 3) << "the scheduler itself is never asked";
}

}  // namespace
