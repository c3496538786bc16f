#pragma once
// ItemWeapon: the weapon pickup placed near the hero; touching it offers a weapon upgrade.
#include "engine/core/Object.h"

namespace game {

class ItemWeapon : public engine::Behaviour {};

}  // namespace game
