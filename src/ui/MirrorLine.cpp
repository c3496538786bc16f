/*
 * Lays a line between two points and scrolls its texture every frame.
 */
#include "ui/MirrorLine.h"

#include "engine/core/Time.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/Material.h"

namespace game {

namespace {
constexpr float kMinimumLength = 0.00001f;
}  // namespace

void MirrorLine::show(engine::Vector3 start, engine::Vector3 end) {
  if (!line) return;
  engine::Material& material = line->material();
  material.setTextureOffset(engine::Vector2::zero());
  engine::Vector2 d{end.x - start.x, end.y - start.y};
  float length = d.magnitude();
  // Nearly equal ends have no usable direction, and dividing by their length could give invalid
  // coordinates.
  engine::Vector2 u = length > kMinimumLength ? d / length : engine::Vector2::zero();
  // From (0, 0) to (3, 4) with offset 1, u is (0.6, 0.8) and the ends become (-0.6, -0.8) and
  // (3.6, 4.8), a length of 7. Depth is flattened to 0.
  engine::Vector3 p0{start.x - u.x * offset, start.y - u.y * offset, 0};
  engine::Vector3 p1{end.x + u.x * offset, end.y + u.y * offset, 0};
  line->setPositions({p0, p1});
  float extended = engine::Vector3::distance(p0, p1);
  material.setTextureScale({extended / textureLengthScale, 1});
}

void MirrorLine::update() {
  if (!line) return;
  engine::Material& material = line->material();
  material.setTextureOffset(material.textureOffset() +
                            engine::Vector2{-1, 0} * (engine::Time::deltaTime() * textureScrollSpeed));
}

}  // namespace game
