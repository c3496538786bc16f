#pragma once
// A skeleton drawn in the world, animated once per frame in the animation phase.
#include "engine/world/Renderer.h"
#include "engine/world/SkeletonPlayer.h"

namespace engine {

class SkeletonAnimation : public Renderer, public SkeletonPlayer {
 public:
  SkeletonAnimation() = default;
  /// The data bounds placed at the object (flip through negative scale).
  Bounds bounds() const override;

 protected:
  void engineEnable() override;
  void engineDisable() override;
};

}  // namespace engine
