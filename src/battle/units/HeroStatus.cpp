#include "battle/units/HeroStatus.h"

#include <algorithm>

namespace game {

void HeroStatus::updateHp(float hp) {
  currentHp_ = std::clamp(currentHp_ + hp, 0.f, std::max(0.f, maxHpBuff_.finalValue()));
}

}  // namespace game
