/*
 * Turns a reward type into an amount, by an even draw between two values for Diamond and Hammer
 * and from the running battle's player for Gold.
 */
#include "data/TreasureRewardCalculator.h"

#include "battle/PlayerMain.h"
#include "data/Texts.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game::TreasureRewardCalculator {

namespace {
// One of two amounts, each with even chance.
float eitherOf(float low, float high) { return engine::Random::value() < 0.5f ? low : high; }
}  // namespace

BigNumber GetRewardAmount(RewardType type, int /*currentMap*/) {
  switch (type) {
    case RewardType::Diamond: return BigNumber(eitherOf(15, 30));
    case RewardType::Hammer: return BigNumber(eitherOf(1, 2));
    case RewardType::Gold:
      // The player exists only in some states, so null is expected and falls through to the logged
      // zero. An expected 1000 gold gives 80.
      if (const PlayerMain* player = PlayerMain::instance()) return player->expectedGoldForStage * 0.08f;
      engine::log::warning(Texts::treasureNoMainPlayer);
      return BigNumber::zero;
    default: return BigNumber::zero;
  }
}

}  // namespace game::TreasureRewardCalculator
