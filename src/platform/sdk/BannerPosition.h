#pragma once
// Where the SDK places its banner; the number is what the native side receives.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class BannerPosition : std::int32_t { TOP = 0, BOTTOM = 1, SAFE_TOP = 2, SAFE_BOTTOM = 3 };

}  // namespace game

ENGINE_ENUM_NAMES(game::BannerPosition, TOP, BOTTOM, SAFE_TOP, SAFE_BOTTOM);
