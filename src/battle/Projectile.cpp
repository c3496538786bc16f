/*
 * Flies a shot from its weapon to a target and ends it by hit count or by time. The weapon first
 * sets the data, lifetime, speed, penetration and tags, then calls shootTo, which places the shot
 * and fixes its direction. From then on the battle's frame callback drives lifetime and movement,
 * while trigger contacts drive the hits. Both ways end in recycle, which leaves the return to the
 * pool to the weapon's callback.
 */
#include "battle/Projectile.h"

#include <utility>

#include "battle/BattleSession.h"
#include "battle/TargetLookup.h"
#include "battle/WeaponBigNumber.h"
#include "engine/world/Collider2D.h"

namespace game {

namespace {
// Below this length the way to the target counts as none.
constexpr float minAimLength = 0.00001f;
// The square of minAimLength, because it is compared with a squared length.
constexpr float minMovingSqrLength = 1e-10f;
}  // namespace

Projectile& Projectile::setData(WeaponBigNumber& shooter, HitCallback onHit, RecycleCallback onRecycle) {
  weapon = engine::Ref<WeaponBigNumber>(shooter);
  hitCallback = std::move(onHit);
  recycleCallback = std::move(onRecycle);
  return *this;
}

Projectile& Projectile::setLifetime(float value) {
  lifeTime = value;
  return *this;
}

Projectile& Projectile::setProjectileMovSpeed(float value) {
  speed = value;
  return *this;
}

Projectile& Projectile::setPenetration(int value) {
  penetration = value;
  return *this;
}

Projectile& Projectile::setListTargetTag(SharedTargetTags tags) {
  listTargetTag = std::move(tags);
  return *this;
}

// Stored as given, so the caller must pass a unit or zero vector. isMoving is not updated here,
// and the next aimAtTarget overwrites the direction.
Projectile& Projectile::setMovementDirectionNormalized(engine::Vector3 direction) {
  movDirectionNormalized = direction;
  return *this;
}

void Projectile::shootTo(IDamageable& target) {
  engine::Transform* center = target.centerPoint();
  // A target without a centre point is followed by its own transform instead.
  targetPoint = engine::Ref<engine::Transform>(center ? *center : target.context());
  hasTarget_ = true;
  if (WeaponBigNumber* shooter = weapon.get()) transform().setPosition(shooter->anchorPoint().position());
  aimAtTarget();
  if (willLookAtTarget) updateHeadDirection();
}

void Projectile::shootTo(engine::Vector3 /*position*/) {}

// Kept before any flight counts lifeTime down, as the template's value could not be recovered
// afterwards.
void Projectile::awake() { templateLifeTime_ = lifeTime; }

// Projectiles come and go all the time: the handle removes the callback without a lookup.
void Projectile::onEnable() { frameCallback_ = BattleSession::registerFrameCallback<&Projectile::tickFrame>(*this); }

void Projectile::onDisable() {
  BattleSession::unregisterFrameCallback(frameCallback_);
  // Cleared so that no handle to a removed callback is kept until the next enable.
  frameCallback_ = {};
}

void Projectile::tickFrame() {
  const float dt = BattleSession::deltaTimeGetter()();
  // With 0.05 left and frames of 0.02, the third frame spends the lifetime. A lifetime of 0 is
  // spent at the first frame.
  if (lifeTime > 0) lifeTime -= dt;
  if (lifeTime <= 0) recycle();
  moveStep();
}

void Projectile::moveStep() {
  if (updateMovDirOnFrame) {
    aimAtTarget();
    if (willLookAtTarget) updateHeadDirection();
  }
  if (isMoving)
    transform().setPosition(transform().position() +
                            movDirectionNormalized * (speed * BattleSession::deltaTimeGetter()()));
}

void Projectile::aimAtTarget() {
  WeaponBigNumber* shooter = weapon.get();
  // A target gone from the map leaves the point where it was last.
  if (const engine::Transform* target = targetPoint.get()) lastTargetPosition_ = target->position();
  // Starts from zero, so a missing weapon, no target or a target right at the anchor leaves the
  // shot standing still.
  movDirectionNormalized = engine::Vector3::zero();
  if (shooter && hasTarget_) {
    const engine::Vector3 d = lastTargetPosition_ - shooter->anchorPoint().position();
    const float length = d.magnitude();
    // An offset of (3, 4, 0) has length 5 and gives (0.6, 0.8, 0); the length test avoids dividing
    // by zero.
    if (length > minAimLength) movDirectionNormalized = d / length;
  }
  isMoving = movDirectionNormalized.sqrMagnitude() >= minMovingSqrLength;
}

void Projectile::updateHeadDirection() {
  if (!isMoving) return;
  const engine::Vector3 u = movDirectionNormalized;
  switch (headDirection) {
    case HeadDirection::Up: transform().setUp(u); break;
    case HeadDirection::Down: transform().setUp(-u); break;
    // Left and Down have no setter of their own here, so the opposite axis is turned along the
    // reversed direction.
    case HeadDirection::Left: transform().setRight(-u); break;
    case HeadDirection::Right: transform().setRight(u); break;
  }
}

void Projectile::onTriggerEnter2D(engine::Collider2D& other) {
  if (!listTargetTag) return;
  // The first listed tag the collider carries makes the hit, once.
  for (const std::string& tag : *listTargetTag) {
    if (!other.object().compareTag(tag)) continue;
    onHitTarget(findDamageable(other, engine::Search::ActiveOnly));
    return;
  }
}

void Projectile::onHitTarget(IDamageable* target) {
  if (hitCallback) hitCallback(target);
  consumePenetration();
}

// A penetration of 3 survives two hits, going to 2 and then 1, and the third hit recycles it.
// Values of 1, 0 or less all end at the first hit.
void Projectile::consumePenetration() {
  if (penetration > 1) {
    --penetration;
    return;
  }
  penetration = 0;
  recycle();
}

void Projectile::recycle() {
  if (recycleCallback) recycleCallback(object());
}

}  // namespace game
