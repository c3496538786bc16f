/*
 * Records a timed list of positions while enabled and derives the bounds from it. Enabling
 * registers the renderer for the render phase and disabling removes it, so points neither age nor
 * grow in between.
 */
#include "engine/world/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

void TrailRenderer::engineEnable() {
  Renderer::engineEnable();
  if (Engine* e = Engine::currentOrNull())
    if (auto* w = e->findModule<detail::WorldSystem>()) w->addTicked(Phase::Render, *this, *this);
}

void TrailRenderer::engineDisable() {
  Renderer::engineDisable();
  if (Engine* e = Engine::currentOrNull())
    if (auto* w = e->findModule<detail::WorldSystem>()) w->removeTicked(Phase::Render, *this);
}

void TrailRenderer::worldTick() {
  double now = Engine::current().timeState().time;
  // The small tolerance keeps a point that is exactly time_ old despite rounding.
  std::erase_if(points_, [&](const Point& p) { return now - p.time > static_cast<double>(time_) + 1e-9; });
  if (!emitting_) return;
  Vector3 here = transform().position();
  // The comparison is strict, so at distance 0 a resting object adds nothing until its last point
  // has expired.
  if (points_.empty() || Vector3::distance(points_.back().position, here) > minVertexDistance_)
    points_.push_back({here, now});
}

Bounds TrailRenderer::bounds() const {
  if (points_.empty()) return {transform().position(), {}};
  Vector3 lo = points_[0].position, hi = lo;
  for (const Point& p : points_) {
    lo = {std::min(lo.x, p.position.x), std::min(lo.y, p.position.y), std::min(lo.z, p.position.z)};
    hi = {std::max(hi.x, p.position.x), std::max(hi.y, p.position.y), std::max(hi.z, p.position.z)};
  }
  return Bounds::minMax(lo, hi);
}

}  // namespace engine
