#pragma once
// Setters that change one or two components of a transform's vectors, keeping the others.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game::TransformExtensions {

void setPositionX(engine::Transform& t, float v);
void setPositionY(engine::Transform& t, float v);
void setPositionZ(engine::Transform& t, float v);
void setPositionXY(engine::Transform& t, engine::Vector2 v);
void setPosition2D(engine::Transform& t, engine::Vector2 pos);
void setLocalPositionX(engine::Transform& t, float v);
void setLocalPositionY(engine::Transform& t, float v);
void setLocalPositionZ(engine::Transform& t, float v);
void setLocalPositionXY(engine::Transform& t, float x, float y);
void setScaleX(engine::Transform& t, float v);
void setScaleY(engine::Transform& t, float v);
void setScaleZ(engine::Transform& t, float v);
/// UI rectangles (anything with sizeDelta()/setSizeDelta and anchoredPosition()/setAnchoredPosition).
template <class R>
void setSizeDeltaX(R& rect, float v) {
  auto s = rect.sizeDelta();
  s.x = v;
  rect.setSizeDelta(s);
}
template <class R>
void setSizeDeltaY(R& rect, float v) {
  auto s = rect.sizeDelta();
  s.y = v;
  rect.setSizeDelta(s);
}
template <class R>
void setAnchorPositionX(R& rect, float v) {
  auto p = rect.anchoredPosition();
  p.x = v;
  rect.setAnchoredPosition(p);
}
template <class R>
void setAnchorPositionY(R& rect, float v) {
  auto p = rect.anchoredPosition();
  p.y = v;
  rect.setAnchoredPosition(p);
}
/// Requests destruction of every child, last to first; they leave at the end of the frame.
void clearAllChildren(engine::Transform& t);

}  // namespace game::TransformExtensions
