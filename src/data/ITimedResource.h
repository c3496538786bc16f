#pragma once
// A value that refills over time, paced by one row of the timed-reward scheduler.
#include "data/TimedRewardId.h"

namespace game {

class ITimedResource {
 public:
  virtual ~ITimedResource() = default;
  /// How much one recovery step adds.
  virtual int recoveryAmountPerStep() const { return 1; }
  /// The value is at its recovery limit: recovery pauses.
  virtual bool isFullTimedValue() = 0;
  virtual int getTimedValueLimit() const = 0;
  /// The scheduler row that paces recovery.
  virtual TimedRewardId timedId() const { return TimedRewardId::None; }
};

}  // namespace game
