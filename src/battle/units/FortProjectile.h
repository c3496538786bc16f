#pragma once
// FortProjectile: the marker component of the fort projectile models; it does nothing. The flight
// is the Projectile beside it.
#include "engine/core/Object.h"

namespace game {

class FortProjectile : public engine::Behaviour {};

}  // namespace game
