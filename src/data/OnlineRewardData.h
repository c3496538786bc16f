#pragma once
// OnlineRewardData: the rewards that unlock one by one as the player stays in the game during a
// day. An asset becomes claimable once today's online time reaches its minutes; once claimed it
// stays claimed until the next day, when its once-a-day scheduler entry (named by the asset's id)
// gives 1 again.
#include <string>

#include "core/Singleton.h"
#include "data/OnlineRewardStatus.h"
#include "data/PrefKey.h"

namespace game {

class OnlineRewardAsset;

class OnlineRewardData : public Singleton<OnlineRewardData> {
 public:
  OnlineRewardData();

  /// The scheduler's text id of the asset: the key's text followed by the asset's id.
  std::string buildTimedId(const OnlineRewardAsset& asset) const;
  OnlineRewardStatus getRewardStatus(const OnlineRewardAsset& asset) const;
  /// The asset's minutes in seconds minus today's online seconds, cut to whole seconds; negative
  /// once the time is reached.
  int getSecondsLeftToBeReadyClaim(const OnlineRewardAsset& asset) const;
  void setClaimed(const OnlineRewardAsset& asset) const;

  PrefKeyPtr mPrefKey;
};

}  // namespace game
