#pragma once
// The fixture of the round tests: the battle fixture with a hero, stage 1's rounds given by the
// test, and enemy kinds of their own (a gold and a wood raider, the buried hand) besides the two
// plain enemies. Every enemy kind counts the Enrage calls it gets.
#include <vector>

#include "battle/support/BattleFixture.h"
#include "battle/units/EnemyGold.h"
#include "battle/units/EnemyWood.h"
#include "battle/units/ZombieHand.h"
#include "data/config/RoundInfo.h"

namespace game::testing {

/// Counts the Enrage calls on top of an enemy kind.
template <class Kind>
struct Enraged : Kind {
  int enraged = 0;
  void Enrage() override {
    Kind::Enrage();
    ++enraged;
  }

 protected:
  void initOnce() override {}
  void onSpawned() override {
    enraged = 0;
    this->isEnraged = false;
  }
};

class RoundFixture : public BattleFixture {
 protected:
  static constexpr int goldEnemy = 9;
  static constexpr int woodEnemy = 10;
  static constexpr int hand = ZombieHand::enemyID;
  /// Where the hero stands.
  static constexpr engine::Vector3 heroAt{3, 4, 0};

  void SetUp() override;
  /// A stage of its own, made the session's stage, gets these rounds; its id is stageId.
  void useRounds(std::vector<RoundInfo> rounds);
  /// A round of groups (enemy id, count), with a boss when bossId is not 0.
  static RoundInfo round(std::vector<EnemyInRound> groups, int bossId = 0);
  /// Every listed enemy dies.
  void killAll();
  /// How many listed enemies have been enraged at least once.
  int enragedCount() const;

  BattleController* controller = nullptr;
  FakeHero* hero = nullptr;
  /// The stage of the last useRounds.
  int stageId = 0;

 private:
  int stagesMade_ = 0;
};

}  // namespace game::testing
