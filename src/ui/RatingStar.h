#pragma once
// One star of a rating row: the positive look shown when active; the negative look shown when
// inactive, and also under the positive one when keepNegativeOnActive.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class RatingStar : public engine::Behaviour {
 public:
  bool keepNegativeOnActive = false;
  engine::Ref<engine::SceneObject> negative;
  engine::Ref<engine::SceneObject> positive;

  void setActive(bool isActive);
};

}  // namespace game
