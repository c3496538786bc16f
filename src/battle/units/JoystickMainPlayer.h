#pragma once
// JoystickMainPlayer: the battle screen's holder of the on-screen joystick the hero is steered
// with. The battle screen gives it the joystick; the hero's set-up calls init, which also puts
// the main camera's follower on the hero.
#include "core/SingletonBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Joystick;
class Transform;
}  // namespace engine

namespace game {

class JoystickMainPlayer : public SingletonBehaviour<JoystickMainPlayer> {
 public:
  /// Given by the battle screen; while none is set the direction is zero.
  engine::Ref<engine::Joystick> joystick;

  /// Shows the joystick and makes the main camera follow target. Without a joystick, one log line.
  void init(engine::Transform& target);
  /// The stick's direction scaled to length 1, or zero below a length of 1e-5: any deflection
  /// gives full speed.
  engine::Vector2 getDirectionNomalized() const;
};

}  // namespace game
