#pragma once
// Tracks of skeleton animations: one current entry per track plus a queue, advanced once per
// frame. Events fire when track time reaches them; complete fires at the end of every pass.
#include <deque>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/world/SkeletonData.h"

namespace engine {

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

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data = {}) : data_(std::move(data)) {}
  void setData(std::shared_ptr<const SkeletonData> d);
  const std::shared_ptr<const SkeletonData>& data() const { return data_; }

  /// Replaces the track's entry (and its queue), starting at time 0. Unknown name: an empty
  /// handle, nothing changed, nothing logged.
  TrackHandle setAnimation(int track, std::string_view name, bool loop);
  /// Like setAnimation, but a missing animation is answered with a warning and a stand-in entry
  /// that starts and completes on the next advance, so nothing waits for ever on it.
  TrackHandle setAnimationOrComplete(int track, std::string_view name, bool loop);
  /// Queues after the last entry of the track. delay > 0 counts from that entry's start; delay <= 0
  /// from the end of its pass (plus delay).
  TrackHandle addAnimation(int track, std::string_view name, bool loop, float delay);
  void clearTrack(int track);
  void clearTracks();
  TrackHandle current(int track) const;
  int trackCount() const { return static_cast<int>(tracks_.size()); }

  float timeScale() const { return timeScale_; }
  void setTimeScale(float s) { timeScale_ = s; }
  bool unscaledTime() const { return unscaled_; }
  void setUnscaledTime(bool on) { unscaled_ = on; }

  Signal<TrackHandle>& onStart() { return onStart_; }
  Signal<TrackHandle, const SkeletonEvent&>& onEvent() { return onEvent_; }
  Signal<TrackHandle>& onComplete() { return onComplete_; }
  Signal<TrackHandle>& onEnd() { return onEnd_; }

  /// One advance by dt seconds (already scaled by the caller's clock); the state's time scale
  /// and each entry's apply here.
  void update(float dt);

 private:
  struct Track {
    std::shared_ptr<TrackEntry> current;
    std::deque<std::shared_ptr<TrackEntry>> queue;
  };
  Track& track(int i);
  std::shared_ptr<TrackEntry> make(int track, const SkeletonClip* clip, std::string_view name, bool loop);
  void computeStart(TrackEntry& next, const TrackEntry& previous) const;
  void end(TrackEntry& e);
  void start(TrackEntry& e);
  /// Moves one entry by amount; false when a handler replaced it.
  bool advanceEntry(TrackEntry& e, float amount);
  void advanceTrack(int index, float amount);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Track> tracks_;
  float timeScale_ = 1;
  bool unscaled_ = false;
  std::uint64_t serial_ = 0;
  bool advancing_ = false;
  Signal<TrackHandle> onStart_, onComplete_, onEnd_;
  Signal<TrackHandle, const SkeletonEvent&> onEvent_;
};

}  // namespace engine
