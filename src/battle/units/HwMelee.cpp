#include "battle/units/HwMelee.h"

#include <cmath>
#include <numbers>
#include <string>

#include "battle/BattleController.h"
#include "battle/BattleSession.h"
#include "battle/units/Enemy.h"
#include "battle/units/MapTree.h"
#include "battle/units/Texts.h"
#include "core/ResourceLoader.h"
#include "data/HeroProgressData.h"
#include "engine/io/Template.h"
#include "engine/world/Collider2D.h"

namespace game {

namespace {
/// The melee model tier: the equipment's, unless the controller's test switch sets another.
int bladeTier() {
  const BattleController* controller = BattleController::instance();
  if (controller && controller->testLevelWeaponMelee) return controller->levelWeaponMelee;
  return HeroProgressData::getMaxPreviewLevel(HeroProgressData::upgradeMelee);
}
}  // namespace

void HwMelee::initOnce(IAttacker& attacker, int weaponIndex, WeaponStatSet& statSet) {
  WeaponBigNumber::initOnce(attacker, weaponIndex, statSet);
  engine::Ref<engine::SceneObject> ring =
      engine::instantiate(engine::Resources::load<engine::Template>(Texts::heroBladeRingPath), &transform());
  if (ring) bladeRing = engine::Ref<engine::Transform>(ring->transform());
}

void HwMelee::onSpawned() {
  WeaponBigNumber::onSpawned();
  if (IAttacker* owner = attacker()) owner->rebuildWeaponStatSet(weaponIndex());
  applyRingSize();
  rebuildBlades();
}

void HwMelee::onStatUpdated(WeaponStatType statType) {
  WeaponBigNumber::onStatUpdated(statType);
  if (statType == WeaponStatType::ProjectileCount)
    rebuildBlades();
  else if (statType == WeaponStatType::Size)
    applyRingSize();
}

void HwMelee::rebuildBlades() {
  engine::Transform* ring = bladeRing.get();
  if (!ring) return;
  while (ring->childCount() > 0) engine::destroyImmediate(ring->child(ring->childCount() - 1).object());
  const int n = statSet().stat.projectileCount.value();
  if (n <= 0) return;
  const engine::Asset<engine::Template> blade = engine::Resources::load<engine::Template>(
      ResourceLoader::joinPath({Texts::heroBladePath, std::to_string(bladeTier())}));
  if (!blade) return;  // the missing template is logged by the engine
  for (int i = 0; i < n; ++i) {
    const float angle = 360.f / static_cast<float>(n) * static_cast<float>(i);
    const float radians = angle * std::numbers::pi_v<float> / 180;
    engine::Ref<engine::SceneObject> made = engine::instantiate(blade, ring);
    if (!made) continue;
    made->transform().setLocalPosition({BLADE_RADIUS * std::cos(radians), BLADE_RADIUS * std::sin(radians), 0});
    made->transform().setLocalEulerAngles({0, 0, angle});
  }
}

void HwMelee::applyRingSize() {
  engine::Transform* ring = bladeRing.get();
  if (!ring) return;
  const float scale = 1 + statSet().stat.size.value();
  ring->setLocalScale({scale, scale, scale});
}

void HwMelee::rotateRing() {
  engine::Transform* ring = bladeRing.get();
  if (!ring) return;
  const float turn = statSet().stat.movSpeed.value() * BattleSession::deltaTimeGetter()();
  if (turn != 0) ring->rotate({0, 0, -turn});
}

void HwMelee::tickAttackTimer() {
  WeaponBigNumber::tickAttackTimer();
  rotateRing();
}

void HwMelee::onTriggerEnter2D(engine::Collider2D& other) {
  engine::SceneObject& hit = other.object();
  if (hit.compareTag(Texts::treeTag)) {
    if (MapTree* tree = hit.getComponentInParent<MapTree>()) dealDamageTo(tree);
  } else if (hit.compareTag(Texts::enemyTag))
    if (Enemy* enemy = hit.getComponentInParent<Enemy>()) dealDamageTo(enemy);
}

}  // namespace game
