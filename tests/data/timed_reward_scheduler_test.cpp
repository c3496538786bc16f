// The timed-reward scheduler: one table of clock moves and operations on its rows, then the late
// start-up rows and the limit text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>
#include <unistd.h>

#include "data/CalendarFixture.h"
#include "data/TimedRewardScheduler.h"
#include "data/config/ContentLoader.h"
#include "engine/core/Trace.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "engine/text/EnumNames.h"

namespace {
using namespace game;
using Id = TimedRewardId;

// Drives the timed-reward scheduler through tables of clock moves and checks the count and the
// seconds to the next reward after each operation. A Case names a row by id or text and lists
// Steps; the main test moves the clock, lets run() turn the Op into a scheduler call, and compares
// the snapshot. Saved counts and dates carry over from step to step but are wiped between cases.
// The remaining tests cover the built-in rows, the rows added at late start-up, the limit text and
// the trace.
enum class Op { Snap, SnapTimed, Consume, Clear };

// Fields are filled by position in the table, so their order must stay as it is. The last one can
// be left out, and then a frame runs after the clock move.
struct Step {
  std::string at;  // local time to move to first ("" keeps the clock)
  Op op;
  // A negative number gives steps back instead of taking them.
  int steps;  // for Consume
  int count;
  // Expected secondsToNext after the operation. It is 0 when something is available, unless the
  // timed read is used or the operation leaves a running interval clock, and it can be negative.
  std::int64_t seconds;
  bool frame = true;  // false: the clock moves and no frame runs before the operation
};

struct Case {
  const char* why;
  Id id;
  const char* text;  // a once-a-day reward keyed by text instead of id
  std::vector<Step> steps;
};

// The weekday matters because weekly rows renew on Monday. The trailing space lets a time be
// appended directly, and both strings must stand above the table, which is built from them in
// order of definition.
const std::string Mon = "2030-01-07 ";  // a Monday
const std::string Tue = "2030-01-08 ";

// Stamina earns one step per 1800 s: from an anchor at 10:00, 11:20 holds two steps and 20
// minutes, so consuming both leaves 600 s. OfflineReward passes 24 half hours by 21:00 but holds
// 20, and consuming at the cap drops the surplus and restarts at 1800 s. In the negative case no
// frame has run, so today is still Monday the 7th; its next reset, the 14th at 00:00, lies 33
// hours before the clock's 09:00 on the 15th.
const std::vector<Case> cases = {
    {"first launch: a daily row is full", Id::DailyLogin, nullptr, {{Mon + "09:00:00", Op::Snap, 0, 1, 0}}},
    {"first launch: an interval row starts its clock on its first empty read, then steps up to its cap",
     Id::Stamina, nullptr,
     {{Mon + "09:00:00", Op::Snap, 0, 0, 1800},
      {Mon + "09:30:00", Op::Snap, 0, 1, 0},
      {Mon + "09:59:59", Op::Snap, 0, 1, 0},
      {Mon + "12:30:00", Op::Snap, 0, 6, 0},
      {"", Op::SnapTimed, 0, 6, 1800}}},
    {"a daily row emptied in a day waits for midnight; midnight itself still belongs to the old day",
     Id::Gold1, nullptr,
     {{Mon + "09:00:00", Op::Consume, 1, 2, 0},
      {"", Op::Consume, 1, 1, 0},
      {"", Op::Consume, 1, 0, 15 * 3600},
      {Mon + "23:59:30", Op::Snap, 0, 0, 30},
      {Tue + "00:00:00", Op::Snap, 0, 0, 0},
      {Tue + "00:00:01", Op::Snap, 0, 3, 0}}},
    {"a weekly row taken on a Wednesday comes back on Monday", Id::StarterPack, nullptr,
     {{"2030-01-09 10:00:00", Op::Consume, 1, 0, 4 * 86400 + 14 * 3600},
      {"2030-01-13 23:59:59", Op::Snap, 0, 0, 1},
      {"2030-01-14 00:00:01", Op::Snap, 0, 1, 0}}},
    {"a weekly row cleared mid-week stays empty until Monday", Id::HeartBundle, nullptr,
     {{"2030-01-09 10:00:00", Op::Clear, 0, 0, 4 * 86400 + 14 * 3600},
      {"2030-01-10 10:00:00", Op::Snap, 0, 0, 3 * 86400 + 14 * 3600},
      {"2030-01-14 00:00:01", Op::Snap, 0, 2, 0}}},
    {"consuming every banked step keeps the part of a step already elapsed", Id::Stamina, nullptr,
     {{Mon + "10:00:00", Op::Snap, 0, 0, 1800},
      {Mon + "11:20:00", Op::Snap, 0, 2, 0},
      {"", Op::Consume, 2, 0, 600},
      {Mon + "11:30:00", Op::Snap, 0, 1, 0}}},
    {"an interval row at its cap restarts from now when consumed", Id::OfflineReward, nullptr,
     {{Mon + "09:00:00", Op::Snap, 0, 0, 1800},
      {Mon + "21:00:00", Op::Snap, 0, 20, 0},
      {"", Op::Consume, 20, 0, 1800},
      {Mon + "21:30:00", Op::Snap, 0, 1, 0}}},
    {"an interval row given one step at once, consumed, then earned again", Id::ArtifactAd, nullptr,
     {{Mon + "09:00:00", Op::Consume, -1, 1, 4 * 3600},
      {"", Op::Consume, 1, 0, 4 * 3600},
      {Mon + "12:59:59", Op::Snap, 0, 0, 1},
      {Mon + "13:00:00", Op::Snap, 0, 1, 0}}},
    {"negative steps raise the saved count; it reads back clamped to the limit", Id::Gold1, nullptr,
     {{Mon + "09:00:00", Op::Consume, -2, 5, 0}, {"", Op::Snap, 0, 3, 0}}},
    {"a clock set back before a daily row's saved day counts nothing", Id::Gold1, nullptr,
     {{Tue + "10:00:00", Op::Consume, 1, 2, 0}, {Mon + "10:00:00", Op::Snap, 0, 0, 14 * 3600}}},
    {"a clock set back before an interval anchor gives no steps, never fewer than 0", Id::Stamina, nullptr,
     {{Mon + "10:00:00", Op::Snap, 0, 0, 1800},
      {Mon + "12:00:00", Op::Snap, 0, 4, 0},
      {Mon + "09:00:00", Op::Snap, 0, 0, 5400}}},
    {"a duration the clock makes negative stays negative until the next frame moves today on",
     Id::StarterPack, nullptr,
     {{Mon + "09:00:00", Op::Snap, 0, 1, 0},
      {"2030-01-15 09:00:00", Op::Consume, 1, 0, -33 * 3600, false},
      {"2030-01-15 09:00:00", Op::Snap, 0, 1, 0}}},
    {"a text-keyed reward taken today is back tomorrow", Id::None, "OnlineReward:7",
     {{Mon + "09:00:00", Op::Snap, 0, 1, 0},
      {"", Op::Consume, 1, 0, 15 * 3600},
      {"", Op::Snap, 0, 0, 15 * 3600},
      {Tue + "00:00:01", Op::Snap, 0, 1, 0}}},
    {"an id without a row changes nothing and answers {0, 0}", Id::DailyRewardPack, nullptr,
     {{Mon + "09:00:00", Op::Consume, 1, 0, 0}, {"", Op::Snap, 0, 0, 0}, {"", Op::Clear, 0, 0, 0}}},
};

// A non-null text wins over the id, and the cast to string_view selects the text overloads.
// Text-keyed cases use only reads and Consume; Clear is served for ids.
TimedRewardSnapshot run(const Case& c, const Step& s) {
  if (c.text) {
    if (s.op == Op::Consume) return TimedRewardScheduler::countToNextReward(std::string_view(c.text), s.steps);
    return TimedRewardScheduler::getRewardSnapshot(std::string_view(c.text), s.op == Op::SnapTimed);
  }
  switch (s.op) {
    case Op::Snap: return TimedRewardScheduler::getRewardSnapshot(c.id, false);
    case Op::SnapTimed: return TimedRewardScheduler::getRewardSnapshot(c.id, true);
    case Op::Consume: return TimedRewardScheduler::countToNextReward(c.id, s.steps);
    case Op::Clear: return TimedRewardScheduler::clearRemainingReward(c.id);
  }
  // The switch returns for all four operations, so this is reached only with a value outside the
  // enum.
  return {};
}

using TimedRewardSchedulerTest = game::testing::CalendarFixture;

TEST_F(TimedRewardSchedulerTest, RowsAcrossClockMoves) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Wiping the store makes each case a first launch. The clock is not reset here, so the first
    // step of a case must name its time.
    engine::Prefs::deleteAll();
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      const Step& s = c.steps[i];
      SCOPED_TRACE("step " + std::to_string(i + 1) + (s.at.empty() ? "" : " at " + s.at));
      // The clock moves before the operation; an empty time keeps both the clock and the frame as
      // the last step left them.
      if (!s.at.empty()) at(s.at, s.frame);
      const TimedRewardSnapshot got = run(c, s);
      EXPECT_EQ(got.availableCount, s.count);
      EXPECT_EQ(got.secondsToNext, s.seconds);
    }
  }
  // The row-less id wrote nothing and said so once per operation.
  EXPECT_FALSE(engine::Prefs::hasKey(TimedRewardScheduler::countKey("DailyRewardPack")));
  // These key checks rely on the row-less case being last in the table: a case after it would wipe
  // the store and hide anything it had written.
  EXPECT_FALSE(engine::Prefs::hasKey(TimedRewardScheduler::dateKey("DailyRewardPack")));
  EXPECT_EQ(log().expect(engine::LogLevel::Warning, "DailyRewardPack has no row"), 3);
}

// Looks at the table before lateInit has run, so only the 41 built-in rows exist and a quest id
// finds none. The cumulative row holds at most 64 steps of a quarter hour, which is 16 hours of
// time.
TEST_F(TimedRewardSchedulerTest, BuiltTableOrderAndFirstMatch) {
  const auto& rows = TimedRewardScheduler::rows();
  ASSERT_EQ(rows.size(), 41u);
  EXPECT_EQ(rows.front().rewardId, Id::DailyLogin);
  EXPECT_EQ(rows[28].rewardId, Id::Stamina);
  EXPECT_EQ(rows.back().rewardId, Id::ClaimLimitedPack);
  const TimedRewardInfo* cumulative = TimedRewardScheduler::getRewardInfo(Id::CumulativeReward);
  ASSERT_NE(cumulative, nullptr);
  EXPECT_EQ(cumulative->timedStyle, TimedStyle::Interval);
  EXPECT_FLOAT_EQ(cumulative->timedHourEachStep, 0.25f);
  EXPECT_EQ(cumulative->stepLimit, 64);
  EXPECT_EQ(TimedRewardScheduler::getRewardInfo(Id::TimeDungeonTicket)->timedCycle, TimedCycle::Weekly);
  EXPECT_EQ(TimedRewardScheduler::getRewardInfo(Id::QdLogin), nullptr);  // quests come in lateInit
}

// The order is built-in rows, then configuration rows, then quest rows, so the first quest sits at
// 41 plus the number of configuration rows. The size is compared after two runs, which would
// differ if the second appended again.
TEST_F(TimedRewardSchedulerTest, LateInitAppendsExtraThenQuestRowsOnceAndStartsTheTwoClocks) {
  const auto content = ContentLoader::content();
  // Guards the front() call below, which needs a quest to exist.
  ASSERT_FALSE(content->listQuestAsset.empty());
  TimedRewardScheduler::lateInit();
  TimedRewardScheduler::lateInit();  // a second run appends nothing
  const auto& rows = TimedRewardScheduler::rows();
  EXPECT_EQ(rows.size(), 41 + content->listTimedRewardInfo.size() + content->listQuestAsset.size());
  EXPECT_EQ(rows[41].rewardId, Id::GoldDungeonTicketInterval);
  EXPECT_EQ(rows[41 + content->listTimedRewardInfo.size()].rewardId, content->listQuestAsset.front()->timedInfo.rewardId);
  EXPECT_EQ(TimedRewardScheduler::getRewardInfo(Id::GoldDungeonTicketInterval)->stepLimit, 3);
  EXPECT_EQ(TimedRewardScheduler::getRewardInfo(Id::AdFree24h)->timedHourEachStep, 24.f);

  // Nothing in this test has read the cumulative row yet, so its date key can only come from
  // lateInit. That start at 09:00 is what makes 16 steps at 13:00, well under the limit of 64.
  EXPECT_TRUE(engine::Prefs::hasKey(TimedRewardScheduler::dateKey("CumulativeReward")));
  EXPECT_EQ(TimedRewardScheduler::getRewardSnapshot(Id::ArtifactAd), (TimedRewardSnapshot{1, 0}));
  at(Mon + "13:00:00");  // 4 h on: the cumulative reward banked 16 quarter hours
  EXPECT_EQ(TimedRewardScheduler::getRewardSnapshot(Id::CumulativeReward).availableCount, 16);
}

// Consuming first saves an anchor, and lateInit then leaves the row alone. Without that saved
// date, the test above shows it granting one step at once.
TEST_F(TimedRewardSchedulerTest, ArtifactAdIsGivenOnlyWhenItsDateKeyHoldsNoText) {
  TimedRewardScheduler::countToNextReward(Id::ArtifactAd, 1);  // taken before: its anchor is saved
  TimedRewardScheduler::lateInit();
  EXPECT_EQ(TimedRewardScheduler::getRewardSnapshot(Id::ArtifactAd).availableCount, 0);
}

// The first number is what remains and the second the row's limit, so taking both heart bundles
// turns 2/2 into 0/2 and the wording to sold out. A cycle with no label gives an empty string.
TEST_F(TimedRewardSchedulerTest, LimitTextAndCycleLabels) {
  EXPECT_EQ(TimedRewardScheduler::getDisplayTimedCycle(TimedCycle::Daily), "Daily");
  EXPECT_EQ(TimedRewardScheduler::getDisplayTimedCycle(TimedCycle::Weekly), "Weekly");
  EXPECT_EQ(TimedRewardScheduler::getDisplayTimedCycle(static_cast<TimedCycle>(7)), "");
  EXPECT_EQ(TimedRewardScheduler::getStringRewardLimitTimedCycle(Id::HeartBundle), "Weekly limit (Available): 2/2");
  TimedRewardScheduler::countToNextReward(Id::HeartBundle, 2);
  EXPECT_EQ(TimedRewardScheduler::getStringRewardLimitTimedCycle(Id::HeartBundle), "Weekly limit (Sold out): 0/2");
}

TEST_F(TimedRewardSchedulerTest, ConsumesAndClearsAreTraced) {
  // The process id keeps test processes running at the same time from writing to one file.
  const std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_timed_reward_trace.jsonl";
  ASSERT_TRUE(engine::trace::open(path));
  TimedRewardScheduler::countToNextReward(Id::Gold1, 3);
  TimedRewardScheduler::clearRemainingReward(Id::Stamina);
  TimedRewardScheduler::getRewardSnapshot(Id::DailyLogin);  // a read is not traced
  // Closed before reading, so that the file holds all the lines written.
  engine::trace::close();
  const auto text = engine::Files::readAllText(path);
  ASSERT_TRUE(text);
  // Gold1 is emptied at 09:00, and midnight is 15 hours or 54000 s away. Clearing Stamina starts a
  // whole new step of 1800 s.
  EXPECT_NE(text->find(R"("id":"Gold1","op":"consume","count":0,"seconds":54000)"), std::string::npos) << *text;
  EXPECT_NE(text->find(R"("id":"Stamina","op":"clear","count":0,"seconds":1800)"), std::string::npos) << *text;
  EXPECT_EQ(text->find("DailyLogin"), std::string::npos);
}

}  // namespace
