#pragma once
// The lasting achievements: per achievement type a running value (raised as the player earns,
// upgrades and unlocks, never reset) and a claimed level. A claim raises the level, and with it
// the value the next claim needs. Every write is saved at once.
#include "data/config/AchievementType.h"

#include <string>

namespace game {

class AchievementAsset;

class AchievementProgress {
 public:
  static float getCurrentValue(AchievementType achievementID);
  static void setCurrentValue(AchievementType achievementID, float value);
  /// Adds value, saves, then has the notification dots re-evaluated.
  static void increasingValue(AchievementType achievementID, float value);
  static int getLevel(AchievementType achievementID);
  /// Adds level to the claimed level (held to the int range) and saves; the reward is granted by
  /// the achievement list, not here.
  static void increasingLevel(AchievementType achievementID, int level);
  /// The asset's required value at the claimed level.
  static float getValueRequired(const AchievementAsset& achievementAsset);
  static bool isReadyClaim(const AchievementAsset& achievementAsset);
  static bool isReachedMaxLevel(const AchievementAsset& achievementAsset);
  static void onEndGame() {}

  static std::string valueKey(std::string_view typeName);
  static std::string levelKey(std::string_view typeName);
};

}  // namespace game
