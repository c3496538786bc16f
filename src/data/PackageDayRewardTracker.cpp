/*
 * Keeps two preference entries per package key, a start date and a claim mask, and derives every
 * answer from them and the wall clock. Starting a period writes both; claiming only adds a bit to
 * the mask. The status functions check the day's range, then the claim, then the elapsed days.
 * Nothing is cached, so a changed clock or entry shows on the next call.
 */
#include "data/PackageDayRewardTracker.h"

#include <string>

#include "data/DateTimeTracker.h"
#include "data/SaturatingSum.h"
#include "data/Texts.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/io/Prefs.h"

namespace game::PackageDayRewardTracker {

namespace {

// The width of the mask, one bit per day; a larger day would shift past its 32 bits.
constexpr int LastDay = 32;

std::string startKey(std::string_view key) { return std::string(Texts::packageStartPrefix) + std::string(key); }
std::string maskKey(std::string_view key) { return std::string(Texts::packageClaimedPrefix) + std::string(key); }

// Preferences hold ints, so the mask is cast both ways with its bits kept; with day 32 claimed the
// saved int is negative.
std::uint32_t mask(std::string_view key) { return static_cast<std::uint32_t>(engine::Prefs::getInt(maskKey(key), 0)); }
void writeMask(std::string_view key, std::uint32_t value) { engine::Prefs::setInt(maskKey(key), static_cast<int>(value)); }

bool isDay(int day, std::string_view key) {
  if (day >= 1 && day <= LastDay) return true;
  engine::log::warning("package " + std::string(key) + ": day " + std::to_string(day) + " is outside 1 to 32");
  return false;
}

// Day 1 gives 1, day 3 gives 4. The day must have passed isDay, since day 0 would shift by -1.
std::uint32_t bit(int day) { return std::uint32_t{1} << (day - 1); }

// The member's name becomes part of the saved keys, so renaming a member loses its running period
// and claims.
std::string member(PackageType type) { return engine::enumName(type); }

}  // namespace

void startPackageRewardPeriod(std::string_view key, bool alsoSetClaimedFirstDay) {
  // Only the date is stored, so the days turn at midnight and not at the hour of the start.
  DateTimeTracker::writeDateTime(startKey(key), engine::WallClock::now().date());
  writeMask(key, alsoSetClaimedFirstDay ? 1u : 0u);
  engine::Prefs::save();
}

int getElapsedDayPackageRewardPeriod(std::string_view key) {
  engine::DateTime start;
  if (!DateTimeTracker::getSavedDateTime(startKey(key), start)) return -1;
  // Whole days by integer division: started on Monday and read on Wednesday at 01:00, 49 hours
  // give 2, so day 3 is reached.
  return saturatingInt((engine::WallClock::now() - start).ticks() / engine::TimeSpan::TicksPerDay);
}

bool isPackageStarted(std::string_view key) { return getElapsedDayPackageRewardPeriod(key) >= 0; }

bool isClaimedDayReward(int day, std::string_view key) { return isDay(day, key) && (mask(key) & bit(day)) != 0; }

void setClaimedDayReward(int day, std::string_view key) {
  if (!isDay(day, key)) return;
  // The other days' bits are kept, and claiming a day twice leaves the mask as it was.
  writeMask(key, mask(key) | bit(day));
  engine::Prefs::save();
}

bool isReadyToClaimDayReward(int day, std::string_view key) {
  // A period without a start gives -1 + 1 = 0, which is below day 1, so nothing is ready.
  return isDay(day, key) && !isClaimedDayReward(day, key) && getElapsedDayPackageRewardPeriod(key) + 1 >= day;
}

bool isNextDayReward(int day, std::string_view key) {
  if (!isDay(day, key) || isClaimedDayReward(day, key)) return false;
  const int elapsed = getElapsedDayPackageRewardPeriod(key);
  // With 2 days elapsed, days 3 and later pass. Day 3 is today's, so it is also ready to claim.
  return elapsed >= 0 && elapsed < day;
}

OnlineRewardStatus getDayRewardStatus(int day, std::string_view key) {
  // Needed before the claim test, which is false for a day out of range too: day 0 would then go
  // on to the date comparison and come out as ReadyClaim.
  if (!isDay(day, key)) return OnlineRewardStatus::InProgress;
  if (isClaimedDayReward(day, key)) return OnlineRewardStatus::Claimed;
  return getElapsedDayPackageRewardPeriod(key) + 1 >= day ? OnlineRewardStatus::ReadyClaim : OnlineRewardStatus::InProgress;
}

void startPackageRewardPeriod(PackageType type, bool alsoSetClaimedFirstDay) {
  startPackageRewardPeriod(member(type), alsoSetClaimedFirstDay);
}
int getElapsedDayPackageRewardPeriod(PackageType type) { return getElapsedDayPackageRewardPeriod(member(type)); }
bool isPackageStarted(PackageType type) { return isPackageStarted(member(type)); }
bool isClaimedDayReward(int day, PackageType type) { return isClaimedDayReward(day, member(type)); }
void setClaimedDayReward(int day, PackageType type) { setClaimedDayReward(day, member(type)); }
bool isReadyToClaimDayReward(int day, PackageType type) { return isReadyToClaimDayReward(day, member(type)); }
bool isNextDayReward(int day, PackageType type) { return isNextDayReward(day, member(type)); }
OnlineRewardStatus getDayRewardStatus(int day, PackageType type) { return getDayRewardStatus(day, member(type)); }

}  // namespace game::PackageDayRewardTracker
