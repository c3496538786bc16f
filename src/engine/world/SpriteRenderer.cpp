/*
 * Computes a sprite's world box from its transform's position and scale, its size, pivot and
 * flips.
 */
#include "engine/world/SpriteRenderer.h"

#include <cmath>

#include "engine/world/Sprite.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
  Vector3 p = transform().position();
  Vector3 s = transform().lossyScale();
  if (!sprite_) return {p, {}};
  Vector2 size = mode_ == DrawMode::Sliced ? size_ : sprite_->worldSize();
  Vector2 pivot = sprite_->pivot();
  if (flipX_) pivot.x = 1 - pivot.x;
  if (flipY_) pivot.y = 1 - pivot.y;
  float w = size.x * std::fabs(s.x), h = size.y * std::fabs(s.y);
  // With pivot.x 0 and w 2 the centre lies 1 right of the position; flipped, 1 left.
  Vector3 center{p.x + (0.5f - pivot.x) * w, p.y + (0.5f - pivot.y) * h, p.z};
  return {center, {w, h, 0}};
}

}  // namespace engine
