#pragma once
// UiCountdownTimedArtifact: the shop's countdown to the next artifact ad (ArtifactAdTimer): hidden,
// when set to hide, while the ad is available, else ticking each second to its next step.
#include "ui/UiCountdownTimedReward.h"

namespace game {

class UiCountdownTimedArtifact : public UiCountdownTimedReward {
 protected:
  void start() override;
};

}  // namespace game
