#pragma once
// How a displayed number shows its sign: Auto the value as it is, Never its magnitude, Always the
// value with its sign written, AlwaysPositive the magnitude with a plus sign.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class SignOption : std::int32_t { Auto = 0, Never = 1, Always = 2, AlwaysPositive = 3 };

}  // namespace game

ENGINE_ENUM_NAMES(game::SignOption, Auto, Never, Always, AlwaysPositive);
