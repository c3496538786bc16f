/*
 * Answers whether a chest is available by reading its scheduler row.
 */
#include "data/ChestTimer.h"

#include "data/TimedRewardScheduler.h"

namespace game {

bool ChestTimer::isFullTimedValue() { return TimedRewardScheduler::getRewardSnapshot(id_, false).availableCount > 0; }

}  // namespace game
