#include "battle/support/BattleLoad.h"

#include <cmath>
#include <vector>

#include "engine/world/Triggers2D.h"

namespace game::testing::load {

namespace {
constexpr float turn = 6.2831853f;

engine::Vector3 onRing(float radius, float angle) { return {radius * std::cos(angle), radius * std::sin(angle), 0}; }
float share(int i, int count) { return turn * static_cast<float>(i) / static_cast<float>(count); }
}  // namespace

void setLayerMatrix() {
  using engine::Triggers2D::setLayerCollision;
  for (int layer : {bodyLayer, areaLayer, projectileLayer, treeLayer})
    for (int other : {bodyLayer, areaLayer, projectileLayer, treeLayer}) setLayerCollision(layer, other, false);
  for (int other : {areaLayer, projectileLayer, treeLayer}) setLayerCollision(bodyLayer, other, true);
}

engine::Vector3 heroPosition() { return {0, 0, 0}; }
engine::Vector3 petPosition(int i) { return onRing(2.8f, share(i, pets) + 0.3f); }
engine::Vector3 botPosition(int i) { return onRing(2.f, share(i, bots)); }

engine::Vector3 enemyStart(int i) {
  // Golden-ratio steps spread the distances along the way in evenly.
  const float along = std::fmod(static_cast<float>(i) * 0.618034f, 1.f);
  return onRing(innerRing + along * (spawnRing - innerRing), share(i, enemies));
}

engine::Vector3 enemyRespawn(int i) { return onRing(spawnRing, share(i, enemies)); }

engine::Vector3 treePosition(int i) {
  // A 40 x 40 grid of cells 1.6 wide over the map without the cells on the base, of which every
  // tree takes an evenly spaced one, a little off the cell's centre.
  static const std::vector<engine::Vector3> cells = [] {
    constexpr int side = 40;
    constexpr float cell = 1.6f;
    std::vector<engine::Vector3> out;
    for (int c = 0; c < side * side; ++c) {
      const float x = (static_cast<float>(c % side) - side / 2.f + 0.5f) * cell;
      const float y = (static_cast<float>(c / side) - side / 2.f + 0.5f) * cell;
      const float jitter = 0.3f * std::sin(static_cast<float>(c) * 12.9898f);
      if (x * x + y * y >= 6.f * 6.f) out.push_back({x + jitter, y - jitter, 0});
    }
    return out;
  }();
  return cells[static_cast<std::size_t>(i) * cells.size() / trees];
}

engine::Vector3 towardsBase(engine::Vector3 position) {
  const float length = std::sqrt(position.x * position.x + position.y * position.y);
  if (length < 1e-5f) return {0, 0, 0};
  return {-position.x / length, -position.y / length, 0};
}

bool reachedBase(engine::Vector3 position) { return position.x * position.x + position.y * position.y < innerRing * innerRing; }

}  // namespace game::testing::load
