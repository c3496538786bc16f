#pragma once
// A skeleton drawn in the world, animated once per frame in the animation phase.
#include <memory>

#include "engine/world/AnimationState.h"
#include "engine/world/Renderer.h"
#include "engine/world/Skeleton.h"
#include "engine/world/WorldSystem.h"

namespace engine {

class SkeletonAnimation : public Renderer, private detail::WorldTicked {
 public:
  SkeletonAnimation() = default;
  void setSkeletonData(std::shared_ptr<const SkeletonData> data);
  AnimationState& state() { return state_; }
  Skeleton& skeleton() { return skeleton_; }
  /// Shortcuts to the state.
  TrackHandle setAnimation(int track, std::string_view name, bool loop) { return state_.setAnimation(track, name, loop); }
  TrackHandle addAnimation(int track, std::string_view name, bool loop, float delay) {
    return state_.addAnimation(track, name, loop, delay);
  }
  /// The data bounds placed at the object (flip through negative scale).
  Bounds bounds() const override;

 protected:
  void engineEnable() override;
  void engineDisable() override;

 private:
  void worldTick() override;
  Skeleton skeleton_;
  AnimationState state_;
};

}  // namespace engine
