#pragma once
// Where a day or online-time reward stands: not yet reachable, claimable, or taken.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class OnlineRewardStatus : std::int32_t { InProgress = 0, ReadyClaim = 1, Claimed = 2 };

}  // namespace game

ENGINE_ENUM_NAMES(game::OnlineRewardStatus, InProgress, ReadyClaim, Claimed);
