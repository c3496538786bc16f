// The kind of battle a stage id names, at the edges of each range.
#include <gtest/gtest.h>

#include "battle/BattleSession.h"

namespace {
using game::BattleSession;
using game::PlayMode;

TEST(PlayModes, EachRangeOfStageIdsAtItsEdges) {
  const std::pair<int, PlayMode> cases[] = {
      {-5, PlayMode::None},       {0, PlayMode::None},          {1, PlayMode::Stage},
      {999, PlayMode::Stage},     {1000, PlayMode::Dungeon},    {1001, PlayMode::Dungeon},  // dungeon stages
      {9999, PlayMode::Dungeon},  {10000, PlayMode::MagicTower}, {2147483647, PlayMode::MagicTower},
  };
  for (auto [stageId, mode] : cases) EXPECT_EQ(BattleSession::getPlayMode(stageId), mode) << stageId;
}

}  // namespace
