#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace engine {

void Slider::setRange(float mn, float mx) {
  min_ = mn;
  max_ = mx;
  set(value_, true);
}
void Slider::setWholeNumbers(bool on) {
  whole_ = on;
  set(value_, true);
}
void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

void Slider::set(float v, bool notify) {
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = Mathf::clamp(v, lo, hi);
  if (whole_) v = std::round(v);
  if (v == value_) {
    updateVisuals();
    return;
  }
  value_ = v;
  updateVisuals();
  if (notify) onValueChanged_.invoke(v);
}

float Slider::normalizedValue() const { return min_ == max_ ? 0.f : Mathf::inverseLerp(min_, max_, value_); }
void Slider::setNormalizedValue(float n) { setValue(Mathf::lerp(min_, max_, n)); }
void Slider::setDirection(Direction d) {
  direction_ = d;
  updateVisuals();
}
void Slider::setFillRect(RectTransform* r) {
  fill_ = r ? refOf(*r) : Ref<RectTransform>();
  updateVisuals();
}
void Slider::setHandleRect(RectTransform* r) {
  handle_ = r ? refOf(*r) : Ref<RectTransform>();
  updateVisuals();
}

void Slider::updateVisuals() {
  float n = normalizedValue();
  bool vertical = direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
  bool reverse = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
  int i = vertical ? 1 : 0;
  auto setAxis = [&](Vector2 v, float x) {
    if (i == 0) v.x = x; else v.y = x;
    return v;
  };
  if (RectTransform* f = fill_.get()) {
    Vector2 amin = f->anchorMin(), amax = f->anchorMax();
    if (reverse) {
      amin = setAxis(amin, 1 - n);
      amax = setAxis(amax, 1);
    } else {
      amin = setAxis(amin, 0);
      amax = setAxis(amax, n);
    }
    f->setAnchors(amin, amax);
  }
  if (RectTransform* h = handle_.get()) {
    float p = reverse ? 1 - n : n;
    h->setAnchors(setAxis(h->anchorMin(), p), setAxis(h->anchorMax(), p));
  }
}

void Slider::valueFromPointer(Vector2 screen) {
  auto rect = screenRectOf(object());
  if (!rect) return;
  bool vertical = direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
  bool reverse = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
  float t = vertical ? (rect->height > 0 ? (screen.y - rect->y) / rect->height : 0)
                     : (rect->width > 0 ? (screen.x - rect->x) / rect->width : 0);
  t = Mathf::clamp01(t);
  setNormalizedValue(reverse ? 1 - t : t);
}

void Slider::onPointerDown(PointerEvent& e) {
  Selectable::onPointerDown(e);
  if (isInteractable()) valueFromPointer(e.position);
}
void Slider::onDrag(PointerEvent& e) {
  if (isInteractable()) valueFromPointer(e.position);
}

}  // namespace engine
