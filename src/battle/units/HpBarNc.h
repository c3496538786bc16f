#pragma once
// HpBarNc: a bar drawn as a sliced sprite whose width shows a share of maxWidth. Kept for the
// templates that carry it; nothing in the game sets it.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class HpBarNc : public engine::Behaviour {
 public:
  engine::Ref<engine::SpriteRenderer> barFill;
  float maxWidth = 0;

  /// barFill's drawn width = clamp(value, 0, 1) x maxWidth; its height is kept.
  void setValue(float value);

  /// Sets bar's drawn width to clamp(value, 0, 1) x maxWidth and its height to height.
  static void setBarWidth(engine::SpriteRenderer& bar, float value, float maxWidth, float height);
};

}  // namespace game
