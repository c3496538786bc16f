// The enemy side's core projectiles: the spinning axe.
#include <gtest/gtest.h>

#include "battle/BattleController.h"
#include "battle/support/BattleFixture.h"
#include "battle/units/AxeZombieProjectile.h"
#include "engine/core/Object.h"

namespace {

using namespace game;
using engine::Ref;
using engine::SceneObject;

constexpr float dt = 1.f / 64;  // 700 x dt = 10.9375 degrees, exact in binary

class EnemyProjectiles : public game::testing::BattleFixture {};

TEST_F(EnemyProjectiles, TheAxeSpinsBySevenHundredDegreesABattleSecondTheWayItsModelFaces) {
  struct Row {
    const char* name;
    float modelScaleX;  // the world x scale of the model: mirrored below 0
    float z;            // local z rotation after 8 battle frames, in [0, 360)
  };
  const Row rows[] = {
      {"normal model: counter-clockwise", 1, 87.5f},
      {"mirrored model: clockwise", -1, 360 - 87.5f},
  };
  BattleController& c = startBattle();
  stepUntil([&] { return c.time > 0; }, 200, dt);
  for (const Row& r : rows) {
    Ref<SceneObject> obj = SceneObject::create("Axe");
    obj->setActive(false);
    obj->transform().setLocalScale({r.modelScaleX, 1, 1});  // a mirrored parent mirrors the model
    auto& axe = obj->addComponent<AxeZombieProjectile>();
    axe.setLifetime(100).setProjectileMovSpeed(4).setMovementDirectionNormalized({1, 0, 0});
    axe.isMoving = true;
    Ref<SceneObject> model = SceneObject::create("Model", &obj->transform());
    axe.modelProjectile = model;
    obj->setActive(true);

    stepFrames(8, dt);
    EXPECT_NEAR(model->transform().localEulerAngles().z, r.z, 1e-3f) << r.name;
    EXPECT_NEAR(obj->transform().position().x, 4 * 8 * dt, 1e-5f) << r.name << ": the core move step runs first";

    c.pause(PauseHolder::Settings);
    stepFrames(8, dt);
    EXPECT_NEAR(model->transform().localEulerAngles().z, r.z, 1e-3f) << r.name << ": no spin while paused";
    c.resume(PauseHolder::Settings);
    engine::destroyImmediate(*obj);
  }
}

}  // namespace
