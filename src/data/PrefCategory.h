#pragma once
// The first part of every composed preference key: the member's name is the key's text, so the
// names below are part of the saved data and never change.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class PrefCategory : std::int32_t {
  None = 0,
  CurrentPick = 1,
  LevelHelper = 2,
  ReservedCard = 3,
  ResourceHelper = 4,
  HeroHelper = 5,
  FormationHelper = 6,
  RelicHelper = 7,
  TowerHelper = 8,
  DungeonClearedWave = 9,
  DifficultyClearedWave = 10,
  HeroSkin = 11,
  EquipmentHelper = 12,
  StageHelper = 13,
  PageBuilding = 14,
  HeroUpgrade = 15,
  OnlineReward = 16,
};

}  // namespace game

ENGINE_ENUM_NAMES(game::PrefCategory, None, CurrentPick, LevelHelper, ReservedCard, ResourceHelper, HeroHelper,
                  FormationHelper, RelicHelper, TowerHelper, DungeonClearedWave, DifficultyClearedWave, HeroSkin,
                  EquipmentHelper, StageHelper, PageBuilding, HeroUpgrade, OnlineReward);
