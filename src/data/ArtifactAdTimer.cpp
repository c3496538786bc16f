/*
 * Reports full once the scheduler's snapshot counts at least one available reward.
 */
#include "data/ArtifactAdTimer.h"

#include "data/TimedRewardScheduler.h"

namespace game {

bool ArtifactAdTimer::isFullTimedValue() {
  return TimedRewardScheduler::getRewardSnapshot(timedId(), false).availableCount > 0;
}

}  // namespace game
