#pragma once
// The developer switches. The record lives in InitScript's scene data and is registered at start-up;
// data stores and the ad manager consult it. Every switch is off unless a developer turns it on.
#include "core/EventEnums.h"

namespace game {

class Testing {
 public:
  bool skipAllAds = false;
  bool unlockAllHeroes = false;
  bool unlockAllRelics = false;
  bool unlockAllStages = false;
  bool matchComplete = false;
  int matchCompleteCount = 0;
  bool gameResult = false;
  GameResult result = GameResult::None;
  bool useFakeGold = false;

  /// Registers this record as the instance and schedules the game-result switch for the next frame.
  void init();
  /// The registered record; none before start-up.
  static Testing* instance();
};

}  // namespace game
