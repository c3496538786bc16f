/*
 * Keeps a list of targets from trigger contacts and spends it at each attack. Entry and exit edit
 * listTarget, canAttack holds fire while it is empty, and attack shoots at the nearest entries.
 * Projectiles and explosions report back through callbacks: one for the hit, one to return the
 * object to the pool it was pulled from.
 */
#include "battle/WeaponRanged.h"

#include <algorithm>

#include "battle/Projectile.h"
#include "core/PoolingManager.h"

namespace game {

namespace {
engine::Vector3 centerOf(IDamageable& target) {
  const engine::Transform* center = target.centerPoint();
  return (center ? *center : target.context()).position();
}
}  // namespace

void WeaponRanged::addTarget(IDamageable* target) {
  if (!target) return;
  // A target can enter more than once, for instance with several colliders; a second entry would
  // earn it a second projectile per attack.
  for (const DamageableRef& listed : listTarget)
    if (listed.refersTo(target)) return;
  listTarget.emplace_back(target);
}

void WeaponRanged::removeTarget(IDamageable* target) {
  if (!target) return;
  auto found = std::find_if(listTarget.begin(), listTarget.end(),
                            [target](const DamageableRef& listed) { return listed.refersTo(target); });
  // Erasing in place keeps the others in order, which selectTargets relies on for ties.
  if (found != listTarget.end()) listTarget.erase(found);
}

void WeaponRanged::onTargetFound(IDamageable* target) { addTarget(target); }

void WeaponRanged::onTargetLost(IDamageable* target) { removeTarget(target); }

bool WeaponRanged::canAttack() { return !listTarget.empty(); }

std::span<IDamageable* const> WeaponRanged::selectTargets(int count) {
  selected_.clear();
  byDistance_.clear();
  const engine::Vector3 from = transform().position();
  // Squared distance sorts the same as distance and needs no root. Entries whose target is gone
  // are skipped, so the result can be empty even when canAttack saw a filled list.
  for (std::size_t i = 0; i < listTarget.size(); ++i)
    if (IDamageable* target = listTarget[i].get()) byDistance_.emplace_back((centerOf(*target) - from).sqrMagnitude(), i);
  // The list index breaks ties, so the partial sort gives what a stable full sort would.
  const std::size_t taken = std::min(byDistance_.size(), static_cast<std::size_t>(std::max(count, 0)));
  // With squared distances 9, 4, 4 and a count of 2, the pairs (4, 1) and (4, 2) come first, so
  // list entries 1 and 2 are taken in that order. A negative count was raised to 0 and takes none.
  std::partial_sort(byDistance_.begin(), byDistance_.begin() + static_cast<std::ptrdiff_t>(taken), byDistance_.end());
  for (std::size_t i = 0; i < taken; ++i) selected_.push_back(listTarget[byDistance_[i].second].get());
  return selected_;
}

void WeaponRanged::attack() {
  // The span views selected_, not listTarget, so targets entering or leaving during the loop do
  // not disturb it. Calling selectTargets again inside the loop would.
  const std::span<IDamageable* const> targets = selectTargets(statSet().stat.projectileCount.value());
  if (targets.empty()) return;
  PoolingManager* pools = PoolingManager::instance();
  if (!pools) return;
  const engine::Ref<WeaponRanged> self(*this);
  for (IDamageable* target : targets) {
    Projectile* projectile = pools->pullObject<Projectile>(projectilePooling).get();
    // A failed pull costs this target its shot; the remaining targets still get theirs.
    if (!projectile) continue;
    // shootTo comes last, so the shot starts with its callbacks, lifetime, speed and tags already
    // set.
    projectile->setData(*this, {self, &WeaponRanged::onProjectileHit}, {self, &WeaponRanged::recycleProjectile})
        .setLifetime(statSet().stat.projectileDuration.value())
        .setProjectileMovSpeed(statSet().stat.movSpeed.value())
        .setListTargetTag(listTargetTag())
        .shootTo(*target);
  }
}

// In explosion mode the struck target takes no direct damage here; it is hurt through the
// explosion's own hits.
void WeaponRanged::onProjectileHit(IDamageable* target) {
  if (!isProjectileExplosion) {
    dealDamageTo(target);
    return;
  }
  if (!target) return;
  PoolingManager* pools = PoolingManager::instance();
  Projectile* explosion = pools ? pools->pullObject<Projectile>(explosionPooling, centerOf(*target)).get() : nullptr;
  if (!explosion) return;
  // The explosion's hits go to dealDamageTo and not back to onProjectileHit, which would start
  // another explosion for every target touched.
  const engine::Ref<WeaponRanged> self(*this);
  // A pooled explosion gets its template's lifetime back, so a reused one damages before it goes.
  explosion->setData(*this, {self, &WeaponBigNumber::dealDamageTo}, {self, &WeaponRanged::recycleExplosion})
      .setLifetime(explosion->templateLifeTime())
      .setListTargetTag(listTargetTag());
}

void WeaponRanged::recycleProjectile(engine::SceneObject& projectile) { recycleTo(projectilePooling, projectile); }

void WeaponRanged::recycleExplosion(engine::SceneObject& explosion) { recycleTo(explosionPooling, explosion); }

void WeaponRanged::recycleTo(const PoolingData& pooling, engine::SceneObject& obj) {
  // The move comes before the push, so the object already waits at the anchor when the pool takes
  // it. attack passes no position when it pulls a projectile, unlike the explosion pull.
  obj.transform().setPosition(anchorPoint().position());
  if (PoolingManager* pools = PoolingManager::instance()) pools->pushObject(pooling, obj, RECYCLE_DELAY);
}

}  // namespace game
