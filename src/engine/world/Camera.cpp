/*
 * Keeps the running engine's cameras in a module and converts points between world, viewport and
 * screen. Cameras enter the list when constructed and leave it when destroyed, and main() searches
 * it in that order. Screen conversions go through viewport coordinates, where 0 to 1 spans the
 * camera's pixelRect().
 */
#include "engine/world/Camera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/platform/ScreenSize.h"

namespace engine {

namespace {
/// Cameras of the running engine, in creation order.
class CameraList final : public Module {
 public:
  std::vector<Camera*> cameras;
};
// Lets all() return a reference even when there is no engine or no list.
std::vector<Camera*> noCameras;

CameraList* cameraList(bool) {
  Engine* e = Engine::currentOrNull();
  return e ? e->findModule<CameraList>() : nullptr;
}
}  // namespace

// Must run before cameras are constructed: the constructor skips registration when it finds no
// list.
void detail::installCameraRegistry(Engine& e) { e.install(std::make_unique<CameraList>(), {}); }

Camera::Camera() {
  if (CameraList* l = cameraList(true)) l->cameras.push_back(this);
}

Camera::~Camera() {
  if (CameraList* l = cameraList(false)) std::erase(l->cameras, this);
}

const std::vector<Camera*>& Camera::all() {
  CameraList* l = cameraList(false);
  return l ? l->cameras : noCameras;
}

Camera* Camera::main() {
  for (Camera* c : all())
    if (!c->isTornDown() && !c->isPending() && c->isLive() && c->object().compareTag("MainCamera")) return c;
  return nullptr;
}

Rect Camera::pixelRect() const {
  Vector2 s = detail::virtualScreenSize();
  return {viewport_.x * s.x, viewport_.y * s.y, viewport_.width * s.x, viewport_.height * s.y};
}

float Camera::aspect() const {
  Rect p = pixelRect();
  return p.height > 0 ? p.width / p.height : 1.f;
}

// With orthographicSize 5 and aspect 2 the view is 20 by 10, so a local offset of (5, -5) maps to
// (0.75, 0).
Vector3 Camera::worldToViewportPoint(Vector3 world) const {
  Vector3 local = transform().inverseTransformDirection(world - transform().position());
  float halfH = orthographicSize_;
  float halfW = halfH * aspect();
  // A view without height would divide by zero, so every point maps to the centre.
  if (halfH <= 0) return {0.5f, 0.5f, local.z};
  return {local.x / (2 * halfW) + 0.5f, local.y / (2 * halfH) + 0.5f, local.z};
}

Vector3 Camera::viewportToWorldPoint(Vector3 v) const {
  float halfH = orthographicSize_;
  float halfW = halfH * aspect();
  Vector3 local{(v.x - 0.5f) * 2 * halfW, (v.y - 0.5f) * 2 * halfH, v.z};
  return transform().position() + transform().transformDirection(local);
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const {
  Vector3 v = worldToViewportPoint(world);
  Rect p = pixelRect();
  return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vector3 Camera::screenToWorldPoint(Vector3 s) const {
  Rect p = pixelRect();
  // A viewport rect without width or height maps to the centre on that axis instead of dividing by
  // zero.
  Vector3 v{p.width > 0 ? (s.x - p.x) / p.width : 0.5f, p.height > 0 ? (s.y - p.y) / p.height : 0.5f, s.z};
  return viewportToWorldPoint(v);
}

}  // namespace engine
