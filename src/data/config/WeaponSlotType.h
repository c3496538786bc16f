#pragma once
// The equipment slot a weapon or pet fills.
// Member names enter saved keys and buff keys: they never change.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class WeaponSlotType : std::int32_t { None = 0, MeleeWeapon = 1, RangeWeapon = 2, Pet = 3 };

}  // namespace game

ENGINE_ENUM_NAMES(game::WeaponSlotType, None, MeleeWeapon, RangeWeapon, Pet);
