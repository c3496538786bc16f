#pragma once
// A textured line between two points whose texture streams along it.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class LineRenderer;
}

namespace game {

class MirrorLine : public engine::Behaviour {
 public:
  engine::Ref<engine::LineRenderer> line;
  /// Texture lengths per second the pattern streams.
  float textureScrollSpeed = 8;
  /// World units per repeat of the texture.
  float textureLengthScale = 3;
  /// World units added beyond each end.
  float offset = 0;

  /// Two points from start to end, each pushed offset outwards, and the texture repeated along the
  /// extended length. Equal ends put both points on that spot with a texture scale of 0.
  void show(engine::Vector3 start, engine::Vector3 end);

 protected:
  void update() override;
};

}  // namespace game
