// The round operations of the battle controller: the rings around the hero and the boss on one of
// their points, a round with an id the catalogue lacks, and the extra-enemies loop (its wait on
// engine time through pauses, the enrage, the first group again or not, the next round stopping
// it, an empty field ending it).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/BattleController.h"
#include "battle/support/RoundFixture.h"
#include "core/BattleEvents.h"
#include "engine/core/Log.h"
#include "engine/testing/ForceRandom.h"

namespace {

using namespace game;
using game::testing::Heard;
using engine::Vector3;

constexpr float dt = 0.25f;
constexpr int framesPerLoop = static_cast<int>(BattleController::EXTRA_ENEMIES_DELAY / dt);

class RoundsTest : public game::testing::RoundFixture {
 protected:
  void startWith(std::vector<RoundInfo> rounds) {
    useRounds(std::move(rounds));
    controller = &startBattle();
  }
  static Vector3 ringPoint(float degrees) {
    const float rad = degrees * 0.017453292f;
    return {heroAt.x + 20 * std::cos(rad), heroAt.y + 20 * std::sin(rad), heroAt.z};
  }
  static void expectNear(Vector3 a, Vector3 b, const std::string& why) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << why;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << why;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << why;
  }
  Vector3 positionOf(std::size_t i) const { return controller->listEnemy.at(i)->object().transform().position(); }
};

TEST_F(RoundsTest, EachGroupRingsTheHeroAndTheBossStandsOnOneOfTheirPoints) {
  struct Row {
    const char* why;
    RoundInfo round;
    std::vector<float> ringDegrees;  // the expected spawn points, in order
    int enemies;                     // spawned, boss included
    Vector3 boss;                    // when the round has one
  };
  const Row rows[] = {
      // Every group starts its ring at 0 degrees; the forced draw 0.5 of 7 points picks point 3.
      {"groups of 4 and 3 with a boss", round({{enemyA, 4}, {enemyB, 3}}, enemyB),
       {0, 90, 180, 270, 0, 120, 240}, 8, ringPoint(270)},
      {"no groups: the boss at the origin", round({}, enemyA), {}, 1, {0, 0, 0}},
      // The missing id is skipped with a warning; its points are still on the ring.
      {"an id the catalogue lacks: the rest come", round({{enemyA, 2}, {999, 2}, {enemyB, 1}}), {0, 180, 0, 180, 0}, 3, {}},
  };
  startWith({});
  for (const Row& r : rows) {
    killAll();
    engine::testing::forceRandom({0.5f});
    controller->spawnEnemyRound(r.round);
    ASSERT_EQ(controller->spawnPositions.size(), r.ringDegrees.size()) << r.why;
    for (std::size_t i = 0; i < r.ringDegrees.size(); ++i)
      expectNear(controller->spawnPositions[i], ringPoint(r.ringDegrees[i]), r.why);
    ASSERT_EQ(static_cast<int>(controller->listEnemy.size()), r.enemies) << r.why;
    if (r.round.roundBoss) expectNear(positionOf(controller->listEnemy.size() - 1), r.boss, r.why);
  }
  EXPECT_EQ(log().expect(engine::LogLevel::Warning, "enemy 999 is not in the enemy catalogue"), 2);
}

TEST_F(RoundsTest, TheLoopEnragesAfterItsWaitAndBringsTheFirstGroupUnlessARaiderLives) {
  struct Row {
    const char* why;
    RoundInfo round;
    int before;  // enemies of the round
    int after;   // enemies once the loop has run
  };
  const Row rows[] = {
      {"plain enemies: the first group comes again", round({{enemyA, 2}, {enemyB, 1}}), 3, 5},
      {"a gold enemy lives: no first group", round({{enemyA, 2}, {goldEnemy, 1}}), 3, 3},
      {"a wood enemy lives: no first group", round({{enemyA, 2}, {woodEnemy, 1}}), 3, 3},
      {"no groups: the loop only enrages", round({}, enemyB), 1, 1},
  };
  for (const Row& r : rows) {
    startWith({r.round});
    controller->spawnNextEnemyRound();
    stepFrames(framesPerLoop - 1, dt);
    EXPECT_EQ(enragedCount(), 0) << r.why << ": before 30 s of engine time";
    step(dt);
    EXPECT_EQ(enragedCount(), r.before) << r.why << ": every enemy then alive";
    EXPECT_EQ(static_cast<int>(controller->listEnemy.size()), r.after) << r.why;
    killAll();
    engine::destroyImmediate(controller->object());
  }
}

TEST_F(RoundsTest, TheLoopWaitRunsThroughAPauseThenWaitsForTheResume) {
  startWith({round({{enemyA, 1}})});
  controller->spawnNextEnemyRound();
  stepFrames(framesPerLoop / 3, dt);
  controller->pause(PauseHolder::Settings);
  stepFrames(framesPerLoop, dt);
  EXPECT_EQ(enragedCount(), 0) << "held while paused";
  controller->resume(PauseHolder::Settings);
  step(dt);
  EXPECT_EQ(enragedCount(), 1) << "the 30 s ran on during the pause";
}

TEST_F(RoundsTest, TheNextRoundStopsTheOldLoopAndAnEmptyFieldEndsIt) {
  startWith({round({{enemyA, 1}}), round({{enemyB, 1}})});
  Heard<OnNewRoundStart> started;
  controller->spawnNextEnemyRound();
  EXPECT_EQ(started.count, 1);
  EXPECT_EQ(controller->comingWaveIndex, 1) << "raised after the event";
  stepFrames(framesPerLoop / 3, dt);
  killAll();
  controller->spawnNextEnemyRound();
  EXPECT_TRUE(controller->isLastRound());
  stepFrames(framesPerLoop * 2 / 3 + 1, dt);
  EXPECT_EQ(enragedCount(), 0) << "the first round's loop is gone";
  stepFrames(framesPerLoop / 3, dt);
  EXPECT_EQ(enragedCount(), 1) << "the second round's own loop";
  ASSERT_EQ(controller->listEnemy.size(), 2u) << "and its own first group";

  killAll();
  stepFrames(framesPerLoop, dt);
  EXPECT_FALSE(controller->extraEnemiesRoutine.running()) << "no enemy at the check: the loop ends";
  EXPECT_TRUE(controller->listEnemy.empty());
}

}  // namespace
