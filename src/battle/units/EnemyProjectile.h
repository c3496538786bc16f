#pragma once
// EnemyProjectile: a timed explosion effect of the enemy side, played on the battle clock. While
// enabled it steps with the battle frame: its lifetime runs down (it hides itself at 0) and its
// effect is shown at the time it has played, so it freezes while the battle is paused and runs
// faster at a higher game speed. Only construction gives it its 3 s: a copy shown again after it
// hid itself hides at its first step. Contacts are ignored.
#include "battle/FrameCallbackList.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Enemy;

class EnemyProjectile : public engine::Behaviour {
 public:
  /// The effect it plays; may be absent.
  engine::Ref<engine::ParticleSystem> fxExplosion;
  /// Battle seconds left before it hides itself.
  float lifetimeLeft = 3;
  /// Nothing moves it.
  float movementSpeed = 7;

  /// The enemy it belongs to; the effect is shown at time 0.
  void setOwner(Enemy& owner);
  const engine::Ref<Enemy>& owner() const { return owner_; }
  /// Battle seconds the effect has played.
  float effectTime() const { return effectTime_; }

 protected:
  void onEnable() override;
  void onDisable() override;

  virtual void updateMovement() {}
  virtual void simulateEffect(float time);
  /// Hidden, back at its parent's origin, no lifetime left.
  virtual void recycle();
  virtual void updateLifetime(float deltaTime);

 private:
  void tickFrame();

  float effectTime_ = 0;
  engine::Ref<Enemy> owner_;
  FrameCallbackHandle frameCallback_;  // this unit's place in the battle's frame callbacks
};

}  // namespace game
