#pragma once
// What an achievement counts.
// Member names enter saved keys and buff keys: they never change.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class AchievementType : std::int32_t {
  EarnGold = 0,
  EarnDiamond = 1,
  MakeInAppPurchase = 2,
  UnlockHero = 3,
  UnlockHeroSkin = 4,
  UpgradeHero = 5,
  UpgradeArtifact = 6,
  UpgradeTalent = 7,
  KillBoss = 8,
  ClearWaveNormal = 9,
  ClearWaveHard = 10,
  ClearWaveHell = 11,
  UnlockArtifact = 12,
};

}  // namespace game

ENGINE_ENUM_NAMES(game::AchievementType, EarnGold, EarnDiamond, MakeInAppPurchase, UnlockHero, UnlockHeroSkin,
                  UpgradeHero, UpgradeArtifact, UpgradeTalent, KillBoss, ClearWaveNormal, ClearWaveHard,
                  ClearWaveHell, UnlockArtifact);
