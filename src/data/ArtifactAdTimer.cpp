#include "data/ArtifactAdTimer.h"

#include "data/ChestTimer.h"
#include "data/TimedRewardScheduler.h"

namespace game {

namespace {
bool availableNow(TimedRewardId id) { return TimedRewardScheduler::getRewardSnapshot(id, false).availableCount > 0; }
}  // namespace

bool ArtifactAdTimer::isFullTimedValue() { return availableNow(timedId()); }

bool ChestTimer::isFullTimedValue() { return availableNow(timedId()); }

}  // namespace game
