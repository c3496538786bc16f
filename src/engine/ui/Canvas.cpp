/*
 * Sizes and places canvases, converts points between the screen and the world, and answers whether
 * canvas groups allow interaction. The setters that affect screen-space layout end in
 * updatePlacement, which takes its size from canvasSize and, through it, from scaleFactor. Nested
 * canvases are not placed here, and they borrow the mode, camera and plane distance of the root
 * found by climbing parent transforms. Canvases, groups and masks publish themselves as raw
 * pointers on their object's RectTransform in engineAwake and withdraw them in engineDestroy.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/ScreenSize.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "engine/world/Camera.h"

namespace engine {

namespace {
std::uint64_t nextCanvasIndex() {
  static std::uint64_t n = 0;
  return ++n;
}
}  // namespace

// Numbers start at 1 and rise in construction order, so no two canvases share one.
Canvas::Canvas() : creation_(nextCanvasIndex()) {}

void Canvas::engineAwake() {
  if (RectTransform* r = rectOf(object())) r->canvas_ = this;
  else log::error("Canvas on '" + object().name() + "' needs a UI object (SceneObject::createUi)");
  if (UiModule* m = UiModule::find()) m->addCanvas(*this);
  updatePlacement();
}
void Canvas::engineDestroy() {
  // Clears the pointer only while it still names this canvas, since another canvas awakened on the
  // same object would have replaced it.
  if (RectTransform* r = rectOf(object()); r && r->canvas_ == this) r->canvas_ = nullptr;
  if (UiModule* m = UiModule::find()) m->forgetCanvas(*this);
}
void Canvas::engineEnable() { updatePlacement(); }

void Canvas::setRenderMode(RenderMode m) {
  mode_ = m;
  updatePlacement();
}
void Canvas::setScreenSpaceCamera(Camera& camera, float planeDistance) {
  mode_ = RenderMode::ScreenSpaceCamera;
  camera_ = refOf(camera);
  planeDistance_ = planeDistance;
  updatePlacement();
}
// Needs no updatePlacement, which leaves world-space canvases alone; position, size and scale stay
// as last set.
void Canvas::setWorldSpace(Camera* eventCamera) {
  mode_ = RenderMode::WorldSpace;
  camera_ = eventCamera ? refOf(*eventCamera) : Ref<Camera>();
}
void Canvas::setReferenceResolution(Vector2 r) {
  reference_ = r;
  updatePlacement();
}
void Canvas::setScaleMode(ScaleMode m, float match) {
  scaleMode_ = m;
  match_ = Mathf::clamp01(match);
  updatePlacement();
}

float Canvas::scaleFactor() const {
  Vector2 s = detail::virtualScreenSize();
  // A reference side of zero or less would make the divisions below meaningless, so the scale
  // falls back to 1.
  if (reference_.x <= 0 || reference_.y <= 0) return 1.f;
  switch (scaleMode_) {
    case ScaleMode::Expand:
      // The smaller ratio makes the whole reference area fit. A 1080x2400 screen with a 1080x1920
      // reference gives min(1, 1.25) = 1, hence a 1080x2400 canvas.
      return std::min(s.x / reference_.x, s.y / reference_.y);
    case ScaleMode::MatchWidthOrHeight: {
      // Blend in log space so 0.5 treats widening and heightening alike.
      float lw = std::log2(s.x / reference_.x), lh = std::log2(s.y / reference_.y);
      // match_ 0 follows the width and 1 the height. With ratios 1 and 1.25 and a match of 0.5,
      // the result is 2^0.161, about 1.118.
      return std::pow(2.f, lw + (lh - lw) * match_);
    }
    case ScaleMode::ConstantPixelSize:
      return 1.f;
  }
  return 1.f;
}

Vector2 Canvas::canvasSize() const {
  Vector2 s = detail::virtualScreenSize();
  float f = scaleFactor();
  return {s.x / f, s.y / f};
}

// An ancestor canvas that is being torn down does not count, so a canvas below it can already be a
// root.
bool Canvas::isRootCanvas() const {
  for (Transform* p = transform().parent(); p; p = p->parent())
    if (RectTransform* r = rectOf(*p); r && r->canvas() && !r->canvas()->isTornDown()) return false;
  return true;
}
bool Canvas::sortsOnItsOwn() const { return isRootCanvas() || overrideSorting_; }

Canvas& Canvas::rootCanvas() {
  Canvas* root = this;
  for (Transform* p = transform().parent(); p; p = p->parent())
    if (RectTransform* r = rectOf(*p); r && r->canvas()) root = r->canvas();
  return *root;
}

Camera* Canvas::drawingCamera() {
  Canvas& root = rootCanvas();
  if (root.mode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
  if (Camera* c = root.camera_.get()) return c;
  return Camera::main();
}

void Canvas::updatePlacement() {
  if (!isRootCanvas() || mode_ == RenderMode::WorldSpace || isTornDown()) return;
  RectTransform* r = rectOf(object());
  if (!r) return;
  Camera* cam = camera_.get();
  if (mode_ == RenderMode::ScreenSpaceCamera && !cam) cam = Camera::main();
  Vector2 size = canvasSize();
  r->setPivot({0.5f, 0.5f});
  r->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  r->setSizeDelta(size);
  if (mode_ == RenderMode::ScreenSpaceCamera && cam) {
    // Makes the canvas height span the camera's view height: an orthographic size of 5 and a
    // height of 1920 give 10 / 1920, about 0.0052 world units per canvas unit.
    float s = size.y > 0 ? 2.f * cam->orthographicSize() / size.y : 1.f;
    Vector3 camPos = cam->transform().position();
    Vector2 vpCentre = cam->rect().center();
    Vector3 offset = cam->viewportToWorldPoint({vpCentre.x, vpCentre.y, planeDistance_}) - camPos;
    r->setPosition(camPos + offset);
    r->setRotation(cam->transform().rotation());
    if (!(r->localScale() == Vector3{s, s, s})) r->setLocalScale({s, s, s});
  } else {
    // Also reached in camera mode when no camera exists. One world unit is then one screen pixel,
    // and scaling by f stretches the canvas back to the full screen.
    Vector2 screen = detail::virtualScreenSize();
    float f = scaleFactor();
    r->setPosition({screen.x / 2, screen.y / 2, 0});
    r->setRotation(Quaternion::identity());
    if (!(r->localScale() == Vector3{f, f, f})) r->setLocalScale({f, f, f});
  }
}

Vector3 Canvas::worldToScreen(Vector3 world) {
  if (Camera* c = drawingCamera()) return c->worldToScreenPoint(world);
  return world;
}

Vector3 Canvas::screenToWorld(Vector2 screen) {
  if (Camera* c = drawingCamera()) {
    float dist = rootCanvas().planeDistance_;
    return c->screenToWorldPoint({screen.x, screen.y, dist});
  }
  return {screen.x, screen.y, 0};
}

// ---- groups and masks ------------------------------------------------------------------------

void CanvasGroup::engineAwake() {
  if (RectTransform* r = rectOf(object())) r->group_ = this;
}
void CanvasGroup::engineDestroy() {
  if (RectTransform* r = rectOf(object()); r && r->group_ == this) r->group_ = nullptr;
}
void Mask::engineAwake() {
  if (RectTransform* r = rectOf(object())) r->mask_ = this;
}
void Mask::engineDestroy() {
  if (RectTransform* r = rectOf(object()); r && r->mask_ == this) r->mask_ = nullptr;
}

// Climbs from o itself, so the nearest group decides first. A group that ignores its parents ends
// the climb, but only after its own interactable flag has been checked; groups that are not live
// are passed over.
bool groupsAllowInteraction(const SceneObject& o) {
  for (const Transform* t = &o.transform(); t; t = t->parent()) {
    const RectTransform* r = dynamic_cast<const RectTransform*>(t);
    if (!r) continue;
    if (CanvasGroup* g = r->canvasGroup(); g && g->isLive()) {
      if (!g->interactable()) return false;
      if (g->ignoreParentGroups()) return true;
    }
  }
  return true;
}

}  // namespace engine
