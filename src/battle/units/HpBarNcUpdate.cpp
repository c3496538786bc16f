#include "battle/units/HpBarNcUpdate.h"

#include "battle/units/HpBarNc.h"
#include "engine/world/SpriteRenderer.h"

namespace game {

void HpBarNcUpdate::setValue(float valueGoldRequire, float valueEnergyRequire) {
  engine::SpriteRenderer* gold = barFillGold.get();
  if (!gold) return;
  const float height = gold->size().y;
  if (engine::SpriteRenderer* energy = barFilEnergy.get())
    HpBarNc::setBarWidth(*energy, valueEnergyRequire, maxWidth, height);
  HpBarNc::setBarWidth(*gold, valueGoldRequire, maxWidth, height);
}

}  // namespace game
