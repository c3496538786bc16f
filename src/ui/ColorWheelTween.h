#pragma once
// A colour that goes around the hue wheel: red, magenta, blue, cyan, green, yellow and back to
// red, once per turn. It runs on the start-up singleton, so it outlives the object that asked.
#include <cstdint>
#include <functional>

#include "engine/core/Math.h"

namespace game {

class ColorWheelTween {
 public:
  /// Runs `round` turns, each six linear steps of durationPerRound / 3 (a turn lasts
  /// 2 x durationPerRound), calling callbackColor with the whole colour on every step update, then
  /// onComplete. With round <= 0, onComplete runs before this returns. A callbackColor that
  /// touches a scene object should hold a Ref to it and do nothing once it is gone.
  static void tweenColorWheel(std::int32_t round, float durationPerRound,
                              std::function<void(engine::Color)> callbackColor, std::function<void()> onComplete);
};

}  // namespace game
