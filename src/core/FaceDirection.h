#pragma once
// The facing of a unit.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class FaceDirection : std::int32_t { Neutral = 0, Left = 1, Right = 2 };

}  // namespace game

ENGINE_ENUM_NAMES(game::FaceDirection, Neutral, Left, Right);
