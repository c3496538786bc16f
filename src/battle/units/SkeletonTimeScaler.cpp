#include "battle/units/SkeletonTimeScaler.h"

#include "battle/BattleSession.h"
#include "core/SceneObjectExtensions.h"
#include "engine/world/SkeletonAnimation.h"

namespace game {

// The delayed call runs on this component and ends with its object, so it may use this.
void SkeletonTimeScaler::onEnable() {
  if (!skeleton) return;
  SceneObjectExtensions::invokeDelayed(*this, 0, [this] {
    if (engine::SkeletonAnimation* target = skeleton.get())
      target->state().setTimeScale(baseTimeScale * BattleSession::timeScale());
  });
}

}  // namespace game
