#pragma once
// Queues input for the next input phase, as a backend or an input script would. Positions are
// virtual-screen pixels, origin bottom-left, y up.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/platform/Input.h"

namespace engine {
class SceneObject;
}

namespace engine::testing {

class InputInjector {
 public:
  void pointerDown(Vector2 position, int finger = 0);
  void pointerMove(Vector2 position, int finger = 0);
  void pointerUp(int finger = 0);
  void pointerCancel(int finger = 0);
  /// Mouse movement without a button (hover).
  void hover(Vector2 position);
  /// Down in the next frame, up in the one after.
  void tap(Vector2 position, int finger = 0);
  /// Taps the centre of a UI object's screen rect; false (with an error line) when it has none.
  bool tap(SceneObject& object);
  /// Down at from in the next frame, then one move a frame towards to (reached after seconds of
  /// unscaled time), then up in the frame after arriving.
  void drag(Vector2 from, Vector2 to, float seconds, int finger = 0);
  /// Key down in the next frame, up in the one after.
  void key(KeyCode code);
  void keyDown(KeyCode code);
  void keyUp(KeyCode code);
  void text(std::string_view utf8);
};

}  // namespace engine::testing
