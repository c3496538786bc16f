#pragma once
// The stats of what moves: movSpeed is distance per battle second.
#include <cstdint>

#include "battle/Stat.h"
#include "engine/text/EnumNames.h"

namespace game {

enum class MovementStatType : std::int32_t { MovSpeed = 0 };

struct MovementStat {
  StatFloat movSpeed;
};

}  // namespace game

ENGINE_ENUM_NAMES(game::MovementStatType, MovSpeed);
