#pragma once
#include <cstdint>
#include <string>

#include "core/ValueIncrement.h"
#include "data/config/AchievementType.h"
#include "data/config/PackageItem.h"

namespace game {

class AchievementAsset {
 public:
  std::string title;
  std::string description;
  /// What is counted.
  AchievementType achievementType = AchievementType::EarnGold;
  std::int32_t maxLevel = 0;
  /// The value required, growing with the level.
  ValueIncrement requireValue;
  /// The reward of each level.
  PackageItem reward;
};

}  // namespace game
