/*
 * Aims a CameraTween at the target's x and y: (3, 4, 7) becomes (3, 4, -10), and the tween
 * receives the completion callback.
 */
#include "battle/units/BattleCameraController.h"

#include <utility>

#include "battle/units/CameraTween.h"

namespace game {

void BattleCameraController::moveTo(engine::Vector3 targetPosition, std::function<void()> onComplete,
                                    float duration) {
  targetPosition.z = CameraTween::cameraZ;
  CameraTween::move(*this, battleCamera, targetPosition, duration, CameraTween::Pausing::Ignored,
                    std::move(onComplete));
}

}  // namespace game
