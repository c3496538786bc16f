#pragma once
// Tracks of skeleton animations: one current entry per track plus a queue, advanced once per
// frame. Events fire when track time reaches them; complete fires at the end of every pass.
// State-wide listeners hear each signal before the entry's own listeners.
#include <deque>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/world/SkeletonData.h"
#include "engine/world/TrackEntry.h"

namespace engine {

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
