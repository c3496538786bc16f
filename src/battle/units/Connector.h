#pragma once
// Connector: the drawn link between two board tiles.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Connector : public engine::Behaviour {
 public:
  engine::Ref<engine::SpriteRenderer> sprite;
};

}  // namespace game
