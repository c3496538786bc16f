#pragma once
// MeshCustomRenderQueue: when started, sets the render queue of its renderer's own material copy.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
}

namespace game {

class MeshCustomRenderQueue : public engine::Behaviour {
 public:
  int renderQueue = 0;
  /// The object's own renderer unless set otherwise.
  engine::Ref<engine::Renderer> meshRenderer;

 protected:
  void awake() override;
  void start() override;
};

}  // namespace game
