// The battle's worst frame that the frame benchmark measures does what the benchmark claims.
#include <gtest/gtest.h>

#include <vector>

#include "battle/LifeBigNumber.h"
#include "battle/support/LoadBattle.h"
#include "battle/support/WeaponFakes.h"

namespace {

using namespace game;
using namespace game::testing;

class BattleLoad : public WeaponFixture {};

TEST_F(BattleLoad, EnemiesWalkAndAreShotAndNobodyDies) {
  LoadBattle battle;
  std::vector<engine::Vector3> start;
  // Positions are noted before any step, and start[i] later belongs to enemies[i], so the battle
  // must keep the order and size of its enemy list.
  for (const auto& enemy : battle.enemies) start.push_back(enemy->transform().position());
  stepSeconds(3.5f);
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
  EXPECT_GT(LoadBattle::projectilesInFlight(), 200) << "some 300 projectiles in flight";
}

}  // namespace
