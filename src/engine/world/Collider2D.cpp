/*
 * Turns a collider's settings and transform into a world-space shape, tests such shapes against
 * each other and against points, and keeps the trigger world informed. Enabling adds the collider
 * to that world; disabling, teardown and shape changes are passed on through world_, which stays
 * null without one. worldShape() is computed afresh on each call, and overlaps() works on its
 * results alone. Shapes that merely touch do not overlap.
 */
#include "engine/world/Collider2D.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/CircleCollider2D.h"
#include "engine/world/TriggerBody2D.h"
#include "engine/world/TriggerWorld.h"

namespace engine {

Collider2D::~Collider2D() {
  if (world_) world_->forget(*this);
}

void Collider2D::shapeChanged() {
  // The version lets a changed shape be told from the one last seen, even when the transform has
  // not moved.
  ++shapeVersion_;
  if (world_) world_->structureChanged();
}

void Collider2D::setTrigger(bool on) {
  if (trigger_ == on) return;
  trigger_ = on;
  shapeChanged();
}

void Collider2D::setOffset(Vector2 o) {
  offset_ = o;
  shapeChanged();
}

TriggerBody2D* Collider2D::attachedBody() const {
  for (Transform* t = &transform(); t; t = t->parent())
    if (auto* b = t->object().getComponent<TriggerBody2D>()) return b;
  return nullptr;
}

void Collider2D::engineEnable() {
  Engine* e = Engine::currentOrNull();
  if (!e) return;
  if (auto* w = e->findModule<detail::TriggerWorld>()) w->add(*this);
}

void Collider2D::engineDisable() {
  if (world_) world_->remove(*this);
}

void Collider2D::engineDestroy() {
  if (world_) world_->tearingDown(*this);
}

Collider2D::WorldShape Collider2D::worldShape() const {
  WorldShape w;
  w.kind = kind_;
  const Transform& t = transform();
  Vector3 s = t.lossyScale();
  Vector3 c = t.transformPoint(Vector3{offset_.x, offset_.y, 0});
  w.center = {c.x, c.y};
  Vector3 r = t.right();
  float len = std::sqrt(r.x * r.x + r.y * r.y);
  // The object's right vector is flattened onto the xy plane. If it points along z, nothing is
  // left to normalise and the world x axis stands in.
  w.axisX = len > 1e-6f ? Vector2{r.x / len, r.y / len} : Vector2{1, 0};
  // axisX turned by a quarter, so the axes stay perpendicular whatever the transform does. A
  // mirrored object needs no special case, as a box is symmetric about its centre.
  w.axisY = {-w.axisX.y, w.axisX.x};
  if (kind_ == Kind::Circle) {
    // A radius of 0.5 under scale (2, -3) becomes 1.5; the shape stays a circle under uneven
    // scale.
    w.radius = static_cast<const CircleCollider2D*>(this)->radius() * std::max(std::fabs(s.x), std::fabs(s.y));
    w.min = w.center - Vector2{w.radius, w.radius};
    w.max = w.center + Vector2{w.radius, w.radius};
  } else {
    Vector2 size = static_cast<const BoxCollider2D*>(this)->size();
    w.half = {std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f};
    // Half extents of the upright box around the rotated one: half sizes (1, 1) at 45 degrees give
    // about 0.707 + 0.707 = 1.414 each way.
    float ex = std::fabs(w.axisX.x) * w.half.x + std::fabs(w.axisY.x) * w.half.y;
    float ey = std::fabs(w.axisX.y) * w.half.x + std::fabs(w.axisY.y) * w.half.y;
    w.min = w.center - Vector2{ex, ey};
    w.max = w.center + Vector2{ex, ey};
  }
  return w;
}

namespace {
// Takes the circle's centre into the box's axes and clamps it to find the nearest point of the
// box. For half sizes (1, 1) and a centre at (2, 0), that point is (1, 0), so a radius of 1 only
// touches and gives false. A centre inside the box has distance 0.
bool circleBox(const Collider2D::WorldShape& c, const Collider2D::WorldShape& b) {
  Vector2 d = c.center - b.center;
  float lx = Vector2::dot(d, b.axisX), ly = Vector2::dot(d, b.axisY);
  float cx = Mathf::clamp(lx, -b.half.x, b.half.x), cy = Mathf::clamp(ly, -b.half.y, b.half.y);
  float dx = lx - cx, dy = ly - cy;
  return dx * dx + dy * dy < c.radius * c.radius;
}
// Half the length of the box's shadow on the unit direction n.
float project(const Collider2D::WorldShape& s, Vector2 n) {
  return s.half.x * std::fabs(Vector2::dot(s.axisX, n)) + s.half.y * std::fabs(Vector2::dot(s.axisY, n));
}
}  // namespace

bool Collider2D::overlaps(const WorldShape& a, const WorldShape& b) {
  // Needed because a box of zero size inside another shape would pass the tests below.
  if (!a.hasArea() || !b.hasArea()) return false;
  // Cheap rejection by the upright bounds before the exact tests.
  if (a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y) return false;
  if (a.kind == Kind::Circle && b.kind == Kind::Circle) {
    Vector2 d = a.center - b.center;
    float r = a.radius + b.radius;
    return d.x * d.x + d.y * d.y < r * r;
  }
  if (a.kind == Kind::Circle) return circleBox(a, b);
  if (b.kind == Kind::Circle) return circleBox(b, a);
  Vector2 d = b.center - a.center;
  // Two boxes are apart exactly when their shadows are apart along one of their edge directions;
  // opposite edges are parallel, so four axes are enough.
  for (Vector2 n : {a.axisX, a.axisY, b.axisX, b.axisY})
    if (std::fabs(Vector2::dot(d, n)) >= project(a, n) + project(b, n)) return false;
  return true;
}

bool Collider2D::overlapPoint(Vector2 p) const {
  WorldShape w = worldShape();
  if (!w.hasArea()) return false;
  Vector2 d = p - w.center;
  if (kind_ == Kind::Circle) return d.x * d.x + d.y * d.y < w.radius * w.radius;
  return std::fabs(Vector2::dot(d, w.axisX)) < w.half.x && std::fabs(Vector2::dot(d, w.axisY)) < w.half.y;
}

void TriggerBody2D::engineAwake() {
  if (Engine* e = Engine::currentOrNull())
    if (auto* w = e->findModule<detail::TriggerWorld>()) w->bodyAdded();
}

void TriggerBody2D::engineDestroy() {
  if (Engine* e = Engine::currentOrNull())
    if (auto* w = e->findModule<detail::TriggerWorld>()) w->bodyRemoved();
}

}  // namespace engine
