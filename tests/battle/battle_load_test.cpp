// The battle's worst frame that the frame benchmark measures: it does what the benchmark claims,
// and holds steady.
#include <gtest/gtest.h>

#include <vector>

#include "battle/LifeBigNumber.h"
#include "battle/support/LoadBattle.h"
#include "battle/support/WeaponFakes.h"

namespace {

using namespace game;
using namespace game::testing;

class BattleLoad : public WeaponFixture {};

TEST_F(BattleLoad, EnemiesWalkAndAreShotWhileEveryCountHolds) {
  LoadBattle battle;
  std::vector<engine::Vector3> start;
  for (const auto& enemy : battle.enemies) start.push_back(enemy->transform().position());
  stepSeconds(2);
  const int early = LoadBattle::projectilesInFlight();
  stepSeconds(1.5f);
  int moved = 0, hurt = 0, alive = 0;
  for (std::size_t i = 0; i < battle.enemies.size(); ++i) {
    LoadEnemy& enemy = *battle.enemies[i];
    moved += enemy.transform().position() != start[i] ? 1 : 0;
    hurt += enemy.life()->isHpFull() ? 0 : 1;
    alive += enemy.life()->isAlive() ? 1 : 0;
  }
  EXPECT_EQ(moved, 300);
  EXPECT_GT(hurt, 100) << "the shooters' projectiles fly and hit";
  EXPECT_EQ(alive, 300) << "nobody dies, so the count holds";
  const int late = LoadBattle::projectilesInFlight();
  EXPECT_GT(late, 200) << "about 300 projectiles in flight";
  EXPECT_NEAR(late, early, 60) << "and their number holds";
}

}  // namespace
