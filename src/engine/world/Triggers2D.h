#pragma once
// Trigger settings and queries against the colliders as they stand now.
#include <vector>

#include "engine/core/Math.h"
#include "engine/world/LayerMask.h"

namespace engine {

class Collider2D;

namespace Triggers2D {
/// Whether colliders on layers a and b can touch (all pairs can by default).
void setLayerCollision(int a, int b, bool collide);
bool layerCollision(int a, int b);
/// Broadphase grid cell size in world units (default 2).
void setCellSize(float size);
float cellSize();
/// Colliders strictly containing p / overlapping the circle, in id order; pending objects skipped.
Collider2D* overlapPoint(Vector2 p, LayerMask mask = LayerMask::all());
std::vector<Collider2D*> overlapPointAll(Vector2 p, LayerMask mask = LayerMask::all());
std::vector<Collider2D*> overlapCircleAll(Vector2 center, float radius, LayerMask mask = LayerMask::all());
}  // namespace Triggers2D

}  // namespace engine
