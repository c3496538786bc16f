/*
 * Switches an enemy between chasing the hero and raiding the home by how far the hero is from the
 * home. The choice is stored as the enemy state, which together with home contact decides whether
 * an attack may start and whether its hit mark deals damage.
 */
#include "battle/units/EnemyWood.h"

#include "battle/Player.h"
#include "battle/WeaponBigNumber.h"
#include "battle/units/BuildingHome.h"
#include "battle/units/Hero.h"
#include "battle/units/Texts.h"
#include "core/UnitEvents.h"
#include "engine/core/Trace.h"
#include "engine/text/EnumNames.h"
#include "engine/world/Collider2D.h"

namespace game {

namespace {
bool isHomeCollider(engine::Collider2D& other) {
  if (!other.object().compareTag(Texts::buildingTag)) return false;
  // The cast gives null both for a missing building and for one of another kind, so only the home
  // passes.
  return dynamic_cast<BuildingHome*>(other.object().getComponentInParent<BaseBuilding>()) != nullptr;
}
}  // namespace

void EnemyWood::updateChase() {
  Enemy::updateChase();
  Player* ledger = player();
  const Hero* hero = ledger ? ledger->hero() : nullptr;
  BuildingHome* home = BuildingHome::instance();
  // With the hero or the home missing, the last target and state stay, and the event below is
  // still sent.
  if (hero && home) {
    const engine::Vector3 d = hero->currentPosition() - home->object().transform().position();
    const float distanceSquared = d.x * d.x + d.y * d.y + d.z * d.z;
    const EnemyTargetType before = enemyState;
    // Both branches test the current state, so the target is set only on a change. A hero 18 away
    // gives 324 and starts a raid; at 17 it is 289 and the enemy turns back.
    if (enemyState == EnemyTargetType::TargetHero && distanceSquared >= RAID_DISTANCE_SQUARED) {
      setAttackingTarget(home);
      setEnemyState(EnemyTargetType::TargetBuilding);
    } else if (enemyState == EnemyTargetType::TargetBuilding && distanceSquared < RAID_DISTANCE_SQUARED) {
      // A non-null hero came from the ledger, so the ledger needs no test here.
      setAttackingTarget(ledger->hero());
      setEnemyState(EnemyTargetType::TargetHero);
    }
    if (enemyState != before)
      engine::trace::emit(Texts::traceEnemyRaid, {{"id", enemyId()}, {"state", engine::enumName(enemyState)}});
  }
  OnEnemyMoveToTarget::trigger(enemyState);
}

bool EnemyWood::validateBeforeAttacking(int weaponIndex) {
  return Enemy::validateBeforeAttacking(weaponIndex) ||
         (isCollidingHome_ && enemyState == EnemyTargetType::TargetBuilding);
}

void EnemyWood::onAttackHitEvent() {
  // Checked again at the hit mark, because contact or state may have changed since the attack
  // began.
  if (!isCollidingHome_ || enemyState != EnemyTargetType::TargetBuilding) return;
  WeaponBigNumber* weapon = getDefaultWeapon();
  BuildingHome* home = BuildingHome::instance();
  if (weapon && home) weapon->dealDamageTo(home);
}

void EnemyWood::onTriggerEnter2D(engine::Collider2D& other) {
  Enemy::onTriggerEnter2D(other);
  if (isHomeCollider(other)) isCollidingHome_ = true;
}

void EnemyWood::onTriggerExit2D(engine::Collider2D& other) {
  Enemy::onTriggerExit2D(other);
  if (isHomeCollider(other)) isCollidingHome_ = false;
}

}  // namespace game
