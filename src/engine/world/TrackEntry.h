#pragma once
// One animation on a skeleton track, and the weak handle game code keeps to it.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/world/SkeletonData.h"

namespace engine {

class AnimationState;

class TrackEntry;

/// A weak handle on a track entry: empty for unknown animations and once the entry is dropped.
class TrackHandle {
 public:
  TrackHandle() = default;
  explicit TrackHandle(std::weak_ptr<TrackEntry> e) : entry_(std::move(e)) {}
  TrackEntry* get() const { return entry_.lock().get(); }
  TrackEntry* operator->() const { return get(); }
  explicit operator bool() const { return !entry_.expired(); }
  bool operator==(const TrackHandle& o) const { return get() == o.get(); }

 private:
  std::weak_ptr<TrackEntry> entry_;
};

class TrackEntry : public std::enable_shared_from_this<TrackEntry> {
 public:
  const std::string& animation() const { return animation_; }
  int track() const { return track_; }
  bool loop() const { return loop_; }
  float duration() const { return duration_; }
  /// Time within the current pass.
  float trackTime() const { return position_; }
  /// Time since the entry started, over all passes.
  float totalTime() const { return total_; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float s) { timeScale_ = s; }
  int completedPasses() const { return passes_; }
  bool isComplete() const { return passes_ > 0; }
  bool ended() const { return ended_; }
  /// A stand-in for a missing animation (see AnimationState::setAnimationOrComplete).
  bool isStandIn() const { return standIn_; }
  Signal<TrackHandle>& onStart() { return onStart_; }
  Signal<TrackHandle, const SkeletonEvent&>& onEvent() { return onEvent_; }
  Signal<TrackHandle>& onComplete() { return onComplete_; }
  Signal<TrackHandle>& onEnd() { return onEnd_; }
  TrackHandle handle() { return TrackHandle(weak_from_this()); }

 private:
  friend class AnimationState;
  std::string animation_;
  const SkeletonClip* clip_ = nullptr;
  int track_ = 0;
  bool loop_ = false;
  float duration_ = 0;
  float position_ = 0;
  float total_ = 0;
  float timeScale_ = 1;
  float delay_ = 0;       // queued: raw delay; on an empty track: time to wait before starting
  float startAt_ = std::numeric_limits<float>::infinity();  // queued: previous entry's total time to start at
  std::size_t cursor_ = 0;  // next event of this pass
  int passes_ = 0;
  bool started_ = false;
  bool holding_ = false;
  bool ended_ = false;
  bool standIn_ = false;
  std::uint64_t born_ = 0;
  Signal<TrackHandle> onStart_, onComplete_, onEnd_;
  Signal<TrackHandle, const SkeletonEvent&> onEvent_;
};

}  // namespace engine
