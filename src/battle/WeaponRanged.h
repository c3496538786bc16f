#pragma once
// WeaponRanged: the weapon that shoots. Its own trigger collider is its detection area: the
// tagged IDamageables inside it are its targets, each listed once. At each attack it shoots one
// projectile from its pool at each of the nearest targets, up to its projectile count; a hit
// damages the target, or, with isProjectileExplosion, puts an explosion from its own pool at the
// target's centre point, which damages what it touches.
#include <span>
#include <utility>
#include <vector>

#include "battle/TargetLookup.h"
#include "battle/WeaponBigNumber.h"
#include "core/PoolingData.h"

namespace game {

class WeaponRanged : public WeaponBigNumber {
 public:
  /// The delay given to the pool when a projectile or an explosion goes back, seconds.
  static constexpr float RECYCLE_DELAY = 0.1f;

  PoolingData projectilePooling;
  bool isProjectileExplosion = false;
  PoolingData explosionPooling;
  /// Targets inside the detection area, each at most once, in the order they entered.
  std::vector<DamageableRef> listTarget;

  /// Lists a target that is not none and not listed yet.
  void addTarget(IDamageable* target);
  /// Takes a target that is not none off the list.
  void removeTarget(IDamageable* target);

  /// The first min(count, listed) targets by squared distance from the weapon to their centre
  /// points, nearest first; equal distances keep list order. Empty when nothing is listed. The
  /// span stays valid until the next call.
  std::span<IDamageable* const> selectTargets(int count);

  /// What a projectile's hit does: damage, or an explosion at the target.
  virtual void onProjectileHit(IDamageable* target);
  /// Back to the anchor and into the pool, available again after RECYCLE_DELAY.
  void recycleProjectile(engine::SceneObject& projectile);
  void recycleExplosion(engine::SceneObject& explosion);

 protected:
  void onTargetFound(IDamageable* target) override;
  void onTargetLost(IDamageable* target) override;
  /// Only with something in range.
  bool canAttack() override;
  void attack() override;

 private:
  void recycleTo(const PoolingData& pooling, engine::SceneObject& obj);

  // Kept between attacks, so choosing targets allocates nothing once warm.
  std::vector<std::pair<float, std::size_t>> byDistance_;
  std::vector<IDamageable*> selected_;
};

}  // namespace game
