// The zombie-hand spawner: nothing before the second round, the first hand 5 s of engine time
// after it, the spots around the hero, the cap of two, a far hand taken back (and a returning one
// kept with its timer reset), and hands that never count as the round's enemies.
#include <gtest/gtest.h>

#include <vector>

#include "battle/BattleController.h"
#include "battle/MetaSpawningZombieHand.h"
#include "battle/support/RoundFixture.h"
#include "core/UnitEvents.h"
#include "engine/testing/ForceRandom.h"

namespace {

using namespace game;
using game::testing::Heard;
using engine::Vector3;

constexpr float dt = 0.25f;

class ZombieHandTest : public game::testing::RoundFixture {
 protected:
  void SetUp() override {
    RoundFixture::SetUp();
    useRounds({RoundInfo{}, RoundInfo{}, RoundInfo{}});
    controller = &startBattle();
    spawner = &engine::SceneObject::create("HandSpawner")->addComponent<MetaSpawningZombieHand>();
    step(dt);  // the spawner starts and finds the hero
  }
  Vector3 handAt(std::size_t i) const { return spawner->listHand.at(i)->object().transform().position(); }
  void moveHand(std::size_t i, Vector3 to) const { spawner->listHand.at(i)->object().transform().setPosition(to); }

  MetaSpawningZombieHand* spawner = nullptr;
};

TEST_F(ZombieHandTest, TheFirstHandComesFiveSecondsAfterTheSecondRoundAndHandsNeverHoldARound) {
  controller->spawnNextEnemyRound();
  stepFrames(80, dt);
  EXPECT_TRUE(spawner->listHand.empty()) << "no hand during the first round";
  controller->spawnNextEnemyRound();
  // The spawner sees the second round at its next frame's look, then waits 5 s.
  stepFrames(20, dt);
  EXPECT_TRUE(spawner->listHand.empty());
  step(dt);
  ASSERT_EQ(spawner->listHand.size(), 1u) << "5 s of engine time after the second round";
  EXPECT_FALSE(controller->hasEnemy()) << "hands are not the round's enemies";

  controller->pause(PauseHolder::Settings);
  stepFrames(28, dt);
  EXPECT_EQ(spawner->listHand.size(), 2u) << "the 7 s between tries run through a pause";
  controller->resume(PauseHolder::Settings);
  stepFrames(40, dt);
  EXPECT_EQ(spawner->listHand.size(), 2u) << "never a third";

  Heard<OnEnemyDieEvent> died;
  spawner->listHand.front()->die();
  EXPECT_EQ(died.count, 1);
  EXPECT_EQ(spawner->listHand.size(), 1u) << "a dead hand goes back to its pool";
  spawner->returnHandToPool(nullptr);
  EXPECT_EQ(spawner->listHand.size(), 1u) << "a hand that is not out is ignored";
}

TEST_F(ZombieHandTest, SpotsLie6To9FromTheHeroAnd2ApartOrAtTheHeroWhenCrowded) {
  for (int i = 0; i < 200; ++i) {
    const std::vector<Vector3> others{heroAt + Vector3{7, 0, 0}};
    const Vector3 p = spawner->getPosSpawn(others, 6, 9, 2);
    const float toHero = Vector3::distance(p, heroAt);
    if (p.z != heroAt.z) continue;  // the crowded fallback, checked below
    EXPECT_GE(toHero, 6.f);
    EXPECT_LE(toHero, 9.f + 1e-4f);
    EXPECT_GE(Vector3::distance(p, others[0]), 2.f);
  }
  // Twenty tries (two draws each: angle, radius squared) all inside the hero's ring.
  for (int i = 0; i < 20; ++i) engine::testing::forceRandom({0.3f, 0.1f});
  const Vector3 fallback = spawner->getPosSpawn({}, 6, 9, 2);
  EXPECT_EQ(fallback.x, heroAt.x);
  EXPECT_EQ(fallback.y, heroAt.y);
  EXPECT_EQ(fallback.z, heroAt.z + 6) << "moved along the depth axis";
}

TEST_F(ZombieHandTest, AHandFarForTwoSecondsIsTakenBackAndOneThatReturnsStartsOver) {
  spawner->spawnBruiedHand(hand);
  spawner->spawnBruiedHand(hand);
  ASSERT_EQ(spawner->listHand.size(), 2u);
  const engine::Ref<ZombieHand> away = spawner->listHand[0];
  const engine::Ref<ZombieHand> back = spawner->listHand[1];
  moveHand(0, heroAt + Vector3{12.5f, 0, 0});
  moveHand(1, heroAt + Vector3{0, 12.5f, 0});
  stepFrames(6, dt);
  back->object().transform().setPosition(heroAt + Vector3{0, 11, 0});
  step(dt);
  back->object().transform().setPosition(heroAt + Vector3{0, 12.5f, 0});
  EXPECT_EQ(spawner->listHand.size(), 2u) << "1.75 s far";
  step(dt);
  ASSERT_EQ(spawner->listHand.size(), 1u) << "2 s far";
  EXPECT_FALSE(away->object().activeSelf()) << "back in its pool";
  stepFrames(6, dt);
  EXPECT_EQ(spawner->listHand.size(), 1u) << "the returning hand's timer started again";
  step(dt);
  EXPECT_TRUE(spawner->listHand.empty());
}

}  // namespace
