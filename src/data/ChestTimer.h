#pragma once
// ChestTimer: one shop chest's scheduler row as a timed resource (a shop chest item makes one from
// its package's row). Full means available now, as for ArtifactAdTimer.
#include "data/ITimedResource.h"

namespace game {

class ChestTimer : public ITimedResource {
 public:
  explicit ChestTimer(TimedRewardId id) : id_(id) {}

  bool isFullTimedValue() override;
  int getTimedValueLimit() const override { return 1; }
  TimedRewardId timedId() const override { return id_; }

 private:
  TimedRewardId id_;
};

}  // namespace game
