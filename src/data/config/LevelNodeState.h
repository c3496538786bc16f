#pragma once
// The marker of a node in the travel list: Vip and Special show their own.
// Member names enter saved keys and buff keys: they never change.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class LevelNodeState : std::int32_t { Normal = 0, Vip = 1, Special = 2 };

}  // namespace game

ENGINE_ENUM_NAMES(game::LevelNodeState, Normal, Vip, Special);
