#pragma once
// A circle trigger shape (radius scaled by the larger of |scale.x|, |scale.y|).
#include "engine/world/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D() : Collider2D(Kind::Circle) {}
  float radius() const { return radius_; }
  void setRadius(float r) { radius_ = r; shapeChanged(); }

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
