#pragma once
// HpBarNcUpdate: two bars, gold and energy, drawn as sliced sprites whose widths show shares of
// maxWidth. Kept for the templates that carry it; nothing in the game sets it.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class HpBarNcUpdate : public engine::Behaviour {
 public:
  engine::Ref<engine::SpriteRenderer> barFillGold;
  engine::Ref<engine::SpriteRenderer> barFilEnergy;
  float maxWidth = 0;

  /// Each bar's width from its share; both take the gold bar's height.
  void setValue(float valueGoldRequire, float valueEnergyRequire);
};

}  // namespace game
