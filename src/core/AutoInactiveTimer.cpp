/*
 * The delayed call holds a reference to the object and tests it before use.
 */
#include "core/AutoInactiveTimer.h"

#include "core/SceneObjectExtensions.h"

namespace game {

void AutoInactiveTimer::onEnable() {
  SceneObjectExtensions::invokeDelayed(*this, time, [target = engine::Ref<engine::SceneObject>(object())] {
    if (target) target->setActive(false);
  });
}

}  // namespace game
