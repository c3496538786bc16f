/*
 * Turns pointer events into a stick vector. A press optionally moves the background under the
 * finger, then track computes input_ for the press and each drag until release zeroes it.
 * direction is the reading side, where a simulated value takes precedence over the pointer's.
 */
#include "engine/ui/Joystick.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Joystick::setParts(RectTransform& background, RectTransform& handle) {
  background_ = refOf(background);
  handle_ = refOf(handle);
  fixedPosition_ = background.anchoredPosition();
  if (mode_ != Mode::Fixed) background.object().setActive(false);
}

void Joystick::setMode(Mode m) {
  mode_ = m;
  if (RectTransform* bg = background_.get()) bg->object().setActive(m == Mode::Fixed || pressed_);
}

void Joystick::engineAwake() {}

Vector2 Joystick::direction() const {
  Vector2 v = simulated_ ? *simulated_ : input_;
  // Repeated from track because simulated input never passes through it.
  if (axis_ == AxisOptions::Horizontal) v.y = 0;
  if (axis_ == AxisOptions::Vertical) v.x = 0;
  return v;
}

// Gives the point in this object's local space. It is compared with the background's
// localPosition, so the background must be a direct child.
bool Joystick::areaPoint(Vector2 screen, Vector2& out) const {
  Canvas* canvas = nullptr;
  for (Transform* t = &transform(); t && !canvas; t = t->parent())
    if (RectTransform* r = rectOf(*t)) canvas = r->canvas();
  if (!canvas) return false;
  Vector3 l = transform().inverseTransformPoint(canvas->screenToWorld(screen));
  out = {l.x, l.y};
  return true;
}

void Joystick::onPointerDown(PointerEvent& e) {
  RectTransform* bg = background_.get();
  if (!bg) return;
  pressed_ = true;
  if (mode_ != Mode::Fixed) {
    Vector2 p;
    if (areaPoint(e.position, p)) {
      bg->object().setActive(true);
      Vector3 lp = bg->localPosition();
      bg->setLocalPosition({p.x, p.y, lp.z});
    }
  }
  track(e.position);
}

void Joystick::onDrag(PointerEvent& e) {
  // Stays false when the press found no background, so such drags do nothing.
  if (pressed_) track(e.position);
}

void Joystick::onPointerUp(PointerEvent&) {
  pressed_ = false;
  input_ = {};
  if (RectTransform* h = handle_.get()) h->setAnchoredPosition({});
  if (RectTransform* bg = background_.get()) {
    if (mode_ != Mode::Fixed) bg->object().setActive(false);
    else bg->setAnchoredPosition(fixedPosition_);
  }
}

void Joystick::track(Vector2 screen) {
  RectTransform* bg = background_.get();
  Vector2 p;
  if (!bg || !areaPoint(screen, p)) return;
  float radius = bg->size().x / 2;
  if (radius <= 0) return;
  Vector2 centre = bg->localPosition();
  Vector2 v = (p - centre) / radius;
  // Done before measuring the length, so an axis-locked stick ignores sideways movement for the
  // dead zone and for dragging the background.
  if (axis_ == AxisOptions::Horizontal) v.y = 0;
  if (axis_ == AxisOptions::Vertical) v.x = 0;
  float m = v.magnitude();
  if (mode_ == Mode::Dynamic && m > moveThreshold_) {
    // With radius 100, threshold 1 and the finger 150 from the centre, m is 1.5 and the background
    // moves 50, leaving the finger 100 away.
    Vector2 shift = v.normalized() * ((m - moveThreshold_) * radius);
    Vector3 lp = bg->localPosition();
    bg->setLocalPosition({lp.x + shift.x, lp.y + shift.y, lp.z});
  }
  if (m > 1) v = v.normalized();
  // Uses the length from before the clamp; input at or above the dead zone is not rescaled, so it
  // starts at the dead zone's value.
  if (m < deadZone_) v = {};
  input_ = v;
  if (RectTransform* h = handle_.get()) h->setAnchoredPosition(v * (radius * handleRange_));
}

}  // namespace engine
