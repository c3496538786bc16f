// Effects on the battle clock: the simulated particle effect, the timed particle and the enemy's
// explosion effect.
#include <gtest/gtest.h>

#include "battle/BattleController.h"
#include "battle/BattleSession.h"
#include "battle/support/BattleFixture.h"
#include "battle/units/EnemyProjectile.h"
#include "battle/units/ParticleEffectSimulator.h"
#include "battle/units/TimedParticle.h"
#include "engine/core/Object.h"
#include "engine/world/ParticleSystem.h"

namespace {

using namespace game;
using engine::Ref;
using engine::SceneObject;

// Binary-exact steps, so battle times add up without rounding.
constexpr float dt = 1.f / 64;

class EffectSimulators : public game::testing::BattleFixture {
 protected:
  /// A battle whose clock runs (it waits 1 s of engine time after the start).
  BattleController& runningBattle() {
    BattleController& c = startBattle();
    stepUntil([&] { return c.time > 0; }, 200, dt);
    return c;
  }
  static engine::ParticleSystem& makeParticles(SceneObject& parent) {
    Ref<SceneObject> obj = SceneObject::create("Particles", &parent.transform());
    auto& particles = obj->addComponent<engine::ParticleSystem>();
    particles.settings().duration = 5;
    particles.settings().playOnEnable = false;  // driven by hand
    return particles;
  }
};

TEST_F(EffectSimulators, ASimulatedEffectFollowsTheBattleClock) {
  BattleController& c = runningBattle();
  Ref<SceneObject> obj = SceneObject::create("Effect");
  auto& effect = obj->addComponent<ParticleEffectSimulator>();
  engine::ParticleSystem& particles = makeParticles(*obj);
  effect.listParticle = {Ref<engine::ParticleSystem>(particles)};

  // Started in a pause: its first look, until the battle goes on.
  c.pause(PauseHolder::Settings);
  effect.play();
  EXPECT_FLOAT_EQ(particles.time(), 0);
  stepFrames(20, dt);
  EXPECT_FLOAT_EQ(particles.time(), 0);
  c.resume(PauseHolder::Settings);
  step(dt);
  EXPECT_FLOAT_EQ(particles.time(), dt);

  // Played again, it starts from 0; at game speed 2 it has its one-second look after half a second
  // of engine time.
  effect.play();
  EXPECT_FLOAT_EQ(particles.time(), 0);
  BattleSession::setTimeScale(2);
  stepFrames(32, dt);
  EXPECT_FLOAT_EQ(particles.time(), 1);

  // The play ends with its object; shown again, the effect stays where it was.
  obj->setActive(false);
  obj->setActive(true);
  stepFrames(10, dt);
  EXPECT_FLOAT_EQ(particles.time(), 1);
}

TEST_F(EffectSimulators, ATimedParticleTakesTheGameSpeedWhenItChangedSinceItsLastEnabling) {
  Ref<SceneObject> obj = SceneObject::create("Effect");
  obj->setActive(false);
  auto& timed = obj->addComponent<TimedParticle>();
  engine::ParticleSystem& particles = makeParticles(*obj);
  timed.listParticle = {Ref<engine::ParticleSystem>(particles)};
  BattleSession::setTimeScale(2);
  obj->setActive(true);
  EXPECT_FLOAT_EQ(particles.settings().simulationSpeed, 2);

  particles.settings().simulationSpeed = 5;  // a mark: a second set would overwrite it
  obj->setActive(false);
  obj->setActive(true);
  EXPECT_FLOAT_EQ(particles.settings().simulationSpeed, 5) << "same speed: not set again";

  BattleSession::setTimeScale(3);
  EXPECT_FLOAT_EQ(particles.settings().simulationSpeed, 5) << "a speed change waits for the next enabling";
  obj->setActive(false);
  obj->setActive(true);
  EXPECT_FLOAT_EQ(particles.settings().simulationSpeed, 3);
}

TEST_F(EffectSimulators, AnEnemyExplosionHidesItselfAfterThreeBattleSeconds) {
  BattleController& c = runningBattle();
  BattleSession::setTimeScale(2);
  Ref<SceneObject> obj = SceneObject::create("Explosion");
  obj->setActive(false);
  obj->transform().setLocalPosition({3, 4, 0});
  auto& explosion = obj->addComponent<EnemyProjectile>();
  engine::ParticleSystem& particles = makeParticles(*obj);
  explosion.fxExplosion = Ref<engine::ParticleSystem>(particles);
  const std::size_t callbacks = c.onGameFrame.size();
  obj->setActive(true);
  EXPECT_EQ(c.onGameFrame.size(), callbacks + 1);

  stepFrames(95, dt);  // 95 x 2/64 battle seconds: not yet 3
  EXPECT_TRUE(obj->activeSelf());
  EXPECT_FLOAT_EQ(particles.time(), 95 * 2 * dt) << "the effect plays on the battle clock";
  c.pause(PauseHolder::Settings);
  stepFrames(10, dt);
  EXPECT_FLOAT_EQ(explosion.effectTime(), 95 * 2 * dt) << "frozen while paused";
  c.resume(PauseHolder::Settings);
  step(dt);  // the 96th battle frame: 1.5 s of unpaused engine time
  EXPECT_FALSE(obj->activeSelf());
  EXPECT_EQ(obj->transform().localPosition(), (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(explosion.lifetimeLeft, 0);
  EXPECT_EQ(c.onGameFrame.size(), callbacks) << "hidden, it leaves the battle frame";

  // Its lifetime is given only once: shown again, it hides at its first step.
  obj->setActive(true);
  step(dt);
  EXPECT_FALSE(obj->activeSelf());
}

}  // namespace
