#pragma once
// What a world skeleton and a UI skeleton share: the skeleton, its animation state, the shortcuts to
// it, and the advance once per frame in the animation phase while the owner is live.
#include <memory>
#include <string_view>

#include "engine/world/AnimationState.h"
#include "engine/world/Skeleton.h"
#include "engine/world/WorldSystem.h"

namespace engine {

class Behaviour;

class SkeletonPlayer : private detail::WorldTicked {
 public:
  void setSkeletonData(std::shared_ptr<const SkeletonData> data);
  AnimationState& state() { return state_; }
  Skeleton& skeleton() { return skeleton_; }
  const Skeleton& skeleton() const { return skeleton_; }
  TrackHandle setAnimation(int track, std::string_view name, bool loop) { return state_.setAnimation(track, name, loop); }
  TrackHandle addAnimation(int track, std::string_view name, bool loop, float delay) {
    return state_.addAnimation(track, name, loop, delay);
  }

 protected:
  /// Called by the owner's engineEnable/engineDisable.
  void startTicking(Behaviour& owner);
  void stopTicking(const Behaviour& owner);

 private:
  void worldTick() override;
  Skeleton skeleton_;
  AnimationState state_;
};

}  // namespace engine
