#pragma once
// ProgressBarContainer: a unit's hit-point and cool-down bars. Kept for the templates that carry
// it; nothing reads it.
#include "battle/units/HpBarNc.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class ProgressBarContainer : public engine::Behaviour {
 public:
  engine::Ref<HpBarNc> hpBar;
  engine::Ref<HpBarNc> cdBar;
};

}  // namespace game
