#pragma once
// FacingCollider: a collider's draw-order change for one facing. Kept for the templates that
// carry it; nothing reads it.
#include "battle/units/FacingOrder.h"
#include "engine/core/Object.h"

namespace game {

class FacingCollider : public engine::Behaviour {
 public:
  FacingOrder facingOrder;
};

}  // namespace game
