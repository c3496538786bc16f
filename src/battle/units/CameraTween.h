#pragma once
// The timed camera moves and zooms of the camera controllers: a routine on the controller that
// steps a camera from where it stands to a target over a duration of battle-clock time, then puts
// it on the target exactly and calls back. Each step advances by the battle clock's last frame
// delta; overlapping moves are not cancelled, each writes its own value every step.
#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Behaviour;
class Camera;
}  // namespace engine

namespace game::CameraTween {

/// The battle camera's depth; every controller move ends at it.
inline constexpr float cameraZ = -10;

enum class Pausing : std::uint8_t {
  /// Each step waits for the next frame in which the battle is not paused.
  Waits,
  /// Each step waits one frame, paused or not.
  Ignored,
};

/// Moves camera's object to target (all three axes). A duration of 0 or less, no camera or no
/// running battle clock (one warning) put it there at once.
void move(engine::Behaviour& host, engine::Ref<engine::Camera> camera, engine::Vector3 target, float duration,
          Pausing pausing, std::function<void()> onComplete);
/// The same on the camera's orthographic size.
void zoom(engine::Behaviour& host, engine::Ref<engine::Camera> camera, float size, float duration, Pausing pausing,
          std::function<void()> onComplete);

}  // namespace game::CameraTween
