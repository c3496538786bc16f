/*
 * Ties the animation tick of the world and the UI skeleton components to their enabled state, and
 * places the world one's bounds.
 */
#include "engine/world/SkeletonAnimation.h"

#include <algorithm>

#include "engine/world/SkeletonGraphic.h"

namespace engine {

void SkeletonAnimation::engineEnable() {
  Renderer::engineEnable();
  startTicking(*this);
}

void SkeletonAnimation::engineDisable() {
  Renderer::engineDisable();
  stopTicking(*this);
}

Bounds SkeletonAnimation::bounds() const {
  Vector3 p = transform().position();
  Vector3 s = transform().lossyScale();
  Rect r = skeleton().data() ? skeleton().data()->bounds() : Rect();
  float x0 = p.x + r.xMin() * s.x, x1 = p.x + r.xMax() * s.x;
  float y0 = p.y + r.yMin() * s.y, y1 = p.y + r.yMax() * s.y;
  // A negative scale swaps the edges, hence the min and max: x from 0 to 2 at position 10 with
  // scale -1 gives 10 and 8, stored as 8 to 10.
  return Bounds::minMax({std::min(x0, x1), std::min(y0, y1), p.z}, {std::max(x0, x1), std::max(y0, y1), p.z});
}

void SkeletonGraphic::engineEnable() {
  Graphic::engineEnable();
  startTicking(*this);
}

void SkeletonGraphic::engineDisable() {
  Graphic::engineDisable();
  stopTicking(*this);
}

}  // namespace engine
