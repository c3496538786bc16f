#pragma once
// IngamePausingTracker: remembers which of the game's own actions is about to take the player out
// of the app (an ad, the rating request, sharing), so the app's pause and resume can be told apart
// from the player leaving. The mark is cleared shortly after the app comes back.
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

enum class IngamePausingSource : std::int32_t { None = 0, Ad = 1, Rating = 3, Sharing = 4 };

class IngamePausingTracker : public engine::Behaviour {
 public:
  /// The tracker of the running scene, set on its first frame and never cleared: empty once that
  /// tracker is destroyed (check before use).
  static engine::Ref<IngamePausingTracker> instance();

  IngamePausingSource pausingSource() const { return pausingSource_; }
  /// Records the source and stops a running reset; with a delay above 0, starts a reset after it.
  void setPausingSource(IngamePausingSource pausingSource, float autoResetDelay);
  /// None at once (a running reset is left to run).
  void resetPausingSource() { pausingSource_ = IngamePausingSource::None; }
  /// With a source recorded: restarts the reset with that delay (0: the next frame).
  void resetPausingSourceDelayed(float delay);
  void stopResetPausingSource();
  bool isPausedByIngameSource() const { return pausingSource_ != IngamePausingSource::None; }

 protected:
  void start() override;
  void onApplicationPause(bool paused) override;

 private:
  engine::Routine resetRoutine(float delay);
  IngamePausingSource pausingSource_ = IngamePausingSource::None;
  engine::RoutineHandle reset_;
};

}  // namespace game
