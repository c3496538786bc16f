#pragma once
// FortRanged: the fort weapon some fort templates carry; it adds nothing to WeaponRangedFort.
#include "battle/units/WeaponRangedFort.h"

namespace game {

class FortRanged : public WeaponRangedFort {};

}  // namespace game
