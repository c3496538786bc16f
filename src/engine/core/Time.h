#pragma once
// Frame time. All values are fixed for the duration of a frame (set in phase 1).
#include <cstdint>

namespace engine {

struct TimeState {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  double time = 0;
  double unscaledTime = 0;
  double realtimeSinceStartup = 0;
  std::int64_t frameCount = 0;
  float timeScale = 1;
  float pendingTimeScale = 1;
  float maximumDeltaTime = 1.f / 3.f;
};

namespace Time {
float deltaTime();
float unscaledDeltaTime();
double time();
double unscaledTime();
double realtimeSinceStartup();
std::int64_t frameCount();
float timeScale();
/// Clamped to [0, 100] with a warning; takes effect from the next frame's phase 1.
void setTimeScale(float v);
/// The scale last set, which the next frame will use (equal to timeScale() unless set this frame).
float requestedTimeScale();
float maximumDeltaTime();
void setMaximumDeltaTime(float v);
}  // namespace Time

}  // namespace engine
