/*
 * Feeds one set of skeleton data to both the pose and the animation state, and advances that state
 * on each tick between start and stop.
 */
#include "engine/world/SkeletonPlayer.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
detail::WorldSystem* worldSystem() {
  // Without an engine or its world system, starting and stopping do nothing.
  Engine* e = Engine::currentOrNull();
  return e ? e->findModule<detail::WorldSystem>() : nullptr;
}
}  // namespace

void SkeletonPlayer::setSkeletonData(std::shared_ptr<const SkeletonData> data) {
  // Copies the pointer here and moves it on the next line; the other order would give the skeleton
  // null.
  skeleton_.setData(data);
  state_.setData(std::move(data));
}

void SkeletonPlayer::startTicking(Behaviour& owner) {
  if (auto* w = worldSystem()) w->addTicked(Phase::Animation, owner, *this);
}

void SkeletonPlayer::stopTicking(const Behaviour& owner) {
  if (auto* w = worldSystem()) w->removeTicked(Phase::Animation, owner);
}

void SkeletonPlayer::worldTick() {
  const TimeState& t = Engine::current().timeState();
  state_.update(state_.unscaledTime() ? t.unscaledDeltaTime : t.deltaTime);
}

}  // namespace engine
