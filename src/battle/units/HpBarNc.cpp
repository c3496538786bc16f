#include "battle/units/HpBarNc.h"

#include <algorithm>

#include "engine/world/SpriteRenderer.h"

namespace game {

void HpBarNc::setBarWidth(engine::SpriteRenderer& bar, float value, float maxWidth, float height) {
  bar.setSize({std::clamp(value, 0.f, 1.f) * maxWidth, height});
}

void HpBarNc::setValue(float value) {
  if (engine::SpriteRenderer* bar = barFill.get()) setBarWidth(*bar, value, maxWidth, bar->size().y);
}

}  // namespace game
