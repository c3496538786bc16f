#pragma once
// Which axis of a projectile's picture points forward.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class HeadDirection : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

}  // namespace game

ENGINE_ENUM_NAMES(game::HeadDirection, Up, Down, Left, Right);
