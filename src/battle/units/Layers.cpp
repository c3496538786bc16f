/*
 * Rewrites two rows of the layer matrix, clearing each before opening its listed pairs.
 */
#include "battle/units/Layers.h"

#include <initializer_list>

#include "engine/world/Triggers2D.h"

namespace game::UnitLayers {

namespace {

constexpr int layerCount = 32;

/// layer meets exactly the layers of partners.
void meetOnly(int layer, std::initializer_list<int> partners) {
  for (int other = 0; other < layerCount; ++other) engine::Triggers2D::setLayerCollision(layer, other, false);
  for (int other : partners) engine::Triggers2D::setLayerCollision(layer, other, true);
}

}  // namespace

void setLayerCollisions() {
  // Tree and BuildingSlot name each other, so the second call's clearing pass cannot leave their
  // pair off.
  meetOnly(Tree, {Blade, HeroProbe, EnemyBody, BotBody, Pickup, BuildingSlot});
  meetOnly(BuildingSlot, {HeroBody, Tree});
}

}  // namespace game::UnitLayers
