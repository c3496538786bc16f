#pragma once
// Day-by-day rewards of a package or a pass, by the calendar: day d (from 1) becomes claimable at
// the local midnight that starts it and stays claimable until claimed. Saved per package key: the
// start date (midnight of the first day) and a claim mask, bit d - 1 for day d (days 1 to 32; a
// day outside is refused with a log line). A package is named by a text or by its PackageType.
#include <cstdint>
#include <string_view>

#include "data/OnlineRewardStatus.h"
#include "data/config/PackageType.h"

namespace game::PackageDayRewardTracker {

/// Today becomes the first day; the claims are cleared (day 1 kept as claimed when asked). Saves.
void startPackageRewardPeriod(std::string_view key, bool alsoSetClaimedFirstDay);
/// Whole days since the first day (0 on it), or -1 when no start date reads back.
int getElapsedDayPackageRewardPeriod(std::string_view key);
bool isPackageStarted(std::string_view key);
bool isClaimedDayReward(int day, std::string_view key);
/// Sets the day's bit and saves.
void setClaimedDayReward(int day, std::string_view key);
/// Not claimed and already reached.
bool isReadyToClaimDayReward(int day, std::string_view key);
/// Not claimed, started, and today's or a later day.
bool isNextDayReward(int day, std::string_view key);
OnlineRewardStatus getDayRewardStatus(int day, std::string_view key);

void startPackageRewardPeriod(PackageType type, bool alsoSetClaimedFirstDay);
int getElapsedDayPackageRewardPeriod(PackageType type);
bool isPackageStarted(PackageType type);
bool isClaimedDayReward(int day, PackageType type);
void setClaimedDayReward(int day, PackageType type);
bool isReadyToClaimDayReward(int day, PackageType type);
bool isNextDayReward(int day, PackageType type);
OnlineRewardStatus getDayRewardStatus(int day, PackageType type);

}  // namespace game::PackageDayRewardTracker
