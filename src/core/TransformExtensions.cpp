/*
 * Edits single components of a transform's position, localPosition or localScale, and requests the
 * destruction of its children.
 */
#include "core/TransformExtensions.h"

namespace game::TransformExtensions {

// Each setter reads the vector, replaces one or two components and writes it back; the value types
// live on the stack, so nothing is allocated.
void setPositionX(engine::Transform& t, float v) { auto p = t.position(); p.x = v; t.setPosition(p); }
void setPositionY(engine::Transform& t, float v) { auto p = t.position(); p.y = v; t.setPosition(p); }
void setPositionZ(engine::Transform& t, float v) { auto p = t.position(); p.z = v; t.setPosition(p); }
// Both components go out in one write. With position (1, 2, 5) and v (7, 8) the result is (7, 8,
// 5), so the depth survives.
void setPositionXY(engine::Transform& t, engine::Vector2 v) { auto p = t.position(); p.x = v.x; p.y = v.y; t.setPosition(p); }
void setPosition2D(engine::Transform& t, engine::Vector2 pos) { setPositionXY(t, pos); }
// From here on the local position is read and written; mixing it with position() would misplace an
// object under a moved parent.
void setLocalPositionX(engine::Transform& t, float v) { auto p = t.localPosition(); p.x = v; t.setLocalPosition(p); }
void setLocalPositionY(engine::Transform& t, float v) { auto p = t.localPosition(); p.y = v; t.setLocalPosition(p); }
void setLocalPositionZ(engine::Transform& t, float v) { auto p = t.localPosition(); p.z = v; t.setLocalPosition(p); }
void setLocalPositionXY(engine::Transform& t, float x, float y) {
  auto p = t.localPosition();
  p.x = x;
  p.y = y;
  t.setLocalPosition(p);
}
void setScaleX(engine::Transform& t, float v) { auto s = t.localScale(); s.x = v; t.setLocalScale(s); }
void setScaleY(engine::Transform& t, float v) { auto s = t.localScale(); s.y = v; t.setLocalScale(s); }
void setScaleZ(engine::Transform& t, float v) { auto s = t.localScale(); s.z = v; t.setLocalScale(s); }

void clearAllChildren(engine::Transform& t) {
  // Counting down keeps the remaining indexes valid even if a child leaves the list at once. With
  // no children, i starts at -1 and the loop is skipped.
  for (int i = t.childCount() - 1; i >= 0; --i) engine::destroy(t.child(i).object());
}

}  // namespace game::TransformExtensions
