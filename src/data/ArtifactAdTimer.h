#pragma once
// ArtifactAdTimer: the artifact ad's scheduler row as a timed resource, so the countdown widget
// shows when the ad is free again. Full means available now: the widget counts down only while
// nothing is available.
#include "core/Singleton.h"
#include "data/ITimedResource.h"

namespace game {

class ArtifactAdTimer : public Singleton<ArtifactAdTimer>, public ITimedResource {
 public:
  bool isFullTimedValue() override;
  int getTimedValueLimit() const override { return 1; }
  TimedRewardId timedId() const override { return TimedRewardId::ArtifactAd; }
};

}  // namespace game
