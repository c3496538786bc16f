#pragma once
// A skeleton shown in the UI; the same animation state and timing as SkeletonAnimation.
#include <memory>

#include "engine/core/Object.h"
#include "engine/world/AnimationState.h"
#include "engine/world/Skeleton.h"
#include "engine/world/WorldSystem.h"

namespace engine {

class SkeletonGraphic : public Behaviour, private detail::WorldTicked {
 public:
  SkeletonGraphic() = default;
  void setSkeletonData(std::shared_ptr<const SkeletonData> data);
  AnimationState& state() { return state_; }
  Skeleton& skeleton() { return skeleton_; }
  TrackHandle setAnimation(int track, std::string_view name, bool loop) { return state_.setAnimation(track, name, loop); }
  TrackHandle addAnimation(int track, std::string_view name, bool loop, float delay) {
    return state_.addAnimation(track, name, loop, delay);
  }

 protected:
  void engineEnable() override;
  void engineDisable() override;

 private:
  void worldTick() override;
  Skeleton skeleton_;
  AnimationState state_;
};

}  // namespace engine
