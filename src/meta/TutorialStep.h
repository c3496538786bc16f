#pragma once
// The tutorials the step tracker knows. A member's name is part of its saved key: never rename one.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class TutorialStep : std::int32_t {
  /// Only its done flag is used: set when the first session has been started.
  FirstSession = 0,
  Gameplay = 1,
  PageBuild = 2,
  PageRelic = 3,
  PageHero = 4,
  CraftBuilding = 5,
  ApplyCrafting = 6,
  /// Only its done flag is used.
  NextRound = 7,
};

}  // namespace game

ENGINE_ENUM_NAMES(game::TutorialStep, FirstSession, Gameplay, PageBuild, PageRelic, PageHero, CraftBuilding,
                  ApplyCrafting, NextRound);
