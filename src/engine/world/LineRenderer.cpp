/*
 * Gives a line's points in world space, transforming them only when they are stored relative to
 * the object, and derives a bounding box from them.
 */
#include "engine/world/LineRenderer.h"

#include <algorithm>

namespace engine {

std::vector<Vector3> LineRenderer::worldPositions() const {
  if (worldSpace_) return positions_;
  std::vector<Vector3> out;
  out.reserve(positions_.size());
  for (Vector3 p : positions_) out.push_back(transform().transformPoint(p));
  return out;
}

Bounds LineRenderer::bounds() const {
  auto pts = worldPositions();
  if (pts.empty()) return {transform().position(), {}};
  Vector3 lo = pts[0], hi = pts[0];
  for (Vector3 p : pts) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  // Half the wider end is added around the points in x and y, but not in z: widths 0.2 and 0.6 pad
  // by 0.3.
  float w = std::max(startWidth_, endWidth_) * 0.5f;
  return Bounds::minMax(lo - Vector3{w, w, 0}, hi + Vector3{w, w, 0});
}

}  // namespace engine
