#pragma once
// MetaMapDragging: pans the main camera by dragging on its drag receiver, against the finger like
// dragging a map, within limits around the origin.
#include "core/SingletonBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class DragReceiver;

class MetaMapDragging : public SingletonBehaviour<MetaMapDragging> {
 public:
  engine::Ref<DragReceiver> dragReceiver;
  /// World units per screen pixel of drag.
  float multiplier = 1;

  float limitUp() const { return limitUp_; }
  float limitDown() const { return limitDown_; }
  float limitLeft() const { return limitLeft_; }
  float limitRight() const { return limitRight_; }
  /// The camera's x stays in [-left, right] and its y in [-down, up].
  void setLimit(float up, float down, float left, float right);
  /// Switches the drag receiver's collider on or off.
  void setDraggable(bool isDraggable);
  /// Kept for the scenes that call it; the pan does not depend on tiles.
  void setTileSize(float x, float y);

 protected:
  void start() override;

 private:
  void pan(engine::Vector3 delta);

  engine::Ref<engine::Transform> cameraTransform_;
  float limitUp_ = 0;
  float limitDown_ = 0;
  float limitLeft_ = 0;
  float limitRight_ = 0;
};

}  // namespace game
