#pragma once
// A skeleton shown in the UI: a graphic (colour, raycast target, draw order of its canvas) with
// the same animation state and timing as SkeletonAnimation.
#include "engine/ui/Graphic.h"
#include "engine/world/SkeletonPlayer.h"

namespace engine {

class SkeletonGraphic : public Graphic, public SkeletonPlayer {
 public:
  SkeletonGraphic() = default;

 protected:
  void engineEnable() override;
  void engineDisable() override;
};

}  // namespace engine
