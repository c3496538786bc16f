#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace engine {

namespace {
float& comp(Vector2& v, int i) { return i ? v.y : v.x; }
float comp(const Vector2& v, int i) { return i ? v.y : v.x; }
}  // namespace

void ScrollRect::setContent(RectTransform* c) { content_ = c ? refOf(*c) : Ref<RectTransform>(); }
void ScrollRect::setViewport(RectTransform* v) { viewport_ = v ? refOf(*v) : Ref<RectTransform>(); }
RectTransform& ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.get()) return *v;
  return static_cast<RectTransform&>(transform());
}

float ScrollRect::rubberDelta(float o, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::fabs(o) * 0.55f / viewSize + 1)) * viewSize * Mathf::sign(o);
}

ScrollRect::Bounds ScrollRect::viewBounds() const {
  Rect r = viewport().rect();
  return {r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::contentBounds() const {
  RectTransform* c = content_.get();
  if (!c) return {};
  RectTransform& v = viewport();
  auto corners = c->worldCorners();
  Vector2 mn{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, mx = -mn;
  for (Vector3 w : corners) {
    Vector3 l = v.inverseTransformPoint(w);
    mn = {std::min(mn.x, l.x), std::min(mn.y, l.y)};
    mx = {std::max(mx.x, l.x), std::max(mx.y, l.y)};
  }
  // Content smaller than the view behaves as if it filled the view, placed by its pivot.
  Bounds vb = viewBounds();
  for (int i = 0; i < 2; ++i) {
    float size = comp(mx, i) - comp(mn, i), view = comp(vb.max, i) - comp(vb.min, i);
    if (size < view) {
      float excess = view - size;
      float p = comp(c->pivot(), i);
      comp(mn, i) -= excess * p;
      comp(mx, i) += excess * (1 - p);
    }
  }
  return {mn, mx};
}

Vector2 ScrollRect::calculateOffset(Vector2 delta) const {
  Vector2 off;
  if (movement_ == MovementType::Unrestricted) return off;
  Bounds vb = viewBounds(), cb = contentBounds();
  bool use[2] = {horizontal_, vertical_};
  for (int i = 0; i < 2; ++i) {
    if (!use[i]) continue;
    float mn = comp(cb.min, i) + comp(delta, i), mx = comp(cb.max, i) + comp(delta, i);
    if (mn > comp(vb.min, i))
      comp(off, i) = comp(vb.min, i) - mn;
    else if (mx < comp(vb.max, i))
      comp(off, i) = comp(vb.max, i) - mx;
  }
  return off;
}

void ScrollRect::setContentPosition(Vector2 p) {
  RectTransform* c = content_.get();
  if (!c) return;
  Vector2 cur = c->anchoredPosition();
  if (!horizontal_) p.x = cur.x;
  if (!vertical_) p.y = cur.y;
  if (!(p == cur)) c->setAnchoredPosition(p);
}

Vector2 ScrollRect::normalizedPosition() const {
  Bounds vb = viewBounds(), cb = contentBounds();
  Vector2 n;
  for (int i = 0; i < 2; ++i) {
    float cs = comp(cb.max, i) - comp(cb.min, i), vs = comp(vb.max, i) - comp(vb.min, i);
    comp(n, i) = cs > vs + 1e-4f ? (comp(vb.min, i) - comp(cb.min, i)) / (cs - vs) : 0.f;
  }
  return n;
}

void ScrollRect::setNormalizedPosition(Vector2 n) {
  RectTransform* c = content_.get();
  if (!c) return;
  Bounds vb = viewBounds(), cb = contentBounds();
  Vector2 p = c->anchoredPosition();
  for (int i = 0; i < 2; ++i) {
    float cs = comp(cb.max, i) - comp(cb.min, i), vs = comp(vb.max, i) - comp(vb.min, i);
    if (cs <= vs) continue;
    float wantMin = comp(vb.min, i) - comp(n, i) * (cs - vs);
    comp(p, i) += wantMin - comp(cb.min, i);
  }
  c->setAnchoredPosition(p);
}
void ScrollRect::setHorizontalNormalizedPosition(float v) { setNormalizedPosition({v, normalizedPosition().y}); }
void ScrollRect::setVerticalNormalizedPosition(float v) { setNormalizedPosition({normalizedPosition().x, v}); }

bool ScrollRect::localPoint(Vector2 screen, Vector2& out) const {
  Canvas* canvas = nullptr;
  for (Transform* t = &viewport(); t && !canvas; t = t->parent())
    if (RectTransform* r = rectOf(*t)) canvas = r->canvas();
  if (!canvas) return false;
  Vector3 w = canvas->screenToWorld(screen);
  Vector3 l = viewport().inverseTransformPoint(w);
  out = {l.x, l.y};
  return true;
}

void ScrollRect::onInitializePotentialDrag(PointerEvent&) { velocity_ = {}; }

void ScrollRect::onBeginDrag(PointerEvent& e) {
  if (!content_ || !isLive()) return;
  if (!localPoint(e.position, pointerStart_)) return;
  contentStart_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::onDrag(PointerEvent& e) {
  RectTransform* c = content_.get();
  if (!dragging_ || !c) return;
  Vector2 local;
  if (!localPoint(e.position, local)) return;
  Vector2 pos = contentStart_ + (local - pointerStart_);
  Vector2 offset = calculateOffset(pos - c->anchoredPosition());
  pos += offset;
  if (movement_ == MovementType::Elastic) {
    Bounds vb = viewBounds();
    for (int i = 0; i < 2; ++i)
      if (comp(offset, i) != 0)
        comp(pos, i) -= rubberDelta(comp(offset, i), comp(vb.max, i) - comp(vb.min, i));
  }
  setContentPosition(pos);
}

void ScrollRect::onEndDrag(PointerEvent&) { dragging_ = false; }

void ScrollRect::engineLateUpdate(float dt) {
  RectTransform* c = content_.get();
  if (!c) return;
  if (dt > 0) {
    Vector2 offset = calculateOffset({});
    if (!dragging_ && (!(offset == Vector2{}) || !(velocity_ == Vector2{}))) {
      Vector2 pos = c->anchoredPosition();
      for (int i = 0; i < 2; ++i) {
        if (movement_ == MovementType::Elastic && comp(offset, i) != 0) {
          float speed = comp(velocity_, i);
          comp(pos, i) = Mathf::smoothDamp(comp(pos, i), comp(pos, i) + comp(offset, i), speed, elasticity_,
                                           Mathf::Infinity, dt);
          if (std::fabs(speed) < 1) speed = 0;
          comp(velocity_, i) = speed;
        } else if (inertia_) {
          comp(velocity_, i) *= std::pow(deceleration_, dt);
          if (std::fabs(comp(velocity_, i)) < 1) comp(velocity_, i) = 0;
          comp(pos, i) += comp(velocity_, i) * dt;
        } else {
          comp(velocity_, i) = 0;
        }
      }
      if (movement_ == MovementType::Clamped) pos += calculateOffset(pos - c->anchoredPosition());
      setContentPosition(pos);
    }
    if (dragging_ && inertia_) {
      Vector2 newVel = (c->anchoredPosition() - prevPosition_) / dt;
      velocity_ = Vector2::lerp(velocity_, newVel, dt * 10);
    }
  }
  Bounds vb = viewBounds(), cb = contentBounds();
  Vector2 p = c->anchoredPosition();
  if (!havePrev_ || !(vb == prevView_) || !(cb == prevContent_) || !(p == prevPosition_)) {
    bool notify = havePrev_;
    havePrev_ = true;
    prevView_ = vb;
    prevContent_ = cb;
    prevPosition_ = p;
    if (notify) onValueChanged_.invoke(normalizedPosition());
  }
}

void ScrollRect::engineEnable() {
  if (UiModule* m = UiModule::find()) m->addScroll(*this);
}
void ScrollRect::engineDisable() {
  if (UiModule* m = UiModule::find()) m->forgetScroll(*this);
  dragging_ = false;
  velocity_ = {};
}
void ScrollRect::engineDestroy() {
  if (UiModule* m = UiModule::find()) m->forgetScroll(*this);
}

}  // namespace engine
