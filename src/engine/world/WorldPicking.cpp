/*
 * Finds the object under a screen point by walking the drawing order backwards. Cameras are tried
 * from the last drawn to the first; each turns the point into world space, gathers the colliders
 * there that its culling mask admits, and picks one. The first camera to yield a collider ends the
 * search, so those drawn beneath it are asked only when it found nothing.
 */
#include "engine/world/WorldPicking.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"
#include "engine/world/Renderer.h"
#include "engine/world/TriggerWorld.h"
#include "engine/world/Triggers2D.h"
#include "engine/world/WorldDrawList.h"

namespace engine::detail {

namespace {
Renderer* liveRenderer(SceneObject& o) {
  std::vector<Renderer*> all;
  o.getComponents(all);
  for (Renderer* r : all)
    if (r->isLive() && !r->isPending()) return r;
  return nullptr;
}
}  // namespace

SceneObject* pickWorldObject(Vector2 screen) {
  std::vector<Camera*> cameras;
  for (Camera* c : Camera::all())
    if (!c->isTornDown() && !c->isPending() && c->isLive()) cameras.push_back(c);
  // Drawn by depth, then creation order: the last drawn is hit first.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
  // Reversing after the stable sort also flips equal depths: A at 0, then B and C at 1, end up as
  // C, B, A.
  std::reverse(cameras.begin(), cameras.end());
  for (Camera* cam : cameras) {
    if (!cam->pixelRect().contains(screen)) continue;
    Vector3 w = cam->screenToWorldPoint({screen.x, screen.y, 0});
    std::vector<Collider2D*> under = Triggers2D::overlapPointAll({w.x, w.y}, LayerMask{cam->cullingMask()});
    Collider2D* best = nullptr;
    WorldDrawItem bestItem;
    bool bestDrawn = false;
    const Vector3 camPos = cam->transform().position();
    for (Collider2D* c : under) {
      SceneObject& o = c->object();
      if (!o.activeInHierarchy()) continue;
      if (Renderer* r = liveRenderer(o)) {
        WorldDrawItem item{r, r->sortingLayerIndex(), r->sortingOrder(), r->transform().position(), o.layer(),
                           r->instanceId()};
        if (!bestDrawn || drawsBefore(bestItem, item, camPos)) best = c, bestItem = item, bestDrawn = true;
      } else if (!bestDrawn && (!best || c->enableSerial() > best->enableSerial())) {
        // The highest enableSerial wins here, but only until a collider with a live renderer turns
        // up, which replaces it whatever the serials.
        best = c;
      }
    }
    if (best) return &best->object();
  }
  return nullptr;
}

}  // namespace engine::detail
