#pragma once
// Colour grade of wave bonuses (fates) and spell training.
// Member names enter saved keys and buff keys: they never change.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class ColorGrade : std::int32_t { None = 0, White = 1, Green = 2, Blue = 3, Purple = 4, Red = 5, Cyan = 6 };

}  // namespace game

ENGINE_ENUM_NAMES(game::ColorGrade, None, White, Green, Blue, Purple, Red, Cyan);
