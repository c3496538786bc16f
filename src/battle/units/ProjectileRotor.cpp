/*
 * Both components subscribe onGameFrame while enabled, and each call turns their transforms by
 * degrees per second times the battle's delta time. The shared turn helper applies the choice of
 * axes.
 */
#include "battle/units/ProjectileRotor.h"

#include "battle/BattleSession.h"

namespace game {

namespace {
void turn(engine::Transform& target, engine::Vector3 degreesPerSecond, int rotationSpace, float dt) {
  if (rotationSpace != 0 && rotationSpace != 1) return;
  // The last argument is true for world axes. At 90 degrees per second about z and a dt of 0.02,
  // the step is 1.8 degrees.
  target.rotate({degreesPerSecond.x * dt, degreesPerSecond.y * dt, degreesPerSecond.z * dt}, rotationSpace == 0);
}
}  // namespace

void ProjectileRotor::onEnable() { BattleSession::registerFrameCallback<&ProjectileRotor::onGameFrame>(*this); }

// Names the same method as onEnable, so the registration made there is the one removed.
void ProjectileRotor::onDisable() { BattleSession::unregisterFrameCallback<&ProjectileRotor::onGameFrame>(*this); }

void ProjectileRotor::onGameFrame() {
  turn(transform(), rotateVector, rotationSpace, BattleSession::deltaTimeGetter()());
}

void ListProjectileRotor::onEnable() { BattleSession::registerFrameCallback<&ListProjectileRotor::onGameFrame>(*this); }

void ListProjectileRotor::onDisable() {
  BattleSession::unregisterFrameCallback<&ListProjectileRotor::onGameFrame>(*this);
}

void ListProjectileRotor::onGameFrame() {
  const float dt = BattleSession::deltaTimeGetter()();
  for (const Rotor& rotor : listRotor)
    if (engine::Transform* target = rotor.objRotate.get()) turn(*target, rotor.rotateVector, rotationSpace, dt);
}

}  // namespace game
