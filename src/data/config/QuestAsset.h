#pragma once
// A quest: its text and its row in the timed-reward scheduler (rewardId is the quest id, stepLimit
// the steps to complete plus one, timedCycle daily or weekly).
#include <cstdint>
#include <string>

#include "data/TimedRewardInfo.h"

namespace game {

class QuestAsset {
 public:
  std::string title;
  std::string description;
  TimedRewardInfo timedInfo;
  /// Stars added to the daily star total when the quest is claimed.
  std::int32_t dailyQuestStarValue = 0;

  /// The steps to complete: stepLimit - 1.
  std::int32_t questValue() const { return timedInfo.stepLimit - 1; }
};

}  // namespace game
