/*
 * Answers queries about clock-limited rewards and records their use, with the rows kept in one
 * static slot and the counts and dates kept in Prefs. A call by id finds its row, then branches on
 * the row's style. FixedHour compares the saved date with the start of the current period, while
 * Interval adds the steps elapsed since the saved anchor to the saved count. Nothing ticks in the
 * background, so a refill shows up when the next read compares dates. Calls by text skip the table
 * and apply a once-a-day rule to the same kind of keys. lateInit appends further rows and seeds
 * two Interval rows.
 */
#include "data/TimedRewardScheduler.h"

#include <algorithm>

#include "core/CommonUtils.h"
#include "data/DateTimeTracker.h"
#include "data/SaturatingSum.h"
#include "data/Texts.h"
#include "data/config/ContentLoader.h"
#include "data/config/QuestAsset.h"
#include "engine/core/Log.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/Trace.h"
#include "engine/core/WallClock.h"
#include "engine/io/Prefs.h"

namespace game::TimedRewardScheduler {

namespace {

using engine::DateTime;
using engine::TimeSpan;
using Id = TimedRewardId;

// The hour is fixed at 0, so a daily row made here begins its period at midnight of the online
// date.
TimedRewardInfo fixed(Id id, int limit, TimedCycle cycle = TimedCycle::Daily) {
  return {id, TimedStyle::FixedHour, 0.f, limit, cycle};
}
// Daily merely fills the cycle field. Counting ignores it for this style, though the limit text
// still prints its label.
TimedRewardInfo interval(Id id, float hours, int limit) { return {id, TimedStyle::Interval, hours, limit, TimedCycle::Daily}; }

std::vector<TimedRewardInfo> builtRows() {
  constexpr TimedCycle Weekly = TimedCycle::Weekly;
  // For Interval rows hours × limit is the time from empty to full: Stamina 0.5 × 6 = 3 hours,
  // OfflineReward 0.5 × 20 = 10, CumulativeReward 0.25 × 64 = 16 and ArtifactAd 4 × 1 = 4.
  return {
      fixed(Id::DailyLogin, 1),          fixed(Id::DailyShop, 1),
      fixed(Id::Gold1, 3),               fixed(Id::Gold2, 3),
      fixed(Id::NormalChestAdFree, 3),   fixed(Id::SpecialChestAdFree, 1),
      fixed(Id::MythicRelic1, 1, Weekly), fixed(Id::MythicHero1, 1, Weekly),
      fixed(Id::StarterPack, 1, Weekly), fixed(Id::HeartBundle, 2, Weekly),
      fixed(Id::LegendaryRelic1, 1, Weekly), fixed(Id::DiamondShopAd, 3),
      fixed(Id::HeartShopAd, 3),         fixed(Id::HeartPack1, 3),
      fixed(Id::HeartPack2, 3),          fixed(Id::GoldShopAd, 1),
      fixed(Id::GoldPack1, 3),           fixed(Id::GoldPack2, 3),
      fixed(Id::GoldenKeyPack1, 5),      fixed(Id::GoldenKeyPack2, 3),
      fixed(Id::GoldDungeonTicket, 2),   fixed(Id::SoulDungeonTicket, 2),
      fixed(Id::TimeDungeonTicket, 1, Weekly), fixed(Id::ResultDouble, 3),
      fixed(Id::DailyDeal, 1),           fixed(Id::FreeAdTicketWatchAd, 4),
      fixed(Id::FreeAdTicket30Mins, 1),  fixed(Id::FreeAdTicketBuyGem, 2),
      interval(Id::Stamina, 0.5f, 6),    interval(Id::OfflineReward, 0.5f, 20),
      fixed(Id::DiamondLobbyFree, 5),    interval(Id::CumulativeReward, 0.25f, 64),
      fixed(Id::QuickCumulativeReward, 3), fixed(Id::DailyQuestStar, 1),
      interval(Id::ArtifactAd, 4.f, 1),  fixed(Id::SpinFree, 1),
      fixed(Id::SpinAd, 5),              fixed(Id::DailyHammer, 2),
      fixed(Id::WeaponFree, 1),          fixed(Id::OnlineRewardFree, 1),
      fixed(Id::ClaimLimitedPack, 1),
  };
}

struct State {
  std::vector<TimedRewardInfo> rows = builtRows();
  bool lateInitDone = false;
};
engine::StaticSlot<State> state("TimedRewardScheduler");

DateTime now() { return engine::WallClock::now(); }
DateTime today() { return DateTimeTracker::onlineDate(); }

std::string name(Id id) { return engine::enumName(id); }

// A count that was never saved reads as 0. The date saved beside it decides whether the count
// matters at all.
int savedCount(std::string_view name) { return engine::Prefs::getInt(countKey(name), 0); }

// Writes the count and the date and commits them in one transaction, so a kill cannot keep one
// without the other.
void store(std::string_view name, int count, DateTime date) {
  engine::Prefs::setInt(countKey(name), count);
  DateTimeTracker::writeDateTime(dateKey(name), date);
  engine::Prefs::save();
}

// Whole seconds of a span in hours, held to the int range: 0.25 hours gives 900.
int cutSeconds(float hours) { return saturatingCut(static_cast<double>(hours * 3600.f)); }

std::int64_t stepTicks(const TimedRewardInfo& row) { return TimeSpan::fromHours(row.timedHourEachStep).ticks(); }

// ---- FixedHour ----

DateTime reference(const TimedRewardInfo& row) {
  // The start date of the current period, which is what the saved date is compared with. Weekly
  // steps back to Monday: with Sunday as 0, Wednesday is 3 and (3 + 6) % 7 = 2 days back, while
  // Sunday goes back 6. Daily stays on yesterday's period until the start hour has passed.
  const DateTime t = today();
  if (row.timedCycle == TimedCycle::Weekly) return t.addDays(-((t.dayOfWeek() + 6) % 7));
  return now() > t.addHours(row.timedHourEachStep) ? t : t.addDays(-1);
}

int fixedHourCount(const TimedRewardInfo& row, DateTime r) {
  const std::string n = name(row.rewardId);
  DateTime saved;
  DateTimeTracker::getSavedDateTime(dateKey(n), saved);
  // A period newer than the saved date has not been touched yet, so it offers the full limit
  // without anything being written.
  if (r > saved) return row.stepLimit;
  // The inner max keeps the upper bound from falling below the lower one, since std::clamp is
  // undefined for reversed bounds and a row's limit may come from configuration.
  if (r == saved) return std::clamp(savedCount(n), 0, std::max(row.stepLimit, 0));
  // The saved date lies after the period's start: the row was cleared later in its week, or the
  // clock went back. Neither may hand out a refill.
  return 0;
}

std::int64_t fixedHourSecondsToNext(const TimedRewardInfo& row) {
  const DateTime t = today();
  if (row.timedCycle == TimedCycle::Weekly) return (reference(row).addDays(7) - now()).wholeSeconds();
  const DateTime start = t.addHours(row.timedHourEachStep);
  // Today's start has passed, so the wait is the rest of today plus the start hour. With a start
  // at 5 and the time at 20:00, that is 4 + 5 = 9 hours, or 32400 seconds.
  if (now() > start) return static_cast<std::int64_t>(DateTimeTracker::getTimeLeftUntilTomorrow()) + cutSeconds(row.timedHourEachStep);
  return (start - now()).wholeSeconds();
}

TimedRewardSnapshot consumeFixedHour(const TimedRewardInfo& row, int steps) {
  const DateTime r = reference(row);
  // The steps are widened before the sign flips, because negating the lowest int would overflow.
  // Negative steps add, and a stored count above the limit is clamped on the next read.
  const int n = saturatingSum(fixedHourCount(row, r), -static_cast<std::int64_t>(steps));
  // Saving the period's start, not the moment of use, makes later reads in the same period find
  // equal dates and use this count.
  store(name(row.rewardId), std::max(n, 0), r);
  return {std::max(n, 0), n <= 0 ? fixedHourSecondsToNext(row) : 0};
}

TimedRewardSnapshot clearFixedHour(const TimedRewardInfo& row) {
  // Saves today even for a weekly row. Cleared on a Wednesday, the saved date is later than that
  // week's Monday and the count stays 0. The next Monday is later than the saved date, so the row
  // refills.
  store(name(row.rewardId), 0, today());
  return {0, fixedHourSecondsToNext(row)};
}

// ---- Interval ----

int intervalCount(const TimedRewardInfo& row) {
  const std::string n = name(row.rewardId);
  DateTime anchor;
  // Without an anchor there is no time to measure from, so nothing is available, whatever the
  // saved count says.
  if (!DateTimeTracker::getSavedDateTime(dateKey(n), anchor)) return 0;
  const std::int64_t step = stepTicks(row);
  // Whole steps since the anchor, with a step length of zero or less guarded against division. For
  // Stamina with 2 saved and an anchor 100 minutes old, 100 / 30 = 3 steps give 5 of 6.
  const std::int64_t steps = step > 0 ? (now() - anchor).ticks() / step : 0;
  return std::clamp(saturatingSum(savedCount(n), steps), 0, std::max(row.stepLimit, 0));
}

// Without a readable anchor the row has not started: its first read with nothing available
// starts the clock now.
std::int64_t intervalSecondsToNext(const TimedRewardInfo& row, int count) {
  // A full row has no step under way, so it reports one whole step, the wait that would follow if
  // it were used now.
  if (count >= row.stepLimit) return cutSeconds(row.timedHourEachStep);
  const std::string key = dateKey(name(row.rewardId));
  DateTime anchor;
  if (!DateTimeTracker::getSavedDateTime(key, anchor)) {
    DateTimeTracker::saveDateTime(key, now());
    return cutSeconds(row.timedHourEachStep);
  }
  const std::int64_t step = stepTicks(row);
  if (step <= 0) return 0;
  // The first anchor + k steps (k >= 1) that is not earlier than now.
  const std::int64_t elapsed = (now() - anchor).ticks();
  // Rounds up to the next step boundary. With 30-minute steps and 100 minutes elapsed, k is 4 and
  // the wait is 120 - 100 = 20 minutes. An anchor in the future also gets k = 1, which makes the
  // wait longer than one step.
  const std::int64_t k = elapsed <= step ? 1 : (elapsed + step - 1) / step;
  return (anchor.add(TimeSpan(k * step)) - now()).wholeSeconds();
}

TimedRewardSnapshot consumeInterval(const TimedRewardInfo& row, int steps) {
  const std::string n = name(row.rewardId);
  const int count = intervalCount(row);
  DateTime anchor;
  if (count < row.stepLimit && DateTimeTracker::getSavedDateTime(dateKey(n), anchor))
    anchor = anchor.addHours(static_cast<double>(row.timedHourEachStep) * steps);
  else
    anchor = now();
  const int left = std::max(saturatingSum(count, -static_cast<std::int64_t>(steps)), 0);
  store(n, left, anchor);
  // The timing reads the anchor back from Prefs, so it must follow the store to see the new one.
  return {left, intervalSecondsToNext(row, left)};
}

TimedRewardSnapshot clearInterval(const TimedRewardInfo& row) {
  // Moving the anchor to now drops any partly elapsed step along with the count, so the next
  // reward is a full step away.
  store(name(row.rewardId), 0, now());
  return {0, intervalSecondsToNext(row, 0)};
}

// ---- rows ----

const TimedRewardInfo* rowOrLog(Id id, std::string_view operation) {
  const TimedRewardInfo* row = getRewardInfo(id);
  if (!row) engine::log::warning("timed reward " + name(id) + " has no row: " + std::string(operation) + " ignored");
  return row;
}

void traceChange(std::string_view id, std::string_view operation, const TimedRewardSnapshot& s) {
  engine::trace::emit(Texts::traceTimedReward,
                      {{"id", id}, {"op", operation}, {"count", s.availableCount}, {"seconds", s.secondsToNext}});
}

// Gives 1 on a day later than the saved one, or on the saved day while its count is above 0. A
// saved date in the future gives 0, so setting the clock back does not renew the reward.
int onceADayCount(std::string_view id) {
  DateTime saved;
  DateTimeTracker::getSavedDateTime(dateKey(id), saved);
  const DateTime t = today();
  return t > saved || (t == saved && savedCount(id) > 0) ? 1 : 0;
}

}  // namespace

// Ids pass their enum name here and text rewards pass their text, so a text equal to an id's name
// would share that id's saved state.
std::string countKey(std::string_view n) { return CommonUtils::FormatString(Texts::timedCountKeyFormat, n); }
std::string dateKey(std::string_view n) { return CommonUtils::FormatString(Texts::timedDateKeyFormat, n); }

const std::vector<TimedRewardInfo>& rows() { return state->rows; }

// The first match wins, so a built row hides an appended one with the same id. The pointer leads
// into the vector: do not hold it across lateInit, whose appends can move the rows.
const TimedRewardInfo* getRewardInfo(Id rewardId) {
  for (const TimedRewardInfo& row : state->rows)
    if (row.rewardId == rewardId) return &row;
  return nullptr;
}

int getAvailableRewardCount(const TimedRewardInfo& rewardInfo) {
  return rewardInfo.timedStyle == TimedStyle::Interval ? intervalCount(rewardInfo)
                                                       : fixedHourCount(rewardInfo, reference(rewardInfo));
}

TimedRewardSnapshot getRewardSnapshot(Id id, bool alwaysIncludeTiming) {
  const TimedRewardInfo* row = rowOrLog(id, "snapshot");
  if (!row) return {};
  TimedRewardSnapshot s{getAvailableRewardCount(*row), 0};
  // This read can write: an Interval row below its limit with no anchor gets one saved while its
  // timing is worked out.
  if (s.availableCount <= 0 || alwaysIncludeTiming)
    s.secondsToNext = row->timedStyle == TimedStyle::Interval ? intervalSecondsToNext(*row, s.availableCount)
                                                              : fixedHourSecondsToNext(*row);
  return s;
}

TimedRewardSnapshot countToNextReward(Id id, int steps) {
  const TimedRewardInfo* row = rowOrLog(id, "consume");
  if (!row) return {};
  const TimedRewardSnapshot s =
      row->timedStyle == TimedStyle::Interval ? consumeInterval(*row, steps) : consumeFixedHour(*row, steps);
  traceChange(name(id), "consume", s);
  return s;
}

TimedRewardSnapshot clearRemainingReward(Id id) {
  const TimedRewardInfo* row = rowOrLog(id, "clear");
  if (!row) return {};
  const TimedRewardSnapshot s = row->timedStyle == TimedStyle::Interval ? clearInterval(*row) : clearFixedHour(*row);
  traceChange(name(id), "clear", s);
  return s;
}

TimedRewardSnapshot getRewardSnapshot(std::string_view id, bool alwaysIncludeTiming) {
  const int count = onceADayCount(id);
  return {count, count == 0 || alwaysIncludeTiming ? DateTimeTracker::getTimeLeftUntilTomorrow() : 0};
}

TimedRewardSnapshot countToNextReward(std::string_view id, int steps) {
  const int n = saturatingSum(onceADayCount(id), -static_cast<std::int64_t>(steps));
  store(id, std::max(n, 0), today());
  const TimedRewardSnapshot s{std::max(n, 0), n <= 0 ? DateTimeTracker::getTimeLeftUntilTomorrow() : 0};
  traceChange(id, "consume", s);
  return s;
}

std::string getDisplayTimedCycle(TimedCycle timedCycle) {
  switch (timedCycle) {
    case TimedCycle::Daily: return std::string(Texts::timedCycleDailyLabel);
    case TimedCycle::Weekly: return std::string(Texts::timedCycleWeeklyLabel);
  }
  return {};
}

std::string getStringRewardLimitTimedCycle(Id rewardId) {
  const TimedRewardInfo* row = rowOrLog(rewardId, "limit text");
  if (!row) return {};
  const int count = getAvailableRewardCount(*row);
  return CommonUtils::FormatString(Texts::timedLimitFormat, getDisplayTimedCycle(row->timedCycle),
                                   count > 0 ? Texts::timedLimitAvailable : Texts::timedLimitSoldOut, count,
                                   row->stepLimit);
}

void lateInit() {
  State& s = state.get();
  if (s.lateInitDone) return;
  // Set before the work, so a second call cannot append the same rows again.
  s.lateInitDone = true;
  const auto content = ContentLoader::content();
  s.rows.insert(s.rows.end(), content->listTimedRewardInfo.begin(), content->listTimedRewardInfo.end());
  for (const auto& quest : content->listQuestAsset)
    if (quest) s.rows.push_back(quest->timedInfo);
  // Called for its side effect: with no anchor the count is 0, so the timing branch runs and saves
  // now as the anchor.
  getRewardSnapshot(Id::CumulativeReward, false);
  DateTime anchor;
  // Minus one step adds one: 0 - (-1) = 1, the row's whole limit, saved with now as the anchor.
  // That anchor keeps later starts from granting it again.
  if (!DateTimeTracker::getSavedDateTime(dateKey(name(Id::ArtifactAd)), anchor)) countToNextReward(Id::ArtifactAd, -1);
}

}  // namespace game::TimedRewardScheduler
