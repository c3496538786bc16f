#pragma once
// The three dungeon tickets: integer currencies that refill over time, one ticket per step of their
// scheduler row, up to 3 (a limit of recovery only: grants may go beyond it). Spending from a full
// stack restarts the row, so the refill clock starts afresh from that moment.
#include <cstdint>
#include <string_view>

#include "data/ITimedResource.h"
#include "data/IntResource.h"
#include "data/TimedRewardScheduler.h"

namespace game {

/// What the three tickets share: the limit, the step and the restart on a spend from full.
template <class T, TimedRewardId Row>
class DungeonTicketResource : public IntResource<T>, public ITimedResource {
 public:
  static constexpr bool initOnCreation = true;
  static constexpr int timedValueLimit = 3;

  int getDefaultValue() override { return 1; }
  bool isFullTimedValue() override { return this->instanceValue() > 2; }
  int getTimedValueLimit() const override { return timedValueLimit; }
  TimedRewardId timedId() const override { return Row; }
  void onUpdate(std::int64_t delta) override {
    if (delta < 0 && isFullTimedValue()) TimedRewardScheduler::clearRemainingReward(Row);
  }
};

class GoldDungeonTicketResource
    : public DungeonTicketResource<GoldDungeonTicketResource, TimedRewardId::GoldDungeonTicketInterval> {
 public:
  void refreshDisplay() override;
  std::string_view getDisplayName() const override;
};

class DiamondDungeonTicketResource
    : public DungeonTicketResource<DiamondDungeonTicketResource, TimedRewardId::DiamondDungeonTicketInterval> {
 public:
  void refreshDisplay() override;
  std::string_view getDisplayName() const override;
};

class TimeDungeonTicketResource
    : public DungeonTicketResource<TimeDungeonTicketResource, TimedRewardId::EternalDungeonTicketInterval> {
 public:
  void refreshDisplay() override;
  std::string_view getDisplayName() const override;
};

}  // namespace game
