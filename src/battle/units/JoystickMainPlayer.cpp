/*
 * Turns the stick's deflection into a unit direction and ties joystick and camera to the hero at
 * set-up.
 */
#include "battle/units/JoystickMainPlayer.h"

#include "battle/units/ObjectFollower2D.h"
#include "battle/units/Texts.h"
#include "engine/core/Log.h"
#include "engine/ui/Joystick.h"

namespace game {

void JoystickMainPlayer::init(engine::Transform& target) {
  if (engine::Joystick* stick = joystick.get())
    stick->object().setActive(true);
  else
    engine::log::warning(std::string(Texts::heroNoJoystick));
  // Runs with or without a joystick.
  if (ObjectFollower2D* follower = ObjectFollower2D::onMainCamera())
    follower->setTarget(engine::Ref<engine::Transform>(target));
}

engine::Vector2 JoystickMainPlayer::getDirectionNomalized() const {
  const engine::Joystick* stick = joystick.get();
  if (!stick) return {};
  const engine::Vector2 direction = stick->direction();
  const float length = direction.magnitude();
  // Leaves before the division when the length is near zero. A stick at (0.3, 0.4) has length 0.5
  // and gives (0.6, 0.8).
  if (length <= 1e-5f) return {};
  return {direction.x / length, direction.y / length};
}

}  // namespace game
