#pragma once
// Projectile: a pooled object that flies on the battle clock from its weapon's anchor towards a
// target's centre point, reports the first tagged collider it touches to its weapon and goes back
// to its pool once it has hit (penetration used up) or its lifetime has run out. An explosion is a
// Projectile that does not fly. A reused projectile keeps its last flight's values until the
// weapon sets them again.
#include "battle/CombatantInterfaces.h"
#include "battle/FrameCallbackList.h"
#include "core/HeadDirection.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
}

namespace game {

class WeaponBigNumber;
class WeaponRanged;

/// An operation of the shooting weapon that a projectile calls back. The weapon is held weakly,
/// so a projectile that outlives its weapon calls nothing.
template <class Arg>
struct WeaponCallback {
  engine::Ref<WeaponRanged> weapon;
  void (WeaponRanged::*method)(Arg) = nullptr;

  explicit operator bool() const { return method && weapon; }
  void operator()(Arg arg) const {
    if (WeaponRanged* w = weapon.get(); w && method) (w->*method)(arg);
  }
};

class Projectile : public engine::Behaviour {
 public:
  using HitCallback = WeaponCallback<IDamageable*>;
  using RecycleCallback = WeaponCallback<engine::SceneObject&>;

  // Set on the template.
  /// Aim again at every battle frame.
  bool updateMovDirOnFrame = false;
  /// Turn the picture along the flight direction.
  bool willLookAtTarget = false;
  HeadDirection headDirection = HeadDirection::Right;

  /// The unit flight direction, or zero.
  engine::Vector3 movDirectionNormalized{};
  /// The centre point of the target shot at.
  engine::Ref<engine::Transform> targetPoint;
  /// Hits left before the projectile stops.
  int penetration = 0;
  /// Battle seconds left.
  float lifeTime = 0;
  /// Distance per battle second.
  float speed = 0;
  HitCallback hitCallback;
  RecycleCallback recycleCallback;
  /// The flight direction is not zero.
  bool isMoving = false;
  engine::Ref<WeaponBigNumber> weapon;
  SharedTargetTags listTargetTag;

  virtual Projectile& setData(WeaponBigNumber& shooter, HitCallback onHit, RecycleCallback onRecycle);
  Projectile& setLifetime(float value);
  Projectile& setProjectileMovSpeed(float value);
  Projectile& setPenetration(int value);
  Projectile& setListTargetTag(SharedTargetTags tags);
  Projectile& setMovementDirectionNormalized(engine::Vector3 direction);
  /// The lifetime the template gave this object, which an explosion gets back at every pull.
  float templateLifeTime() const { return templateLifeTime_; }

  /// Aims at the target's centre point from the weapon's anchor, where the projectile is placed.
  void shootTo(IDamageable& target);
  /// Shooting at a position does nothing.
  void shootTo(engine::Vector3 position);

  /// Once per battle frame: the lifetime runs down (a spent one recycles), then moveStep.
  virtual void tickFrame();

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;

  /// The hit action with target (none for a collider without an IDamageable), then
  /// consumePenetration.
  virtual void onHitTarget(IDamageable* target);
  /// One hit used: flies on while more than one was left, else goes back to its pool.
  virtual void consumePenetration();
  /// Direction from the weapon's anchor (not from the projectile) to the target point.
  virtual void aimAtTarget();
  virtual void moveStep();
  /// Turns the picture's forward axis along the flight direction, while moving.
  void updateHeadDirection();

 private:
  void recycle();

  float templateLifeTime_ = 0;
  bool hasTarget_ = false;
  FrameCallbackHandle frameCallback_;
  engine::Vector3 lastTargetPosition_{};
};

}  // namespace game
