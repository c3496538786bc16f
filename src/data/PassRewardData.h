#pragma once
// PassRewardData: day passes with two reward tracks per day, both open to the player. A pass is
// named by a key of the caller's; each track keeps its own day-reward period (start date and
// claimed days) under the pass key followed by the track's member name.
#include <cstdint>
#include <string>
#include <string_view>

#include "data/OnlineRewardStatus.h"
#include "engine/text/EnumNames.h"

namespace game {

/// Member names enter saved keys: they never change.
enum class PassTrack : std::int32_t { Free = 0, Iap = 1 };

class PassRewardData {
 public:
  /// First call for a key: both tracks start today. Later calls restart both once the Free
  /// track's whole elapsed days reach itemCount.
  static void initPass(std::string_view key, int itemCount);
  /// Claimed; else ReadyClaim once the day (from 1) is reached; else InProgress.
  static OnlineRewardStatus getRewardStatus(int day, std::string_view key, PassTrack track);
  static void setClaimedDayReward(int day, std::string_view key, PassTrack track);
  /// The pass key followed by the track's member name.
  static std::string trackKey(std::string_view key, PassTrack track);
};

}  // namespace game

ENGINE_ENUM_NAMES(game::PassTrack, Free, Iap);
