#pragma once
// SnapToLeftEdge: places a label to the left of a mesh, by 70 % of the mesh's width plus 0.25,
// 0.04 s after each enabling (the mesh has its size by then).
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
}

namespace game {

class SnapToLeftEdge : public engine::Behaviour {
 public:
  engine::Ref<engine::Renderer> meshRenderer;

 protected:
  void onEnable() override;

 private:
  void snap();
  float lastWidth_ = 0;
  engine::Vector3 offset_{};
};

}  // namespace game
