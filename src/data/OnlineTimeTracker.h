#pragma once
// Adds real play time to today's online time, and moves "today" on at local midnight while the
// game runs (the timed rewards refill in the first frame after it). Kept across scene loads, made
// at start-up. Time in the background does not count: on resume the measure restarts from now.
// The day's time is saved when the app pauses or quits.
#include "core/SingletonBehaviour.h"

namespace game {

class OnlineTimeTracker : public SingletonBehaviour<OnlineTimeTracker> {
 public:
  OnlineTimeTracker() { isPersistence = true; }

  bool isPaused() const { return isPaused_; }

 protected:
  void start() override;
  void update() override;
  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override;

 private:
  /// The unscaled real time since app start at the previous frame.
  double lastRealtime_ = 0;
  bool isPaused_ = false;
};

}  // namespace game
