// Quests on their scheduler rows: counting steps, claiming, the login step of start-up, a battle's
// entry, and the daily stars and milestone masks across midnight and Monday.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "core/AppEvents.h"
#include "core/EventBus.h"
#include "core/IEventListener.h"
#include "core/InitScript.h"
#include "data/BuildingProgressData.h"
#include "data/CalendarFixture.h"
#include "data/Currencies.h"
#include "data/DungeonProgressData.h"
#include "data/HeroEquipmentData.h"
#include "data/HeroProgressData.h"
#include "data/QuestData.h"
#include "data/RelicProgressData.h"
#include "data/StageProgressData.h"
#include "data/TimedRewardScheduler.h"
#include "data/config/ContentLoader.h"
#include "data/config/ContentSet.h"
#include "engine/core/StaticRegistry.h"
#include "engine/io/Prefs.h"

namespace {
using namespace game;
using Id = TimedRewardId;

// Hears the event from addListener until removeListener, so a test that registers it just before
// the call under test leaves the earlier calls out of the total.
struct NotificationCounter : IEventListener<CheckNotificationEvent> {
  int heard = 0;
  void onEvent(CheckNotificationEvent) override { ++heard; }
};

class Quests : public game::testing::CalendarFixture {
 protected:
  // The clock is set first, then the content, and lateInit runs last, so the scheduler starts with
  // these quests already in place on a known Monday morning.
  void SetUp() override {
    CalendarFixture::SetUp();
    at("2030-01-07 09:00:00");  // a Monday
    auto set = std::make_shared<ContentSet>();
    // A limit is one more than the steps a quest needs: the available count falls to 1 when the
    // quest is ready, and the claim takes it to 0. QdCollectCoin with 4 goes 4, 3, 2, 1 over three
    // steps and then 0 once claimed.
    for (auto [id, limit] : {std::pair{Id::QdCollectCoin, 4}, {Id::QdLogin, 2}, {Id::QdPlayStage1, 3}}) {
      auto quest = std::make_shared<QuestAsset>();
      quest->timedInfo = {id, TimedStyle::FixedHour, 0, limit, TimedCycle::Daily};
      set->listQuestAsset.push_back(quest);
    }
    ContentLoader::useContent(set);
    TimedRewardScheduler::lateInit();
  }
  // Takes a new snapshot on each call, so it can be read again after a step or a clock change. An
  // id without a row reads as 0, the same number as a claimed quest.
  static int count(Id id) { return QuestData::getRewardSnapshot(id).availableCount; }
};

TEST_F(Quests, CountingStopsAtReadyAndEveryCountOnARowIsAnnounced) {
  struct Case {
    const char* why;
    Id id;
    std::vector<int> before;  // counts done first
    int steps;
    int expected;  // available count after
    int events;    // notifications heard for the last count
  };
  const Case cases[] = {
      {"one step of three", Id::QdCollectCoin, {}, 1, 3, 1},
      {"ten steps at once stop at ready, never claim", Id::QdCollectCoin, {}, 10, 1, 1},
      {"a ready quest does not move, yet dots re-evaluate", Id::QdCollectCoin, {3}, 5, 1, 1},
      {"a negative step refills nothing", Id::QdCollectCoin, {}, -2, 4, 1},
      {"an id without a row does nothing and says nothing", Id::QdDefeatBoss, {}, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Wipes the saved counts, so each case starts again from the full limit. Without it the second
    // case would leave QdCollectCoin at 1 and the cases after it would start there.
    engine::Prefs::deleteAll();
    for (int s : c.before) QuestData::countStepForQuest(c.id, s);
    // The counter joins only after the preparing counts, so a case with something in before still
    // expects a single event.
    NotificationCounter counter;
    EventBus::addListener<CheckNotificationEvent>(counter);
    QuestData::countStepForQuest(c.id, c.steps);
    // The counter is local to the loop body and must leave the bus before it goes out of scope.
    EventBus::removeListener<CheckNotificationEvent>(counter);
    EXPECT_EQ(count(c.id), c.expected);
    EXPECT_EQ(counter.heard, c.events);
  }
}

TEST_F(Quests, AClaimTakesOnlyAReadyQuestAndAClaimedOneStaysClaimed) {
  // With no step counted the quest is at 4, so the claim is refused with an empty result and a log
  // entry, and the count stays where it was.
  EXPECT_EQ(QuestData::setQuestRewardClaimed(Id::QdCollectCoin), std::nullopt);
  EXPECT_EQ(log().expect(engine::LogLevel::Info, "not ready to claim: QdCollectCoin"), 1);
  EXPECT_EQ(count(Id::QdCollectCoin), 4);

  // Three steps take 4 down to 1, the one value at which a claim goes through. The claim returns
  // the snapshot taken to 0, which isClaimed recognises.
  QuestData::countStepForQuest(Id::QdCollectCoin, 3);
  EXPECT_TRUE(QuestData::isReadyClaim(QuestData::getRewardSnapshot(Id::QdCollectCoin)));
  const auto claimed = QuestData::setQuestRewardClaimed(Id::QdCollectCoin);
  ASSERT_TRUE(claimed);
  EXPECT_TRUE(QuestData::isClaimed(*claimed));
  // A further step on a claimed quest must not bring it back to ready, or the same reward could be
  // taken a second time that day.
  QuestData::countStepForQuest(Id::QdCollectCoin, 1);
  EXPECT_EQ(QuestData::setQuestRewardClaimed(Id::QdCollectCoin), std::nullopt) << "claimed twice";
  EXPECT_EQ(count(Id::QdCollectCoin), 0);

  // Only the clock moves here. The scheduler is not started again, so the restart has to come from
  // reading the row on a later day.
  at("2030-01-08 09:00:00");
  EXPECT_EQ(count(Id::QdCollectCoin), 4) << "a new day restarts the quest";
}

TEST_F(Quests, SetCompletedStepsHoldsToTheQuestsRange) {
  // The available count is the limit of 4 minus the steps, held between 1 and 4: 2 steps leave 2,
  // 9 are held at 1, and -3 is held at 4. The cases share one row without a wipe. Going from 1
  // back to 4 shows that this call sets an absolute position, where countStepForQuest only moves
  // down.
  const std::pair<int, int> cases[] = {{2, 2}, {9, 1}, {-3, 4}, {0, 4}};  // steps -> available count
  for (auto [steps, expected] : cases) {
    QuestData::setCompletedStepsForQuest(Id::QdCollectCoin, steps);
    EXPECT_EQ(count(Id::QdCollectCoin), expected) << steps;
  }
}

TEST_F(Quests, StartUpCountsTheLoginAndAStoryBattleCountsAPlay) {
  // The first call brings the start-up object into being, and the frames stepped next let it
  // finish its work. The login is counted by that start-up, as the test makes no call of its own
  // for it.
  InitScript::instance();
  stepFrames(3);
  ASSERT_TRUE(InitScript::instance()->isInitializationComplete());
  EXPECT_TRUE(QuestData::isReadyClaim(QuestData::getRewardSnapshot(Id::QdLogin))) << "a limit of 2 is one login";
  // The fifteen modules start in their fixed order: the currencies the others read come first,
  // quests tenth, gold last.
  const StartupTable table = StartupTable::game();
  // Compares the addresses of the single instances, so a module that is missing, doubled, swapped
  // or built as a second object fails the test.
  std::vector<IStartupModule*> order;
  for (const auto& module : table.modules) order.push_back(module());
  const std::vector<IStartupModule*> expected = {
      &DiamondResource::instance(),      &CoinResource::instance(),       &GoldenKeyResource::instance(),
      &MagicRuneResource::instance(),    &TimeRuneResource::instance(),   &HeroProgressData::instance(),
      &RelicProgressData::instance(),    &RedBeanResource::instance(),    &DungeonProgressData::instance(),
      &QuestData::instance(),            &HeroEquipmentData::instance(),  &StageProgressData::instance(),
      &BuildingProgressData::instance(), &HammerResource::instance(),     &BigCoinResource::instance(),
  };
  EXPECT_EQ(order, expected);

  // Neither 1001 nor 0 counts as a story battle, so the limit of 3 is untouched. Id 999 then takes
  // one step, to 2.
  QuestData::onEnterGame(1001);  // a dungeon
  QuestData::onEnterGame(0);
  EXPECT_EQ(count(Id::QdPlayStage1), 3);
  QuestData::onEnterGame(999);
  EXPECT_EQ(count(Id::QdPlayStage1), 2);
}

TEST_F(Quests, StarsAreSavedAndMilestoneBitsBelongToTheirDayOrWeek) {
  QuestData::setClaimedDailyQuestStar(60);
  // Reopening the preferences and dropping the static objects leaves the saved data as the only
  // place the 60 can come from.
  engine::Prefs::reopen();
  engine::StaticRegistry::resetAll();
  EXPECT_EQ(QuestData::getClaimedDailyQuestStar(), 60) << "saved at once";
  QuestData::resetClaimedDailyQuestStar();
  EXPECT_EQ(QuestData::getClaimedDailyQuestStar(), 0);

  // Daily and weekly claims sit in separate masks, and the second argument is the bit's position,
  // so weekly bit 0 and daily bit 4 do not touch each other.
  QuestData::setClaimedMilestone(TimedCycle::Daily, 4);
  QuestData::setClaimedMilestone(TimedCycle::Weekly, 0);
  EXPECT_TRUE(QuestData::isClaimedMilestone(TimedCycle::Daily, 4));
  EXPECT_FALSE(QuestData::isClaimedMilestone(TimedCycle::Daily, 3)) << "one bit per milestone";
  // The last second of the same day still reads the old mask. Two seconds later the day has
  // changed and the daily bit is gone, while the weekly one holds until the next Monday, seven
  // days after the start.
  at("2030-01-07 23:59:59");
  EXPECT_TRUE(QuestData::isClaimedMilestone(TimedCycle::Daily, 4));
  at("2030-01-08 00:00:01");
  EXPECT_FALSE(QuestData::isClaimedMilestone(TimedCycle::Daily, 4)) << "tomorrow reads a new mask";
  EXPECT_TRUE(QuestData::isClaimedMilestone(TimedCycle::Weekly, 0)) << "same week";
  at("2030-01-14 00:00:01");
  EXPECT_FALSE(QuestData::isClaimedMilestone(TimedCycle::Weekly, 0)) << "Monday starts a new week";

  QuestData::setClaimedMilestone(TimedCycle::Daily, 31);  // no such bit: logged, nothing written
  EXPECT_FALSE(QuestData::isClaimedMilestone(TimedCycle::Daily, -1));
  // Two warnings, one for the write of 31 and one for the read of -1: a position out of range is
  // refused on both paths, and the read answers false.
  EXPECT_EQ(log().expect(engine::LogLevel::Warning, "no milestone bit"), 2);
}

TEST_F(Quests, MilestoneListsInScreenOrder) {
  // Flattens the entries to tuples that compare and print well. The order is part of the
  // comparison, so a list with the right entries in another order fails.
  auto rows = [](const std::vector<IndexedPackageItem>& list) {
    std::vector<std::tuple<int, RewardType, int>> out;
    for (const auto& m : list) out.emplace_back(m.index, m.packageItem.rewardType, m.packageItem.amount);
    return out;
  };
  using R = RewardType;
  EXPECT_EQ(rows(QuestData::dailyMilestones()),
            (std::vector<std::tuple<int, R, int>>{
                {20, R::Diamond, 25}, {40, R::Hammer, 1}, {60, R::Diamond, 50}, {80, R::Hammer, 2}, {100, R::Diamond, 100}}));
  EXPECT_EQ(rows(QuestData::weeklyMilestones()),
            (std::vector<std::tuple<int, R, int>>{{5, R::Diamond, 200}, {10, R::TimeDungeonTicket, 7}, {15, R::GoldenKey, 1}}));
}

}  // namespace
