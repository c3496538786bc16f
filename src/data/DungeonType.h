#pragma once
// The three dungeons. Member names enter texts: they never change.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class DungeonType : std::int32_t { Gold = 0, Soul = 1, Time = 2 };

}  // namespace game

ENGINE_ENUM_NAMES(game::DungeonType, Gold, Soul, Time);
