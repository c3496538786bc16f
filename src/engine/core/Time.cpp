/*
 * Reads and adjusts the current engine's TimeState. Without an engine each call logs an error;
 * getters then return 0 for clocks, deltas and the frame count, 1 for scales and 1/3 for the delta
 * cap, and setters do nothing.
 */
#include "engine/core/Time.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine::Time {
namespace {
TimeState* state() {
  Engine* e = Engine::currentOrNull();
  if (!e) {
    log::error("Time used without an engine");
    return nullptr;
  }
  return &e->timeState();
}
}  // namespace

float deltaTime() { auto* t = state(); return t ? t->deltaTime : 0.f; }
float unscaledDeltaTime() { auto* t = state(); return t ? t->unscaledDeltaTime : 0.f; }
double time() { auto* t = state(); return t ? t->time : 0.0; }
double unscaledTime() { auto* t = state(); return t ? t->unscaledTime : 0.0; }
double realtimeSinceStartup() { auto* t = state(); return t ? t->realtimeSinceStartup : 0.0; }
std::int64_t frameCount() { auto* t = state(); return t ? t->frameCount : 0; }
float timeScale() { auto* t = state(); return t ? t->timeScale : 1.f; }
float requestedTimeScale() { auto* t = state(); return t ? t->pendingTimeScale : 1.f; }
float maximumDeltaTime() { auto* t = state(); return t ? t->maximumDeltaTime : 1.f / 3.f; }

void setTimeScale(float v) {
  auto* t = state();
  if (!t) return;
  // The negated range test also catches NaN, which fails both comparisons: 250 becomes 100, while
  // -1 and NaN become 0.
  if (!(v >= 0.f && v <= 100.f)) {
    float c = v > 100.f ? 100.f : 0.f;
    log::warning("time scale " + std::to_string(v) + " clamped to " + std::to_string(c));
    v = c;
  }
  // Visible at once through requestedTimeScale(); timeScale() reads a separate field.
  t->pendingTimeScale = v;
}

void setMaximumDeltaTime(float v) {
  // Zero, negative and NaN values keep the present cap.
  if (auto* t = state()) t->maximumDeltaTime = v > 0.f ? v : t->maximumDeltaTime;
}

}  // namespace engine::Time
