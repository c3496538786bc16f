/*
 * Derives a rect's size from its parent's rect, its anchors and sizeDelta, and keeps position and
 * children consistent when one of these changes. The anchored position is not stored but computed
 * from the local position, so edits of anchors, pivot or size go through change(), which saves it,
 * applies the edit and places the rect again. A changed rect is passed down to the child rects by
 * parentRectChanged, and resized rects are marked for a layout rebuild.
 */
#include "engine/ui/RectTransform.h"

#include <typeinfo>
#include <vector>

#include "engine/ui/LayoutRebuilder.h"

namespace engine {

// UI objects hold exactly a RectTransform, so a type check is enough (and much cheaper than a cast).
RectTransform* rectOf(Transform& t) {
  // The match is exact: a class derived from RectTransform would yield nullptr here.
  return typeid(t) == typeid(RectTransform) ? static_cast<RectTransform*>(&t) : nullptr;
}
RectTransform* rectOf(SceneObject& o) { return rectOf(o.transform()); }

Ref<SceneObject> SceneObject::createUi(std::string name, Transform* parent) {
  Ref<SceneObject> o = createWithTransform(std::move(name), parent, std::make_unique<RectTransform>());
  if (o) {
    auto& rt = static_cast<RectTransform&>(o->transform());
    rt.place({0, 0});
    LayoutRebuilder::markLayoutForRebuild(rt);
  }
  return o;
}

RectTransform* RectTransform::parentRect() const { return parent() ? rectOf(*parent()) : nullptr; }

Vector2 RectTransform::parentSize() const {
  RectTransform* p = parentRect();
  // Without a RectTransform parent the size is zero, so the anchors add nothing and sizeDelta
  // alone is the rect's size.
  return p ? p->size() : Vector2{};
}

Rect RectTransform::rect() const {
  Vector2 ps = parentSize();
  // With a parent 200 wide, anchors 0.25 to 0.75 and sizeDelta 20, the width is 200 * 0.5 + 20 =
  // 120.
  Vector2 s{ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x, ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// The point in the parent's local space that anchored position zero refers to. In a parent 200
// wide with a centred pivot, anchors at 0 give x = -100.
Vector2 RectTransform::anchorReference() const {
  RectTransform* p = parentRect();
  if (!p) return {};
  Rect pr = p->rect();
  Vector2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
            anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

Vector2 RectTransform::anchoredPosition() const {
  Vector3 lp = localPosition();
  Vector2 ref = anchorReference();
  return {lp.x - ref.x, lp.y - ref.y};
}

void RectTransform::place(Vector2 anchored) {
  Vector2 ref = anchorReference();
  Vector3 lp = localPosition();
  Vector3 np{ref.x + anchored.x, ref.y + anchored.y, lp.z};
  if (!(np == lp)) setLocalPosition(np);
}

// Runs after the parent has changed, so the old rect has to be passed in; parentRect() can only
// answer with the new one.
void RectTransform::parentRectChanged(const Rect& oldP, const Rect& newP) {
  Vector2 span = anchorMax_ - anchorMin_;
  Vector2 a{anchorMin_.x + span.x * pivot_.x, anchorMin_.y + span.y * pivot_.y};
  Vector2 oldRef{oldP.x + oldP.width * a.x, oldP.y + oldP.height * a.y};
  Vector2 newRef{newP.x + newP.width * a.x, newP.y + newP.height * a.y};
  Vector2 shift = newRef - oldRef;
  if (shift.x != 0 || shift.y != 0) {
    Vector3 lp = localPosition();
    setLocalPosition({lp.x + shift.x, lp.y + shift.y, lp.z});
  }
  Vector2 grow{(newP.width - oldP.width) * span.x, (newP.height - oldP.height) * span.y};
  // With the size unchanged the children see the same rect, so the recursion can stop.
  if (grow.x == 0 && grow.y == 0) return;
  // Rebuilt from oldP, because rect() already reflects the parent's new size.
  Vector2 oldSize{oldP.width * span.x + sizeDelta_.x, oldP.height * span.y + sizeDelta_.y};
  Rect oldMine{-pivot_.x * oldSize.x, -pivot_.y * oldSize.y, oldSize.x, oldSize.y};
  Rect newMine = rect();
  for (Transform* c : children())
    if (RectTransform* r = rectOf(*c)) r->parentRectChanged(oldMine, newMine);
  LayoutRebuilder::markLayoutForRebuild(*this);
}

template <class F>
void RectTransform::change(F&& f) {
  // Both values must be read before f() runs, since they depend on the fields it changes.
  Vector2 ap = anchoredPosition();
  Rect oldRect = rect();
  f();
  place(ap);
  Rect newRect = rect();
  // A new pivot counts as well: it shifts the rect's origin without resizing it, and the
  // children's reference points move along.
  if (!(oldRect == newRect))
    for (Transform* c : children())
      if (RectTransform* r = rectOf(*c)) r->parentRectChanged(oldRect, newRect);
  touch();
  LayoutRebuilder::markLayoutForRebuild(*this);
}

void RectTransform::setAnchorMin(Vector2 v) {
  if (v == anchorMin_) return;
  change([&] { anchorMin_ = v; });
}
void RectTransform::setAnchorMax(Vector2 v) {
  if (v == anchorMax_) return;
  change([&] { anchorMax_ = v; });
}
void RectTransform::setAnchors(Vector2 min, Vector2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  change([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}
void RectTransform::setPivot(Vector2 v) {
  if (v == pivot_) return;
  change([&] { pivot_ = v; });
}
void RectTransform::setSizeDelta(Vector2 v) {
  if (v == sizeDelta_) return;
  change([&] { sizeDelta_ = v; });
}
// Skips change() because rect() does not depend on the position, so children need no adjusting.
void RectTransform::setAnchoredPosition(Vector2 v) {
  if (v == anchoredPosition()) return;
  place(v);
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::scale(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2::scale(sizeDelta_, Vector2::one() - pivot_);
}
// Moves the lower-left corner and leaves the upper-right one in place. With sizeDelta 100, pivot
// 0.5 and position 0, going from -50 to -30 gives off 20, sizeDelta 80 and position 10, so
// offsetMax stays 50.
void RectTransform::setOffsetMin(Vector2 v) {
  Vector2 off = v - offsetMin();
  Vector2 ap = anchoredPosition();
  setSizeDelta(sizeDelta_ - off);
  setAnchoredPosition(ap + Vector2::scale(off, Vector2::one() - pivot_));
}
void RectTransform::setOffsetMax(Vector2 v) {
  Vector2 off = v - offsetMax();
  Vector2 ap = anchoredPosition();
  setSizeDelta(sizeDelta_ + off);
  setAnchoredPosition(ap + Vector2::scale(off, pivot_));
}

void RectTransform::stretch() {
  setAnchors({0, 0}, {1, 1});
  setSizeDelta({0, 0});
  setAnchoredPosition({0, 0});
}

// Solves the size formula for sizeDelta: size 150 in a parent 200 wide with anchors 0 to 1 gives
// -50.
void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  Vector2 ps = parentSize();
  Vector2 sd = sizeDelta_;
  if (i == 0)
    sd.x = size - ps.x * (anchorMax_.x - anchorMin_.x);
  else
    sd.y = size - ps.y * (anchorMax_.y - anchorMin_.y);
  setSizeDelta(sd);
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
  Rect r = rect();
  return {transformPoint({r.xMin(), r.yMin(), 0}), transformPoint({r.xMin(), r.yMax(), 0}),
          transformPoint({r.xMax(), r.yMax(), 0}), transformPoint({r.xMax(), r.yMin(), 0})};
}

void RectTransform::parentChanged() { LayoutRebuilder::markLayoutForRebuild(*this); }

}  // namespace engine
