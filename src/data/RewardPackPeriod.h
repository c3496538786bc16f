#pragma once
// RewardPackPeriod: the first launch's date and time, which opens the limited reward pack for
// 21 600 hours, and whether today's pack was claimed (the ClaimLimitedPack row, once a day).
// The start is saved once, at the first launch, and never restarted.
#include <cstdint>

namespace game::RewardPackPeriod {

inline constexpr std::int64_t periodHours = 21600;

/// Start-up: saves the start when none is saved.
void init();
/// Saves now as the start and commits it.
void startRewardPeriod();
/// A start text is saved (whether or not it reads back).
bool isPeriodStarted();
/// The start reads back and fewer than periodHours have passed since it.
bool isPeriodActivating();
/// (periodHours - hours since the start) x 3600, cut to whole seconds; 0 when the start does not
/// read back.
int getTimeLeftSeconds();
bool isClaimedToday();
void setClaimedToday();

}  // namespace game::RewardPackPeriod
