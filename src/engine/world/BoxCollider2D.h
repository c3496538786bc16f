#pragma once
// A box trigger shape; rotates with the object (size scaled by |scale.xy|).
#include "engine/world/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() : Collider2D(Kind::Box) {}
  Vector2 size() const { return size_; }
  void setSize(Vector2 s) { size_ = s; shapeChanged(); }

 private:
  Vector2 size_{1, 1};
};

}  // namespace engine
