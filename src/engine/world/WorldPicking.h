#pragma once
// Pointer hits on world colliders, for the EventSystem when no UI graphic is hit.
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
namespace detail {

/// The object of the collider under a screen point (pixels, origin bottom-left): cameras from the
/// topmost (highest depth, later created first), each seeing only the layers of its culling mask;
/// among the colliders under the point, the one whose object's renderer draws on top, else the
/// one enabled last. nullptr when nothing is hit.
SceneObject* pickWorldObject(Vector2 screen);

}  // namespace detail
}  // namespace engine
