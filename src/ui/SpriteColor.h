#pragma once
// The look of one state of a widget: a sprite (may be empty) and a colour.
#include <memory>

#include "engine/core/Math.h"

namespace engine {
class Sprite;
}

namespace game {

struct SpriteColor {
  std::shared_ptr<const engine::Sprite> sprite;
  engine::Color color = engine::Color::white();
};

}  // namespace game
