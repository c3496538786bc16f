#pragma once
// The construction state of a building slot on the stage map.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class BuildingState : std::int32_t { Locked = 0, Comsuming = 1, Built = 2 };

}  // namespace game

ENGINE_ENUM_NAMES(game::BuildingState, Locked, Comsuming, Built);
