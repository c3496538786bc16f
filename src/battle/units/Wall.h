#pragma once
// Wall: a component of the wall looks holding their sprite; it has no behaviour.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Wall : public engine::Behaviour {
 public:
  engine::Ref<engine::SpriteRenderer> sprite;
};

}  // namespace game
