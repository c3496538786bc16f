/*
 * Copies the target's x and y plus an offset to its own object in late update; onMainCamera finds
 * or adds the follower on the main camera's object.
 */
#include "battle/units/ObjectFollower2D.h"

#include "core/SceneObjectExtensions.h"
#include "engine/core/Log.h"
#include "engine/world/Camera.h"

namespace game {

ObjectFollower2D* ObjectFollower2D::onMainCamera() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) {
    engine::log::error("ObjectFollower2D: the scene has no main camera to follow with");
    return nullptr;
  }
  return &SceneObjectExtensions::addUniqueComponent<ObjectFollower2D>(camera->object());
}

void ObjectFollower2D::lateUpdate() {
  const engine::Transform* followed = target.get();
  if (!followed) return;
  const engine::Vector3 at = followed->position();
  engine::Transform& own = transform();
  // The object's own z is written back, so a following camera keeps its depth instead of moving
  // into the target's plane.
  own.setPosition({at.x + offset.x, at.y + offset.y, own.position().z});
}

}  // namespace game
