#include "engine/world/SkeletonAnimation.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/world/SkeletonGraphic.h"

namespace engine {

namespace {
float frameDelta(const AnimationState& s) {
  const TimeState& t = Engine::current().timeState();
  return s.unscaledTime() ? t.unscaledDeltaTime : t.deltaTime;
}
detail::WorldSystem* worldSystem() {
  Engine* e = Engine::currentOrNull();
  return e ? e->findModule<detail::WorldSystem>() : nullptr;
}
}  // namespace

void SkeletonAnimation::setSkeletonData(std::shared_ptr<const SkeletonData> data) {
  skeleton_.setData(data);
  state_.setData(std::move(data));
}

void SkeletonAnimation::engineEnable() {
  Renderer::engineEnable();
  if (auto* w = worldSystem()) w->addTicked(Phase::Animation, *this, *this);
}

void SkeletonAnimation::engineDisable() {
  Renderer::engineDisable();
  if (auto* w = worldSystem()) w->removeTicked(Phase::Animation, *this);
}

void SkeletonAnimation::worldTick() { state_.update(frameDelta(state_)); }

Bounds SkeletonAnimation::bounds() const {
  Vector3 p = transform().position();
  Vector3 s = transform().lossyScale();
  Rect r = skeleton_.data() ? skeleton_.data()->bounds() : Rect();
  float x0 = p.x + r.xMin() * s.x, x1 = p.x + r.xMax() * s.x;
  float y0 = p.y + r.yMin() * s.y, y1 = p.y + r.yMax() * s.y;
  return Bounds::minMax({std::min(x0, x1), std::min(y0, y1), p.z}, {std::max(x0, x1), std::max(y0, y1), p.z});
}

void SkeletonGraphic::setSkeletonData(std::shared_ptr<const SkeletonData> data) {
  skeleton_.setData(data);
  state_.setData(std::move(data));
}

void SkeletonGraphic::engineEnable() {
  if (auto* w = worldSystem()) w->addTicked(Phase::Animation, *this, *this);
}

void SkeletonGraphic::engineDisable() {
  if (auto* w = worldSystem()) w->removeTicked(Phase::Animation, *this);
}

void SkeletonGraphic::worldTick() { state_.update(frameDelta(state_)); }

}  // namespace engine
