#pragma once
// CanvasLocal: a scene canvas's partner. It owns the scene's raycast blocker, a full-screen object
// that swallows touches to the scene's UI while a popup is open. The current one is the most
// recently enabled live one.
#include "core/InstanceStack.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class Transform;
}  // namespace engine

namespace game {

class CanvasLocal : public InstanceStack<CanvasLocal> {
 public:
  CanvasLocal() { setUpdateUiAtStart(false); }

  /// The scene canvas it belongs to.
  engine::Ref<engine::Canvas> canvas;
  /// The full-screen blocker; may be absent.
  engine::Ref<engine::SceneObject> raycastBlocker;

  void setRaycastBlockerEnabled(bool isEnabled);
  /// The transform of the current CanvasLocal's canvas (nullptr without one).
  static engine::Transform* instanceTransform();

 protected:
  void awake() override;
  void start() override;
};

}  // namespace game
